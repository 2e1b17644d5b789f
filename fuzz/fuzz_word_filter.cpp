// The word filter over any lists and texts: the lists are built from the input's first lines,
// then every text check and mask runs (the mask must always end) under several code pages.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tables/NameCheck.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"

// The first byte picks the code page, and the rest splits into a word list and a text. The same
// words go into the chat and the name filter, both lists are built, and the text then passes
// through the byte and wide versions of the checks and masks. The filter lists are global, so the
// entries are blanked before returning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool cleared = (ClearFilterWords(), true);
    (void)cleared;
    if (size < 1) return 0;
    const int codePages[] = {949, 932, 936, 950, 874, 1258, 1252};
    g_nCodePage = codePages[data[0] % 7];
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Up to the first NUL: list entries, one per line; after it, the text.
    const size_t nul = rest.find('\0');
    const std::string words = rest.substr(0, nul);
    const std::string text = nul == std::string::npos ? std::string() : rest.substr(nul + 1);
    int k = 0;
    // The <= lets an empty list still set one empty entry. With "ab\ncd", p goes 0, 3, 6 and stops
    // after two entries.
    for (size_t p = 0; p <= words.size() && k < 64; ++k) {
        size_t e = words.find('\n', p);
        if (e == std::string::npos) e = words.size();
        const std::string w = words.substr(p, e - p);
        SetChatFilterWord(k, w.c_str());
        SetNameFilterWord(k, w.c_str());
        p = e + 1;
    }
    BuildChatFilterList();
    BuildNameFilterList();
    (void)ContainsChatFilterWord(text.c_str());
    (void)ContainsNameFilterWord(text.c_str());
    for (int capacity : {1, 5, 57, 512}) {
        // Large enough for both the text with its terminator and the capacity the mask is told.
        std::vector<char> buf(std::max<size_t>(text.size() + 1, static_cast<size_t>(capacity)));
        std::memcpy(buf.data(), text.c_str(), text.size() + 1);
        MaskChatFilterWords(buf.data(), capacity);
        // A length reaching the buffer size means the terminator was lost.
        if (std::strlen(buf.data()) >= std::max<size_t>(text.size() + 1, static_cast<size_t>(capacity))) __builtin_trap();
        // The first mask changed the buffer, so the name mask gets a fresh copy.
        std::memcpy(buf.data(), text.c_str(), text.size() + 1);
        MaskNameFilterWords(buf.data(), capacity);
        (void)MaskLongNumber(buf.data());
    }
    char16_t wide[512];
    AnsiToWide(wide, text.c_str(), g_nCodePage, 512);
    (void)ContainsChatFilterWordW(wide);
    MaskChatFilterWordsW2(wide, 57);
    (void)MaskLongNumberW(wide);
    AnsiToWide(wide, text.c_str(), g_nCodePage, 256);
    MaskNameFilterWordsW(wide, 256);
    (void)HasManyIlLetters(wide);
    // The name checks under the same code page.
    AnsiToWide(wide, text.c_str(), g_nCodePage, 64);
    (void)CheckCharName(wide, 1, 1);
    (void)CheckNameText(wide, 1);
    (void)CheckKoreanName(wide);
    (void)IsAsciiAlnumText(wide);
    (void)CheckNameTextA(text.c_str(), 1);
    // Covers all 64 slots the input could fill; otherwise a shorter list next time would keep old
    // words behind it.
    for (int i = 0; i < 64; ++i) {
        SetChatFilterWord(i, "");
        SetNameFilterWord(i, "");
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto seed = [out](uint8_t cp, const std::string& words, const std::string& text) {
        std::vector<uint8_t> s = {cp};
        s.insert(s.end(), words.begin(), words.end());
        s.push_back(0);
        s.insert(s.end(), text.begin(), text.end());
        out->push_back(s);
    };
    seed(0, "fool\nbad\tgood\n$skip\n***", "a f o-o l and bad 1234 5678");
    // Index 1 selects 932, where '^' and '_' here are second bytes of two-byte characters, not
    // punctuation.
    seed(1, "\x83^\n\x88_x", "\x83^\x88_x \x82\xA0");
    seed(0, "\xC7\xD1\xB1\xDB\nx", "\xC7\xD1 \xB1\xDB x");
}
