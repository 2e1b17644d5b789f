#!/usr/bin/env python3
"""Refuses every #include of src/ that runs up the floors of the house.

A file includes its own floor and those below, never above; the shell (app/) is included by
nothing in src/ but itself. Prints file:line: include (what floor reaches what) for each one
and exits 1 when any is found.

    scripts/check-layers [SRC_DIR]   (or python3 scripts/check_layers.py)
"""
import os
import re
import sys

FLOORS = {
    "platform": 1,
    "core": 2,
    "tables": 3, "data": 3,
    "media": 4, "gui": 4, "net": 4,
    "world": 5, "objects": 5, "stage": 5, "protocol": 5,
    "game": 5, "ui": 5, "features": 5, "scenes": 5,
    "app": 6,
}
NAMES = {1: "platform", 2: "core", 3: "data", 4: "engine", 5: "game", 6: "shell"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(src, path):
    rel = os.path.relpath(path, src)
    top = rel.split(os.sep)[0]
    return top if top in FLOORS else None


def target_folder(src, including, name):
    top = name.split("/")[0]
    if top in FLOORS:
        return top
    # A name relative to the including file's own folder.
    return folder_of(src, os.path.normpath(os.path.join(os.path.dirname(including), name)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    src = os.path.abspath(src)
    faults = 0
    for directory, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".inc", ".c", ".cpp")):
                continue
            path = os.path.join(directory, name)
            mine = folder_of(src, path)
            if mine is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    theirs = target_folder(src, path, m.group(1))
                    if theirs is None:
                        continue
                    if FLOORS[theirs] > FLOORS[mine]:
                        faults += 1
                        print(f"{os.path.relpath(path, src)}:{number}: #include \"{m.group(1)}\" "
                              f"({mine}, floor {NAMES[FLOORS[mine]]}, reaches {theirs}, "
                              f"floor {NAMES[FLOORS[theirs]]})")
    if faults:
        print(f"{faults} include(s) run upward", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
