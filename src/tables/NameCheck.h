#pragma once
// Checks of the names players type: every character of the edition's script (or an ASCII
// letter or digit), no filtered word, not the game's title, and for character names 4-12
// bytes in the client code page.
#include <cstdint>

// Results of the checks.
enum : int {
    kNameValid = 1,
    kNameEmpty = 0,
    kNameFiltered = -1,   // a filtered word, or the game's title (text 100010)
    kNameTooLong = -2,    // over 12 bytes (character names only)
    kNameTooShort = -3,   // under 4 bytes
    kNameBadChar = -4,    // a character outside the allowed set
    kNameQuestion = -6,   // the narrow form ends in "?"
};

// The text that refuses a name of a check result: 0 for a valid name, the empty, filtered,
// long, short and bad-character texts, and one text for every other result.
int NameRefusalText(int result);

int CheckCharName(const char16_t* name, int checkFilter, int checkLength);
int CheckNameText(const char16_t* name, int checkFilter);
int CheckNameText2(const char16_t* name, int checkFilter);
int CheckNameTextA(const char* name, int checkFilter);
int CheckKoreanName(const char16_t* name);
int IsAsciiAlnumText(const char16_t* name);

// Character classifiers by code page over the multibyte form of one character (second 0 for
// a one-byte character): -1 a script character of the edition, 0 an ASCII letter or digit
// (or an allowed single byte), 1 not allowed. Code pages without rules give 0.
int ClassifyNameChar(int codePage, uint8_t first, uint8_t second);
int ClassifyNameChar949(uint8_t first, uint8_t second);
int ClassifyNameChar950(uint8_t first, uint8_t second);
int ClassifyNameChar936(uint8_t first, uint8_t second);
int ClassifyNameChar932(uint8_t first, uint8_t second);
int ClassifyNameCharSingle(uint8_t first, uint8_t second);  // 874 and 1258
