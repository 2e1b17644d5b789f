#pragma once
// Formats a text from the data (a string-table text) with one text argument, only when its
// one conversion is "%s" (beside any "%%"); any other form is copied as it stands, so a stray
// conversion cannot read arguments that were never passed.
#include <cstddef>

void FormatWithText(char16_t* out, size_t cap, const char16_t* fmt, const char16_t* arg);
// The same with two text arguments, for a text with exactly two "%s".
void FormatWithTexts(char16_t* out, size_t cap, const char16_t* fmt, const char16_t* a, const char16_t* b);
