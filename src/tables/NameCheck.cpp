/*
 * Decides whether a name may be used and gives the text id that explains a refusal. The wide
 * checks convert each character to the current code page g_nCodePage and look its bytes up in
 * kRanges, then go on to the word filters, the reserved title and the length in bytes. The first
 * check that fails sets the result, so their order decides which reason the player sees. The
 * narrow check works on the bytes as given and uses the filters alone.
 */
#include "tables/NameCheck.h"

#include <cstring>
#include <iterator>

#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kTitleTextId = 100010;
constexpr int kNameBytes = 256;
constexpr int kCharNameMaxBytes = 12;
// Both limits count bytes of the code page, not characters: with two-byte characters a name needs
// at least 2 and may have at most 6.
constexpr int kNameMinBytes = 4;

// One allowed range: lead bytes lo-hi with second bytes lo-hi, or single bytes (second -1).
struct CharRange {
    int codePage;
    uint8_t leadLo, leadHi;
    int16_t secondLo, secondHi;
    // Rows with a second byte range give -1, single-byte rows 0. Both mean allowed; a refusal is
    // the 1 that Classify returns when no row fits.
    int8_t result;
};
constexpr int16_t kSingle = -1;
// 874 and 1258 share one row set under the code page 874.
constexpr CharRange kRanges[] = {
    {949, 0xB0, 0xC8, 0x00, 0xFF, -1},
    {950, 0xA2, 0xA2, 0x59, 0x61, -1},
    {950, 0xA2, 0xA2, 0xC3, 0xCE, -1},
    {950, 0xA3, 0xA3, 0x74, 0x7E, -1},
    {950, 0xA3, 0xA3, 0xA1, 0xBA, -1},
    {950, 0xA4, 0xC5, 0x40, 0x7E, -1},
    {950, 0xA4, 0xC5, 0xA1, 0xFE, -1},
    {950, 0xC9, 0xF8, 0x40, 0x7E, -1},
    {950, 0xC9, 0xF8, 0xA1, 0xFE, -1},
    {950, 0xC6, 0xC6, 0x40, 0x7E, -1},
    {950, 0xF9, 0xF9, 0x40, 0x7E, -1},
    {950, 0xF9, 0xF9, 0xA1, 0xDC, -1},
    {936, 0xA4, 0xA4, 0xA1, 0xF3, -1},
    {936, 0xA5, 0xA5, 0xA1, 0xF6, -1},
    {936, 0xA8, 0xA8, 0xC5, 0xE9, -1},
    {936, 0xA9, 0xA9, 0x40, 0x48, -1},
    {936, 0x81, 0xA0, 0x40, 0x7E, -1},
    {936, 0x81, 0xA0, 0x80, 0xFE, -1},
    {936, 0xB0, 0xF7, 0x40, 0x7E, -1},
    {936, 0xB0, 0xF7, 0x80, 0xFE, -1},
    {936, 0xAA, 0xAF, 0x40, 0x7E, -1},
    {936, 0xAA, 0xAF, 0x80, 0xA0, -1},
    {936, 0xF8, 0xFD, 0x40, 0x7E, -1},
    {936, 0xF8, 0xFD, 0x80, 0xA0, -1},
    {936, 0xFE, 0xFE, 0x40, 0x4F, -1},
    {932, 0xA6, 0xAF, kSingle, kSingle, 0},
    {932, 0xB1, 0xDD, kSingle, kSingle, 0},
    {932, 0x81, 0x81, 0x57, 0x57, -1},
    {932, 0x82, 0x82, 0x9F, 0xF1, -1},
    {932, 0x83, 0x83, 0x40, 0x96, -1},
    {932, 0x87, 0x87, 0x5F, 0x6E, -1},
    {932, 0x87, 0x87, 0x7E, 0x7E, -1},
    {932, 0x87, 0x87, 0x8D, 0x8F, -1},
    {932, 0x88, 0x88, 0x9F, 0xFC, -1},
    {932, 0x89, 0x97, 0x40, 0x7E, -1},
    {932, 0x89, 0x97, 0x80, 0xFC, -1},
    {932, 0x99, 0x9F, 0x40, 0x7E, -1},
    {932, 0x99, 0x9F, 0x80, 0xFC, -1},
    {932, 0xE0, 0xE9, 0x40, 0x7E, -1},
    {932, 0xE0, 0xE9, 0x80, 0xFC, -1},
    {932, 0xED, 0xED, 0x40, 0x7E, -1},
    {932, 0xED, 0xED, 0x80, 0xFC, -1},
    {932, 0xFB, 0xFB, 0x40, 0x7E, -1},
    {932, 0xFB, 0xFB, 0x80, 0xFC, -1},
    {932, 0x98, 0x98, 0x40, 0x72, -1},
    {932, 0x98, 0x98, 0x9F, 0xFC, -1},
    {932, 0xEA, 0xEA, 0x40, 0x7E, -1},
    {932, 0xEA, 0xEA, 0x80, 0xA4, -1},
    {932, 0xEE, 0xEE, 0x40, 0x7E, -1},
    {932, 0xEE, 0xEE, 0x80, 0xEC, -1},
    {932, 0xFA, 0xFA, 0x5C, 0x7E, -1},
    {932, 0xFA, 0xFA, 0x80, 0xFC, -1},
    {932, 0xFC, 0xFC, 0x40, 0x4B, -1},
    {874, 0xA0, 0xDE, kSingle, kSingle, 0},
    {874, 0xE0, 0xEC, kSingle, kSingle, 0},
    {874, 0xF0, 0xF9, kSingle, kSingle, 0},
};

