// Items registered in the slots of processing windows stay where they are, and nothing moves
// onto their cells, until the windows let them go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ItemRef.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/GuiHarness.h"
#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/RegistrationLocks.h"
#include "ui/ItemUseState.h"

namespace {

using fixture::GuiHarness;

// Offers one dialog with seven slots and a list of window modes of which a test opens one. Tests
// register an item in a slot, put one in the hand and ask the lock checks, which answer Free,
// Refused or Ended. The checks read globals, so SetUp and TearDown reset the hand and the item-use
// state.
class RegistrationLocks : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        std::vector<std::pair<int32_t, std::string>> texts;
        // Each text carries its own id, so a notice shows which of the refusal texts was chosen.
        for (int id : {1074334, 1074335, 1074406, 1074430, 1080051, 1080129, 1081004, 1082016, 1010062, 1016067})
            texts.push_back({id, "Text " + std::to_string(id)});
        m_strings = std::make_unique<fixture::ScopedTextTables>(texts, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_strings->Loaded());
        g_HeldItem.Reset();
        ResetItemUseState();
        m_window = MakeDialog(800000, 250, 150, 300, 400);
        // Makes slots 800001 to 800007 side by side. The last starts at 10 + 40 * 6 = 250 and ends
        // at 284, inside the 300 wide dialog.
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(m_window->AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
        RegisterWindowModes(false);
        // A marker as the newest notice. A test that still finds "-" there knows no notice was
        // added, and a notice left by an earlier test cannot be mistaken for a new one.
        g_SystemMsg.AddMsg(u"-", 0, 0, 0, 0);
    }
    void TearDown() override {
        g_WindowModeList.clear();
        g_HeldItem.Reset();
        ResetItemUseState();
        m_strings.reset();
        GuiHarness::TearDown();
    }
    void Open(int mode) {
        // Opening a mode closes the others in the same pass, so a test can switch windows with a
        // second call. An id that is not in the list leaves all of them closed.
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // The dialog must already have the slot, as the result of GetSlot is used directly.
    void Register(CGUIDialog* d, int slotId, int32_t id, int page, int index) { d->GetSlot(slotId)->SetSlot(id, page, index); }
    static void Hold(int32_t id, int page, int slot) {
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
    }
    static std::u16string LastNotice() { return g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]; }
    // The refusal shows its text in (255, 50, 50) for 1600 ms and empties the hand.
    static void ExpectRefusal(const char16_t* text, const char* what) {
        const int last = CSystemMsg::kLines - 1;
        EXPECT_EQ(LastNotice(), text) << what;
        EXPECT_EQ(g_SystemMsg.m_anRed[last], 255) << what;
        EXPECT_EQ(g_SystemMsg.m_anGreen[last], 50) << what;
        EXPECT_EQ(g_SystemMsg.m_anBlue[last], 50) << what;
        EXPECT_EQ(g_SystemMsg.m_anLife[last], 1600) << what;
        // Since a refusal empties the hand, a test has to call Hold again before its next check of
        // a held item.
        EXPECT_EQ(g_HeldItem.nItemID, -1) << what;
    }
    std::unique_ptr<fixture::ScopedTextTables> m_strings;
    CGUIDialog* m_window = nullptr;
};

TEST_F(RegistrationLocks, AHeldItemRegisteredInTheScrollWindowIsRefused) {
    Open(500014);
    Register(m_window, 800001, 8010001, 1, 4);
    Hold(8010001, 1, 4);
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Refused);
    ExpectRefusal(u"Text 1074334", "held in 800001 of 500014");

    Hold(8010002, 1, 5);
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Free) << "another item moves";
    EXPECT_EQ(g_HeldItem.nItemID, 8010002);
    Open(500013);
    Hold(8010001, 1, 4);
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Free) << "500013 looks at 800004 only";
}

