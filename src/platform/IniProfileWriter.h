#pragma once
// Writing one key of an INI file the way the system's private-profile write does, so that the
// reader of IniProfile.h finds it: an existing key of the first section of that name is
// replaced in place (the rest of the file is kept byte for byte), a missing key is added after
// the last line of its section, a missing section is added at the end with the key, and a
// missing file is created. New lines take the file's line ending (CR LF for a new file). A
// file starting with the UTF-16LE byte-order mark stays UTF-16. Names and values are ASCII.
#include <string_view>

namespace plat::ini {

// False when the file could not be written (a missing folder, a read-only file); the file is
// then as it was.
bool WriteString(std::u16string_view path, std::string_view section, std::string_view key, std::string_view value);

}  // namespace plat::ini