bool IsAsciiAlnum(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }

int Classify(int rowsOf, uint8_t first, uint8_t second) {
    // ASCII letters and digits pass under every row set. Otherwise a row must fit: under 936 the
    // bytes B0 A1 give -1, while B0 7F falls between the ranges ending at 7E and starting at 80
    // and gives 1.
    if (second == 0 && first < 0x80 && IsAsciiAlnum(first)) return 0;
    for (const CharRange& r : kRanges) {
        if (r.codePage != rowsOf || first < r.leadLo || first > r.leadHi) continue;
        if (r.secondLo == kSingle ? second == 0 : (second >= r.secondLo && second <= r.secondHi)) return r.result;
    }
    return 1;
}

// Which classifier a check uses under a code page (0: none, every character passes).
enum class Rules { Char, Text };
int RowsFor(int codePage, Rules rules) {
    switch (codePage) {
    case 874: return 874;
    // Character names under 1258 are judged by the 874 rows; other texts under 1258 are not
    // checked by character at all.
    case 1258: return rules == Rules::Char ? 874 : 0;
    case 932:
    case 936:
    case 949:
    case 950: return codePage;
    default: return 0;
    }
}

// False when a character of the name is outside the allowed set of the code page.
bool CharactersAllowed(const char16_t* name, int rowsOf) {
    if (!rowsOf) return true;
    for (const char16_t* p = name; *p; ++p) {
        const char16_t one[2] = {*p, 0};
        // Zeroed so that a single-byte character leaves the second byte 0, which the single-byte
        // rows require. A character that converts to nothing becomes 0, 0, fits no row and is
        // refused.
        char mb[4] = {};
        WideToAnsi(mb, one, g_nCodePage, 4);
        if (Classify(rowsOf, static_cast<uint8_t>(mb[0]), mb[0] ? static_cast<uint8_t>(mb[1]) : 0) == 1) return false;
    }
    return true;
}

bool Filtered(const char16_t* name) { return ContainsChatFilterWordW(name) || ContainsNameFilterWordW(name); }

bool IsTitle(const char16_t* name) {
    const char16_t* title = GetStringText(kTitleTextId);
    // The count takes in the terminator, so a longer name that merely starts with the title does
    // not match.
    return title && std::char_traits<char16_t>::compare(name, title, std::char_traits<char16_t>::length(title) + 1) == 0;
}

