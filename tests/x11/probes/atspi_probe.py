#!/usr/bin/python3
"""Reads a program's accessibility tree over AT-SPI, as a screen reader
does, and prints it as JSON: every object's role, name, description,
whether it has the focus, and its extents on the screen.

    /usr/bin/python3 atspi_probe.py PID [cells]

With `cells` a table's cells and header cells are read too.
"""
import json
import sys
import time

import pyatspi


def find_app(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def node(obj, depth=0, cells=False):
    states = obj.getState()
    try:
        ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = [ext.x, ext.y, ext.width, ext.height]
    except Exception:
        extents = None
    out = {'role': obj.getRoleName(), 'name': obj.name or '', 'description': obj.description or '',
           'focused': states.contains(pyatspi.STATE_FOCUSED), 'showing': states.contains(pyatspi.STATE_SHOWING),
           'extents': extents, 'children': []}
    # A table's cells are read only when asked for.
    if depth < 6 and (cells or out['role'] not in ('table', 'tree table', 'list')):
        out['children'] = [node(child, depth + 1, cells) for child in obj if child is not None]
    return out


def main():
    pid = int(sys.argv[1])
    cells = len(sys.argv) > 2 and sys.argv[2] == 'cells'
    # The first queries after a program starts can come back empty.
    for _ in range(50):
        app = find_app(pid)
        if app is not None and app.childCount > 0:
            tree = node(app, 0, cells)
            if any(c['children'] for c in tree['children']):
                print(json.dumps(tree))
                return 0
        time.sleep(0.1)
    print(json.dumps(None))
    return 1


if __name__ == '__main__':
    sys.exit(main())
