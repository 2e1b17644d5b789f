#pragma once
// The sample character's worn-family items: one item of each tooltip family of equipment and
// wearables, their table records, the texts their tooltip lines read, and the slots of the first
// inventory page that hold them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class ItemFileWriter;

// The records of the items, appended to the sample item file.
void AppendSampleWornRecords(ItemFileWriter& items);
// The labels and patterns of their lines.
std::vector<std::pair<int32_t, std::string>> SampleWornTexts();
// Puts the items into those of slots 10-17 of a message-102 body (the first inventory page)
// that are empty, with their enhancement counters, bonus values, grade and highlight bytes.
void PutSampleWornItems(std::vector<uint8_t>& page102Body);

}  // namespace fixture