int NarrowLength(const char16_t* name) {
    char mb[kNameBytes];
    WideToAnsi(mb, name, g_nCodePage, kNameBytes);
    return static_cast<int>(std::strlen(mb));
}

int CheckName(const char16_t* name, int checkFilter, Rules rules) {
    if (!name || !*name) return kNameEmpty;
    if (!CharactersAllowed(name, RowsFor(g_nCodePage, rules))) return kNameBadChar;
    if (checkFilter && Filtered(name)) return kNameFiltered;
    // The title is refused even when checkFilter is 0, with the same result as a filtered word.
    if (IsTitle(name)) return kNameFiltered;
    return kNameValid;
}

}  // namespace

int CheckCharName(const char16_t* name, int checkFilter, int checkLength) {
    const int r = CheckName(name, checkFilter, Rules::Char);
    if (r != kNameValid || !checkLength) return r;
    // Seven two-byte characters make 14 bytes and are too long, one makes 2 and is too short.
    const int n = NarrowLength(name);
    if (n > kCharNameMaxBytes) return kNameTooLong;
    return n < kNameMinBytes ? kNameTooShort : kNameValid;
}

int CheckNameText(const char16_t* name, int checkFilter) {
    const int r = CheckName(name, checkFilter, Rules::Text);
    if (r != kNameValid) return r;
    // The minimum applies without being asked for, and there is no maximum here.
    return NarrowLength(name) < kNameMinBytes ? kNameTooShort : kNameValid;
}

int CheckNameText2(const char16_t* name, int checkFilter) { return CheckNameText(name, checkFilter); }

int CheckNameTextA(const char* name, int checkFilter) {
    if (!name || !*name) return kNameEmpty;
    // Tested before the filters, and whatever checkFilter says.
    if (name[std::strlen(name) - 1] == '?') return kNameQuestion;
    if (checkFilter && (ContainsChatFilterWord(name) || ContainsNameFilterWord(name))) return kNameFiltered;
    return kNameValid;
}

int CheckKoreanName(const char16_t* name) {
    if (!name || !*name) return kNameEmpty;
    // Under other code pages every name that is not empty passes. A bad character counts as
    // filtered here, so NameRefusalText gives 1022042 and not 100020.
    if (g_nCodePage == 949 && !CharactersAllowed(name, 949)) return kNameFiltered;
    return kNameValid;
}

int IsAsciiAlnumText(const char16_t* name) {
    if (!name || !*name) return 0;
    for (const char16_t* p = name; *p; ++p)
        if (!IsAsciiAlnum(*p)) return 0;
    return 1;
}

int ClassifyNameChar(int codePage, uint8_t first, uint8_t second) {
    const int rows = RowsFor(codePage, Rules::Char);
    // A code page without rows allows everything, even bytes that Classify itself would refuse.
    return rows ? Classify(rows, first, second) : 0;
}
// These skip RowsFor, so the current code page plays no part. The 949 row takes any second byte, 0
// included.
int ClassifyNameChar949(uint8_t first, uint8_t second) { return Classify(949, first, second); }
int ClassifyNameChar950(uint8_t first, uint8_t second) { return Classify(950, first, second); }
int ClassifyNameChar936(uint8_t first, uint8_t second) { return Classify(936, first, second); }
int ClassifyNameChar932(uint8_t first, uint8_t second) { return Classify(932, first, second); }
int ClassifyNameCharSingle(uint8_t first, uint8_t second) { return Classify(874, first, second); }

int NameRefusalText(int result) {
    switch (result) {
    case kNameValid: return 0;
    case kNameEmpty: return 1022052;
    case kNameFiltered: return 1022042;
    case kNameTooLong: return 1022021;
    case kNameTooShort: return 1022022;
    case kNameBadChar: return 100020;
    // kNameQuestion has no case above and gets this general text.
    default: return 1022058;
    }
}
