#!/usr/bin/python3
"""Types keys into a window as a keyboard does: through the X server (XTEST),
after giving the window the input focus the way a window manager does when
the user clicks it. Key names are X keysym names (Escape, Return, Tab).

    /usr/bin/python3 keys_probe.py WINDOW KEY...
"""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
window = d.create_resource_object('window', int(sys.argv[1]))
window.set_input_focus(X.RevertToParent, X.CurrentTime)
d.sync()
# The program hears of its focus before the first key comes.
time.sleep(0.3)
for name in sys.argv[2:]:
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    if code == 0:
        sys.exit('no key for ' + name)
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    d.sync()
    time.sleep(0.1)
