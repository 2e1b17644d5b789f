#!/usr/bin/env python3
"""Prints, for each fixture source of tests/support/, the floor it stands on: the highest floor of
src/ that it or any fixture header it reaches includes. One line each, "floor=path".

    support-floors.py SOURCE_DIR [FILE...]

With FILEs (the fuzz targets), the same is printed for each of them in place of the fixtures:
the floor of what it includes, through the fixtures it uses. With --alone, the fixture sources
that reach GoogleTest or the sample writers through their own headers and the fixture headers
they include, one a line: those compile outside the batches.
"""
import os
import re
import sys

FLOORS = {"platform": 1, "core": 2, "tables": 3, "data": 3, "media": 4, "gui": 4, "net": 4,
          "world": 5, "objects": 5, "stage": 5, "protocol": 5, "game": 5, "ui": 5,
          "features": 5, "scenes": 5, "app": 6}
NAMES = {1: "platform", 2: "core", 3: "data", 4: "engine", 5: "game", 6: "shell"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
USES_ALONE = re.compile(r'^\s*#\s*include\s*(<gtest/|<gmock/|"support/Sample)', re.M)


def main():
    root = sys.argv[1]
    support = os.path.join(root, "tests", "support")
    memo = {}

    def floor_of(path, stack=()):
        if path in memo:
            return memo[path]
        if path in stack or not os.path.exists(path):
            return 1
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        best = 1
        for name in INCLUDE.findall(text):
            top = name.split("/")[0]
            if top == "support":
                # A fixture header brings its implementation into the link: count the source.
                target = os.path.join(support, name.split("/", 1)[1])
                source = target[:-2] + ".cpp" if target.endswith(".h") else target
                if os.path.exists(source) and source != path:
                    target = source
                best = max(best, floor_of(target, stack + (path,)))
            elif top in FLOORS:
                best = max(best, FLOORS[top])
            else:
                local = os.path.join(os.path.dirname(path), name)
                if os.path.exists(local):
                    best = max(best, floor_of(local, stack + (path,)))
        # A fixture source is only as low as the header it defines.
        if path.endswith(".cpp"):
            header = path[:-4] + ".h"
            if os.path.exists(header) and header not in stack:
                best = max(best, floor_of(header, stack + (path,)))
        memo[path] = best
        return best

    alone_memo = {}

    def alone(path, stack=()):
        """Whether the file or a header it reaches uses GoogleTest or the sample writers."""
        if path in alone_memo:
            return alone_memo[path]
        if path in stack or not os.path.exists(path):
            return False
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        found = bool(USES_ALONE.search(text))
        for name in INCLUDE.findall(text):
            if found:
                break
            if name.startswith("support/"):
                found = alone(os.path.join(support, name.split("/", 1)[1]), stack + (path,))
        if not found and path.endswith(".cpp"):
            header = path[:-4] + ".h"
            found = header not in stack and alone(header, stack + (path,))
        alone_memo[path] = found
        return found

    if sys.argv[2:3] == ["--alone"]:
        for name in sorted(os.listdir(support)):
            path = os.path.join(support, name)
            if name.endswith(".cpp") and alone(path):
                print(path)
        return
    if len(sys.argv) > 2:
        for path in sys.argv[2:]:
            print(f"{NAMES[floor_of(path)]}={path}")
        return
    for name in sorted(os.listdir(support)):
        if name.endswith(".cpp"):
            path = os.path.join(support, name)
            print(f"{NAMES[floor_of(path)]}={path}")


if __name__ == "__main__":
    main()
