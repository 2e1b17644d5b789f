// The slot mouse by control id: the guard of the exchange windows, the small slot groups of the
// left and right buttons, and what a move publishes for the tooltip and the drawings.
#include <gtest/gtest.h>

#include "core/ItemRef.h"
#include "features/CVLMSoulPanel.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/input/CKeyConfig.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/MyInfoStateReset.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GuiGameRules.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/SlotMouse.h"

namespace {

// Sends mouse messages to slots made by control id and checks what changes in the shared state:
// the hover record for the tooltip, the held item, quick slot or emoticon, and the reward choice.
// Most tests call the slot's handler directly, and one goes through the window's messages to cover
// the routing as well. Since all of that state is global, it is put back to empty both before and
// after a test.
class SlotMouse : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        Clear();
    }
    void TearDown() override {
        Clear();
        // Clear leaves these flags off for the tests here, so they are switched on again for
        // whatever runs afterwards.
        for (uint8_t& on : g_KeyConfig.m_abSlotKeyFlag) on = 1;
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // Brings the state to empty hands, no hover, no quick slots and no rewards. It runs in SetUp
    // too, so a test does not depend on what ran before it.
    static void Clear() {
        g_SlotMouse.Reset();
        g_nEmoticonOnCursor = 0;
        for (int32_t& key : g_EmoticonKeyTable.m_anQuickKey) key = 0;
        g_HoverInfo.Reset();
        g_HeldItem.Reset();
        g_HeldQuickSlot.Reset();
        g_QuickSlotFrom.Reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        // With the flags off, a test that presses a quick slot has to switch on the flag of that
        // slot first. Moves over quick slots are tested with the flags left off.
        for (uint8_t& on : g_KeyConfig.m_abSlotKeyFlag) on = false;
        ResetQuestReward();
        ResetQuestItemReward();
        g_bThreeSlotPanelOpen = false;
        g_VLMSoulPanel.m_bPickOpen = 0;
    }
    // A slot of the id in a dialog of its own (or the given one).
    CGUISlot* Slot(int id, CGUIDialog* d = nullptr) {
        // The count of dialogs made so far goes into the id, so a test can call this several times
        // without two dialogs sharing one.
        if (!d) d = MakeDialog(900000 + static_cast<int>(m_dialogs.size()), 0, 0, 100, 100);
        CGUISlot* s = nullptr;
        // EXPECT is used because a fatal assertion can't stand in a function that returns a value.
        // If the slot could not be added, the caller gets whatever AddSlot left in the pointer,
        // null at the start.
        EXPECT_TRUE(d->AddSlot(id, 0, 0, -1, 32, 32, false, &s));
        return s;
    }
    // The slot's handler is called directly, without a hit test by the dialog, so the dialog need
    // not be visible. The result false means that the message goes on to others.
    static bool Mouse(CGUISlot* s, uint32_t msg) { return s->HandleMouse(msg, 5, 5, 0, 0); }
};

TEST_F(SlotMouse, EveryMessageGoesOnAndOnlyThreeAct) {
    CGUISlot* cell = Slot(14101);
    // Gives the cell something to pick up, so that a message wrongly taken for a press would show
    // in both values.
    g_EmoticonKeyTable.m_anQuickKey[0] = 40;
    for (uint32_t msg : {514u, 515u, 517u, 518u, 519u, 522u, 256u}) {
        EXPECT_FALSE(Mouse(cell, msg)) << msg;
        EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[0], 40) << msg;
        EXPECT_EQ(g_nEmoticonOnCursor, 0) << msg;
    }
    EXPECT_FALSE(Mouse(cell, 512));
    EXPECT_FALSE(Mouse(cell, 516));
    EXPECT_FALSE(Mouse(cell, 513));
    // 512 is the move, 516 the right press and 513 the left press. Even the one that picks the
    // emoticon up returns false.
    EXPECT_EQ(g_nEmoticonOnCursor, 40);
}

