/*
 * Looks up one key by loading the whole file on each call and scanning it line by line; nothing is
 * kept between calls. Both getters pass the bytes to Find, which returns the raw value and whether
 * the file was UTF-16. The value is converted after that, and only when the file's form differs
 * from the string type the caller gets. The default and the cut to capacity are applied last, in
 * the getters.
 */
#include "platform/IniProfile.h"

#include <optional>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/IniLines.h"

namespace plat::ini {
namespace {

struct Found {
    bool wide = false;     // the file was UTF-16; otherwise each unit is one byte
    std::u16string value;
};

std::optional<std::vector<uint8_t>> ReadFileBytes(std::u16string_view path) {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) return std::nullopt;
    return bytes;
}

// One scan serves both kinds of file: a narrow file's bytes are widened one to one, not decoded,
// and the getter does any conversion. A key with nothing after its equals sign gives an empty
// value rather than nullopt, so the default does not replace it.
std::optional<Found> Find(const std::vector<uint8_t>& bytes, std::u16string_view section, std::u16string_view key) {
    Found found;
    std::u16string text;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        found.wide = true;
        // The bytes 41 00 give the unit 0x0041. The i + 1 test drops an odd last byte.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) text.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
    } else {
        text.assign(bytes.begin(), bytes.end());
    }
    bool inSection = false;
    bool seenSection = false;
    std::u16string_view rest(text);
    while (!rest.empty()) {
        // Without a final LF, end is npos: substr then takes all that is left, and rest becomes
        // empty, which ends the loop.
        size_t end = rest.find(u'\n');
        std::u16string_view line = IniTrim(rest.substr(0, end));
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        std::u16string_view name;
        if (IniSectionName(line, name)) {
            if (seenSection) return std::nullopt;  // only the first section of that name is searched
            inSection = IniEqualNoCase(name, section);
            seenSection = inSection;
            continue;
        }
        if (line.front() == u'[') continue;
        size_t eq = 0;
        if (!inSection || !IniKeyName(line, name, eq) || !IniEqualNoCase(name, key)) continue;
        std::u16string_view value = IniTrim(line.substr(eq + 1));
        // Trimming came first, so blanks inside the quotes survive. The size test keeps a lone
        // quote character from passing as both ends of a pair.
        if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
            value = value.substr(1, value.size() - 2);
        found.value.assign(value);
        return found;
    }
    return std::nullopt;
}

std::u16string WidenAscii(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// Code-page conversion of a found value (narrow file read through the wide call, or
// UTF-16 file read through the narrow call).
std::u16string NarrowToWide(const std::string& bytes, int codePage) {
    return plat::text::ToWideString(codePage, bytes);
}
std::string WideToNarrow(std::u16string_view text, int codePage) { return plat::text::ToMbString(codePage, text); }

// Used for values from narrow files, whose units are 0 to 255, so the mask loses nothing and gives
// back the file's own bytes.
std::string UnitsToBytes(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (char16_t c : units) out.push_back(char(c & 0xFF));
    return out;
}

template <typename S>
S TrimmedDefault(S def) {
    while (!def.empty() && def.back() == ' ') def.pop_back();
    return def;
}

}  // namespace

std::u16string GetStringW(std::u16string_view path, std::u16string_view section, std::u16string_view key,
                          std::u16string_view def, size_t capacity, int codePage) {
    // Must come before the cut below, where capacity - 1 would wrap around for zero. A capacity of
    // 4 cuts "hello" to "hel"; a capacity of 1 gives an empty string.
    if (capacity == 0) return {};
    std::u16string result;
    std::optional<Found> found;
    if (auto bytes = ReadFileBytes(path)) found = Find(*bytes, section, key);
    if (found)
        result = found->wide ? found->value : NarrowToWide(UnitsToBytes(found->value), codePage);
    else
        result = TrimmedDefault(std::u16string(def));
    if (result.size() > capacity - 1) result.resize(capacity - 1);
    return result;
}

std::string GetStringA(std::string_view path, std::string_view section, std::string_view key,
                       std::string_view def, size_t capacity, int codePage) {
    if (capacity == 0) return {};
    std::string result;
    std::optional<Found> found;
    if (auto bytes = ReadFileBytes(NarrowToWide(std::string(path), codePage))) found = Find(*bytes, WidenAscii(section), WidenAscii(key));
    if (found)
        result = found->wide ? WideToNarrow(found->value, codePage) : UnitsToBytes(found->value);
    else
        result = TrimmedDefault(std::string(def));
    // Applied after conversion, so capacity counts bytes here, not UTF-16 units.
    if (result.size() > capacity - 1) result.resize(capacity - 1);
    return result;
}

}  // namespace plat::ini
