// The reader of arealink.dat: the first line gives the number of map lines, each map line a
// map and its ten link slots. Links are resolved through an index of the maps by (theme,
// stage), so a file of many maps reads in one pass over its slots, not one pass over all maps
// per line; the result keeps the file order of the maps.
#include "stage/AreaLink.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/CLog.h"
#include "platform/Crt.h"

namespace arealink {
namespace {

// The form of a map line; a blank matches any run of blanks, as the runtime's scanner does.
constexpr std::string_view kLineForm =
    "%d=%d, (1)%d-%d, (2)%d-%d, (3)%d-%d, (4)%d-%d, (5)%d-%d, (6)%d-%d, (7)%d-%d, (8)%d-%d, (9)%d-%d, "
    "(10)%d-%d";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A %d: blanks, a sign, digits; a value past the int range stops at its limit.
bool ScanInt(std::string_view s, size_t& at, int& out) {
    while (at < s.size() && IsBlank(s[at])) ++at;
    bool negative = false;
    if (at < s.size() && (s[at] == '-' || s[at] == '+')) negative = s[at++] == '-';
    if (at >= s.size() || s[at] < '0' || s[at] > '9') return false;
    int64_t v = 0;
    for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at)
        if (v <= INT_MAX) v = v * 10 + (s[at] - '0');
    if (negative) v = -v;
    out = static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
    return true;
}

// A stored number less the offset, kept within the int range.
int Unshift(int stored) { return static_cast<int>(std::max<int64_t>(int64_t{stored} - kNumberOffset, INT_MIN)); }

uint64_t MapKey(int theme, int stage) {
    return static_cast<uint64_t>(static_cast<uint32_t>(theme)) << 32 | static_cast<uint32_t>(stage);
}

// The lines of the text, as the reader's text mode gives them (a CR before the LF dropped).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool ParseMapLine(std::string_view line, MapLine& out) {
    int values[kNumbersPerLine] = {};
    int count = 0;
    size_t at = 0;
    for (size_t f = 0; f < kLineForm.size() && count < kNumbersPerLine; ++f) {
        const char c = kLineForm[f];
        if (c == '%') {
            if (!ScanInt(line, at, values[count])) break;
            ++count;
            ++f;  // the 'd'
        } else if (IsBlank(c)) {
            while (at < line.size() && IsBlank(line[at])) ++at;
        } else {
            if (at >= line.size() || line[at] != c) break;
            ++at;
        }
    }
    if (count < kNumbersPerLine) return false;
    out.nTheme = Unshift(values[0]);
    out.nStage = Unshift(values[1]);
    for (int k = 0; k < kSlots; ++k) {
        out.anSlot[k][0] = Unshift(values[2 + 2 * k]);
        out.anSlot[k][1] = Unshift(values[3 + 2 * k]);
    }
    return true;
}

void BuildAreaLinks(std::string_view text, std::vector<_AREA_LINK>& out) {
    out.clear();
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return;
    // The count is stored above a base; a first line at or below it (however far) means no maps.
    const int64_t first = plat::Atoi64(std::string(lines[0].substr(0, kLineBytes - 1)).c_str());
    if (first <= kCountBase) return;
    const int64_t announced = first - kCountBase;
    const size_t present = lines.size() - 1;
    if (static_cast<uint64_t>(announced) > present)
        g_Log.Write("arealink.dat: %lld map lines announced, %d present; the count is held to them",
                    static_cast<long long>(announced), static_cast<int>(present));
    const size_t n = std::min<uint64_t>(static_cast<uint64_t>(announced), present);

    std::vector<MapLine> maps;
    maps.reserve(n);
    for (size_t i = 1; i <= n; ++i) {
        const std::string_view line = lines[i];
        MapLine m;
        if (line.size() >= kLineBytes) {
            g_Log.Write("arealink.dat line %d: %d bytes, longer than the %d a line may hold; skipped",
                        static_cast<int>(i + 1), static_cast<int>(line.size()), static_cast<int>(kLineBytes - 1));
            continue;
        }
        if (!ParseMapLine(line, m)) {
            g_Log.Write("arealink.dat line %d: fewer than %d numbers; skipped", static_cast<int>(i + 1),
                        kNumbersPerLine);
            continue;
        }
        maps.push_back(m);
    }

    out.resize(maps.size());
    // Every entry of each map, in file order (a map may be written on more than one line).
    std::unordered_map<uint64_t, std::vector<size_t>> index;
    index.reserve(maps.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        out[i].nTheme = maps[i].nTheme;
        out[i].nStage = maps[i].nStage;
        index[MapKey(maps[i].nTheme, maps[i].nStage)].push_back(i);
    }
    std::vector<uint64_t> keys;
    std::vector<size_t> found;
    for (size_t j = 0; j < maps.size(); ++j) {
        keys.clear();
        for (const auto& slot : maps[j].anSlot)
            if (slot[0] > 0) keys.push_back(MapKey(slot[0], slot[1]));
        const size_t k = keys.size();
        // A map named in two slots is linked once.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        found.clear();
        for (uint64_t key : keys)
            if (const auto it = index.find(key); it != index.end()) found.insert(found.end(), it->second.begin(), it->second.end());
        std::sort(found.begin(), found.end());
        if (found.size() > k) found.resize(k);
        std::vector<_AREA_LINK*>& links = out[j].vecLink;
        links.assign(k, nullptr);
        for (size_t p = 0; p < found.size(); ++p) links[p] = &out[found[p]];
    }
}

}  // namespace arealink