TEST_F(SlotMouse, AnOpenExchangeWindowLeavesOnlyItsSlot) {
    CGUIDialog* exchange = MakeDialog(70712, 0, 0, 200, 200);
    exchange->SetVisible(true);
    CGUISlot* quick = Slot(19001);
    // The quick slot is made fully usable, so that the open window is the only thing that can stop
    // the press.
    g_KeyConfig.m_abSlotKeyFlag[0] = true;
    g_QuickSlots[0][0] = {1002, 1, 0};
    Mouse(quick, 513);
    EXPECT_EQ(g_HeldQuickSlot.nID, -1);
    EXPECT_EQ(g_QuickSlots[0][0].nID, 1002);
    // Its own slot still answers, and moves are never held back.
    CGUISlot* own = Slot(70721, exchange);
    own->SetSlot(8820001, 3, 7);
    Mouse(own, 512);
    EXPECT_EQ(g_HoverInfo.nKind, 3);
    EXPECT_EQ(g_HoverInfo.nIndex, 7);
    // For this slot the owner field carries the slot's item id, not the dialog's id.
    EXPECT_EQ(g_HoverInfo.nOwnerID, 8820001);
    exchange->SetVisible(false);
    // The same press on the same slot works as soon as the window is hidden: visibility is what
    // counts, not that the dialog exists.
    Mouse(quick, 513);
    EXPECT_EQ(g_HeldQuickSlot.nID, 1002);
}

// The seven cells are the quick emoticon keys, and the held value is the emoticon on the
// cursor, so that an emoticon picked in the emote list lands on the key its cell stands for.
TEST_F(SlotMouse, TheShelfOfQuickKeysReplacesAndNeverSwaps) {
    // The key's index is the cell's id less 14101, so 14103 stands for key 2 and 14107 for key 6.
    CGUISlot* a = Slot(14101);
    CGUISlot* c = Slot(14103);
    CGUISlot* g = Slot(14107);
    g_EmoticonKeyTable.m_anQuickKey[0] = 11;
    g_EmoticonKeyTable.m_anQuickKey[2] = 33;
    Mouse(a, 513);
    EXPECT_EQ(g_nEmoticonOnCursor, 11);
    EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[0], 0);
    Mouse(c, 513);
    EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[2], 11);
    // An empty hand may be 0 or below, so the checks do not ask for one exact value.
    EXPECT_LE(g_nEmoticonOnCursor, 0) << "33 is gone, not in the hand";
    // An empty cell with nothing held stays as it is.
    Mouse(a, 513);
    EXPECT_LE(g_nEmoticonOnCursor, 0);
    EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[0], 0);
    // An emoticon picked elsewhere goes onto the last cell, F8's key.
    g_nEmoticonOnCursor = 6110002;
    Mouse(g, 513);
    EXPECT_EQ(g_EmoticonKeyTable.m_anQuickKey[6], 6110002);
    EXPECT_LE(g_nEmoticonOnCursor, 0);
}

TEST_F(SlotMouse, RewardChoicesNeedTheirButtons) {
    CGUIDialog* npc = MakeDialog(40000, 0, 0, 300, 300);
    CGUIButton* done = nullptr;
    ASSERT_TRUE(npc->AddButton(16014, 0, 0, nullptr, 0, false, &done));
    CGUISlot* second = Slot(433, npc);
    CGUISlot* third = Slot(434, npc);
    // The entry is the slot's id less 432, so 433 chooses entry 1.
    g_QuestReward[1].nId = 8820001;
    // The entry is already filled, so the hidden button is the only reason why the first press
    // chooses nothing.
    done->SetVisible(false);
    Mouse(second, 513);
    EXPECT_EQ(g_anRewardSelection[0], -1);
    done->SetVisible(true);
    Mouse(second, 513);
    EXPECT_EQ(g_anRewardSelection[0], 1);
    // An id of 0 counts as empty. The press turns it into -1 and leaves the earlier choice as it
    // was.
    g_QuestReward[2].nId = 0;
    Mouse(third, 513);
    EXPECT_EQ(g_anRewardSelection[0], 1);
    EXPECT_EQ(g_QuestReward[2].nId, -1) << "an empty entry is marked";

    CGUIDialog* item = MakeDialog(16024, 0, 0, 300, 300);
    CGUIButton* finish = nullptr;
    ASSERT_TRUE(item->AddButton(16038, 0, 0, nullptr, 0, false, &finish));
    finish->SetVisible(true);
    // The second table has its own button and its own choice: 16035 less 16032 gives entry 3.
    g_QuestItemReward[3].nId = 8820002;
    Mouse(Slot(16035, item), 513);
    EXPECT_EQ(g_nQuestItemRewardChoice, 3);
}

