#pragma once
// The registry the client reads (the user's shell folders above all), kept as a small text
// file under the user data folder: "[HKCU\<key path>]" sections with "name=sz:text" and
// "name=dword:<decimal>" lines, UTF-8. Key paths and value names are matched without regard
// to ASCII case, as the system does. Every call reads the file afresh and every change writes
// it back whole, so nothing is cached across a change of the working folder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat::reg {

enum class Root { CurrentUser, LocalMachine };

class Key {
public:
    // Opening for reading fails when the key holds no value; opening for writing creates it.
    static std::unique_ptr<Key> Open(Root root, std::u16string_view path, bool write);

    // A text value. maxBytes is the caller's buffer in bytes (UTF-16 with its terminator, as
    // the system counts); a longer value fails as if missing.
    bool GetString(std::u16string_view name, std::u16string& out, size_t maxBytes) const;
    bool GetDword(std::u16string_view name, uint32_t& out) const;
    // Only on a key opened for writing. Names with '=', '[' first or a line break, and texts
    // with a line break, are refused: the file could not hold them.
    bool SetString(std::u16string_view name, std::u16string_view value);
    bool SetDword(std::u16string_view name, uint32_t value);
    bool DeleteValue(std::u16string_view name);

private:
    Key(std::u16string section, bool write) : m_section(std::move(section)), m_bWrite(write) {}
    bool Set(std::u16string_view name, std::u16string_view typed);

    std::u16string m_section;
    bool m_bWrite;
};

// Where the values live; "UserData/Registry.ini" in the working folder unless set.
void SetStoreFile(std::u16string_view path);
std::u16string StoreFile();

}  // namespace plat::reg
