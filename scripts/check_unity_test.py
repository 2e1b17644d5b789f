#!/usr/bin/env python3
"""The unity-batch check on two small files of a temporary folder: what it must find, and what
it must leave alone."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_unity  # noqa: E402

FIRST = r'''
#include "a.h"
#include "Shared.h"
#define VD_LEFT 1
#define VD_UNDONE 2
namespace {
struct Row { int id; };
enum Kind { kPlain, kFancy };
constexpr int kRows = 3;
using Table = int[4];
int Helper(int x) {
    int count = x + 1;            // a local of a body
    const char* text = "Spare()"; // a name in a string
    return count + Shared(text);
}
}  // namespace
static void Tick() {}
int Front::Draw(int count) { return count; }  // a member: not file-local
#undef VD_UNDONE
'''

SECOND = r'''
#include "b.h"
#define VD_UNDONE 3
namespace {
long Helper(long x, long y) { return x + y; }  // another helper of the same name: a clash
enum class Other { kPlain };                    // a scoped enumerator: not at file scope
}  // namespace
static int kRows = 5;
static int Tick(int) { return 1; }
int Spare(int count) {  // external, and `count` only a parameter
    int Row = count;    // a local named as the other file's type
    return Row + Shared(count);
}
namespace outer { namespace { int Row = 1; } }  // another namespace's name
#undef VD_UNDONE
int VD_LEFT_SEEN = 0;
int Uses() { return VD_LEFT; }
namespace { int Lookup(int id) { return id; } }  // the header of the other file's: a clash
'''


class CheckUnity(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.first = os.path.join(self.dir.name, "First.cpp")
        self.second = os.path.join(self.dir.name, "Second.cpp")
        with open(self.first, "w") as f:
            f.write(FIRST)
        with open(self.second, "w") as f:
            f.write(SECOND)
        check_unity.FILE_LOCALS.clear()

    def tearDown(self):
        self.dir.cleanup()

    def test_clashes_are_named_with_both_files(self):
        found = {name: sorted(p for _, p in where) for name, where in
                 check_unity.clashes([self.first, self.second])}
        for name in ("Helper", "kRows", "Tick"):
            self.assertEqual(found.get(name), [self.first, self.second], name)

    def test_names_of_bodies_members_strings_and_other_namespaces_are_not_reported(self):
        found = {name for name, _ in check_unity.clashes([self.first, self.second])}
        for name in ("count", "Shared", "Spare", "Draw", "Row", "kPlain", "x", "text", "VD_UNDONE"):
            self.assertNotIn(name, found)

    def test_a_name_a_header_of_the_other_file_declares_is_a_clash(self):
        with open(os.path.join(self.dir.name, "Shared.h"), "w") as f:
            f.write("#pragma once\nint Lookup(int id);\nstruct Front { int Draw(int count); };\n")
        found = {name: [p for _, p in where] for name, where in
                 check_unity.header_clashes([self.first, self.second], self.dir.name)}
        self.assertEqual(found.get("Lookup"), [self.second, os.path.join(self.dir.name, "Shared.h")])
        self.assertNotIn("Draw", found)

    def test_a_macro_left_defined_is_a_file_local_name(self):
        names = check_unity.file_locals(self.first)
        self.assertEqual(names.get("#VD_LEFT"), "macro left defined")
        self.assertEqual(names.get("#VD_UNDONE"), "macro")
        for name in ("Row", "Kind", "kPlain", "kFancy", "kRows", "Table", "Helper", "Tick"):
            self.assertIn(name, names)
        self.assertNotIn("Draw", names)

    def test_the_script_fails_and_names_the_clash(self):
        run = subprocess.run([sys.executable, check_unity.__file__, "--files", self.first, self.second],
                             capture_output=True, text=True, cwd=self.dir.name)
        self.assertEqual(run.returncode, 1)
        self.assertIn("Helper: First.cpp (function), Second.cpp (function)", run.stdout)
        alone = subprocess.run([sys.executable, check_unity.__file__, "--files", self.first],
                               capture_output=True, text=True, cwd=self.dir.name)
        self.assertEqual(alone.returncode, 0, alone.stdout)


if __name__ == "__main__":
    unittest.main()