TEST_F(SlotMouse, MovesPublishTheRewardAndSlotSources) {
    g_QuestReward[0].nId = 5000;
    Mouse(Slot(432), 512);
    EXPECT_EQ(g_HoverInfo.nKind, 27);
    EXPECT_EQ(g_HoverInfo.nIndex, 0);
    EXPECT_EQ(g_HoverInfo.nItemID, 5000);
    g_HoverInfo.Reset();
    // The index follows the slot pressed, but the item id is given by the first slot alone, as a
    // skill reward is shown there.
    Mouse(Slot(435), 512);
    EXPECT_EQ(g_HoverInfo.nIndex, 3);
    EXPECT_EQ(g_HoverInfo.nItemID, -1) << "only the first slot names the skill";
    g_QuestItemReward[0].nId = 8820001;
    Mouse(Slot(16032), 512);
    EXPECT_EQ(g_HoverInfo.nKind, 28);
    EXPECT_EQ(g_HoverInfo.nItemID, -1) << "an item above 90000 is not named";

    CGUISlot* empty = Slot(75045);
    g_HoverInfo.Reset();
    Mouse(empty, 512);
    EXPECT_EQ(g_HoverInfo.nKind, -1) << "an empty slot publishes nothing";
    EXPECT_FALSE(empty->m_bMouseOver);
    // Once the slot has an item, the same move publishes its source and index and sets the slot's
    // own hover flag.
    empty->SetSlot(8010001, 1, 4);
    Mouse(empty, 512);
    EXPECT_EQ(g_HoverInfo.nKind, 1);
    EXPECT_EQ(g_HoverInfo.nIndex, 4);
    EXPECT_EQ(g_HoverInfo.nOwnerID, 8010001);
    EXPECT_TRUE(empty->m_bMouseOver);

    Mouse(Slot(73940), 512);
    EXPECT_EQ(g_HoverInfo.nKind, 1000);
    Mouse(Slot(71357), 512);
    EXPECT_EQ(g_SlotMouse.b71357, 1);
    CGUISlot* toggle = Slot(18612);
    toggle->SetSlot(21103, 2, 0);
    Mouse(toggle, 512);
    EXPECT_EQ(g_HoverInfo.nItemID, 21103);
}

TEST_F(SlotMouse, TheQuestBookSlotsAnswerOnlyUnderItsTabs) {
    CGUIDialog* book = MakeDialog(15335, 0, 0, 300, 300);
    CGUISlot* first = Slot(15354, book);
    g_QuestReward[0].nId = 1002;
    Mouse(first, 512);
    EXPECT_EQ(g_HoverInfo.nKind, -1) << "no tab checked";
    CGUIRadioButton* tab = nullptr;
    // The tab is added already checked, which is enough for the slot to answer from now on.
    ASSERT_TRUE(book->AddRadioButton(15338, 1, 0, 0, nullptr, 0, false, true, &tab));
    Mouse(first, 512);
    EXPECT_EQ(g_HoverInfo.nKind, 29);
    EXPECT_EQ(g_HoverInfo.nItemID, 1002);
    // With the three-slot panel the table becomes the panel's two items.
    g_bThreeSlotPanelOpen = true;
    // A value that must vanish: the move itself rewrites the shared table, so 1002 and 77 give way
    // to the panel's two items and a 0.
    g_QuestReward[2].nId = 77;
    Mouse(Slot(15355, book), 512);
    EXPECT_EQ(g_HoverInfo.nIndex, 1);
    EXPECT_EQ(g_QuestReward[0].nId, 8891006);
    EXPECT_EQ(g_QuestReward[1].nId, 8990157);
    EXPECT_EQ(g_QuestReward[2].nId, 0);
}

