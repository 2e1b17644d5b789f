// The inventory grid through real mouse messages: the tooltip target, the messages it takes, the
// wheel, the refusals every press passes first, and picking up and dropping items.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleInventory.h"
#include "ui/CWindowMode.h"
#include "support/GuiGameSetUp.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture for the grid inside a mouse harness with one inventory window open. The tests read
// results from globals: the held item, the tooltip target, the message lines and the list of
// packets in g_FieldServer. SetUp therefore puts those back to a known state before the window is
// made.
class InvenGridMouse : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        g_HeldItem.Reset();
        g_HoverInfo.Reset();
        g_HeldSelection.Reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        g_FieldServer.m_Sent.clear();
        // The expected packets carry 1 in bytes 8 to 11, which is where this number ends up.
        // Another starting value would break the byte comparisons.
        g_PacketSeq = 1;
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        m_inv->SelectTab(0);
        // Runs after the window is open and its tab chosen, so that whatever those steps recorded
        // is not mistaken for an event caused by the test.
        fixture::ClearHarnessEvents();
        fixture::ForgetDispatchedGuiEvents();
    }
    void TearDown() override {
        // The window goes first, while the state it works on and the harness under it still exist.
        m_inv.reset();
        g_WindowModeList.clear();
        g_HeldItem.Reset();
        g_HoverInfo.Reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        g_FieldServer.m_Sent.clear();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    CGUIInvenListBox* Grid() const { return m_inv->Grid(); }
    // The centre of content cell i while the grid is not scrolled.
    int CellX(int i) const { return Grid()->m_rcBoundingBox.left + (i % 6) * 37 + 18; }
    int CellY(int i) const { return Grid()->m_rcBoundingBox.top + (i / 6) * 37 + 18; }
    // Sends press and release through the message queue, and Pump delivers them before the caller
    // checks anything. Tests that need the return value call HandleMouse directly instead.
    void PressCell(int i) {
        Press(CellX(i), CellY(i));
        Release(CellX(i), CellY(i));
        Pump();
    }
    // Page 0 is the worn equipment and page n is bag n - 1, the same numbering the packets and
    // g_HeldItem use. The tab index is one lower than the page: tab 0 shows page 1. The record is
    // cleared first, so nothing of an earlier item stays in it.
    static void Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
    }
    // The move request as 20 bytes: a fixed start, the sequence number 1 in bytes 8 to 11, then
    // source page and slot, target page and slot.
    static Bytes Move(int srcPage, int srcSlot, int dstPage, int dstSlot) {
        return {0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85, 0x01, 0x01, 0x00, 0x00, 0x00, uint8_t(srcPage), uint8_t(srcSlot),
                uint8_t(dstPage), uint8_t(dstSlot), 0, 0, 0, 0};
    }
    static std::u16string LastLine() { return g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]; }
    static void ExpectLastLine(int text, int r, int g, int b, int life) {
        const int last = CSystemMsg::kLines - 1;
        EXPECT_EQ(LastLine(), fixture::NumberedText(text));
        EXPECT_EQ(g_SystemMsg.m_anRed[last], r);
        EXPECT_EQ(g_SystemMsg.m_anGreen[last], g);
        EXPECT_EQ(g_SystemMsg.m_anBlue[last], b);
        EXPECT_EQ(g_SystemMsg.m_anLife[last], life);
    }

    // The messages are compared with NumberedText of their id, so the text tables must hold these
    // ids before a refusal looks one up.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1010194, 1074410, 1022017, 1074334, 1074238, 1010062}), {}};
    fixture::ListSounds m_sounds;
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
};

TEST_F(InvenGridMouse, AMovePublishesTheTooltipTargetOfTheActiveTab) {
    m_inv->SelectTab(2);
    MouseMove(CellX(8), CellY(8));
    Pump();
    EXPECT_EQ(Grid()->m_nMouseOver, 8);
    // The kind is the tab index plus one: tab 2 gives 3, and tab 1 gives 2 in the next test.
    EXPECT_EQ(g_HoverInfo.nKind, 3);
    EXPECT_EQ(g_HoverInfo.nIndex, 8);
    EXPECT_EQ(g_HoverInfo.nOwnerID, 11000);
    // The row past the tab's rows resets the target; a move outside forgets the cell.
    Grid()->m_ScrollBar.SetTrackRange(0, 5);
    // Scrolled by one row, the cell under the pointer is 23 + 6 = 29. The grid still records it as
    // the hovered cell, although no tooltip target is published for it.
    Grid()->m_ScrollBar.SetTrackPos(1);
    MouseMove(CellX(23), CellY(23));
    Pump();
    EXPECT_EQ(Grid()->m_nMouseOver, 29);
    EXPECT_EQ(g_HoverInfo.nOwnerID, -1);
    // 512 is WM_MOUSEMOVE. The point lies outside the grid, so the message is not taken and the
    // hovered cell falls back to -1.
    EXPECT_FALSE(Grid()->HandleMouse(512, 5, 5, 0, 0));
    EXPECT_EQ(Grid()->m_nMouseOver, -1);
}

