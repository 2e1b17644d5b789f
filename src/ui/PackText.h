#pragma once
// The packed number text of the login requests: a short byte string read as 32-bit words,
// each offset, its bits moved by a fixed permutation and written as seven base-36 digits
// (least significant first). The login server and the command line's packed form use the
// same permutation. Both directions return a static buffer the next call overwrites.
#include <cstddef>
#include <cstdint>

constexpr size_t kPackedGroupChars = 7;
constexpr size_t kPackedTextBytes = 256;     // at most 36 groups and the terminator
constexpr size_t kPackedMaxGroups = 36;
constexpr size_t kUnpackedWords = 256;
constexpr size_t kUnpackedMaxGroups = 255;   // the word after the last stays 0

// Seven characters into value: '0'-'9' count as digits, every other character as its code
// minus 55 ('A'-'Z' give 10-35).
void DecodeBase36Group(const char* text, uint32_t* value);
// The seven digits of value, least significant first, and a terminator (8 bytes).
void EncodeBase36Group(uint32_t value, char* text);
// Moves every set bit p of value to table[p]: table 0 unpacks, any other packs.
uint32_t ScrambleBits(uint32_t value, int table);
// Packs the string with the offset: 7 characters per started 4-byte word, at most 36 words.
// The bytes of the last word after the terminator count as zero (they are never read).
const char* PackText(const char* text, int32_t offset);
// Unpacks a packed text with its offset into words that read as the packed bytes; at most
// 255 groups, and characters past the end of the text count as digit 0.
const int32_t* UnpackText(const char* packed, int32_t offset);