// Two checks cover the two ways to disturb a registration. The held item at index 9 is not
// registered and may leave its cell, but the cell it is dropped on, index 5, belongs to the
// registered one. The notice therefore depends on which check refuses.
TEST_F(RegistrationLocks, ModeGemShowsItsOwnTextForTheCellAndTheCommonOneForTheItem) {
    Open(500012);
    Register(m_window, 800003, 8010001, 1, 5);
    Hold(8010009, 1, 9);
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Free);
    EXPECT_EQ(CheckTargetCellLocks(1, 5), LockResult::Refused);
    ExpectRefusal(u"Text 1074430", "another item onto the registered cell");

    Hold(8010001, 1, 5);
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Refused);
    ExpectRefusal(u"Text 1074334", "the registered item picked and dropped elsewhere");
}

TEST_F(RegistrationLocks, TheCellTestOfPageOneComparesTheIndexOnly) {
    Open(500014);
    Register(m_window, 800001, 8510001, 2, 7);
    Hold(8010001, 1, 3);
    EXPECT_EQ(CheckTargetCellLocks(1, 7), LockResult::Refused) << "a page-2 item at index 7 locks cell 7 of page 1";
    Hold(8010001, 1, 3);
    EXPECT_EQ(CheckTargetCellLocks(1, 8), LockResult::Free);
}

TEST_F(RegistrationLocks, SideWindowSlotsLockOnlyTheirOwnPages) {
    // Hides the seven-slot dialog so that the answers come from the side window alone.
    m_window->SetVisible(false);
    CGUIDialog* side = MakeDialog(70385, 10, 10, 200, 100);
    for (int id : {70393, 70394, 70395}) ASSERT_TRUE(side->AddSlot(id, 10, 10, 0, 34, 34, true));
    Register(side, 70394, 8810011, 3, 6);
    Register(side, 70393, 8810012, 3, 2);
    Hold(8810011, 3, 6);
    EXPECT_EQ(CheckHeldItemLocks(3), LockResult::Refused) << "70394 locks page 3";
    Hold(8810012, 3, 2);
    EXPECT_EQ(CheckHeldItemLocks(3), LockResult::Free) << "70393 does not lock page 3";

    Register(side, 70395, 8010001, 1, 4);
    Hold(8010002, 1, 1);
    EXPECT_EQ(CheckTargetCellLocks(1, 4), LockResult::Refused);
    ExpectRefusal(u"Text 1080129", "the side window's cell text");
}

// These two modes lock page 3 as a whole: no slot holds the item, yet it is refused. Page 2 stays
// free under the same open mode.
TEST_F(RegistrationLocks, WhileGemsAreSetNothingMovesInsideTabThree) {
    Open(500043);
    Hold(8810011, 3, 1);
    EXPECT_EQ(CheckHeldItemLocks(3), LockResult::Refused) << "an unregistered item";
    Open(500054);
    Hold(8810011, 3, 1);
    EXPECT_EQ(CheckHeldItemLocks(3), LockResult::Refused);
    Hold(8810011, 2, 1);
    EXPECT_EQ(CheckHeldItemLocks(2), LockResult::Free) << "other tabs move";
}

TEST_F(RegistrationLocks, AMissingSlotOfTheSevenEndsTheClick) {
    CGUIDialog* partial = MakeDialog(800000, 0, 0, 100, 100);
    m_window->SetVisible(false);
    // Both dialogs carry the id 800000. Changing the first one's id leaves the six-slot dialog as
    // the one to be found under it, with 800007 absent.
    m_window->m_nID = 1;  // the test's first window steps aside
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(partial->AddSlot(800001 + i, 10, 10, 0, 34, 34, true));
    Open(500008);
    Hold(8010001, 1, 4);
    // Ended differs from both other results: the move does not go on as with Free, and no text is
    // shown as with Refused.
    EXPECT_EQ(CheckHeldItemLocks(1), LockResult::Ended);
    EXPECT_EQ(LastNotice(), u"-") << "no notice";
    m_window->m_nID = 800000;
}