// The owner published is 11000 even though the grid belongs to window 70712, so both layouts lead
// to the same tooltip source. The move returns false although it has set the target.
TEST_F(InvenGridMouse, TheSecondInventoryLayoutPublishesTheInventoryAsOwner) {
    fixture::ScopedInventoryWindow second(70712, 500, 50);
    second.SelectTab(1);
    CGUIInvenListBox* g = second.Grid();
    const int x = g->m_rcBoundingBox.left + 37 + 5, y = g->m_rcBoundingBox.top + 5;
    EXPECT_FALSE(g->HandleMouse(512, x, y, 0, 0));
    EXPECT_EQ(g_HoverInfo.nKind, 2);
    EXPECT_EQ(g_HoverInfo.nIndex, 1);
    EXPECT_EQ(g_HoverInfo.nOwnerID, 11000);
}

// 514 and 517 are WM_LBUTTONUP and WM_RBUTTONUP, 522 is WM_MOUSEWHEEL.
TEST_F(InvenGridMouse, ButtonReleasesAreNotUsedAndTheWheelScrollsByLines) {
    EXPECT_FALSE(Grid()->HandleMouse(514, CellX(0), CellY(0), 0, 0));
    EXPECT_FALSE(Grid()->HandleMouse(517, CellX(0), CellY(0), 0, 0));
    Grid()->m_ScrollBar.SetTrackRange(0, 12);
    Grid()->m_ScrollBar.SetTrackPos(5);
    EXPECT_TRUE(Grid()->HandleMouse(522, CellX(0), CellY(0), uintptr_t(120) << 16, 0));
    EXPECT_EQ(Grid()->m_ScrollBar.GetTrackPos(), 2) << "one notch up, three lines";
    // The wheel delta travels in the high word of wParam. Narrowing -120 to 16 bits first keeps
    // the sign from filling the bits above that word. A notch down adds three lines: 2 + 3 = 5.
    EXPECT_TRUE(Grid()->HandleMouse(522, CellX(0), CellY(0), uintptr_t(uint16_t(-120)) << 16, 0));
    EXPECT_EQ(Grid()->m_ScrollBar.GetTrackPos(), 5);
}

TEST_F(InvenGridMouse, AHiddenGridTakesNothing) {
    Grid()->m_bVisible = false;
    EXPECT_FALSE(Grid()->HandleMouse(513, CellX(0), CellY(0), 0, 0));
    EXPECT_FALSE(Grid()->HandleMouse(522, CellX(0), CellY(0), uintptr_t(120) << 16, 0));
}

// Each pass sets up one reason for refusal and presses an occupied cell with another item in hand.
// The cell is still selected and no packet leaves; the cases differ in the message shown and in
// whether the item stays in hand.
TEST_F(InvenGridMouse, EveryPressPassesTheRefusalsInOrder) {
    Put(1, 2, 8010001);
    struct Case {
        int dialog;          // shown for this case; 0: the state counter instead
        int notice;          // box text, 0 for none
        int line;            // system message, 0 for none
        bool keepsHeld;
    };
    const Case cases[] = {
        {70000, 0, 0, true},
        {37770, 1010194, 0, false},
        {14486, 1074410, 0, false},
        {0, 0, 1022017, false},
    };
    // Declared outside the loop because g_pMyPlayer points at it during the last case. The pointer
    // is nulled at the end of each pass, before this object goes out of scope.
    jObject_MyPlayer me;
    for (const Case& c : cases) {
        // Both message outputs are emptied for each case, otherwise the text of the previous one
        // would still be found.
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        CGUIDialog* d = c.dialog ? MakeDialog(c.dialog, 800, 600, 20, 20) : nullptr;
        if (d) d->SetVisible(true);
        else g_pMyPlayer = &me, me.m_nStateCounter = 1;
        g_HeldItem.Set(8010005, 1, 9);
        PressCell(2);
        EXPECT_EQ(Grid()->m_nSelected, 2) << c.dialog;
        EXPECT_EQ(g_HeldItem.nItemID, c.keepsHeld ? 8010005 : -1) << c.dialog;
        if (c.notice) { EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.notice)) << c.dialog; }
        else EXPECT_FALSE(fixture::MessageBoxShown()) << c.dialog;
        if (c.line) ExpectLastLine(c.line, 255, 50, 50, 1000);
        EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << c.dialog;
        // The condition is undone here so that the next case meets only its own.
        if (d) d->SetVisible(false);
        g_pMyPlayer = nullptr;
        me.m_nStateCounter = 0;
    }
}

