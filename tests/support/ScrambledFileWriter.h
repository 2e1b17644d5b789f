#pragma once
// Writers of the files kept in scrambled text cells: the skill data file, the skill count file
// and the emoticon keyword file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteReader.h"
#include "data/CEmoticonWordTable.h"
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"

namespace fixture {

void PutSkillCell(vd::ByteWriter& w, const std::u16string& text);
void PutSkillInt(vd::ByteWriter& w, int64_t v);
void PutSkillFloat(vd::ByteWriter& w, float v);
void PutEmoticonCell(vd::ByteWriter& w, const std::u16string& text);

// The skill data file, plain; `Encipher` makes the enciphered form of any file bytes.
std::vector<uint8_t> SkillDataFile(const std::vector<SkillDataRec>& records);
std::vector<uint8_t> SkillCountFile(const std::vector<SkillCountPair>& pairs);
std::vector<uint8_t> EmoticonFile(const std::vector<EmoticonWord> (&lists)[CEmoticonWordTable::kLists]);
// A word file with one keyword (at most 30 units) for one emoticon, in list 1.
std::vector<uint8_t> EmoticonWordFile(int32_t id, const std::u16string& keyword);
std::vector<uint8_t> Encipher(const std::vector<uint8_t>& plain, int kind, uint32_t keyWord = 2718);

}  // namespace fixture
