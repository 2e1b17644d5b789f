// TODO(platform): replaced by the platform file service.
#include "platform/FileSystemPending.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace plat::fs {
namespace {
// Encodes by code unit range, one byte below 0x80, two below 0x800, else three: U+00E9 becomes C3
// A9. Separators are swapped first, so a backslash never reaches the file system.
std::string Local(std::u16string_view p) {
    std::string s;
    for (char16_t c : p) {
        if (c == u'\\') c = u'/';
        if (c < 0x80) s += static_cast<char>(c);
        else if (c < 0x800) { s += char(0xC0 | (c >> 6)); s += char(0x80 | (c & 0x3F)); }
        else { s += char(0xE0 | (c >> 12)); s += char(0x80 | ((c >> 6) & 0x3F)); s += char(0x80 | (c & 0x3F)); }
    }
    return s;
}
}  // namespace

// The output is emptied before the open, so a file that cannot be opened leaves no old bytes
// behind.
bool ReadAll(std::u16string_view winPath, std::vector<uint8_t>& out) {
    out.clear();
    std::ifstream f(Local(winPath), std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// Opening already empties the file, so an empty vector leaves a file of length zero.
bool WriteAllBytes(std::u16string_view winPath, const std::vector<uint8_t>& bytes) {
    std::ofstream f(Local(winPath), std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

// The error_code overload reports a failed lookup as false instead of throwing.
bool Exists(std::u16string_view winPath) {
    std::error_code ec;
    return std::filesystem::exists(Local(winPath), ec);
}

// False also when there was nothing to remove.
bool Remove(std::u16string_view winPath) {
    std::error_code ec;
    return std::filesystem::remove(Local(winPath), ec);
}

}  // namespace plat::fs
