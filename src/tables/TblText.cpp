/*
 * Folds and compares letter case for ASCII alone, independent of the locale, so other letters stay
 * as they are.
 */
#include "tables/TblText.h"

int GetLetterClass(unsigned int code) {
    if (code >= 65 && code <= 90) return 1;
    if (code >= 97 && code <= 122) return 2;
    return 0;
}

void ToLowerAsciiW(char16_t* text) {
    if (!text) return;
    for (; *text; ++text)
        if (GetLetterClass(*text) == 1) *text = static_cast<char16_t>(*text + 32);
}

bool EqualsLoweredAsciiW(const char16_t* text, std::u16string_view lowered) {
    if (!text) return lowered.empty();
    size_t i = 0;
    for (; text[i]; ++i) {
        // The text is longer; this check also keeps the index inside the view.
        if (i == lowered.size()) return false;
        const char16_t c = GetLetterClass(text[i]) == 1 ? static_cast<char16_t>(text[i] + 32) : text[i];
        if (c != lowered[i]) return false;
    }
    // A shorter text such as "ab" against "abc" fails here.
    return i == lowered.size();
}
