#pragma once
// The sample character's card, potion, charged item, pet holder, pet and package: their table
// records, the pet's record row, the texts their tooltip lines read, and the slots of the item
// pages that hold them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class EtbWriter;
class ItemFileWriter;

// The cell each page holds its family item in: the second row's first cell, within the four rows
// a bag without extensions can use (a cell below them is locked and shows no tooltip), clear of
// the other samples' items and of the cells purchases fill.
constexpr size_t kSampleFamilySlot = 6;
// The consumables page's charged flask and the fourth page's package, which the item-use
// server's own pages 3 and 4 hold too.
constexpr int32_t kSampleFamilyFlask = 8800021, kSampleFamilyFlaskCharge = 1500, kSampleFamilyPackage = 9610001;

// The records of the items, appended to the sample item file.
void AppendSampleFamilyRecords(ItemFileWriter& items);
// The sample pet's row of the pet table, with its values for the ten levels.
void AddSampleFamilyPetRow(EtbWriter& pets);
// The labels and patterns of their lines.
std::vector<std::pair<int32_t, std::string>> SampleFamilyTexts();
// Puts the items into slot 6 of pages 2, 3 and 4 and slots 6-8 of page 5 of a message-100
// body, with the pet's name, level and values and the holder's pet.
void PutSampleFamilyItems(std::vector<uint8_t>& page100Body);

}  // namespace fixture
