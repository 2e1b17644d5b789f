// The deletion-list reader and its path check over arbitrary list bytes: every accepted
// entry must resolve inside the working folder.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Housekeeping.h"

// Parses the input as a deletion list and aborts if an entry breaks the length limits or if its
// accepted path leads out of the working folder. An empty path from the check means the entry is
// skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Resolved once, on the first input, so the working folder must not change during the run.
    static const std::string base = [] {
        char buf[PATH_MAX];
        return std::string(realpath(".", buf) ? buf : "");
    }();
    for (const std::string& entry : ParseDeletionList(data, size)) {
        if (entry.size() > kMaxListLine || entry.empty()) std::abort();
        std::string path = ListedPathInside(entry);
        if (path.empty()) continue;
        if (path.front() == '/') std::abort();
        char buf[PATH_MAX];
        // The parent is resolved instead of the path itself, since the listed file need not exist:
        // "data/y" gives "data", "a.txt" gives ".".
        std::string parent = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
        if (parent.empty()) parent = ".";
        if (!realpath(parent.c_str(), buf)) std::abort();
        std::string real(buf);
        // The added slash keeps a sibling from matching: with base "/work", "/work2" is outside.
        if (real != base && real.compare(0, base.size() + 1, base + "/") != 0) std::abort();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](const std::string& s) { out->emplace_back(s.begin(), s.end()); };
    add("a.txt\r\nb.txt\r\n");
    add("../x\n/etc/passwd\nC:\\x\n.\\data\\y\n");
    add(std::string(515, 'a') + "\n" + std::string(516, 'b') + "\n");
    // The explicit length keeps the zero byte inside the entry; without it the string would end
    // after "a".
    add(std::string("a\0b\nc", 5));
}
