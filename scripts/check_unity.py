#!/usr/bin/env python3
"""Refuses two files that one unity batch may join defining the same file-local name.

A batch compiles several source files as one translation unit, so a name each file keeps to
itself (an anonymous namespace's function, variable, type, alias, enum or enumerator; a `static`
function or variable; a namespace-scope constant; a macro left defined at the file's end) meets
the same name of every other file of its batch: the batch fails to compile or, where two helpers
differ only in their parameters, one file silently calls the other's. Whatever the batch size,
any two files of a batchable group may meet, so each such name must be unique in its group.

The groups follow CMakeLists.txt's batches:
  - each batched library folder of src/ (files opening the same `using namespace` together);
  - each floor of the test support's fixtures (tests/support), as the tests build them;
  - the fixtures the tools reach, all in one group, as the build without the tests batches them
    (there the sample writers and the fixtures compiled alone elsewhere are batched too);
  - the unwrapped sources (no test of their own) of each test folder and of the benchmarks:
    a test or benchmark file is compiled inside a namespace of its own, so its names never meet.
Files a build compiles alone (SKIP_UNITY_BUILD_INCLUSION, C files) are in no group.

Prints "GROUP: NAME: FILE_A (kind), FILE_B (kind)" for each clash and exits 1 when any is found.
A using-declaration at file scope counts as a name too. A namespace one file opens (using
namespace N, also in a function) brings N's names beside the file-local names of the others:
where the opening file looks such a name up, the meeting is printed as a note (a failure with
--strict).

    scripts/check-unity [--strict] [ROOT]   (or python3 scripts/check_unity.py)
    scripts/check-unity --files A B...  (the files given as one group, for a quick look)
"""
import glob
import importlib.util
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The library folders CMakeLists.txt batches (VD_UNITY_SRC_LAYERS) and the files it compiles alone.
SRC_LAYERS = ["platform", "core", "tables", "data", "media", "gui", "net", "world", "objects",
              "features", "scenes", "app", "stage", "protocol", "game", "ui"]
SRC_ALONE = [r"^platform/Gfx[^/]*\.cpp$", r"^game/Quest[^/]*\.cpp$", r"^game/MyInfoStateQuest[^/]*\.cpp$",
             r"^app/main\.cpp$"]
# The fixtures the test build compiles alone (beside those support-floors.py --alone names).
SUPPORT_ALONE = [r"^Sample[^/]*\.cpp$"]
# The test folder that is not batched.
TESTS_UNBATCHED = {"support", "app"}

KEYWORDS = {
    "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t",
    "char16_t", "char32_t", "class", "const", "consteval", "constexpr", "constinit", "const_cast",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private",
    "protected", "public", "register", "reinterpret_cast", "return", "short", "signed", "sizeof",
    "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "__attribute__", "__declspec",
    "final", "override", "requires",
}
TOKEN = re.compile(r"""
    (?P<id>[A-Za-z_]\w*)
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>::|->|\[\[|\]\]|[{}()\[\];,<>=*&:~.?+\-/%!|^#])
  | (?P<ws>\s+)
  | (?P<other>.)
""", re.X | re.S)
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)")
UNDEF = re.compile(r"^\s*#\s*undef\s+([A-Za-z_]\w*)")
USING_KEY = re.compile(r"^using namespace [A-Za-z_:]+;", re.M)


