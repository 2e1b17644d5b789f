/*
 * Turns the text of /proc/meminfo into byte counts and a load percentage. ReadMemoryFigures
 * fetches the text and passes it to ParseMemInfo, which looks up each figure with Field and needs
 * no file access itself.
 */
#include "platform/SystemMemory.h"

#include <cstdio>
#include <string>

namespace plat::sys {
namespace {
// The kB figure of a "Name:   123 kB" line, or -1 when the text has no such line.
int64_t Field(std::string_view text, std::string_view name) {
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string_view::npos) e = text.size();
        std::string_view line = text.substr(p, e - p);
        // The colon must follow directly, so a longer name that merely begins with this one does
        // not match.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            uint64_t v = 0;
            bool any = false;
            for (char c : line.substr(name.size() + 1)) {
                if (c >= '0' && c <= '9') {
                    if (v > (UINT64_MAX - 9) / 10) return -1;
                    v = v * 10 + static_cast<uint64_t>(c - '0');
                    any = true;
                } else if (any) {
                    break;
                }
            }
            // The limit is 2^53 - 1 kB, so the later multiplication by 1024 cannot overflow.
            return any && v <= (UINT64_MAX >> 11) ? static_cast<int64_t>(v) : -1;
        }
        p = e + 1;
    }
    return -1;
}
}  // namespace

bool ParseMemInfo(std::string_view text, MemoryFigures& out) {
    const int64_t total = Field(text, "MemTotal");
    // Refusing zero also protects the division below.
    if (total <= 0) return false;
    int64_t avail = Field(text, "MemAvailable");
    if (avail < 0) {
        avail = 0;
        for (std::string_view n : {"MemFree", "Buffers", "Cached"}) {
            const int64_t v = Field(text, n);
            // A missing figure is -1 and must not lower the sum.
            if (v > 0) avail += v;
        }
    }
    // Keeps total - avail from going negative.
    if (avail > total) avail = total;
    out.totalPhys = static_cast<uint64_t>(total) * 1024;
    out.availPhys = static_cast<uint64_t>(avail) * 1024;
    // Rounds down: total 8000 and available 2000 give 75.
    out.load = static_cast<uint32_t>((static_cast<uint64_t>(total - avail) * 100) / static_cast<uint64_t>(total));
    return true;
}

bool ReadMemoryFigures(MemoryFigures& out) {
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return false;
    std::string text;
    // Read in chunks until the end, because files in /proc do not report a usable size.
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20)) text.append(buf, n);
    std::fclose(f);
    return ParseMemInfo(text, out);
}

}  // namespace plat::sys
