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
