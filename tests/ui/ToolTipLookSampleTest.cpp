// The sample inventory's look, accessory, socket, counter and range items: each lands in its
// first-page slot and its tooltip finds its record.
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
    // The first page's body as message 102 carries it (item ids at 0, state bytes at 1728); a
    // slot another sample already fills keeps its item.
    std::vector<uint8_t> body(3200, 0);
    const int32_t held = 8010001;
    std::memcpy(body.data() + 4 * 53, &held, 4);
    fixture::PutSampleLookItems(body);
    int shown = 0;
    for (size_t slot = 52; slot < 72; ++slot) {
        int32_t id = 0;
        std::memcpy(&id, body.data() + 4 * slot, 4);
        if (slot == 53) {
            EXPECT_EQ(id, held);
            continue;
        }
        if (id == 0) continue;
        ++shown;
        _ITEM_INFO item = Item(id);
        std::memcpy(reinterpret_cast<uint8_t*>(&item) + 15, body.data() + 1728 + 20 * slot, 20);
        const std::vector<Line> lines = Lines(item);
        ASSERT_FALSE(lines.empty()) << id;
        // Item 9800006 has no record and no title: its one line is its text.
        if (id != 9800006) EXPECT_EQ(lines[0][0].flags, kCentred) << id << " has its title";
    }
    EXPECT_EQ(shown, 16) << "the other sixteen items";
}

}  // namespace
