#pragma once
// How a profile file's lines are told apart, shared by the reader and the writer so that a
// key written is the key read back: lines end at LF (a CR before it is part of the ending),
// blanks and tabs around names and values do not count, and names compare without regard to
// ASCII case.
#include <string_view>

namespace plat::ini {

inline bool IsIniBlank(char16_t c) { return c == u' ' || c == u'\t'; }

inline std::u16string_view IniTrim(std::u16string_view s) {
    while (!s.empty() && IsIniBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsIniBlank(s.back()) || s.back() == u'\r')) s.remove_suffix(1);
    return s;
}

inline char16_t FoldIniAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

inline bool IniEqualNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldIniAscii(a[i]) != FoldIniAscii(b[i])) return false;
    return true;
}

// A trimmed line that opens a section gives its trimmed name; other lines give false.
inline bool IniSectionName(std::u16string_view line, std::u16string_view& name) {
    if (line.empty() || line.front() != u'[') return false;
    const size_t close = line.find(u']');
    if (close == std::u16string_view::npos) return false;
    name = IniTrim(line.substr(1, close - 1));
    return true;
}

// A trimmed line inside a section that holds a key gives its trimmed name and the position
// of its equals sign; comments and lines without one give false.
inline bool IniKeyName(std::u16string_view line, std::u16string_view& name, size_t& equals) {
    if (line.empty() || line.front() == u';' || line.front() == u'[') return false;
    equals = line.find(u'=');
    if (equals == std::u16string_view::npos) return false;
    name = IniTrim(line.substr(0, equals));
    return true;
}

}  // namespace plat::ini
