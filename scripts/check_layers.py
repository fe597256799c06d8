#!/usr/bin/env python3
"""The house's floors: no include from a lower room to a higher one, no
include circle between rooms or between files.

A room is a folder under src/, or one program under tools/ (the top floor).
Rooms of one floor may include each other (a circle between them is still
refused); a room may include any room on a lower floor. A program includes
no other program, and the programs that link only the core library include
only its rooms. Run from anywhere: check_layers.py [SRC_DIR] (the tools are
SRC_DIR/../tools). Exit 1 on a fault.
"""
import os
import re
import sys

# The floors, lowest first. Written once, here.
FLOORS = [
    ["platform/core"],                   # sockets, text, addresses, data folder
    ["template"],                        # template files: parse, encode, decode
    ["engine"],                          # records, search, addresses
    ["session", "wizard"],               # camera conversations; wizard rules
    ["dialog", "skin/core", "res"],      # page windows and messages; skin files
    ["skin"],                            # skinned controls
    ["pages"],                           # the wizard's pages
    ["app"],                             # the host and the program
    ["tools/cli", "tools/sim", "tools/skinshot"],  # the other programs
]

# The rooms of the core library (orvanta_core, no Qt), and the programs that
# link nothing else: they may include nothing outside it.
CORE_ROOMS = {"platform/core", "template", "engine", "session", "wizard", "skin/core"}
CORE_PROGRAMS = {"tools/cli", "tools/sim"}

# Plain data every floor may include: the settings block the pages fill and
# the sessions send, and the results the sessions return to the pages. They
# include nothing above the ground floor themselves.
SHARED_DATA = {"wizard/WizardSettings.h", "wizard/PageResult.h"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_includes(src, tools):
    """{file: [included files]}, a file of src named relative to src, one of
    tools as "tools/" + its path there. An include is looked up beside the
    file first, then in src, then in the tools folder (the programs' include
    paths); system headers are left out."""
    trees = [(src, ""), (tools, "tools/")]

    def name_of(full):
        for top, prefix in trees:
            rel = os.path.relpath(full, top)
            if not rel.startswith(".."):
                return prefix + rel.replace(os.sep, "/")
        return None

    files = {}
    for top, _ in trees:
        for root, _, names in os.walk(top):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                full = os.path.join(root, name)
                incs = []
                with open(full, encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        for base in (root, src, tools):
                            target = os.path.join(base, m.group(1))
                            if os.path.exists(target):
                                incs.append(name_of(os.path.normpath(target)))
                                break
                files[name_of(full)] = incs
    return files


def room_of(path):
    """A file's room: its folder, or for a program's file the program."""
    parts = path.split("/")
    if parts[0] == "tools":
        return "/".join(parts[:2]) if len(parts) > 2 else "tools"
    return os.path.dirname(path)


def find_circle(graph):
    """One circle of `graph` ({node: set(nodes)}) as a list, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    tools = os.path.join(src, "..", "tools")
    floor = {room: i for i, rooms in enumerate(FLOORS) for room in rooms}
    files = read_includes(os.path.normpath(src), os.path.normpath(tools))
    faults = []
    room_graph = {}

    for path, incs in sorted(files.items()):
        here = room_of(path)
        if here not in floor:
            faults.append(f"{path}: room '{here}' has no floor in check_layers.py")
            continue
        for inc in incs:
            there = room_of(inc)
            if path in SHARED_DATA and there != "platform/core" and there != here:
                faults.append(f"{path}: shared data includes {inc} (ground floor only)")
            if there == here or there not in floor:
                continue
            if inc in SHARED_DATA:
                continue
            if here in CORE_PROGRAMS and there not in CORE_ROOMS:
                faults.append(f"{path}: includes {inc}, outside the core library ({here} links only the core)")
            if here.startswith("tools/") and there.startswith("tools/"):
                faults.append(f"{path}: includes {inc}, another program's file")
            if floor[there] > floor[here]:
                faults.append(f"{path}: includes {inc}, a higher room ({here} -> {there})")
            room_graph.setdefault(here, set()).add(there)

    circle = find_circle(room_graph)
    if circle:
        faults.append("rooms include each other in a circle: " + " -> ".join(circle))
    file_graph = {path: set(incs) for path, incs in files.items()}
    circle = find_circle(file_graph)
    if circle:
        faults.append("files include each other in a circle: " + " -> ".join(circle))

    for fault in faults:
        print("check_layers: " + fault)
    if faults:
        return 1
    print(f"check_layers: {len(files)} files, no include runs back up, no circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
