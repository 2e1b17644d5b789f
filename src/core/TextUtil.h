#pragma once
// Text conversion between the client's UTF-16 text and the narrow text of a code page, the
// window upkeep during long loading work, and small text and number helpers.
#include <cstddef>
#include <cstdint>

// The client code page (949, 936, 874, 950 or 1258); start-up sets it with the nation.
extern int g_nCodePage;

constexpr int kCodePageUtf8 = 65001;

// Converts the whole narrow text and its terminator. A text that does not fit is cut on a
// character boundary and terminated (the system call would leave the buffer unterminated).
// A null input gives an empty output. Returns wideOut.
char16_t* AnsiToWide(char16_t* wideOut, const char* narrowIn, int codePage, int wideCapacity);
// The reverse; capacity in bytes; a double-byte character is never split.
char* WideToAnsi(char* narrowOut, const char16_t* wideIn, int codePage, int narrowCapacity);

// Length of the longest start of s (of length len) that fits in maxBytes bytes without
// splitting a character of the code page.
size_t CutOnCharBoundary(const char* s, size_t len, size_t maxBytes, int codePage);

// Lets the window's messages run between long loading steps; the dispatch result or 0.
int PumpMessages();

// The n-th (from 1) blank- or tab-separated word of text into wordOut; its length, or 0
// with an empty word when there are fewer words. A word longer than the buffer is cut.
int GetWord(const char16_t* text, char16_t* wordOut, size_t cap, int n);
template <size_t N>
int GetWord(const char16_t* text, char16_t (&wordOut)[N], int n) {
    return GetWord(text, wordOut, N, n);
}
// Removes leading blanks and trailing blanks, tabs and line feeds in place; the new length.
int TrimText(char16_t* text);
// Removes every apostrophe and replacement character in place; always false.
bool StripQuotesW(char16_t* text);
// ASCII a-z to A-Z in place; ToUpperW returns the length.
int ToUpperW(char16_t* text);
void ToUpperA(char* text);
// source reversed into target (cut to the buffer).
void ReverseTextW(const char16_t* source, char16_t* target, size_t cap);
template <size_t N>
void ReverseTextW(const char16_t* source, char16_t (&target)[N]) {
    ReverseTextW(source, target, N);
}
// True only for a non-null, non-empty text of decimal digits 0-9.
bool IsDigitsW(const char16_t* text);
bool IsDigitsA(const char* text);

// An amount with two myriad unit characters: a unit after the lowest four digits and one
// after the next four.
void FormatAmountWithUnits(double amount, char16_t unit1, char16_t unit2, char16_t* out, size_t cap);
// The colour (ARGB) an amount of money is drawn in: white below 10,000 (a negative amount too),
// then one colour per decimal order up to magenta from 10,000,000,000.
uint32_t GetPriceColor(int64_t amount);
// The money lines of the windows use the same colours.
inline uint32_t GetMoneyColor(int64_t amount) { return GetPriceColor(amount); }
// The same colour for a price given as its low and high 32-bit words, as the shop lists hold
// it; exactly 10,000,000,000 is drawn white there.
uint32_t GetPriceColour(uint32_t low, int32_t high);

// Shows the system's text for a Windows error code, when it has one.
void ShowSystemError(uint32_t code);

// The one-byte key of the program's text scrambling; the table files' text columns are stored
// in the same scheme with the same key.
constexpr uint8_t kTextScrambleKey = 0x5A;
// XOR with the key, then reversed in place; 0 for a null pointer or zero length, else 1.
int DescrambleText(uint8_t* bytes, int length);
// The inverse, for the writers of our own fixtures and tools.
int ScrambleText(uint8_t* bytes, int length);

// Formats fmt (a text from the data, such as a string-table text) with integer arguments
// only when every conversion in it is an integer one that the arguments cover; otherwise
// the text is copied as it stands, so a stray "%s" or "%n" cannot read or write memory.
void FormatWithInts(char16_t* out, size_t cap, const char16_t* fmt, const int* args, int count);
