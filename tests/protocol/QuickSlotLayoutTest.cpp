// The quick-slot layout message from the loopback field server: a layout for the active table
// replaces the quick slots, skills as they come and items as the inventory holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "game/MyInfoState.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"
#include "support/QuickSlotLayoutWriter.h"
#include "ui/QuickSlotEntry.h"

namespace {

class QuickSlotLayout : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        std::memcpy(saved, g_QuickSlots, sizeof saved);
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        Start();
    }
    void TearDown() override {
        std::memcpy(g_QuickSlots, saved, sizeof saved);
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Sends the layout, then a level message as a marker, and pumps until the marker is in.
    void Deliver(const std::vector<uint8_t>& layout) {
        const uint16_t mark = ++marker;
        ASSERT_TRUE(peer.SendMessage(layout, true));
        fixture::RecordBodyWriter level(20);
        level.Put<uint16_t>(12, mark).Put<uint8_t>(14, 7);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(117, level.Bytes()), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.m_wSkillPoint == mark; }, 3000));
    }
    static void ExpectEntry(int row, int column, int32_t id, int16_t page, int16_t index) {
        const QuickSlotEntry& e = g_QuickSlots[row][column];
        EXPECT_EQ(e.nID, id) << row << "/" << column;
        EXPECT_EQ(e.nPage, page) << row << "/" << column;
        EXPECT_EQ(e.nIndex, index) << row << "/" << column;
    }
    uint16_t marker = 0;
    QuickSlotEntry saved[kQuickSlotRows][kQuickSlotsPerRow];
};

TEST_F(QuickSlotLayout, TheActiveLayoutKeepsSkillsAndFollowsTheInventoryForItems) {
    const int potions = MyInfoState::PageOfItemId(8800005);
    ASSERT_GE(potions, 1);
    ASSERT_LE(potions, 5);
    g_MyInfoState.m_aInven[potions - 1][3].nItemID = 8800007;  // another potion now lies there
    Deliver(fixture::QuickSlotLayoutPacket({{0, 0, 1002, 1, 0},
                    {0, 1, 8800005, 2, 3},
                    {0, 2, 8800005, 2, 4},    // its place is empty now
                    {0, 3, 8800005, 2, 72},   // past the page's last slot
                    {0, 4, 8800005, 2, -3},   // before its first
                    {1, 5, 9000001, 4, 9},    // an id the inventory does not decide
                    {3, 2, 90000, 0, 1}},     // the highest skill id
                   0));
    ExpectEntry(0, 0, 1002, 1, 0);
    ExpectEntry(0, 1, 8800007, 2, 3);
    for (int column : {2, 3, 4}) ExpectEntry(0, column, -1, -1, -1);
    ExpectEntry(1, 5, 9000001, 4, 9);
    ExpectEntry(3, 2, 90000, 0, 1);
    ExpectEntry(2, 0, -1, -1, -1);
    // A second layout replaces the whole table.
    Deliver(fixture::QuickSlotLayoutPacket({{2, 0, 1003, 1, 1}}, 0));
    ExpectEntry(0, 0, -1, -1, -1);
    ExpectEntry(2, 0, 1003, 1, 1);
}

TEST_F(QuickSlotLayout, TheOtherFormsLayoutLeavesTheActiveTable) {
    g_QuickSlots[0][0] = QuickSlotEntry{1002, 1, 0};
    Deliver(fixture::QuickSlotLayoutPacket({{0, 0, 1003, 1, 1}}, 1));
    ExpectEntry(0, 0, 1002, 1, 0);
}

}  // namespace
