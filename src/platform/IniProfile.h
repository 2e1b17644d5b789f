#pragma once
// Reading INI files the way the system's private-profile calls do: sections and keys
// compared without regard to ASCII case, the first matching section and key win, the value
// is trimmed of blanks and tabs and loses one pair of enclosing quotes, it is cut to
// capacity - 1 characters, and a missing file, section or key gives the default (its
// trailing blanks trimmed). A file starting with the UTF-16LE byte-order mark is read as
// UTF-16; any other file as narrow text in the code page given.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat::ini {

std::u16string GetStringW(std::u16string_view path, std::u16string_view section, std::u16string_view key,
                          std::u16string_view def, size_t capacity, int codePage);
std::string GetStringA(std::string_view path, std::string_view section, std::string_view key,
                       std::string_view def, size_t capacity, int codePage);

}  // namespace plat::ini
