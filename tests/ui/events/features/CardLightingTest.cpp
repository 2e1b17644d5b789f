// The card lighting dialog and the item selection box by real clicks: request 581 with the
// album's card, the server's fixed code and the option, the cancel that retires the choice
// window once, the box opened by a selection-box item's right click, and the box's question
// and request 751 at the loopback field server.
#include "features/CSeanceAlbum.h"
#include "FeatureSession.h"

#include <algorithm>
#include <memory>

#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "stage/MyStage.h"
#include "stage/MyStageChoiceWindow.h"
#include "data/StartupDataSets.h"
#include "support/ItemFileWriter.h"
#include "support/SampleInventory.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyItems.h"
#include "ui/ItemUseState.h"
#include "ui/WindowItemRecords.h"
#include "ui/events/features/CardLighting.h"

namespace {

using fixture::Bytes;

class CardLighting : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    void ResetState() override {
        delete g_MyStage.m_pChoiceWindow;
        g_MyStage.m_pChoiceWindow = nullptr;
        delete g_MyStage.m_pRetiredChoiceWindow;
        g_MyStage.m_pRetiredChoiceWindow = nullptr;
        g_SeanceAlbum.m_aSlots[0].nId = g_SeanceAlbum.m_aSlots[1].nId = -1;
        for (_ITEM_INFO& e : g_aItemSelectEntries) e = _ITEM_INFO{};
        ResetItemUseState();
        g_SocketTable.Clear();
        keyfix::UnloadItemRows();
    }
    // Item records of the two families the box names, an outfit and a socket stone, and of two
    // selection-box items.
    static void LoadSelectItems() {
        fixture::ItemFileWriter w;
        w.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8120007, u"Cloak"));
        w.items.cat12.Append(fixture::MakeItem<ItemRec8800000>(1200003, u"Ruby"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(kBoxItem, u"Gift box"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(kOtherBoxItem, u"Other box"));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        SocketRow row;
        row.a = 1200003, row.b = 3, row.c = 1;  // the option text 1074501
        g_SocketTable.Append(row);
    }
    // The choice window as the seance opens it, sized so that its buttons can be clicked.
    CChoiceWindow& OpenChoice() {
        CChoiceWindow* w = ReplaceChoiceWindow(g_MyStage.m_pChoiceWindow);
        w->m_Dialog.SetSize(200, 180);
        w->m_Dialog.SetLocation(300, 200);
        w->m_Dialog.UpdateRects();
        return *w;
    }
    void ClickChoice(CChoiceWindow& w, int id) {
        for (CGUIDialog* d : BuiltGameDialogs()) d->SetVisible(false);
        CGUIControl* c = w.m_Dialog.FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        ClickOn(c);
    }
    static CGUIInvenListBox& SelectList() {
        return *static_cast<CGUIInvenListBox*>(g_Dialog50526.GetControl(50527, GUI_CONTROL_INVENLISTBOX));
    }
    // A right click on a consumables cell of the focused inventory window, the window then put
    // away as a player does before answering the box. True when the inventory kept the focus.
    static bool UseFromInventory(int cell, int32_t id) {
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_aInven[2][cell].nItemID = id;
        g_MyInfoState.m_aInven[2][cell].sCount = 1;
        fixture::ScopedInventoryWindow inv(11000, 0, 0);
        inv.SelectTab(2);
        inv.Window()->m_bFocus = true;
        CGUIInvenListBox* g = inv.Grid();
        g->HandleMouse(516, g->m_rcBoundingBox.left + (cell % g->m_nColumns) * 37 + 18,
                       g->m_rcBoundingBox.top + (cell / g->m_nColumns) * 37 + 18, 0, 0);
        return inv.Window()->m_bFocus;
    }
    static constexpr int32_t kBoxItem = 8856003, kOtherBoxItem = 8856999;
    fixture::ScopedTextTables m_texts{{{1110073, "Pick an item first."}, {210000, "Take [%s]?"}, {1074501, "Fire"}}, {}};
};

