#include "core/WordFilter.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/CLog.h"
#include "core/TextUtil.h"

char g_aszChatFilterWord[kFilterWordCount][kFilterWordBytes];
char g_aszNameFilterWord[kFilterWordCount][kFilterWordBytes];

namespace {

constexpr std::string_view kChatDelimiters = "\t _-.:^[*]{}";
constexpr std::string_view kNameDelimiters = "\t _-.:^";
constexpr std::string_view kMaskText = "****";
constexpr int kWideChatBytes = 512;
constexpr int kWideNameBytes = 256;

// One list line: the word and, for the name list, the replacement after the first tab.
struct FilterLine {
    std::string word;
    std::string replacement;
    bool hasReplacement = false;
};

// The words of one list, indexed by their first two bytes (one-byte words by their byte),
// so that a text is matched against the few words that can start at each position.
struct FilterList {
    char text[kFilterListBytes] = {};
    std::vector<FilterLine> lines;
    // Two-byte words: per key its first place in twoIds and its count there (line ids in list
    // order). The key tables are kept from one build to the next and only the keys the last
    // build used are cleared, so that a rebuild costs what the list holds, not 65,536 keys.
    std::vector<uint32_t> twoFirst, twoCount, twoIds;
    std::vector<uint32_t> twoUsed;           // the keys with words, in order of first use
    std::vector<uint32_t> oneStart, oneIds;  // 257 bucket starts
    bool name = false;
};

FilterList g_ChatList, g_NameList{.name = true};

bool OnlyStars(std::string_view w) { return w.find_first_not_of('*') == std::string_view::npos; }

// The word of a list line is its text up to the first tab, leading tabs skipped.
FilterLine ParseLine(std::string_view line) {
    FilterLine out;
    const size_t start = line.find_first_not_of('\t');
    if (start == std::string_view::npos) return out;
    line.remove_prefix(start);
    const size_t tab = line.find('\t');
    out.word = std::string(line.substr(0, tab));
    if (tab != std::string_view::npos) {
        std::string_view rest = line.substr(tab + 1);
        out.replacement = std::string(rest.substr(0, rest.find('\t')));
        out.hasReplacement = true;
    }
    return out;
}

void Index(FilterList& l) {
    l.lines.clear();
    std::string_view all(l.text);
    size_t p = 0;
    while (p < all.size()) {
        if (all[p] == '\n') {  // runs of line feeds are skipped
            ++p;
            continue;
        }
        size_t e = all.find('\n', p);
        if (e == std::string_view::npos) e = all.size();
        FilterLine line = ParseLine(all.substr(p, e - p));
        // An empty word would match everywhere and a word of stars would be rebuilt by its
        // own mask for ever: such lines never filter.
        if (!line.word.empty() && !OnlyStars(line.word)) l.lines.push_back(std::move(line));
        p = e;
    }
    if (l.twoFirst.empty()) {
        l.twoFirst.assign(65536, 0);
        l.twoCount.assign(65536, 0);
    }
    for (uint32_t key : l.twoUsed) l.twoCount[key] = 0;
    l.twoUsed.clear();
    l.oneStart.assign(257, 0);
    auto key2 = [](const std::string& w) {
        return static_cast<uint32_t>(static_cast<uint8_t>(w[0])) << 8 | static_cast<uint8_t>(w[1]);
    };
    for (const FilterLine& line : l.lines) {
        if (line.word.size() == 1) {
            ++l.oneStart[static_cast<uint8_t>(line.word[0]) + 1];
        } else {
            const uint32_t key = key2(line.word);
            if (l.twoCount[key]++ == 0) l.twoUsed.push_back(key);
        }
    }
    for (size_t i = 1; i < l.oneStart.size(); ++i) l.oneStart[i] += l.oneStart[i - 1];
    // Each used key gets its run of twoIds; the counts then count the ids put in so far.
    uint32_t placed = 0;
    for (uint32_t key : l.twoUsed) {
        l.twoFirst[key] = placed;
        placed += l.twoCount[key];
        l.twoCount[key] = 0;
    }
    l.twoIds.assign(placed, 0);
    l.oneIds.assign(l.oneStart.back(), 0);
    std::vector<uint32_t> oneFill(l.oneStart.begin(), l.oneStart.end() - 1);
    for (uint32_t id = 0; id < l.lines.size(); ++id) {
        const std::string& w = l.lines[id].word;
        if (w.size() == 1) {
            l.oneIds[oneFill[static_cast<uint8_t>(w[0])]++] = id;
        } else {
            const uint32_t key = key2(w);
            l.twoIds[l.twoFirst[key] + l.twoCount[key]++] = id;
        }
    }
}

void WordFilterBuild(FilterList& l, const char (&words)[kFilterWordCount][kFilterWordBytes]) {
    size_t used = 0;
    // Appends one slot's line; false once the list is full.
    auto add = [&](const char* entry) {
        const char first = entry[0];
        if (first == '$' || first == ';' || first == '\n' || first == '\0') return true;
        const size_t n = strnlen(entry, kFilterWordBytes - 1);
        const FilterLine line = ParseLine(std::string_view(entry, n));
        if (line.word.empty() || OnlyStars(line.word)) return true;
        // Only whole lines: a word cut by the end of the list would filter its own prefix.
        if (used + n + 1 > static_cast<size_t>(kFilterListBytes - 1)) return false;
        std::memcpy(l.text + used, entry, n);
        l.text[used + n] = '\n';
        used += n + 1;
        return true;
    };
    // Most of the slots are empty: eight empty slots in a row are passed over at once.
    static_assert(kFilterWordCount % 8 == 0);
    for (int b = 0; b < kFilterWordCount; b += 8) {
        const char(*e)[kFilterWordBytes] = words + b;
        if ((e[0][0] | e[1][0] | e[2][0] | e[3][0] | e[4][0] | e[5][0] | e[6][0] | e[7][0]) == 0) continue;
        bool full = false;
        for (int i = 0; i < 8 && !full; ++i) full = !add(e[i]);
        if (full) break;
    }
    l.text[used] = '\0';
    Index(l);
}

void SetWord(char (&words)[kFilterWordCount][kFilterWordBytes], int index, const char* text) {
    if (index < 0 || index >= kFilterWordCount) return;
    char* entry = words[index];
    const char* s = text ? text : "";
    const size_t n = CutOnCharBoundary(s, std::strlen(s), kFilterWordBytes - 1, g_nCodePage);
    std::memcpy(entry, s, n);
    std::memset(entry + n, 0, kFilterWordBytes - n);
}

// A delimiter byte after one of these lead bytes is the second byte of a code-page-932
// character and stays.
bool Is932TrailAfter(uint8_t before, uint8_t b) {
    if (before == 0x82) return b >= 0x9F && b <= 0xF1;
    if (before == 0x83) return b >= 0x40 && b <= 0x96;
    if ((before >= 0x88 && before <= 0x9F) || (before >= 0xE0 && before <= 0xFC)) return b >= 0x40 && b <= 0xFC;
    return false;
}

std::string Normalize(std::string_view text, bool name) {
    const std::string_view delims = name ? kNameDelimiters : kChatDelimiters;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (delims.find(static_cast<char>(b)) != std::string_view::npos &&
            !(i > 0 && Is932TrailAfter(static_cast<uint8_t>(text[i - 1]), b)))
            continue;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

// How the positions where a word may start are walked.
enum class Walk {
    CharsButLast,  // character starts, never the final byte (the containment test)
    Chars,         // character starts (the multibyte substring search)
    Bytes,         // every byte (the plain substring search)
};

bool WordAt(std::string_view text, size_t p, const std::string& w) {
    return text.size() - p >= w.size() && std::memcmp(text.data() + p, w.data(), w.size()) == 0;
}

// Calls fn(line id, position) for every listed word found at a walked position until fn
// returns true; returns whether it did.
template <typename Fn>
bool Scan(const FilterList& l, std::string_view text, Walk walk, Fn&& fn) {
    if (l.lines.empty()) return false;
    const size_t n = text.size();
    size_t p = 0;
    while (p < n) {
        if (walk == Walk::CharsButLast && p + 1 >= n) break;
        const uint8_t b0 = static_cast<uint8_t>(text[p]);
        for (uint32_t k = l.oneStart[b0]; k < l.oneStart[b0 + 1]; ++k)
            if (fn(l.oneIds[k], p)) return true;
        if (p + 1 < n) {
            const uint32_t key = static_cast<uint32_t>(b0) << 8 | static_cast<uint8_t>(text[p + 1]);
            for (uint32_t k = l.twoFirst[key], end = k + l.twoCount[key]; k < end; ++k) {
                const uint32_t id = l.twoIds[k];
                if (WordAt(text, p, l.lines[id].word) && fn(id, p)) return true;
            }
        }
        p += (walk != Walk::Bytes && (b0 & 0x80)) ? 2 : 1;
    }
    return false;
}

bool Contains(const FilterList& l, const char* text) {
    if (!text) return false;
    const size_t len = std::strlen(text);
    if (len > static_cast<size_t>(kFilterTextMax)) {
        g_Log.Write("filter: text of %zu bytes refused", len);
        return false;
    }
    const std::string norm = Normalize(std::string_view(text, len), l.name);
    return Scan(l, norm, Walk::CharsButLast, [](uint32_t, size_t) { return true; });
}

// The first occurrence of the word at a walked position, or npos.
size_t Find(const FilterList& l, std::string_view text, const std::string& w, Walk walk, size_t from) {
    size_t p = from;
    while (p < text.size()) {
        if (WordAt(text, p, w)) return p;
        p += (walk != Walk::Bytes && (static_cast<uint8_t>(text[p]) & 0x80)) ? 2 : 1;
    }
    return std::string_view::npos;
}

// The lowest line id above after whose word occurs in text, or -1.
int64_t NextListed(const FilterList& l, std::string_view text, Walk walk, int64_t after) {
    int64_t best = -1;
    Scan(l, text, walk, [&](uint32_t id, size_t) {
        if (static_cast<int64_t>(id) > after && (best < 0 || id < best)) best = id;
        return false;
    });
    return best;
}

char* Mask(const FilterList& l, char* text, int capacity) {
    if (!text || capacity <= 0 || capacity >= kFilterListBytes) return text;
    const size_t len = std::strlen(text);
    if (len > static_cast<size_t>(kFilterTextMax) || !Contains(l, text)) return text;
    std::string s = Normalize(std::string_view(text, len), l.name);
    const Walk walk = l.name ? Walk::Bytes : Walk::Chars;
    const size_t room = static_cast<size_t>(capacity - 1);
    for (int64_t id = NextListed(l, s, walk, -1); id >= 0; id = NextListed(l, s, walk, id)) {
        const FilterLine& line = l.lines[static_cast<size_t>(id)];
        if (l.name && !line.hasReplacement) {
            text[0] = '\0';
            return text;
        }
        const std::string_view repl = l.name ? std::string_view(line.replacement) : kMaskText;
        // The chat mask searches again from the start; a name replacement may hold its own
        // word, so the name mask goes on after what it put in.
        size_t from = 0;
        for (size_t p; (p = Find(l, s, line.word, walk, from)) != std::string_view::npos;) {
            const bool fits = s.size() - line.word.size() + repl.size() <= room;
            s.replace(p, line.word.size(), fits ? repl : std::string_view());
            if (l.name) from = p + (fits ? repl.size() : 0);
        }
    }
    const size_t keep = CutOnCharBoundary(s.data(), s.size(), room, g_nCodePage);
    std::memcpy(text, s.data(), keep);
    text[keep] = '\0';
    return text;
}

char16_t* MaskWide(const FilterList& l, char16_t* text, int capacity, int narrowBytes) {
    if (!text || capacity <= 0) return text;
    char narrow[kWideChatBytes];
    WideToAnsi(narrow, text, g_nCodePage, narrowBytes);
    if (!Contains(l, narrow)) return text;
    Mask(l, narrow, capacity < narrowBytes ? capacity : narrowBytes);
    AnsiToWide(text, narrow, g_nCodePage, capacity < narrowBytes ? capacity : narrowBytes);
    return text;
}

bool ContainsWide(const FilterList& l, const char16_t* text, int narrowBytes) {
    if (!text) return false;
    char narrow[kWideChatBytes];
    WideToAnsi(narrow, text, g_nCodePage, narrowBytes);
    return Contains(l, narrow);
}

template <typename Ch>
int MaskDigits(Ch* text, size_t limit) {
    if (!text) return 0;
    size_t n = 0, digits = 0;
    for (; n < limit && text[n]; ++n)
        if (text[n] >= '0' && text[n] <= '9') ++digits;
    if (digits <= 7) return 0;
    for (size_t i = 0; i < n; ++i)
        if (text[i] >= '0' && text[i] <= '9') text[i] = '*';
    return 1;
}

}  // namespace

void BuildChatFilterList() { WordFilterBuild(g_ChatList, g_aszChatFilterWord); }
void BuildNameFilterList() { WordFilterBuild(g_NameList, g_aszNameFilterWord); }
const char* GetChatFilterList() { return g_ChatList.text; }
const char* GetNameFilterList() { return g_NameList.text; }

void SetChatFilterWord(int index, const char* text) { SetWord(g_aszChatFilterWord, index, text); }
void SetNameFilterWord(int index, const char* text) { SetWord(g_aszNameFilterWord, index, text); }

void ClearFilterWords() {
    std::memset(g_aszChatFilterWord, 0, sizeof g_aszChatFilterWord);
    std::memset(g_aszNameFilterWord, 0, sizeof g_aszNameFilterWord);
    BuildChatFilterList();
    BuildNameFilterList();
}

bool ContainsChatFilterWord(const char* text) { return Contains(g_ChatList, text); }
bool ContainsChatFilterWordW(const char16_t* text) { return ContainsWide(g_ChatList, text, kWideChatBytes); }
bool ContainsNameFilterWord(const char* text) { return Contains(g_NameList, text); }
bool ContainsNameFilterWordW(const char16_t* text) { return ContainsWide(g_NameList, text, kWideNameBytes); }

char* MaskChatFilterWords(char* text, int capacity) { return Mask(g_ChatList, text, capacity); }
char16_t* MaskChatFilterWordsW(char16_t* text, int capacity) {
    return MaskWide(g_ChatList, text, capacity, kWideChatBytes);
}
char16_t* MaskChatFilterWordsW2(char16_t* text, int capacity) { return MaskChatFilterWordsW(text, capacity); }
char* MaskNameFilterWords(char* text, int capacity) { return Mask(g_NameList, text, capacity); }
char16_t* MaskNameFilterWordsW(char16_t* text, int capacity) {
    return MaskWide(g_NameList, text, capacity, kWideNameBytes);
}

int MaskLongNumber(char* text) { return MaskDigits(text, kWideChatBytes - 1); }
int MaskLongNumberW(char16_t* text) { return MaskDigits(text, kWideNameBytes - 1); }

bool HasManyIlLetters(const char16_t* text) {
    int n = 0;
    for (const char16_t* p = text; p && *p; ++p)
        if (*p == u'I' || *p == u'i' || *p == u'l') ++n;
    return n > 5;
}

void NormalizeFilterText(const char* text, bool name, char* out, size_t cap) {
    if (!out || cap == 0) return;
    const std::string s = text ? Normalize(text, name) : std::string();
    const size_t n = s.size() < cap - 1 ? s.size() : cap - 1;
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
}
