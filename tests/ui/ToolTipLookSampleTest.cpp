// The sample inventory's look, accessory, socket, counter and range items: each lands in its
// bag cell and its tooltip finds its record.
#include <gtest/gtest.h>

#include <cstring>

#include "ToolTipLookFixture.h"
#include "support/SampleLookItems.h"

namespace {

using namespace looktest;

class LookSampleTips : public LookTipTest {};

TEST_F(LookSampleTips, EverySampleItemShowsItsTitle) {
    fixture::AppendSampleLookRecords(m_writer);
    Load(m_writer);
    // The first page's body as message 102 carries it (item ids at 0, state bytes at 1728) and
    // the later pages' as message 100 does (page 2's ids at 6232 and state bytes at 7672, the
    // ids of pages 3 and 4 at 10840 and 12064); a slot another sample already fills keeps its
    // item.
    std::vector<uint8_t> first(3200, 0), later(23088 - 12, 0);
    const int32_t held = 8010001;
    const size_t heldSlot = 9;
    std::memcpy(first.data() + 4 * heldSlot, &held, 4);
    fixture::PutSampleLookItems(first);
    fixture::PutSampleLaterLookItems(later);
    const size_t idsAt[5] = {0, 6232, 10840, 12064, 0};
    int shown = 0;
    for (const fixture::SampleLookCell& c : fixture::SampleLookCells()) {
        ASSERT_GE(c.page, 1);
        ASSERT_LE(c.page, 4);
        const std::vector<uint8_t>& body = c.page == 1 ? first : later;
        int32_t id = 0;
        std::memcpy(&id, body.data() + idsAt[c.page - 1] + 4 * c.slot, 4);
        if (c.page == 1 && c.slot == heldSlot) {
            EXPECT_EQ(id, held);
            continue;
        }
        ASSERT_EQ(id, c.id) << "page " << c.page << " slot " << c.slot;
        _ITEM_INFO item = Item(id);
        if (c.page == 1) std::memcpy(reinterpret_cast<uint8_t*>(&item) + 15, first.data() + 1728 + 20 * c.slot, 20);
        if (c.page == 2) std::memcpy(reinterpret_cast<uint8_t*>(&item) + 15, later.data() + 7672 + 20 * c.slot, 20);
        ++shown;
        const std::vector<Line> lines = Lines(item);
        ASSERT_FALSE(lines.empty()) << id;
        // Item 9800006 has no record and no title: its one line is its text.
        if (id != 9800006) EXPECT_EQ(lines[0][0].flags, kCentred) << id << " has its title";
    }
    EXPECT_EQ(shown, 16) << "the other sixteen items";
}

// A bag without extensions opens four rows of six: every look item lies in one of them.
TEST_F(LookSampleTips, EverySampleItemLiesInAnOpenCell) {
    for (const fixture::SampleLookCell& c : fixture::SampleLookCells()) EXPECT_LT(c.slot, 24u) << c.id;
}

}  // namespace