def strip(text):
    """`text` with comments, string and character literals and preprocessor lines blanked
    (newlines kept), so that only code is left."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start:
            j = i
            while j < n and text[j] in " \t":
                j += 1
            if j < n and text[j] == "#":
                # A directive, with its continuation lines.
                while j < n and text[j] != "\n":
                    if text[j] == "\\" and j + 1 < n and text[j + 1] == "\n":
                        out.append("\n")
                        j += 2
                        continue
                    j += 1
                i = j
                continue
            line_start = False
        if c == "\n":
            out.append(c)
            line_start = True
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            run = re.search(r"\w*$", text[max(0, i - 40):i]).group(0)
            if c == "'" and run[:1].isdigit():
                # A digit separator (1'000), not a character literal (u'x').
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def tokens(code):
    return [m.group(0) for m in TOKEN.finditer(code) if m.lastgroup not in ("ws",)]


def skip_group(toks, i):
    """The index after the bracket group that opens at toks[i]."""
    depth = 0
    n = len(toks)
    while i < n:
        t = toks[i]
        if t in ("(", "[", "{"):
            depth += 1
        elif t in (")", "]", "}"):
            depth -= 1
        elif t == "[[":
            depth += 2
        elif t == "]]":
            depth -= 2
        i += 1
        if depth <= 0:
            return i
    return n


def skip_angles(toks, i):
    """The index after the template argument list that opens at toks[i] ('<')."""
    depth = 0
    n = len(toks)
    while i < n:
        t = toks[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t in ("(", "[", "{"):
            i = skip_group(toks, i)
            continue
        elif t in (";", "}"):
            return i
        i += 1
    return n


def statement_end(toks, i):
    """The index of the ';' that ends the statement from toks[i], past any braces (an
    initializer, a lambda), or of the '}' that closes the scope."""
    n = len(toks)
    while i < n:
        t = toks[i]
        if t in ("(", "[", "{", "[["):
            i = skip_group(toks, i)
            continue
        if t in (";", "}"):
            return i
        i += 1
    return n


class Names:
    """The file-local names of one source file."""

    def __init__(self, everything=False):
        self.names = {}  # name -> kind
        # Every name at namespace scope, whatever its linkage (a header's).
        self.everything = everything

    def add(self, scope, name, kind):
        if name and name not in KEYWORDS:
            key = "::".join(scope + [name])
            self.names.setdefault(key, kind)


def enum_names(toks, i, scope, out, local):
    """A declaration that starts with `enum` at toks[i]; returns the index after it."""
    i += 1
    scoped = i < len(toks) and toks[i] in ("class", "struct")
    if scoped:
        i += 1
    name = None
    if i < len(toks) and re.match(r"[A-Za-z_]", toks[i]):
        name = toks[i]
        i += 1
    while i < len(toks) and toks[i] not in ("{", ";"):
        i += 1
    if local and name:
        out.add(scope, name, "enum")
    if i < len(toks) and toks[i] == "{":
        end = skip_group(toks, i)
        if local and not scoped:
            j = i + 1
            expect = True
            while j < end - 1:
                t = toks[j]
                if expect and re.match(r"[A-Za-z_]", t):
                    out.add(scope, t, "enumerator")
                    expect = False
                elif t in ("(", "[", "{"):
                    j = skip_group(toks, j)
                    continue
                elif t == ",":
                    expect = True
                j += 1
        i = end
    return i


def declaration(toks, i, scope, out, local):
    """A declaration at namespace scope from toks[i]. Records its names when it has internal
    linkage (`local`: inside an anonymous namespace; else only a `static` one or a constant).
    Returns the index after it."""
    n = len(toks)
    # Leading template heads and attributes.
    while i < n:
        if toks[i] == "template" and i + 1 < n and toks[i + 1] == "<":
            i = skip_angles(toks, i + 1)
        elif toks[i] == "[[":
            i = skip_group(toks, i)
        else:
            break
    if i >= n:
        return n
    head = toks[i]
    if head in ("static_assert", "extern") and not (head == "extern" and local):
        if head == "extern" and i + 1 < n and toks[i + 1] == '""':
            return i + 2  # extern "C": its block is walked as a namespace's
        end = statement_end(toks, i)
        return end + 1
    if head == "using":
        if i + 1 < n and toks[i + 1] == "namespace":
            return statement_end(toks, i) + 1
        end = statement_end(toks, i)
        if i + 2 < n and toks[i + 2] == "=":
            if local:
                out.add(scope, toks[i + 1], "alias")
        elif end - 1 > i and toks[end - 2] == "::" and not out.everything:
            # A using-declaration reaches every later file of the batch, wherever it stands.
            target = "".join(toks[i + 1:end])
            out.add(scope, toks[end - 1], "using " + target.lstrip(":"))
        return end + 1
    if head == "enum":
        i = enum_names(toks, i, scope, out, local)
        return declarators(toks, i, scope, out, local, False)
    if head in ("struct", "class", "union"):
        j = i + 1
        while j < n and toks[j] == "[[":
            j = skip_group(toks, j)
        name = toks[j] if j < n and re.match(r"[A-Za-z_]", toks[j]) else None
        if name in KEYWORDS:
            name = None
        k = j
        while k < n and toks[k] not in ("{", ";", "(", "="):
            if toks[k] == "<":
                k = skip_angles(toks, k)
                continue
            k += 1
        if k < n and toks[k] in ("{", ";"):
            if local and name and (k == j + 1 or toks[j + 1] in (":", "final", "{")):
                out.add(scope, name, "type")
            if toks[k] == "{":
                k = skip_group(toks, k)
            # Declarators after the body (struct {...} kName;).
            return declarators(toks, k, scope, out, local, False)
        return declarators(toks, i, scope, out, local, False)
    if head == "typedef":
        end = statement_end(toks, i)
        if local:
            # The last name before the end, or the one after `(*` in a pointer to function.
            body = toks[i + 1:end]
            name = None
            for a, b in zip(body, body[1:] + [""]):
                if a == "*" and re.match(r"[A-Za-z_]", b) and b not in KEYWORDS:
                    name = b
            if name is None:
                for t in reversed(body):
                    if re.match(r"[A-Za-z_]", t) and t not in KEYWORDS:
                        name = t
                        break
            out.add(scope, name, "alias")
        return end + 1
    is_static = False
    is_const = False
    k = i
    # The decl-specifiers up to the first declarator decide the linkage.
    while k < n and toks[k] not in ("=", "(", "{", ";", "[", ","):
        if toks[k] == "static":
            is_static = True
        elif toks[k] in ("const", "constexpr"):
            is_const = True
        elif toks[k] in ("inline", "extern"):
            is_const = False if toks[k] == "extern" else is_const
            if toks[k] == "extern":
                break
        if toks[k] == "<":
            k = skip_angles(toks, k)
            continue
        k += 1
    return declarators(toks, i, scope, out, local or is_static, is_const and not local)


def declarators(toks, i, scope, out, local, const_only):
    """The declarators of a declaration from toks[i] up to its ';' (or a function's body).
    `const_only`: only variables are recorded (a constant at namespace scope)."""
    n = len(toks)
    prev = None
    prevprev = None
    while i < n:
        t = toks[i]
        if t == "<" and prev is not None and re.match(r"[A-Za-z_]", prev):
            i = skip_angles(toks, i)
            prevprev, prev = prev, ">"
            continue
        if t in ("decltype", "alignas", "__attribute__", "noexcept", "sizeof", "alignof", "__declspec") \
                and i + 1 < n and toks[i + 1] == "(":
            i = skip_group(toks, i + 1)
            prevprev, prev = prev, ")"
            continue
        if t == "[[":
            i = skip_group(toks, i)
            continue
        if t == "operator":
            # An operator of a file-local type: found by its operands, not its name.
            while i < n and toks[i] != "(":
                i += 1
            if i + 1 < n and toks[i + 1] == ")":
                i += 2
            i = skip_group(toks, i) if i < n else n
            return function_rest(toks, i)
        if t == "(":
            named = prev is not None and re.match(r"[A-Za-z_]", prev) and prev not in KEYWORDS and prevprev != "::"
            if i + 1 < n and toks[i + 1] in ("*", "&") and not named:
                # A pointer to a function or an array: (*name)(...).
                j = i + 2
                if j < n and re.match(r"[A-Za-z_]", toks[j]) and toks[j] not in KEYWORDS:
                    if local:
                        out.add(scope, toks[j], "variable")
                i = skip_group(toks, i)
                prevprev, prev = prev, ")"
                continue
            if prev is not None and re.match(r"[A-Za-z_]", prev) and prevprev in ("::", "~"):
                # A member or a named namespace's function defined here: not file-local.
                return function_rest(toks, skip_group(toks, i))
            if named:
                close = skip_group(toks, i)
                # A function: its parameter list is followed by its body, `;`, or qualifiers.
                j = close
                while j < n and toks[j] in ("const", "noexcept", "override", "final", "&", "->", "throw"):
                    if toks[j] == "->":
                        while j < n and toks[j] not in ("{", ";", "="):
                            j += 1
                        break
                    j += 1
                function = j < n and toks[j] == "{" or (j > close and j < n and toks[j] == ";")
                if function or not const_only:
                    if local:
                        out.add(scope, prev, "function" if function else "variable")
                elif const_only:
                    out.add(scope, prev, "constant")
                if j < n and toks[j] == "{":
                    return skip_group(toks, j)
                i = close
                end = statement_end(toks, i)
                if end < n and toks[end] == "}":
                    return end
                # A further declarator after a comma is rare for functions: the statement ends.
                return end + 1
            i = skip_group(toks, i)
            prevprev, prev = prev, ")"
            continue
        if t in ("=", "{", "[", ",", ";"):
            if prev is not None and re.match(r"[A-Za-z_]", prev) and prev not in KEYWORDS and prevprev != "::":
                if local:
                    out.add(scope, prev, "variable")
                elif const_only:
                    out.add(scope, prev, "constant")
            if t == ";":
                return i + 1
            if t == "[":
                while i < n and toks[i] == "[":
                    i = skip_group(toks, i)
                prevprev, prev = prev, "]"
                continue
            # Past the initializer, to the next declarator or the end.
            if t in ("=", "{"):
                j = i + 1 if t == "=" else i
                while j < n and toks[j] not in (",", ";", "}"):
                    if toks[j] in ("(", "[", "{", "[["):
                        j = skip_group(toks, j)
                        continue
                    if toks[j] == "<" and j > 0 and re.match(r"[A-Za-z_]", toks[j - 1]) and toks[j - 1][0].isupper() is not None:
                        k = skip_angles(toks, j)
                        # Only a template argument list that ends before the declaration does.
                        if k < n and all(x not in (";",) for x in toks[j:k]):
                            j = k
                            continue
                    j += 1
                i = j
                if i < n and toks[i] == "}":
                    return i
                prevprev, prev = None, None
                if i < n and toks[i] == ",":
                    i += 1
                continue
            prevprev, prev = None, None
            i += 1
            continue
        if t == "}":
            return i
        prevprev, prev = prev, t
        i += 1
    return n


def function_rest(toks, i):
    """The index after a function's body or declaration, from the end of its parameters; a
    constructor's member initializers (a(1), b{2}) are passed over."""
    n = len(toks)
    initializers = False
    while i < n and toks[i] not in ("{", ";", "}"):
        if toks[i] in ("(", "["):
            i = skip_group(toks, i)
            continue
        initializers = initializers or toks[i] == ":"
        i += 1
        if initializers and i < n and toks[i] == "{" and re.match(r"[A-Za-z_>]", toks[i - 1]) \
                and toks[i - 1] not in KEYWORDS:
            i = skip_group(toks, i)
    if i < n and toks[i] == "{":
        return skip_group(toks, i)
    return i + 1 if i < n and toks[i] == ";" else i


def walk(toks, i, scope, anonymous, out, usings):
    """The declarations of one namespace body from toks[i] to its closing brace."""
    n = len(toks)
    while i < n:
        t = toks[i]
        if t == "}":
            return i + 1
        if t == ";":
            i += 1
            continue
        if t == "namespace":
            j = i + 1
            name = []
            while j < n and toks[j] not in ("{", ";", "="):
                if toks[j] not in ("::", "inline"):
                    name.append(toks[j])
                j += 1
            if j < n and toks[j] == "{":
                inner = scope + name
                i = walk(toks, j + 1, inner, anonymous or not name, out, usings)
                continue
            i = statement_end(toks, j) + 1
            continue
        if t == "inline" and i + 1 < n and toks[i + 1] == "namespace":
            i += 1
            continue
        if t == "using" and i + 1 < n and toks[i + 1] == "namespace":
            end = statement_end(toks, i)
            usings.add("::".join(x for x in toks[i + 2:end] if x != "::"))
            i = end + 1
            continue
        if t == "extern" and i + 1 < n and toks[i + 1] == '""' and i + 2 < n and toks[i + 2] == "{":
            i = walk(toks, i + 3, scope, anonymous, out, usings)
            continue
        before = i
        i = declaration(toks, i, scope, out, anonymous or out.everything)
        if i <= before:
            i = before + 1
    return n


def macros(text):
    """The macros the file leaves defined at its end, and those it defines and undefines."""
    left, undone = set(), set()
    for line in text.split("\n"):
        m = DEFINE.match(line)
        if m:
            left.add(m.group(1))
            undone.discard(m.group(1))
            continue
        m = UNDEF.match(line)
        if m and m.group(1) in left:
            left.discard(m.group(1))
            undone.add(m.group(1))
    return left, undone


FILE_LOCALS = {}


def file_locals(path):
    """{name: kind} of the file-local names of a source file (names of a named namespace are
    written with it: a::b::Name)."""
    if path not in FILE_LOCALS:
        FILE_LOCALS[path] = read_file_locals(path)
    return FILE_LOCALS[path]


def read_file_locals(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    out = Names()
    usings = set()
    toks = tokens(strip(text))
    walk(toks, 0, [], False, out, usings)
    names = dict(out.names)
    left, undone = macros(text)
    for m in left:
        names["#" + m] = "macro left defined"
    for m in undone:
        names.setdefault("#" + m, "macro")
    return names


def clashes(group):
    """[(name, [(kind, file)...])] for each name two or more files of `group` define, and for
    each macro one file leaves defined that another file defines or names."""
    owners = {}
    left = {}
    for path in group:
        for name, kind in sorted(file_locals(path).items()):
            owners.setdefault(name, []).append((kind, path))
            if kind == "macro left defined":
                left.setdefault(name[1:], []).append((kind, path))
    found = []
    for name, where in sorted(owners.items()):
        if len({kind for kind, _ in where}) == 1 and where[0][0].startswith("using "):
            continue  # the same using-declaration twice
        # Two files that each undefine their macro at their end do not meet.
        if len(where) > 1 and (not name.startswith("#") or any(k == "macro left defined" for k, _ in where)):
            found.append((name.lstrip("#"), where))
    # A macro left defined rewrites the same word in every later file of its batch.
    words = {}
    for name, where in owners.items():
        if not name.startswith("#"):
            words.setdefault(name.split("::")[-1], []).extend(where)
    for macro, where in sorted(left.items()):
        others = [w for w in words.get(macro, []) if w[1] not in {p for _, p in where}]
        if others:
            found.append((macro, where + others))
    return found


NAMESPACE_NAMES = {}


def namespace_names(root):
    """{namespace: {name}} of every name the project's headers and sources declare at the scope
    of a named namespace (a `using namespace` at file scope brings them beside the file-local
    names of every later file of its batch)."""
    if root in NAMESPACE_NAMES:
        return NAMESPACE_NAMES[root]
    found = {}
    paths = []
    for top in ("src", os.path.join("tests", "support")):
        for ext in ("h", "cpp"):
            paths += glob.glob(os.path.join(root, top, "**", "*." + ext), recursive=True)
    for path in sorted(paths):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if "namespace" not in text:
            continue
        out = Names(everything=True)
        walk(tokens(strip(text)), 0, [], False, out, set())
        for key in out.names:
            if "::" in key:
                ns, _, name = key.rpartition("::")
                found.setdefault(ns, set()).add(name)
    NAMESPACE_NAMES[root] = found
    return found


HEADER_NAMES = {}
INCLUDES = {}
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def header_names(path):
    """The names a header declares at namespace scope, whatever their linkage (a::Name)."""
    if path not in HEADER_NAMES:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        out = Names(everything=True)
        walk(tokens(strip(text)), 0, [], False, out, set())
        HEADER_NAMES[path] = {k for k, kind in out.names.items() if not kind.startswith("using ")}
    return HEADER_NAMES[path]


def reached_headers(path, root):
    """The project headers a file includes, itself or through them."""
    if path in INCLUDES:
        return INCLUDES[path]
    INCLUDES[path] = set()
    found = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        names = QUOTED.findall(f.read())
    for name in names:
        for base in (os.path.dirname(path), os.path.join(root, "src"), os.path.join(root, "tests")):
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                found.add(candidate)
                found |= reached_headers(candidate, root)
                break
    INCLUDES[path] = found
    return found


def header_clashes(group, root):
    """[(name, [(kind, file)...])] for a file-local name of one file that a header another file of
    `group` includes declares in the same namespace: the other file's uses of it meet both."""
    reach = {path: reached_headers(path, root) for path in group}
    found = []
    for path in group:
        mine = file_locals(path)
        others = set()
        for other in group:
            if other != path:
                others |= reach[other]
        for header in sorted(others):
            if not header.endswith((".h", ".hpp")):
                continue
            for name in sorted(set(mine) & header_names(header)):
                if mine[name] == "constant":
                    continue  # the definition of the header's own extern constant
                found.append((name, [(mine[name], path), ("declared", header)]))
    return found


def opened_namespaces(path):
    """The namespaces a file opens (using namespace N;), at its file scope or in a function: there
    too N's names stand beside the global ones for lookup."""
    with open(path, encoding="utf-8", errors="replace") as f:
        code = strip(f.read())
    return sorted(set(re.findall(r"\busing\s+namespace\s+([A-Za-z_][\w:]*)\s*;", code)))


def opened_clashes(group, root):
    """[(name, [(kind, file)...])] for a file-local name of one file (at file scope) that a
    namespace another file of `group` opens also declares."""
    names = namespace_names(root)
    found = []
    for opener in group:
        # Only a name the opening file looks up unqualified meets both.
        with open(opener, encoding="utf-8", errors="replace") as f:
            code = strip(f.read())
        used = set(re.findall(r"(?<![\w.>:])\s*\b([A-Za-z_]\w*)", code))
        for ns in opened_namespaces(opener):
            inside = names.get(ns.lstrip(":"), set())
            for path in group:
                if path == opener:
                    continue
                for name, kind in sorted(file_locals(path).items()):
                    if "::" not in name and not name.startswith("#") and name in inside and name in used:
                        found.append((name, [(kind, path), (f"{ns}::{name}, opened by `using namespace`", opener)]))
    return found


def using_key(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        opened = USING_KEY.findall(f.read())
    return "".join(opened)


def groups(root):
    """[(label, [files])] of the batchable groups of the project."""
    out = []
    src = os.path.join(root, "src")
    for layer in SRC_LAYERS:
        files = sorted(glob.glob(os.path.join(src, layer, "**", "*.cpp"), recursive=True))
        files = [f for f in files if not any(re.match(p, os.path.relpath(f, src).replace(os.sep, "/")) for p in SRC_ALONE)]
        by_key = {}
        for f in files:
            by_key.setdefault(using_key(f), []).append(f)
        for key, members in sorted(by_key.items()):
            label = f"src/{layer}" + (f" ({key})" if key else "")
            out.append((label, members))
    support = os.path.join(root, "tests", "support")
    floors_script = os.path.join(root, "cmake", "support-floors.py")
    if os.path.isdir(support) and os.path.exists(floors_script):
        lines = subprocess.run([sys.executable, floors_script, root], capture_output=True, text=True,
                               check=True).stdout.split()
        alone = set(subprocess.run([sys.executable, floors_script, root, "--alone"], capture_output=True,
                                   text=True, check=True).stdout.split())
        by_floor = {}
        for line in lines:
            floor, _, path = line.partition("=")
            name = os.path.basename(path)
            if path in alone or any(re.match(p, name) for p in SUPPORT_ALONE):
                continue
            by_floor.setdefault(floor, {}).setdefault(using_key(path), []).append(path)
        for floor, keys in sorted(by_floor.items()):
            for key, members in sorted(keys.items()):
                out.append((f"tests/support, floor {floor}" + (f" ({key})" if key else ""), sorted(members)))
        reached = set()
        tool_script = os.path.join(root, "tools", "support_sources.py")
        for tool in sorted(glob.glob(os.path.join(root, "tools", "*.cpp"))):
            reached.update(subprocess.run([sys.executable, tool_script, support, tool], capture_output=True,
                                          text=True, check=True).stdout.split())
        if reached:
            out.append(("tests/support, the tools' fixtures", sorted(reached)))
    isolate = load_isolate(root)
    folders = [d for d in sorted(glob.glob(os.path.join(root, "tests", "*"))) if os.path.isdir(d)
               and os.path.basename(d) not in TESTS_UNBATCHED]
    for d in folders + [os.path.join(root, "bench")]:
        files = sorted(glob.glob(os.path.join(d, "*.cpp")) + glob.glob(os.path.join(d, "*", "*.cpp")) +
                       glob.glob(os.path.join(d, "*", "*", "*.cpp")))
        plain = [f for f in files if isolate.plan(f) is None]
        if plain:
            out.append((os.path.relpath(d, root) + ", the sources without a test", plain))
    return out


def load_isolate(root):
    spec = importlib.util.spec_from_file_location("unity_isolate", os.path.join(root, "cmake", "unity-isolate.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def report(label, group, root):
    faults = 0
    for name, where in clashes(group):
        files = ", ".join(f"{os.path.relpath(p, root)} ({kind})" for kind, p in where)
        print(f"{label}: {name}: {files}")
        faults += 1
    for name, where in header_clashes(group, root):
        files = ", ".join(f"{os.path.relpath(p, root)} ({kind})" for kind, p in where)
        print(f"{label}: {name}: {files}")
        faults += 1
    # A namespace opened in a function meets a file-local name only where that function uses the
    # name: told, and refused only with --strict, until they are all renamed.
    for name, where in opened_clashes(group, root):
        files = ", ".join(f"{os.path.relpath(p, root)} ({kind})" for kind, p in where)
        print(f"{'' if STRICT else 'note: '}{label}: {name}: {files}")
        faults += 1 if STRICT else 0
    return faults


STRICT = False


def main():
    global STRICT
    args = sys.argv[1:]
    if args and args[0] == "--strict":
        STRICT = True
        args = args[1:]
    if args and args[0] == "--files":
        faults = report("given", [os.path.abspath(p) for p in args[1:]], os.getcwd())
    else:
        root = os.path.abspath(args[0] if args else os.path.join(HERE, ".."))
        faults = 0
        for label, group in groups(root):
            faults += report(label, group, root)
    if faults:
        print(f"{faults} file-local name(s) defined in two files that one batch may join: "
              "name each after its file", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
