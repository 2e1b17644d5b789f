#!/usr/bin/env python3
"""Prints the tests/support/*.cpp files a tool needs, one per line: those of every support header
it reaches through its includes (a header's own .cpp), and each support .cpp without a header of
its own that includes a reached header (it implements part of that header). Used by the tools
section of CMakeLists.txt so that a tool links only the fixtures it uses."""
import os
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"support/([^"]+)"')


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return {m.group(1) for m in map(INCLUDE.match, f) if m}


def main():
    support, tool = sys.argv[1], sys.argv[2]
    cpps = sorted(f for f in os.listdir(support) if f.endswith(".cpp"))
    headerless = [c for c in cpps if not os.path.exists(os.path.join(support, c[:-4] + ".h"))]
    needed, seen, todo = set(), set(), list(includes(tool))
    while todo:
        h = todo.pop()
        if h in seen:
            continue
        seen.add(h)
        if os.path.exists(os.path.join(support, h)):
            todo += includes(os.path.join(support, h))
        own = os.path.splitext(h)[0] + ".cpp"
        if own in cpps and own not in needed:
            needed.add(own)
            todo += includes(os.path.join(support, own))
        for c in headerless:
            if c not in needed and h in includes(os.path.join(support, c)):
                needed.add(c)
                todo += includes(os.path.join(support, c))
    for c in sorted(needed):
        print(os.path.join(support, c))


if __name__ == "__main__":
    main()
