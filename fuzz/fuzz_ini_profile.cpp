// INI files through the profile reader, narrow and UTF-16.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/IniProfile.h"
#include "support/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One file in memory for the whole run: a disk file rewritten per input costs a flush at
    // every close.
    static const fixture::MemoryFile file;
    static const std::string path = file.Path();
    static const std::u16string widePath(path.begin(), path.end());
    file.Write(data, size);
    // Each call reads the whole file again: an input is read under one code page, chosen by
    // its length, so that a file meets every code page as the fuzzer grows and cuts it.
    static constexpr int kCodePages[] = {949, 1258, 65001};
    const int cp = kCodePages[size % 3];
    plat::ini::GetStringA(path, "TAILAND", "FONTSIZE", "0", 128, cp);
    plat::ini::GetStringW(widePath, u"DEBUG", u"FRAME", u"0", 256, cp);
    plat::ini::GetStringW(widePath, u"", u"", u"", 1, cp);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    static const char kWide[] = "\xff\xfe[\0D\0E\0B\0U\0G\0]\0\n\0F\0R\0A\0M\0E\0=\0\x35\0";
    const std::string seeds[] = {
        "[DEBUG]\r\nOPTION=1\r\nFRAME=10\r\n",
        "[TAILAND]\nFONTSIZE=12 12 12 12 12 12 12 12 12 12\n",
        std::string(kWide, sizeof kWide - 1),
        "[S]\nK=\"q\"\n[S]\nK=2",
    };
    for (const auto& s : seeds) out->emplace_back(s.begin(), s.end());
}
