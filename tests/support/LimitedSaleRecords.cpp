/*
 * Fills the stage's grouped records directly, without a server message. SetSaleRecord resets a
 * record before filling it, so SetSaleRecordLooks belongs after it.
 */
#include "support/LimitedSaleRecords.h"

#include <algorithm>
#include <cstring>

#include "stage/MyStage.h"

namespace fixture {

namespace {
GroupedListEntry::SubEntry Block(int32_t item) {
    GroupedListEntry::SubEntry b;
    // The item id sits at byte 12 of the block.
    std::memcpy(b.ab + 12, &item, 4);
    return b;
}
}  // namespace

void SetSaleRecord(int index, int32_t stock, int32_t item, std::initializer_list<SaleContent> contents) {
    GroupedListEntry& e = g_MyStage.m_aGroupedEntries[index];
    e.Reset();
    e.anHeader[0] = stock;
    e.anHeader[1] = item;
    // The sale item takes the first block, so content i is vecSub[i + 1], while its tooltip values
    // are vecA[i] and vecB[i].
    e.vecSub.push_back(Block(item));
    for (const SaleContent& c : contents) {
        e.vecSub.push_back(Block(c.item));
        e.vecA.push_back(c.tipA);
        e.vecB.push_back(c.tipB);
    }
}

void SetSaleRecordLooks(int index, const char* name, int32_t price, int32_t soldOutFlag) {
    GroupedListEntry& e = g_MyStage.m_aGroupedEntries[index];
    std::memset(e.aszNames[0], 0, sizeof e.aszNames[0]);
    // A long name is cut one byte short of the field, so the cleared last byte still ends the
    // text.
    std::memcpy(e.aszNames[0], name, std::min(std::strlen(name), sizeof e.aszNames[0] - 1));
    e.anHeader[2] = price;
    e.nValue = soldOutFlag;
}

void ClearSaleRecords() {
    for (GroupedListEntry& e : g_MyStage.m_aGroupedEntries) e.Reset();
}

}  // namespace fixture
