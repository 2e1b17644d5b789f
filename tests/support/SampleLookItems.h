#pragma once
// The sample character's look, accessory, socket, counter and range items: one item of each of
// those tooltip families, their table records, the texts their lines read, and the slots of the
// first inventory page that hold them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class ItemFileWriter;

// The records of the items, appended to the sample item file.
void AppendSampleLookRecords(ItemFileWriter& items);
// The labels and patterns of their lines.
std::vector<std::pair<int32_t, std::string>> SampleLookTexts();
// Puts the items into those of slots 52-68 of a message-102 body (the first inventory page)
// that are empty, with bonus values on the accessories and the counter items.
void PutSampleLookItems(std::vector<uint8_t>& page102Body);

}  // namespace fixture
