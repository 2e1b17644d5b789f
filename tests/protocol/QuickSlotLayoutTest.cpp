// The quick-slot layout message from the loopback field server: a layout for the active table
// replaces the quick slots, skills as they come and items as the inventory holds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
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
        std::memcpy(savedSecond, g_QuickSlotsSecond, sizeof savedSecond);
        for (auto* table : {&g_QuickSlots, &g_QuickSlotsSecond})
            for (auto& row : *table)
                for (QuickSlotEntry& e : row) e.Reset();
        g_VLMSoulPanel.m_bPickOpen = 0;
        Start();
    }
    void TearDown() override {
        std::memcpy(g_QuickSlots, saved, sizeof saved);
        std::memcpy(g_QuickSlotsSecond, savedSecond, sizeof savedSecond);
        g_VLMSoulPanel.m_bPickOpen = 0;
        g_pMyPlayer = nullptr;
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
        ExpectIn(g_QuickSlots, row, column, id, page, index);
    }
    static void ExpectIn(const QuickSlotEntry (&table)[kQuickSlotRows][kQuickSlotsPerRow], int row, int column,
                         int32_t id, int16_t page, int16_t index) {
        const QuickSlotEntry& e = table[row][column];
        EXPECT_EQ(e.nID, id) << row << "/" << column;
        EXPECT_EQ(e.nPage, page) << row << "/" << column;
        EXPECT_EQ(e.nIndex, index) << row << "/" << column;
    }
    uint16_t marker = 0;
    QuickSlotEntry saved[kQuickSlotRows][kQuickSlotsPerRow];
    QuickSlotEntry savedSecond[kQuickSlotRows][kQuickSlotsPerRow];
    jObject_MyPlayer me;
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
    ExpectIn(g_QuickSlotsSecond, 0, 0, 1003, 1, 1);
}

// The stored table of the other form is checked against the inventory; the active one takes
// the layout as it came, and only while the changed form shows the soul panel.
TEST_F(QuickSlotLayout, TheOtherFormsLayoutIsTheBarsOnlyInTheChangedFormWithTheSoulPanel) {
    const int potions = MyInfoState::PageOfItemId(8800005);
    ASSERT_GE(potions, 1);
    g_MyInfoState.m_aInven[potions - 1][3].nItemID = 8800007;
    g_pMyPlayer = &me;
    struct Case {
        bool changed, panel, active;
    };
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        for (auto* table : {&g_QuickSlots, &g_QuickSlotsSecond})
            for (auto& row : *table)
                for (QuickSlotEntry& e : row) e.Reset();
        g_QuickSlots[2][5] = QuickSlotEntry{1002, 1, 0};
        g_MyInfoState.m_bAltSkillSet = c.changed ? 1 : 0;
        g_VLMSoulPanel.m_bPickOpen = c.panel ? 1 : 0;
        Deliver(fixture::QuickSlotLayoutPacket({{0, 0, 8800005, 2, 3}, {0, 1, 8800005, 2, 4}, {1, 0, 1005, 0, 2}}, 1));
        ExpectIn(g_QuickSlotsSecond, 0, 0, 8800007, 2, 3);
        ExpectIn(g_QuickSlotsSecond, 0, 1, -1, -1, -1);
        ExpectIn(g_QuickSlotsSecond, 1, 0, 1005, 0, 2);
        if (c.active) {
            ExpectEntry(0, 0, 8800005, 2, 3);
            ExpectEntry(0, 1, 8800005, 2, 4);
            ExpectEntry(1, 0, 1005, 0, 2);
            ExpectEntry(2, 5, -1, -1, -1);
        } else {
            ExpectEntry(0, 0, -1, -1, -1);
            ExpectEntry(2, 5, 1002, 1, 0);
        }
    }
    // Without the local player object the active table stays, whatever the form.
    g_pMyPlayer = nullptr;
    g_QuickSlots[0][0].Reset();
    Deliver(fixture::QuickSlotLayoutPacket({{0, 0, 1007, 0, 1}}, 1));
    ExpectEntry(0, 0, -1, -1, -1);
    ExpectIn(g_QuickSlotsSecond, 0, 0, 1007, 0, 1);
}

}  // namespace