// Picking up is purely local: the item is remembered with its page and slot, and nothing is sent
// until it is dropped.
TEST_F(InvenGridMouse, APressPicksTheItemUpWithItsSound) {
    Put(1, 7, 8010001);
    PressCell(7);
    EXPECT_EQ(g_HeldItem.nItemID, 8010001);
    EXPECT_EQ(g_HeldItem.nPage, 1);
    EXPECT_EQ(g_HeldItem.nSlot, 7);
    EXPECT_TRUE(m_sounds.Played(403));
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

TEST_F(InvenGridMouse, ADropOnAnotherCellOfTheTabSendsTheMove) {
    Put(1, 7, 8010001);
    PressCell(7);
    // Drops the pick-up sound from the record, so the check below sees only what the second press
    // played.
    m_sounds.Forget();
    PressCell(12);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    EXPECT_EQ(g_FieldServer.m_Sent[0], Move(1, 7, 1, 12));
    EXPECT_TRUE(m_sounds.Played(404));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // An empty hand is item -1 with page and slot 255. It is emptied as soon as the move is sent,
    // without waiting for an answer.
    EXPECT_EQ(g_HeldItem.nPage, 255);
    EXPECT_EQ(g_HeldItem.nSlot, 255);
}

TEST_F(InvenGridMouse, TheOwnCellOrAnotherTabSendsNothing) {
    Put(1, 7, 8010001);
    PressCell(7);
    // The second press on the same cell is a drop onto the item's own place: it empties the hand
    // and asks the server for nothing.
    PressCell(7);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_HeldItem.nItemID, -1);

    // The item comes from page 1 while tab 1 shows page 2, so the drop crosses pages and is
    // abandoned.
    g_HeldItem.Set(8010001, 1, 7);
    m_inv->SelectTab(1);
    PressCell(3);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

// Unlike a bag item dropped on a foreign tab, the worn weapon from page 0 stays in hand, so it can
// still be dropped once the first tab is showing.
TEST_F(InvenGridMouse, AWornWeaponDroppedOnTabTwoSwitchesToTabOneAndStaysHeld) {
    Put(0, 0, 8010001);
    g_HeldItem.Set(8010001, 0, 0);
    m_inv->SelectTab(1);
    m_sounds.Forget();
    PressCell(4);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_HeldItem.nItemID, 8010001);
    EXPECT_TRUE(m_sounds.Played(401));
    // The click may appear in either of the two event records, so both are searched.
    bool clicked = false;
    for (const fixture::HarnessEvent& e : fixture::HarnessEvents())
        clicked |= e.event == EVENT_BUTTON_CLICKED && e.controlId == 11001;
    for (const fixture::GuiEventRecord& e : fixture::DispatchedGuiEvents())
        clicked |= e.event == EVENT_BUTTON_CLICKED && e.controlId == 11001;
    EXPECT_TRUE(clicked) << "a click on tab button 11001";
}

// Entries are matched by page and slot, not by item id alone. Those pointing at slot 4 are sent
// with 9, the one pointing at 9 is sent with 4, and the one at slot 5 is left alone although it
// names the same item.
TEST_F(InvenGridMouse, APotionTheQuickSlotsFollowSendsOneEntryRequestEachThenTheMove) {
    m_inv->SelectTab(2);
    Put(3, 4, 8810001, 5);
    Put(3, 9, 8830001, 3);
    g_QuickSlots[0][1] = {8810001, 3, 4};
    g_QuickSlots[2][5] = {8810001, 3, 4};
    g_QuickSlots[1][0] = {8830001, 3, 9};  // points at the target: gets the held slot
    g_QuickSlots[3][0] = {8810001, 3, 5};  // another cell: stays
    g_HeldItem.Set(8810001, 3, 4);
    PressCell(9);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 4u);
    // Builds the expected entry request: row and column, the item id with its low byte first, page
    // 3 and the new slot.
    auto entry = [](int row, int column, int32_t id, int index) {
        Bytes b = {0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00, 0xC9, 0x01, 0x01, 0x00, 0x00, 0x00, uint8_t(row), 0,
                   uint8_t(column), 0, uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24), 3, 0,
                   uint8_t(index), 0, 0, 0, 0, 0};
        return b;
    };
    // Requests follow the table row by row, (0,1), (1,0), (2,5), and the move comes last.
    EXPECT_EQ(g_FieldServer.m_Sent[0], entry(0, 1, 8810001, 9));
    EXPECT_EQ(g_FieldServer.m_Sent[1], entry(1, 0, 8830001, 4));
    EXPECT_EQ(g_FieldServer.m_Sent[2], entry(2, 5, 8810001, 9));
    EXPECT_EQ(g_FieldServer.m_Sent[3], Move(3, 4, 3, 9));
    EXPECT_EQ(g_QuickSlots[3][0].nIndex, 5);
}

TEST_F(InvenGridMouse, AHeldItemRegisteredInTheOpenWindowIsRefused) {
    CGUIDialog* window = MakeDialog(800000, 700, 100, 300, 100);
    window->SetVisible(true);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(window->AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
    RegisterWindowModes(false);
    // Only the mode with id 500014 counts as open, so no other registered window can be the cause
    // of the refusal.
    for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == 500014;
    // Charms are what the scroll window takes, so the press itself is not refused.
    window->GetSlot(800001)->SetSlot(7991011, 1, 7);
    Put(1, 7, 7991011);
    Put(1, 12, 7991012);
    g_HeldItem.Set(7991011, 1, 7);
    PressCell(12);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    ExpectLastLine(1074334, 255, 50, 50, 1600);
}

}  // namespace