TEST_F(CardLighting, TheConfirmSendsTheAlbumCardTheFixedCodeAndTheOptionPlusOne) {
    g_SeanceAlbum.m_aSlots[0].nId = 111;
    g_SeanceAlbum.m_aSlots[1].nId = 5550123;
    CChoiceWindow& w = OpenChoice();
    OnGUIEvent(EVENT_RADIOBUTTON_CHANGED, 50506, w.m_Dialog.FindControl(50506));
    EXPECT_EQ(g_pCardLightingChoice->m_nValue, 2);
    ClickChoice(w, 50502);
    const auto sent = SentOf(kCardLightingRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Request(kCardLightingRequest, 24);
    Put32(want, 12, 5550123);
    Put32(want, 16, 91014);
    Put32(want, 20, 3);
    EXPECT_EQ(sent[0], want);
}

TEST_F(CardLighting, TheCancelRetiresTheChoiceOnceAndThenFindsItGone) {
    CChoiceWindow& w = OpenChoice();
    CChoiceWindow* const first = &w;
    ClickChoice(w, 50503);
    EXPECT_EQ(g_pCardLightingChoice, nullptr);
    EXPECT_EQ(g_MyStage.m_pRetiredChoiceWindow, first) << "kept, hidden, while its own event runs";
    EXPECT_FALSE(first->m_Dialog.IsVisible());

    OnGUIEvent(EVENT_BUTTON_CLICKED, 50503, nullptr);
    EXPECT_EQ(g_pCardLightingChoice, nullptr);
    EXPECT_EQ(g_MyStage.m_pRetiredChoiceWindow, first);
    // With no choice open neither an option nor the confirm does anything.
    OnGUIEvent(EVENT_RADIOBUTTON_CHANGED, 50505, nullptr);
    OnGUIEvent(EVENT_BUTTON_CLICKED, 50502, nullptr);
    EXPECT_TRUE(SentOf(kCardLightingRequest).empty());

    // A later window retires the kept one for good, and nothing of the GUI points into it.
    CChoiceWindow& second = OpenChoice();
    ClickChoice(second, 50503);
    EXPECT_EQ(g_MyStage.m_pRetiredChoiceWindow, &second);
    EXPECT_NE(g_pDialogActive, &first->m_Dialog);
}

TEST_F(CardLighting, TheSendWithoutAPickedCellRefusesAndNeverLeadsToTheRequest) {
    LoadSelectItems();
    UseFromInventory(4, kBoxItem);
    g_aItemSelectEntries[0].nItemID = 8110001;
    SelectList().m_nSelected = -1;
    Press(g_Dialog50526, 50528);
    ASSERT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Pick an item first.");
    EXPECT_EQ(BoxButton(50530), nullptr);
    // A pick on an empty cell is no pick either.
    fixture::ResetMessageBox();
    SelectList().m_nSelected = 5;
    Press(g_Dialog50526, 50528);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(SelectList().m_nSelected, -1);
    EXPECT_TRUE(SentOf(kSelectBoxItemRequest).empty());
}

TEST_F(CardLighting, TheBoxNamesASocketStoneWithItsOptionAndAsksNothingOfAnUnknownItem) {
    LoadSelectItems();
    UseFromInventory(4, kBoxItem);
    g_aItemSelectEntries[1].nItemID = 1200003;
    g_aItemSelectEntries[3].nItemID = 8120099;  // no record
    SelectList().m_nSelected = 1;
    Press(g_Dialog50526, 50528);
    ASSERT_TRUE(fixture::MessageBoxShows(50531));
    EXPECT_EQ(fixture::MessageBoxText(), u"Take [Ruby(Fire)]?");
    fixture::ResetMessageBox();
    SelectList().m_nSelected = 3;
    Press(g_Dialog50526, 50528);
    EXPECT_FALSE(fixture::MessageBoxShows(50531));
    EXPECT_FALSE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(SentOf(kSelectBoxItemRequest).empty());
}

TEST_F(CardLighting, APickedCellIsAskedAboutAndItsAnswerSendsTheBoxTheCellAndTheItem) {
    LoadSelectItems();
    UseFromInventory(4, kBoxItem);
    // Nothing in the client fills the box for its item (no rule says what does): the test puts
    // the offer in.
    g_aItemSelectEntries[0].nItemID = 8110001;
    g_aItemSelectEntries[2].nItemID = 8120007;
    SelectList().m_nSelected = 2;
    Press(g_Dialog50526, 50528);
    ASSERT_TRUE(fixture::MessageBoxShows(50531));
    EXPECT_EQ(fixture::MessageBoxText(), u"Take [Cloak]?");
    ClickOn(BoxButton(50530));
    const auto sent = SentOf(kSelectBoxItemRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Request(kSelectBoxItemRequest, 24);
    Put32(want, 12, kBoxItem);
    Put32(want, 16, 2);
    Put32(want, 20, 8120007);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(SelectList().m_nSelected, -1);
    EXPECT_EQ(SelectList().m_ScrollBar.GetTrackPos(), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(CardLighting, ASelectionBoxItemOpensTheBoxFocusedAtTheCentreAndASecondWaitsForIt) {
    LoadSelectItems();
    EXPECT_FALSE(UseFromInventory(7, kBoxItem)) << "the window that was on top gives up the focus";
    ASSERT_TRUE(g_Dialog50526.IsVisible());
    EXPECT_EQ(g_Dialog50526.m_x, GetScreenWidth() / 2 - g_Dialog50526.m_width / 2);
    EXPECT_EQ(g_Dialog50526.m_y, GetScreenHeight() / 2 - g_Dialog50526.m_height / 2);
    EXPECT_TRUE(g_Dialog50526.m_bFocus);
    EXPECT_EQ(g_ItemUseRemembered.nSelectBoxItem, kBoxItem);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 7);

    // While it is up another box item changes nothing; once it is closed that one opens it.
    EXPECT_TRUE(UseFromInventory(9, kOtherBoxItem));
    EXPECT_EQ(g_ItemUseRemembered.nSelectBoxItem, kBoxItem);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 7);
    g_Dialog50526.SetVisible(false);
    UseFromInventory(9, kOtherBoxItem);
    EXPECT_TRUE(g_Dialog50526.IsVisible());
    EXPECT_EQ(g_ItemUseRemembered.nSelectBoxItem, kOtherBoxItem);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 9);
}

}  // namespace
