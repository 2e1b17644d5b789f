// The checks and the prompt before the selected inventory item is dropped.
#include <string>

#include "media/misc/CSystemMsg.h"
#include "support/MyInfoStateReset.h"
#include "support/GameListFixture.h"
#include "core/MapNumbers.h"
#include "support/ItemTraitRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "ui/GameChecks.h"
#include "gui/MessageBox.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"

namespace {

// Holds the count dialog 33000 with its text, edit box and button, and the global state that
// PrepareItemDrop reads. A test builds a selection with Put, passes it in, and checks the result
// code, the prompt shown and whether the selection was cleared.
class ItemDropPrompt : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        fixture::ResetMessageBox();
        fixture::ClearItemData();
        CGUIDialog* d = MakeDialog(33000, 300, 300, 200, 100);
        d->SetVisible(false);
        ASSERT_TRUE(d->AddStatic(33001, 10, 10, nullptr, 0, true, &m_text));
        ASSERT_TRUE(d->AddIMEEditBox(33002, u"", 10, 80, 10, 30, 80, 20, true, &m_edit));
        ASSERT_TRUE(d->AddButton(33003, 10, 60, nullptr, 0, true, &m_ok));
        m_box = d;
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        fixture::ClearItemData();
        g_nTheme = g_nStage = 0;
        // A drop block is a plain global, so one left set would refuse drops in the tests that
        // follow.
        for (bool& b : g_abDropBlock) b = false;
        GuiHarness::TearDown();
    }
    // Tabs count from 1, so tab 3 writes m_aInven[2]. The record is written only when tab and slot
    // are in range, but the selection is built either way. This lets tests pass tab 0 or slot -1
    // without touching memory outside the bag.
    SelectedInvenItem Put(int32_t id, int tab, int slot, uint16_t count = 1) {
        if (tab >= 1 && tab < MyInfoState::kPages && slot >= 0 && slot < MyInfoState::kSlots) {
            g_MyInfoState.m_aInven[tab - 1][slot].nItemID = id;
            g_MyInfoState.m_aInven[tab - 1][slot].sCount = count;
        }
        SelectedInvenItem s;
        s.nItemId = id, s.nTab = tab, s.nSlot = slot;
        return s;
    }
    std::u16string EditText() const {
        char16_t t[32] = {};
        m_edit->GetText(t);
        return t;
    }
    CGUIDialog* m_box = nullptr;
    CGUIStatic* m_text = nullptr;
    CGUIIMEEditBox* m_edit = nullptr;
    CGUIButton* m_ok = nullptr;
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1065207, 1010062, 1010082, 1074278, 1030077}), {}};
};

// The codes tell the reasons apart: 0 for no selection, a server-war lobby or a drop block, -2 for
// a missing tab, -4 for the refusing stages. The lobby also clears the selection, while the block
// keeps it.
TEST_F(ItemDropPrompt, NothingSelectedNoTabAndTheRefusingMaps) {
    SelectedInvenItem none;
    EXPECT_EQ(PrepareItemDrop(none), 0);
    SelectedInvenItem noTab = Put(1000001, 0, 3);
    EXPECT_EQ(PrepareItemDrop(noTab), -2);

    const int theme = g_nTheme, stage = g_nStage;
    g_nTheme = 305, g_nStage = 0;  // a server-war lobby
    SelectedInvenItem war = Put(1000001, 2, 3);
    EXPECT_EQ(PrepareItemDrop(war), 0);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1065207));
    EXPECT_EQ(war.nItemId, -1);
    EXPECT_EQ(war.nTab, -1);
    g_nTheme = theme, g_nStage = stage;

    g_abDropBlock[1] = true;
    SelectedInvenItem blocked = Put(1000001, 2, 3);
    EXPECT_EQ(PrepareItemDrop(blocked), 0);
    EXPECT_EQ(fixture::LastSystemLine(), fixture::NumberedText(1010062));
    EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(blocked.nItemId, 1000001) << "kept";
    g_abDropBlock[1] = false;

    // Stages 55 to 64 of theme 102 refuse, and 54 and 65 are their neighbours that do not. The
    // selection is built anew for each stage because a successful call clears it.
    for (int stage : {54, 55, 64, 65}) {
        g_nTheme = 102, g_nStage = stage;
        SelectedInvenItem s = Put(1000001, 2, 3);
        EXPECT_EQ(PrepareItemDrop(s), stage >= 55 && stage <= 64 ? -4 : 1) << stage;
    }
}

