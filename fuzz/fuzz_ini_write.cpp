// The profile writer on arbitrary files (sections, keys, blank and broken lines, CR LF or LF,
// UTF-16) and write sequences: every key written is read back by the profile reader with the
// value last written to it. The first byte gives the number of writes, three bytes each (the
// section, the key, the value), and the rest is the file.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/IniProfile.h"
#include "platform/IniProfileWriter.h"
#include "support/MemoryFile.h"
#include "support/SampleUISetting.h"

namespace {

constexpr const char* kIniFuzzSections[] = {"GameInfo", "gameinfo", "ChatSize", "All", "UIVersion", "S"};
constexpr const char* kIniFuzzKeys[] = {"PosX", "posx", "Version", "All", "K", "ChatListBoxSize"};
constexpr size_t kIniFuzzMostWrites = 8;

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fixture::MemoryFile file;
    static const std::string path = file.Path();
    static const std::u16string widePath(path.begin(), path.end());
    if (size < 1) return 0;
    const size_t writes = data[0] % kIniFuzzMostWrites + 1;
    if (size < 1 + 3 * writes) return 0;
    const uint8_t* steps = data + 1;
    file.Write(data + 1 + 3 * writes, size - 1 - 3 * writes);

    std::map<std::pair<std::string, std::string>, std::string> last;
    for (size_t i = 0; i < writes; ++i) {
        const char* section = kIniFuzzSections[steps[3 * i] % std::size(kIniFuzzSections)];
        const char* key = kIniFuzzKeys[steps[3 * i + 1] % std::size(kIniFuzzKeys)];
        const std::string value = steps[3 * i + 2] == 255 ? "1.1" : std::to_string(int(steps[3 * i + 2]) - 128);
        if (!plat::ini::WriteString(widePath, section, key, value)) return 0;
        last[{UpperAscii(section), UpperAscii(key)}] = value;
    }
    for (const auto& [names, value] : last) {
        const std::string got = plat::ini::GetStringA(path, names.first, names.second, "\x01missing", 64, 1252);
        if (got != value) __builtin_trap();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const auto seed = [&](std::vector<uint8_t> steps, const std::string& text) {
        steps.insert(steps.end(), text.begin(), text.end());
        out->push_back(std::move(steps));
    };
    seed({2, 0, 0, 138, 1, 0, 128, 4, 2, 255}, fixture::SampleUISettingText(10, 500, true));
    seed({1, 2, 5, 140, 3, 3, 129}, "[S]\nK=1\n\n[ChatSize]\nChatListBoxSize=4");
    seed({0, 5, 4, 0}, "; none\r\n[S\r\nK=2\r\n[S]\r\n;K=3\r\n");
    static const char kWide[] = "\xff\xfe[\0S\0]\0\r\0\n\0K\0=\0" "1\0";
    seed({0, 5, 4, 200}, std::string(kWide, sizeof kWide - 1));
}
