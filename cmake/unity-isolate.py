#!/usr/bin/env python3
"""Keeps the test files of a unity batch apart.

    unity-isolate.py --write DIR SOURCE...   (at build time: DIR/<stem>.before.h and .after.h
                                              of each source, one run for a whole batch)
    unity-isolate.py --classify SOURCE...    (at configure time: which files are wrapped)

A unity batch compiles several test files as one translation unit, so the file-local names of
one (its anonymous namespace, its statics, its using-declarations) would meet those of the
others. Each test file is compiled inside a namespace of its own instead: its leading #include
lines are hoisted in front of that namespace (every header keeps its guard, so the file's own
includes inside it are then empty), the file follows inside the namespace, and its own macros
are undefined after it.

Files that cannot be wrapped so are compiled alone: those with an #include or a conditional
after their first line of code, or within the leading block, those that declare a global of
their own (extern), and those that include a header listed in ALONE_HEADERS. Sources without a
test or benchmark of their own (fixtures, environments) are batched as they are: they define
what headers declare.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_]\w*)')
DIRECTIVE = re.compile(r'^\s*#')
# Headers that define a name another header defines too, so that no batch may hold both: a
# file that includes one is compiled alone. The one listed is gone from the tree, so no file
# is held back by it now; the rule stays for the next such pair.
ALONE_HEADERS = {"game/GamePending.h"}
# A test or a benchmark of the file's own (a benchmark's main, too, is then the wrapper's).
REPLACED_ALLOCATOR = re.compile(r'^[^\s].*\boperator\s+(new|delete)\b')
TEST = re.compile(r'^\s*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|BENCHMARK\w*)\s*\(', re.M)


def code_lines(text):
    """The lines of `text` with comments blanked, in order."""
    out = []
    in_block = False
    for line in text.split("\n"):
        # Whole runs between comment marks at a time: a character at a time took most of a
        # build's wrapper time.
        parts = []
        i = 0
        n = len(line)
        while i < n:
            if in_block:
                end = line.find("*/", i)
                if end < 0:
                    break
                in_block = False
                i = end + 2
                continue
            slash = line.find("//", i)
            block = line.find("/*", i)
            if block < 0 or (0 <= slash < block):
                parts.append(line[i:] if slash < 0 else line[i:slash])
                break
            parts.append(line[i:block])
            in_block = True
            i = block + 2
        out.append("".join(parts))
    return out


def plan(path):
    """(before, after) code for a wrapped file, "skip" for one compiled alone, None as it is."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if not TEST.search(text):
        return None
    lines = code_lines(text)
    here = os.path.dirname(path)
    hoisted = []
    body = False
    for line in lines:
        stripped = line.strip()
        if not stripped:
            continue
        m = INCLUDE.match(line)
        if m:
            name = m.group(2)
            if name in ALONE_HEADERS:
                return "skip"
            if body:
                # A table of entries included in place (X-macro lists) stays where it is.
                if name.endswith(".inc"):
                    continue
                return "skip"
            if m.group(1) == '"' and os.path.exists(os.path.join(here, name)):
                name = os.path.abspath(os.path.join(here, name))
                hoisted.append(f'#include "{name}"')
            else:
                hoisted.append(f"#include {m.group(1)}{name}{'>' if m.group(1) == '<' else chr(34)}")
            continue
        if DIRECTIVE.match(line):
            if re.match(r"^\s*#\s*pragma\s+once", line) or DEFINE.match(line):
                body = True
                continue
            # Conditionals and the rest: kept in place only where no include follows.
            if not body:
                return "skip"
            continue
        body = True
    # A global the file declares for itself would become the wrapper's own; a replaced global
    # allocator may not stand in a namespace at all.
    if any(re.match(r'^\s*extern\s+[^"\s]', line) or REPLACED_ALLOCATOR.match(line) for line in lines):
        return "skip"
    stem = re.sub(r"\W", "_", os.path.splitext(os.path.basename(path))[0])
    macros = sorted({m.group(1) for m in map(DEFINE.match, lines) if m})
    # A named namespace the file opens (a fixture's, to add to it) is opened inside the wrapper:
    # there it sees what the headers put in the namespace of that name outside.
    opened = []
    for m in re.finditer(r"^namespace\s+([A-Za-z_][\w:]*)\s*\{", "\n".join(lines), re.M):
        parts = m.group(1).split("::")
        for i in range(1, len(parts) + 1):
            name = "::".join(parts[:i])
            if name not in opened:
                opened.append(name)
    bridges = [f"namespace {n} {{ using namespace ::{n}; }}" for n in opened]
    before = "\n".join(hoisted + [f"namespace {n} {{}}" for n in opened] +
                       [f"namespace vd_unity_{stem} {{"] + bridges)
    after = "\n".join(["}  // namespace vd_unity_" + stem] + [f"#undef {m}" for m in macros])
    return before, after


def write_if_changed(path, text):
    # Left alone when unchanged, so that a batch is not compiled again for nothing.
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--classify":
        # At configure time: "skip=PATH" for a file compiled alone, "plain=PATH" for one
        # batched as it is; the others are wrapped.
        for path in sys.argv[2:]:
            p = plan(path)
            if p is None:
                print(f"plain={path}")
            elif p == "skip":
                print(f"skip={path}")
        return 0
    if len(sys.argv) < 4 or sys.argv[1] != "--write":
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = sys.argv[2]
    for path in sys.argv[3:]:
        p = plan(path)
        if not isinstance(p, tuple):
            # The file changed since the build was configured: it is no longer wrapped the same way.
            before = (f'#error "{os.path.basename(path)} is no longer what its unity batch was set up '
                      f'for (an include after its code, or no test): run cmake again"')
            after = ""
        else:
            before, after = p
        stem = os.path.splitext(os.path.basename(path))[0]
        write_if_changed(os.path.join(out_dir, stem + ".before.h"), before + "\n")
        write_if_changed(os.path.join(out_dir, stem + ".after.h"), after + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
