// The UTF-16 line readers of the file object and the start-up text files over arbitrary
// file contents, and data texts used as number formats.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ConfigText.h"
#include "core/TextUtil.h"
#include "core/jFile.h"
#include "platform/FileSystem.h"
#include "support/MemoryFile.h"
#include "support/Utf16ConfigWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The readers take a path: each input goes into one file in memory for the whole run, so
    // nothing is left in the temporary folder however the run ends, and no disk file system
    // flushes it at every close.
    static const fixture::MemoryFile scratch;
    static const std::u16string path = plat::fs::PathFromUtf8(scratch.Path());
    scratch.Write(data, size);
    // Every reader opens the file anew: an input is read in one of the two modes, chosen by its
    // length, so that a file meets both as the fuzzer grows and cuts it.
    {
        const int mode = size % 2 ? jFile::kReadText : jFile::kReadBinary;
        jFile f;
        if (!f.Open(path.c_str(), mode)) return 0;
        char16_t line[jFile::kLineChars];
        while (f.ReadLineW(line)) {
            char16_t out[64];
            const int args[4] = {1, 2, 3, 4};
            FormatWithInts(out, 64, line, args, 4);
            char16_t word[64];
            GetWord(line, word, 2);
            TrimText(line);
        }
        f.Close();
        if (f.Open(path.c_str(), mode)) {
            char narrow[jFile::kLineBytesA];
            while (f.ReadLineA(narrow)) {
            }
            f.Close();
        }
    }
    EventConfig event;
    ReadEventConfig(path.c_str(), event);
    ServerInfoConfig info;
    ReadServerInfoConfig(path.c_str(), info);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::Utf16ConfigBytes({u"127.0.0.1", u"10001"}));
    out->push_back(fixture::Utf16ConfigBytes({u"Player01", u"12", u"%d %s %n"}, {false, false, false}));
    out->push_back(fixture::Utf16ConfigBytes({std::u16string(400, u'x'), u"\uFEFF\r"}));
    // The first again with an odd last byte, so the text mode has a seed of its own.
    std::vector<uint8_t> odd = fixture::Utf16ConfigBytes({u"127.0.0.1", u"10001"});
    odd.push_back('\n');
    out->push_back(odd);
}
