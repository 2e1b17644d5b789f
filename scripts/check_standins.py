#!/usr/bin/env python3
"""Refuses a stand-in in the folders that are clean: a file whose name holds "Pending", or a line
that marks work left for later with "TODO(". Prints each one it finds and exits 1.
  check_standins.py SRC_DIR"""
import os
import sys

# The folders whose every value has its writer and every call its real owner; a folder joins
# this list once it is clean, and stays clean.
CLEAN = ["app", "core", "data", "features", "game", "gui", "media", "net", "objects", "platform", "protocol", "scenes", "stage", "tables", "ui", "world"]


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    found = []
    for folder in CLEAN:
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                path = os.path.join(root, name)
                rel = os.path.relpath(path, src)
                if "Pending" in name:
                    found.append(f"{rel}: a stand-in file in a clean folder")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        if "TODO(" in line:
                            found.append(f"{rel}:{number}: {line.strip()}")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