TEST_F(SlotMouse, QuickSlotMovesNameTheEntryOrItsInventoryCell) {
    g_MyInfoState.m_aInven[2][4].nItemID = 8820001;
    // Rows hold six entries: 19010 is 9 past 19001, which is row 1, column 3. The entry points at
    // page 3, cell 4, and pages count from 1, so the stack is at m_aInven[2][4].
    g_QuickSlots[1][3] = {8820001, 3, 4};
    g_QuickSlots[0][5] = {1002, 1, 0};
    g_VLMSoulPanel.m_bPickOpen = 1;
    Mouse(Slot(19010), 512);
    EXPECT_EQ(g_HoverInfo.nKind, 3);
    EXPECT_EQ(g_HoverInfo.nIndex, 4);
    // The cell still holds the entry's item, so the cell is published and the item id stays empty.
    EXPECT_EQ(g_HoverInfo.nItemID, -1);
    EXPECT_EQ(g_VLMSoulPanel.m_bPickOpen, 1);
    Mouse(Slot(19006), 512);
    EXPECT_EQ(g_HoverInfo.nItemID, 1002);
    EXPECT_EQ(g_HoverInfo.nColumn, 5);
    EXPECT_EQ(g_VLMSoulPanel.m_bPickOpen, 0);
    // The stack moved away: the entry's own id is described.
    g_MyInfoState.m_aInven[2][4].nItemID = 0;
    Mouse(Slot(19010), 512);
    EXPECT_EQ(g_HoverInfo.nItemID, 8820001);
    // The column is counted within its row: 3 here, not 9.
    EXPECT_EQ(g_HoverInfo.nColumn, 3);

    // The pet slot: the page-5 column of entry 20's item.
    g_MyInfoState.m_aInven[4][9].nItemID = 7810001;
    g_QuickSlots[3][2] = {7810001, 5, 9};
    CGUISlot* pet = Slot(18409);
    Mouse(pet, 512);
    EXPECT_EQ(g_HoverInfo.nKind, 5);
    EXPECT_EQ(g_HoverInfo.nIndex, 9);
    // The cell still holds 7810001, so the entry no longer matches it and no index is published.
    g_QuickSlots[3][2].nID = 7810002;
    Mouse(pet, 512);
    EXPECT_EQ(g_HoverInfo.nIndex, -1);
    // A slot with a source of its own overrides kind and index with it, the dialog as owner.
    CGUISlot* own = Slot(800003);
    own->SetSlot(8010001, 1, 6);
    Mouse(own, 512);
    EXPECT_EQ(g_HoverInfo.nKind, 1);
    EXPECT_EQ(g_HoverInfo.nIndex, 6);
    EXPECT_EQ(g_HoverInfo.nOwnerID, own->m_pDialog->m_nID);
}

TEST_F(SlotMouse, TheRightButtonOnTheSecondIconBarFlipsItsEntry) {
    CGUIDialog* bar = MakeDialog(18609, 0, 0, 300, 40);
    CGUISlot* s = Slot(18613, bar);
    s->SetSlot(0, 0, 0);
    // The entry's starting value is not assumed: 100 turns into 255 and anything else into 100. A
    // second press flips it back, so the test leaves a 100 or 255 as it found it.
    const int before = g_anToggleIconAlpha[18613 - 18610];
    g_MyStage.m_bToggleArmed = 0;
    Mouse(s, 516);
    EXPECT_EQ(g_MyStage.m_bToggleArmed, 1);
    EXPECT_EQ(g_anToggleIconAlpha[18613 - 18610], before == 100 ? 255 : 100);
    Mouse(s, 516);
    EXPECT_EQ(g_anToggleIconAlpha[18613 - 18610], before == 100 ? 100 : 255);
    g_MyStage.m_bToggleArmed = 0;
}

// Through the window's messages: the bar dialog routes the presses to its slots, and the two
// clicks of a move swap the bar's entries.
TEST_F(SlotMouse, PressesOnTheBarDialogReachItsSlots) {
    CGUIDialog* bar = MakeDialog(19000, 100, 200, 240, 50);
    bar->SetVisible(true);
    ASSERT_NE(Slot(19001, bar), nullptr);
    CGUISlot* second = nullptr;
    // The second slot starts 40 pixels to the right, at x = 140, so x = 110 falls into the first
    // slot and x = 150 into the second.
    ASSERT_TRUE(bar->AddSlot(19002, 40, 0, -1, 34, 34, false, &second));
    // The clicks below are matched by screen position, so the rectangles are brought up to date
    // after the slots are added.
    bar->UpdateRects();
    g_KeyConfig.m_abSlotKeyFlag[0] = g_KeyConfig.m_abSlotKeyFlag[1] = true;
    g_QuickSlots[0][0] = {1002, 1, 0};
    g_QuickSlots[0][1] = {1003, 1, 1};
    MouseMove(110, 210);
    EXPECT_EQ(g_HoverInfo.nItemID, 1002);
    EXPECT_EQ(g_HoverInfo.nColumn, 0);
    Click(110, 210);
    EXPECT_EQ(g_HeldQuickSlot.nID, 1002);
    // Unlike the emoticon keys, the bar swaps: 1003 goes back to the slot that 1002 came from, and
    // the hand ends up empty.
    Click(150, 210);
    EXPECT_EQ(g_HeldQuickSlot.nID, -1);
    EXPECT_EQ(g_QuickSlots[0][0].nID, 1003);
    EXPECT_EQ(g_QuickSlots[0][1].nID, 1002);
}

TEST_F(SlotMouse, TheRecommendedItemSlotsEmptyTheHand) {
    // The hand is filled first, so the -1 after the press shows that the slot emptied it.
    g_HeldItem.Set(8820001, 3, 2);
    Mouse(Slot(800026), 513);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

}  // namespace
