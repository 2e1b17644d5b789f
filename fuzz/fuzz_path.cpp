// Names from outside input through the checked resolver: whatever comes in, the result is
// empty or a relative path without a ".." component. The same bytes go through the plain
// resolver inside a small folder tree of the target's own, where they meet real folders in
// other letter cases, and however they spell them the listing cache stays within its bound.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/FixtureDir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string name(size / 2, u'\0');
    if (size >= 2) std::memcpy(name.data(), data, size / 2 * 2);
    const std::string p = plat::fs::ResolveChecked(name);
    if (p.empty()) return 0;
    if (p[0] == '/') std::abort();
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t end = p.find('/', pos);
        if (end == std::string::npos) end = p.size();
        if (p.compare(pos, end - pos, "..") == 0) std::abort();
        pos = end + 1;
    }
    static const fixture::FixtureDir tree("fuzz-path");
    static const std::string root = [] {
        tree.Write("Data/Sub/key.cfg", "k");
        tree.Write("Data/Other/Deeper/x.spr", "s");
        tree.Write("UserData/a.txt", "a");
        return tree.Path().string() + "/";
    }();
    (void)plat::fs::Resolve(std::string_view(root + std::string(reinterpret_cast<const char*>(data), size)));
    if (plat::fs::CachedListingCount() > 512) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (const char16_t* s : {u"Data\\key.cfg", u"..\\..\\etc", u"a/./b/../c", u"C:\\x", u"\\\\server\\share"}) {
        std::u16string n(s);
        std::vector<uint8_t> b(n.size() * 2);
        std::memcpy(b.data(), n.data(), b.size());
        out->push_back(b);
    }
    // The input that grew the listing cache by one entry per spelling of a folder, before
    // spellings were made one: ".." steps through real folders in other letter cases.
    std::string steps = "data";
    for (int i = 0; i < 40; ++i) steps += i % 2 ? "/../DATA" : "/sub/..";
    steps += "/SUB/KEY.CFG";
    out->push_back(std::vector<uint8_t>(steps.begin(), steps.end()));
}
