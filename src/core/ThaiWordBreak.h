#pragma once
// Thai word breaking: a narrow code-page-874 text is cut into segments inside which a line
// must not break, with the word list of "dict.lex" (loaded on first use) deciding where
// words end.
#include <cstddef>
#include <cstdint>

// Class word of each byte of code page 874.
extern const uint32_t g_ThaiClass[256];

// Cuts text (length 0: up to its terminating zero) into segments and writes their byte
// lengths, then a 0, into out (capacity + 1 bytes). The number of segments; 0 without a
// dictionary, for a null or empty text, a null out or a capacity of 0.
int ThaiWordBreak(const char* text, int length, uint8_t* out, int capacity);
// Reads "dict.lex" from the working folder; true when the whole word list is in memory.
bool LoadThaiDictionary();
// The length of the longest dictionary word starting at p (text ends at end); 1000 at the
// end of the text; 0 when none starts there.
int ThaiMatchLength(const uint8_t* p, const uint8_t* end);
// True when no break may fall between the two bytes.
bool ThaiMustJoin(uint8_t previous, uint8_t next);

// Takes the word list from a whole file image instead (tests and fuzzing); replaces any loaded one.
bool LoadThaiDictionaryImage(const uint8_t* data, size_t size);
// Tests: forgets the loaded dictionary, so the next break loads the file again.
void UnloadThaiDictionary();
bool IsThaiDictionaryLoaded();
