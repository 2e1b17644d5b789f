#pragma once
// Character helpers of the resource-path lookup.

// 1 for "A"-"Z", 2 for "a"-"z", 0 for every other code.
int GetLetterClass(unsigned int code);
// Lower-cases the ASCII capitals of a zero-terminated wide text in place.
void ToLowerAsciiW(char16_t* text);
