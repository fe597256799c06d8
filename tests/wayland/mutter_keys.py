#!/usr/bin/python3
"""Presses keys in a headless mutter as a keyboard does, through the
compositor's remote-desktop interface on its session bus
(DBUS_SESSION_BUS_ADDRESS); the compositor sends them to the window that has
its focus, or acts on its own shortcuts (Alt+F4 closes that window). Each
argument is one chord of X keysyms in hex, '+' between keys held together.
Without arguments it reads one chord a line from its input and answers each
with a line "ok" once pressed, one keyboard session for a whole test.

    /usr/bin/python3 mutter_keys.py ffe9+ffc1      # Alt+F4
"""
import sys
import time

import gi
gi.require_version('Gio', '2.0')
from gi.repository import Gio, GLib  # noqa: E402

NAME = 'org.gnome.Mutter.RemoteDesktop'
SESSION = NAME + '.Session'
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None, reply=None):
    return bus.call_sync(NAME, path, interface, method, args, reply and GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 20000, None)


def press(path, chord):
    keys = [int(k, 16) for k in chord.split('+')]
    for key in keys:
        call(path, SESSION, 'NotifyKeyboardKeysym', GLib.Variant('(ub)', (key, True)))
    for key in reversed(keys):
        call(path, SESSION, 'NotifyKeyboardKeysym', GLib.Variant('(ub)', (key, False)))
    time.sleep(0.05)


def main():
    # The session lasts as long as this connection.
    path = call('/org/gnome/Mutter/RemoteDesktop', NAME, 'CreateSession', reply='(o)').unpack()[0]
    call(path, SESSION, 'Start')
    if len(sys.argv) > 1:
        for chord in sys.argv[1:]:
            press(path, chord)
    else:
        for line in sys.stdin:
            press(path, line.strip())
            print('ok', flush=True)
    call(path, SESSION, 'Stop')


main()
