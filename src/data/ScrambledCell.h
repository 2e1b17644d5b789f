#pragma once
// Scrambled 64-byte text cells (32 UTF-16LE units) of the skill data, skill count and emoticon
// keyword files. Numbers are stored as decimal text in such cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteReader.h"

constexpr size_t kCellBytes = 64;
constexpr size_t kCellUnits = 32;
constexpr size_t kCellTextUnits = 31;

// Skill files: each text unit XOR kSkillCellScramble, then the marker unit (stored as is).
constexpr uint16_t kSkillCellScramble = 0x5A;
constexpr uint16_t kSkillCellMarker = 0xFFFF;
// Emoticon file: each text unit XOR kEmoticonCellScramble, then a zero unit.
constexpr uint16_t kEmoticonCellScramble = 0x3C;

// The next cell of r; the units past the end of the data are pad (an empty text).
void ReadCell(vd::ByteReader& r, uint16_t (&cell)[kCellUnits], uint16_t pad);

// Plain text of a skill-file cell: the units before the marker (at most 31), unscrambled.
std::u16string UnscrambleCell(const uint16_t (&cell)[kCellUnits]);
// Plain text of an emoticon cell: the units before the zero unit (at most 31), unscrambled.
std::u16string UnscrambleEmoticonCell(const uint16_t (&cell)[kCellUnits]);

// Cell readers of the two schemes, with the runtime's number rules (no digits gives 0).
std::u16string ReadSkillText(vd::ByteReader& r);
// The same text into out, terminated (the units after the terminator left as they are).
void ReadSkillText(vd::ByteReader& r, char16_t (&out)[kCellTextUnits + 1]);
int32_t ReadSkillInt(vd::ByteReader& r);
float ReadSkillFloat(vd::ByteReader& r);
// n cells of r into out, as n ReadSkillFloat calls read them.
void ReadSkillFloats(vd::ByteReader& r, float* out, size_t n);
// n cells of r into out, as n ReadSkillInt calls read them.
void ReadSkillInts(vd::ByteReader& r, int32_t* out, size_t n);
std::u16string ReadEmoticonText(vd::ByteReader& r);
int32_t ReadEmoticonInt(vd::ByteReader& r);
