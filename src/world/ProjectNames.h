#pragma once
// How the project compares the file names of its lists and records: '\' and '/' count as one,
// ASCII letters without regard to case; compared in place, without copying either name.
#include <string>
#include <string_view>

// True when the two names are equal after the slash turn and the case fold; a null name is
// empty.
bool SameProjectName(const char16_t* a, const char16_t* b);
// The same without the slash turn (the registries compare names only case-insensitively).
bool SameNameNoCase(const char16_t* a, const char16_t* b);
// The form a file name is kept and found by in the project's lists: '\' turned into '/',
// ASCII letters folded, empty and "." steps dropped, so that "/Data/a.spr", "./Data/a.spr" and
// "data\A.SPR" name one file.
std::u16string ProjectFileKey(std::u16string_view name);
// The key of folder + name, the two joined as they stand.
std::u16string ProjectFileKey(std::u16string_view folder, std::u16string_view name);

// Data folder + name (plain concatenation), or "" when the name could lead out of the data
// folders (a ".." step, a drive) and must not be opened.
std::u16string ProjectDataPath(const char16_t* folder, const char16_t* name);
