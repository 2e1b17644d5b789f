#pragma once
// The chat and name word filters: forbidden words are found in normalised text (delimiters
// dropped) and masked. The word arrays are filled at start-up from the filter tables and
// joined into one line-per-word list of each kind.
#include <cstddef>

constexpr int kFilterWordCount = 30000;
constexpr int kFilterWordBytes = 64;
constexpr int kFilterListBytes = 32768;
// The longest text the filter takes; longer ones are refused unchanged.
constexpr int kFilterTextMax = kFilterListBytes - 1;

// Entry k of the chat and name tables (NUL-terminated words in the client code page).
extern char g_aszChatFilterWord[kFilterWordCount][kFilterWordBytes];
extern char g_aszNameFilterWord[kFilterWordCount][kFilterWordBytes];

// Joins the usable entries into the list ("$", ";", line-feed and empty entries never filter;
// nor does a word of nothing but "*"). Only whole lines that fit are kept.
void BuildChatFilterList();
void BuildNameFilterList();
// The joined lists ("word\n" or "word\treplacement\n" per line).
const char* GetChatFilterList();
const char* GetNameFilterList();

// Copies text into entry index 0-29,999 (cut to 63 bytes); other indexes are ignored.
void SetChatFilterWord(int index, const char* text);
void SetNameFilterWord(int index, const char* text);
// Empties every entry and both lists.
void ClearFilterWords();

// True when the normalised text holds a listed word. The wide forms convert with the client
// code page (512 bytes for chat, 256 for names).
bool ContainsChatFilterWord(const char* text);
bool ContainsChatFilterWordW(const char16_t* text);
bool ContainsNameFilterWord(const char* text);
bool ContainsNameFilterWordW(const char16_t* text);

// Replaces each listed word of the normalised text by "****" (cut out when "****" would not
// fit in capacity) and writes the result, at most capacity bytes with its terminator, over
// text. Unchanged when nothing is listed in it, capacity is 0 or 32,768 or more.
char* MaskChatFilterWords(char* text, int capacity);
char16_t* MaskChatFilterWordsW(char16_t* text, int capacity);
char16_t* MaskChatFilterWordsW2(char16_t* text, int capacity);
// The name form: a listed word becomes its line's second field; a line without one empties
// the whole text.
char* MaskNameFilterWords(char* text, int capacity);
char16_t* MaskNameFilterWordsW(char16_t* text, int capacity);

// More than seven digits in the whole text: every digit becomes "*" and 1 is returned.
int MaskLongNumber(char* text);
int MaskLongNumberW(char16_t* text);
// More than five of the letters "I", "i" and "l".
bool HasManyIlLetters(const char16_t* text);

// The normalised form of a text under the chat (name = false) or name delimiters.
void NormalizeFilterText(const char* text, bool name, char* out, size_t cap);
