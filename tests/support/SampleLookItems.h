#pragma once
// The sample character's look, accessory, socket, counter and range items: one item of each of
// those tooltip families, their table records, the texts their lines read, and the bag cells
// that hold them.
#include <cstddef>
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
// Where each item lies: the page its kind goes to (the first page for the looks, the hair
// accessory, the weapon's charm, the range item and the pet's collar; the second for the faces,
// belts, rings, accessories and the lamp; the third for the socket stone and the piece; the
// fourth for the scroll), in a cell of the four rows a bag without extensions opens, clear of
// the other samples' items and of the cells purchases fill.
struct SampleLookCell {
    int page;
    size_t slot;
    int32_t id;
};
const std::vector<SampleLookCell>& SampleLookCells();
// Puts the first page's items into their slots of a message-102 body that are empty, with bonus
// values on the accessories and the counter items.
void PutSampleLookItems(std::vector<uint8_t>& page102Body);
// Puts the items of pages 2-4 into their slots of a message-100 body that are empty, the second
// page's with their bonus values.
void PutSampleLaterLookItems(std::vector<uint8_t>& page100Body);

}  // namespace fixture