// The same kind gives -1 on tab 2, but id 8849052 on tab 3 passes and gets the question. On tab 4
// the three ids are refused by their numbers alone, as no record is loaded for them.
TEST_F(ItemDropPrompt, AnItemOfAKeptKindMayNotBeDropped) {
    // Kind 1 of the item data: the restriction code 1 with a class value.
    fixture::LoadItemTraits({{.id = 7200001, .kind = 1}, {.id = 8849052, .kind = 1}});
    SelectedInvenItem s = Put(7200001, 2, 5);
    EXPECT_EQ(PrepareItemDrop(s), -1);
    SelectedInvenItem skipped = Put(8849052, 3, 5);
    EXPECT_EQ(PrepareItemDrop(skipped), 1) << "tab 3 skips 8849051-8849053";
    EXPECT_TRUE(fixture::MessageBoxShows(11037));
    for (int32_t id : {8990078, 8990079, 8990081}) {
        SelectedInvenItem t4 = Put(id, 4, 1);
        EXPECT_EQ(PrepareItemDrop(t4), -1) << id;
    }
}

// A stack opens the count dialog and any other item here the box 11037. Both return 1 and clear
// the selection, so the caller cannot tell them apart by the result.
TEST_F(ItemDropPrompt, StackablesAskForTheCountOthersAskToDrop) {
    SelectedInvenItem stack = Put(8800005, 3, 7, 42);
    EXPECT_EQ(PrepareItemDrop(stack), 1);
    EXPECT_EQ(stack.nItemId, -1) << "cleared";
    EXPECT_TRUE(m_box->m_bVisible);
    // The kept value 10 tells the shared button which prompt it is confirming. It is not the
    // count, which is 42 and goes into the edit box.
    EXPECT_EQ(m_ok->m_nKeptValue, 10);
    EXPECT_EQ(std::u16string(m_text->m_szText), fixture::NumberedText(1030077));
    EXPECT_EQ(m_edit->m_nByteLimit, 4);
    EXPECT_EQ(m_edit->m_nWidthLimit, 32);
    EXPECT_EQ(EditText(), u"42");
    // The place is stored here because the selection has just been cleared, and the confirmation
    // comes later.
    EXPECT_EQ(g_MyInfoState.m_nDropTab, 3);
    EXPECT_EQ(g_MyInfoState.m_nDropSlot, 7);

    // The dialog and the box are put back, so that what the next item opens can be told from what
    // the stack opened.
    m_box->SetVisible(false);
    fixture::ResetMessageBox();
    SelectedInvenItem other = Put(3000001, 1, 2);
    EXPECT_EQ(PrepareItemDrop(other), 1);
    EXPECT_TRUE(fixture::MessageBoxShows(11037));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074278));
    EXPECT_EQ(other.nItemId, -1);
    EXPECT_FALSE(m_box->m_bVisible);

    fixture::ResetMessageBox();
    // A result of 1 does not mean that a prompt is open: with slot -1 the call returns 1 and shows
    // nothing.
    SelectedInvenItem unplaced = Put(3000001, 1, -1);
    EXPECT_EQ(PrepareItemDrop(unplaced), 1);
    EXPECT_FALSE(fixture::MessageBoxShown()) << "no slot: nothing to do";

    // This id is turned away with a notice although the result is again 1. The selection is
    // cleared, so no drop can follow from it.
    SelectedInvenItem notice = Put(8846073, 2, 0);
    EXPECT_EQ(PrepareItemDrop(notice), 1);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1010082));
    EXPECT_EQ(notice.nItemId, -1);

    fixture::ResetMessageBox();
    SelectedInvenItem excepted = Put(7830031, 2, 0);
    EXPECT_EQ(PrepareItemDrop(excepted), 1);
    EXPECT_TRUE(fixture::MessageBoxShows(11037)) << "7830031 is no stackable";
}

}  // namespace
