#pragma once
// Character helpers of the resource-path lookup.
#include <string_view>

// 1 for "A"-"Z", 2 for "a"-"z", 0 for every other code.
int GetLetterClass(unsigned int code);
// Lower-cases the ASCII capitals of a zero-terminated wide text in place.
void ToLowerAsciiW(char16_t* text);
// Whether text equals lowered (already lower case) with ASCII capitals taken as small letters;
// a null text is the empty one.
bool EqualsLoweredAsciiW(const char16_t* text, std::u16string_view lowered);
