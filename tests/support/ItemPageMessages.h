#pragma once
// Writers of the field server's item page messages (100 and 102-106) from readable values: a
// message is laid out column by column, each field of the 72 slots one array after the other,
// and a writer puts a value at the message offset of its column and slot.
#include <cstdint>
#include <vector>

#include "support/PlayerRecordWriter.h"

namespace fixture {

class LoopbackFieldPeer;

// The record size of a page message: 100 23088, 102 6636, 103 6348, 104 1528, 105 1236, 106 5052.
size_t ItemPageSize(uint16_t id);
// An empty page message of that id (every slot empty), to be filled at message offsets.
RecordBodyWriter ItemPageMessage(uint16_t id);
// The sample character's money, in message 100 and in the money message of the world entry.
constexpr int64_t kSampleEntryMoney = 12500;
// The pet equipment of the fifth page, which the player can put on the pet, and its cell.
constexpr int32_t kSamplePetCollar = 9220011;
constexpr int kSamplePetCollarSlot = 20;
// The sample character's items as message 100: its equipment, two potions, money, the collar.
// A run that needs a richer character gives its money.
std::vector<uint8_t> SampleItemPagesBody(int64_t money = kSampleEntryMoney);
// Sends it in a server wrapper.
bool SendSampleItemPages(LoopbackFieldPeer& peer, int64_t money = kSampleEntryMoney);
// An item with an element property (kind 1-5, level 1-10) in a slot of the first page.
struct PropertyItem {
    int slot;
    int32_t itemId;
    uint8_t kind, level;
};
// Message 102: the first inventory page holding those items.
std::vector<uint8_t> PropertyItemsPageBody(const std::vector<PropertyItem>& items);

}  // namespace fixture
