#!/usr/bin/python3
# The desktop's view of the program's windows, from another client.
#   windows_probe.py list          one line per top-level window the user can
#                                  see: "id x y width height"
#   windows_probe.py move ID X Y   moves that window, as a window manager does
#                                  when the user drags it
#   windows_probe.py buttons ID    the title-bar buttons the window asks the
#                                  window manager for (its Motif hints):
#                                  "minimize maximize close", or a part of it
import sys

from Xlib import X, display

d = display.Display()
root = d.screen().root
if sys.argv[1] == 'list':
    for w in root.query_tree().children:
        a = w.get_attributes()
        # Menus and tooltips bypass the window manager; they are no windows
        # of the program's own.
        if a.map_state != X.IsViewable or a.override_redirect:
            continue
        g = w.get_geometry()
        print('%d %d %d %d %d' % (w.id, g.x, g.y, g.width, g.height))
elif sys.argv[1] == 'move':
    w = d.create_resource_object('window', int(sys.argv[2]))
    w.configure(x=int(sys.argv[3]), y=int(sys.argv[4]))
    d.sync()
elif sys.argv[1] == 'buttons':
    w = d.create_resource_object('window', int(sys.argv[2]))
    prop = w.get_full_property(d.intern_atom('_MOTIF_WM_HINTS'), X.AnyPropertyType)
    # flags, functions, decorations, ...; without the functions flag (1) the
    # window manager offers everything.
    flags, functions = (prop.value[0], prop.value[1]) if prop and len(prop.value) >= 2 else (0, 0)
    offered = []
    for bit, name in ((8, 'minimize'), (16, 'maximize'), (32, 'close')):
        if not flags & 1 or functions & 1 or functions & bit:
            offered.append(name)
    print(' '.join(offered))
