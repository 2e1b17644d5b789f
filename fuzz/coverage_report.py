#!/usr/bin/env python3
"""Reads the merged coverage of the fuzz targets and prints, for every reader of outside input
listed in fuzz/readers.txt, its functions and how many times each ran. Exits 1 when a listed
function never ran or a line of the list matches no function (a renamed reader must be
renamed in the list too). Called by `scripts/fuzz --coverage`."""
import argparse
import json
import os
import subprocess
import sys
from collections import defaultdict


def read_list(path):
    """(file, pattern) pairs; pattern '*' is every function of the file."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split(None, 1)
            if len(parts) != 2:
                sys.exit(f"{path}:{number}: a line is a source file and a part of a function name")
            rows.append((parts[0], parts[1].strip()))
    return rows


def matches(pattern, name):
    """'*' is every function; '^' first anchors the pattern at the start of the name."""
    if pattern == "*":
        return True
    if pattern.startswith("^"):
        return name.startswith(pattern[1:])
    return pattern in name


def demangle(names):
    tool = next((t for t in ("llvm-cxxfilt", "c++filt") if subprocess.run(
        ["which", t], capture_output=True).returncode == 0), None)
    if not tool:
        return list(names)
    out = subprocess.run([tool], input="\n".join(names) + "\n", capture_output=True, text=True, check=True)
    return out.stdout.split("\n")[: len(names)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--profile", required=True)
    ap.add_argument("--readers", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("-object", dest="objects", action="append", required=True)
    args = ap.parse_args()

    rows = read_list(args.readers)
    files = sorted({os.path.join(args.root, f) for f, _ in rows})
    cmd = ["llvm-cov", "export", "-instr-profile=" + args.profile, "-skip-expansions", args.objects[0]]
    for o in args.objects[1:]:
        cmd += ["-object", o]
    cmd += files
    exported = json.loads(subprocess.run(cmd, capture_output=True, text=True, check=True).stdout)

    # Function records: every object carries its own copy with the merged counts, so the
    # largest count of a name in a file is its count.
    raw = []
    for data in exported["data"]:
        for fn in data.get("functions", []):
            name = fn["name"]
            # Functions of an anonymous namespace or static ones carry their file first.
            if ":" in name and not name.startswith("_Z"):
                name = name.split(":", 1)[1]
            for fname in fn.get("filenames", [])[:1]:
                raw.append((os.path.relpath(fname, args.root), name, fn["count"]))
    shown = demangle([r[1] for r in raw])
    counts = defaultdict(int)
    for (fname, _, count), name in zip(raw, shown):
        key = (fname, name)
        counts[key] = max(counts[key], count)

    failed = 0
    listed = reached = 0
    for fname, pattern in rows:
        # The functions themselves: the lambdas inside them are functions of their own, run
        # only where the reader's input leads there.
        found = sorted((name, c) for (f, name), c in counts.items()
                       if f == fname and matches(pattern, name)
                       and (pattern == "*" or ("'lambda'" not in name and "::$_" not in name)))
        print(f"{fname}  [{pattern}]")
        if not found:
            print("          -  no such function")
            failed += 1
            continue
        for name, c in found:
            print(f"  {c:>12}  {name}")
            listed += 1
            if c == 0:
                failed += 1
            else:
                reached += 1
    print(f"scripts/fuzz --coverage: {reached} of {listed} listed reader functions ran "
          f"({len(rows)} lines of {os.path.basename(args.readers)})")
    if failed:
        print(f"scripts/fuzz --coverage: {failed} listed reader function(s) never ran or were not found",
              file=sys.stderr)
        return 1
    print("scripts/fuzz --coverage: every listed reader function ran")
    return 0


if __name__ == "__main__":
    sys.exit(main())