TEST_F(RegistrationLocks, EquipmentDropsOntoTabTwoTakeTheFirstOpenWindow) {
    CGUIDialog* enchant = MakeDialog(70409, 10, 10, 100, 100);
    ASSERT_TRUE(enchant->AddSlot(70412, 10, 10, 0, 34, 34, true));
    Open(500007);
    Register(m_window, 800001, 8510001, 2, 3);
    // Cell 3 of page 2 is registered in 800001, but the visible 70409 is consulted first and its
    // slot 70412 is empty. The answer stops there; once that dialog is hidden, the same call is
    // refused.
    EXPECT_EQ(CheckEquipmentDropLocks(2, 3), LockResult::Free) << "70409 applies first and holds nothing there";
    enchant->SetVisible(false);
    Hold(7410001, 0, 0);
    EXPECT_EQ(CheckEquipmentDropLocks(2, 3), LockResult::Refused);
    ExpectRefusal(u"Text 1074335", "the interaction window's slot");
    Open(500013);
    Register(m_window, 800004, 8010001, 1, 9);
    EXPECT_EQ(CheckEquipmentDropLocks(1, 9), LockResult::Refused);
    EXPECT_EQ(LastNotice(), u"Text 1074406");
    // Page and index must both match here, while the page-one cell test of CheckTargetCellLocks
    // goes by the index alone.
    EXPECT_EQ(CheckEquipmentDropLocks(2, 9), LockResult::Free) << "the slot's page must be the target tab";
}

TEST_F(RegistrationLocks, DoubleClickAndDepositTests) {
    Open(500012);
    Register(m_window, 800003, 8010001, 1, 2);
    EXPECT_EQ(CheckEquipByDoubleClickLocks(1, 2), LockResult::Refused);
    EXPECT_EQ(LastNotice(), u"Text 1080051");
    EXPECT_EQ(CheckEquipByDoubleClickLocks(1, 3), LockResult::Free);

    m_window->SetVisible(false);
    CGUIDialog* box = MakeDialog(24305, 10, 10, 100, 100);
    ASSERT_TRUE(box->AddSlot(24309, 10, 10, 0, 34, 34, true));
    Register(box, 24309, 8990001, 4, 11);
    Hold(8990001, 4, 11);
    // Takes no arguments: the item to deposit is the one in the hand, matched against the slot of
    // the open box.
    EXPECT_EQ(CheckStorageDepositLocks(), LockResult::Refused);
    ExpectRefusal(u"Text 1016067", "a deposit of a registered item");
}

// With -1 as the second argument the held item supplies the page, and the first argument is the
// target index. With a page given, that page is used instead of the held one.
TEST_F(RegistrationLocks, OpenDialogWalkSkipsTheLastDialog) {
    EXPECT_FALSE(IsItemRegisteredInOpenDialog(3, -1, 0)) << "nothing held";
    CGUIDialog* a = MakeDialog(70300, 0, 0, 100, 100);
    ASSERT_TRUE(a->AddSlot(70305, 10, 10, 0, 34, 34, true));
    a->GetSlot(70305)->SetSlot(8810011, 3, 6);
    Hold(8810011, 3, 6);
    EXPECT_FALSE(IsItemRegisteredInOpenDialog(9, -1, 0)) << "the last dialog of the list is left out";
    // Adds a dialog behind the first, so 70300 is no longer last and its slot is looked at. The
    // same call now finds the registration.
    MakeDialog(12345, 0, 0, 10, 10);
    EXPECT_TRUE(IsItemRegisteredInOpenDialog(9, -1, 0));
    ExpectRefusal(u"Text 1074334", "the held item is registered");

    Hold(8810099, 3, 1);
    // The held item itself, at page 3, index 1, is not registered. Its page together with target
    // index 6 gives the cell of 8810011, so the second text appears instead of the first.
    EXPECT_TRUE(IsItemRegisteredInOpenDialog(6, -1, 0)) << "the target cell of the held page";
    ExpectRefusal(u"Text 1010062", "onto a registered cell");
    Hold(8810099, 2, 1);
    EXPECT_FALSE(IsItemRegisteredInOpenDialog(6, -1, 0)) << "another page";

    // The hand still holds an item of page 2, so the match can only come from the page passed in.
    EXPECT_TRUE(IsItemRegisteredInOpenDialog(6, 3, 1));
    EXPECT_FALSE(IsItemRegisteredInOpenDialog(6, 2, 1));
    a->SetVisible(false);
    EXPECT_FALSE(IsItemRegisteredInOpenDialog(6, 3, 1)) << "hidden dialogs hold nothing";
}

}  // namespace
