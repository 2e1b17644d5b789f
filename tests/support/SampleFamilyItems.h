#pragma once
// The sample character's card, potion, charged item, pet holder, pet and package: their table
// records, the pet's record row, the texts their tooltip lines read, and the slots of the item
// pages that hold them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class EtbWriter;
class ItemFileWriter;

// The records of the items, appended to the sample item file.
void AppendSampleFamilyRecords(ItemFileWriter& items);
// The sample pet's row of the pet table, with its values for the ten levels.
void AddSampleFamilyPetRow(EtbWriter& pets);
// The labels and patterns of their lines.
std::vector<std::pair<int32_t, std::string>> SampleFamilyTexts();
// Puts the items into slot 30 of pages 2, 3 and 4 and slots 30-32 of page 5 of a message-100
// body, with the pet's name, level and values and the holder's pet.
void PutSampleFamilyItems(std::vector<uint8_t>& page100Body);

}  // namespace fixture
