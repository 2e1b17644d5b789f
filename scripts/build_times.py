#!/usr/bin/env python3
"""Prints the slowest steps of the last build from Ninja's log, and the time by kind.

    scripts/build-times [BUILD_DIR] [COUNT]

BUILD_DIR defaults to build/, COUNT to 25. Ninja's log keeps one line per output of every
build in that folder; only the newest entry of each output counts, so the figures are those
of the last time each file was built. Times are wall seconds of each step; with N jobs at
once, their sum is about N times the wall time of the build.
"""
import collections
import os
import sys


def kind_of(output):
    if output.endswith((".o", ".obj")):
        # A batch of the sanitized build's benchmark check, or of a test folder
        # (CMakeFiles/test_NAME.dir/unity/...).
        if "/bench_check.dir/" in output:
            return "compile bench"
        if "/unity/" in output:
            return "compile tests"
        # A batch of a library folder (CMakeFiles/vd_LAYER.dir/Unity/unity_N_cxx.cxx.o).
        if "/Unity/" in output and "/vd_" in output:
            return "compile src"
        for folder in ("src", "tests/support", "tests", "fuzz", "bench", "tools"):
            if f"/{folder}/" in output or output.startswith(f"{folder}/"):
                return "compile " + folder
        return "compile other"
    if output.endswith((".gch", ".pch")):
        return "precompiled headers"
    if output.endswith(".a"):
        return "archive"
    return "link and other"


def batch_members(build, output):
    """For a batch of a library folder, the files it compiles, so that a slow one is seen."""
    if "/Unity/" not in output or not output.endswith(".o"):
        return ""
    source = os.path.join(build, output[:-2])
    try:
        with open(source, encoding="utf-8", errors="replace") as f:
            names = [os.path.basename(line.split('"')[1]) for line in f
                     if line.startswith("#include \"")]
    except OSError:
        return ""
    if not names:
        return ""
    return f"  ({len(names)} files: {names[0]} ... {names[-1]})" if len(names) > 2 else f"  ({', '.join(names)})"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    log = os.path.join(build, ".ninja_log")
    if not os.path.exists(log):
        print(f"build-times: no Ninja log in {build}/ (build it with Ninja first)", file=sys.stderr)
        return 2
    newest = {}
    with open(log) as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            start, end, output = int(parts[0]), int(parts[1]), parts[3]
            # An output the build no longer makes (a batch since regrouped, a removed file).
            if not os.path.exists(os.path.join(build, output)):
                continue
            step = (start, end, parts[4] if len(parts) > 4 else output)
            newest[output] = (step, (end - start) / 1000.0)
    # A step with several outputs (a batch's wrappers, an executable and its test list) has a
    # line for each: it counts once, under its first output.
    steps = {}
    for output, (step, seconds) in newest.items():
        steps.setdefault(step, (output, seconds))
    newest = dict(steps.values())
    total = sum(newest.values())
    by_kind = collections.Counter()
    for output, seconds in newest.items():
        by_kind[kind_of(output)] += seconds
    print(f"{len(newest)} steps, {total:.0f} s in all")
    for kind, seconds in by_kind.most_common():
        print(f"  {seconds:8.0f} s  {100 * seconds / total if total else 0:5.1f}%  {kind}")
    print(f"slowest {count}:")
    for output, seconds in sorted(newest.items(), key=lambda kv: -kv[1])[:count]:
        print(f"  {seconds:8.1f} s  {output}{batch_members(build, output)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
