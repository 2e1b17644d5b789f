// The guild messenger's entry tooltips as the back buffer shows them, the stage's movie stop and
// the name input dialog.
#include <cstdio>
#include <memory>
#include <vector>

#include "StageRenderFixture.h"
#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/PFlashRun.h"
#include "stage/HudKeysPending.h"
#include "ui/CGUIListControl.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"

namespace {

class SmallHud : public renderstage::StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        fixture::ItemFileWriter w;
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800123, u"Herb"));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        // A box kind left by an earlier test may be one that no later box replaces.
        g_nMessageBoxKind = -1;
        g_MessageBoxDialog.SetVisible(false);
    }
    void TearDown() override {
        for (CGUIDialog* d : m_listed) {
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_nMessageBoxKind = -1;
        g_MessageBoxDialog.SetVisible(false);
        StageRender::TearDown();
    }
    CGUIDialog& Listed(int id, bool visible, int x = 0, int y = 0) {
        m_owned.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog& d = *m_owned.back();
        d.SetVisible(visible);
        d.m_x = x, d.m_y = y;
        g_GUIManager.m_Dialogs.Add(&d);
        m_listed.push_back(&d);
        return d;
    }
    std::vector<std::unique_ptr<CGUIDialog>> m_owned;
    std::vector<CGUIDialog*> m_listed;
    fixture::ScopedTextTables texts{{{1074016, "%d/%d %d:%d"}, {1074568, "GIFT"}, {1074039, "FROM %s"},
                                     {1051030, "CLICK"}, {1015499, "NEW NAME"}, {160101, "NONE FOUND"}},
                                    {}};
};

TEST_F(SmallHud, AnEntryWithAKnownItemShowsItsTooltipBelowTheMouse) {
    CGUIDialog& d = Listed(14714, true, 100, 50);
    stage->m_MessengerEntries.aEntries[2].nItemId = 8800123;
    stage->m_MessengerEntries.aEntries[2].nTime = 1700000000;
    std::snprintf(stage->m_MessengerEntries.aEntries[2].szText, 20, "%s", "thanks");
    std::snprintf(stage->m_MessengerEntries.szName, 20, "%s", "Alda");
    // Entry cell 2: x from 100 + 324, y from 50 + 282.
    g_nMouseX = 430, g_nMouseY = 340;
    stage->DrawMessengerEntryTip();
    EXPECT_TRUE(AnyIn(430, 370, 560, 420)) << "the tooltip at the mouse + (0, 30)";
    EXPECT_FALSE(AnyIn(0, 0, 1023, 360));
    // Cell 1 holds no item: nothing.
    g_nMouseX = 392;
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn()) << "an entry with item id 0";
    // An item id the data does not know: nothing.
    stage->m_MessengerEntries.aEntries[1].nItemId = 8800999;
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn());
    // Another page of the window, or another dialog on top: nothing.
    g_nMouseX = 430;
    d.m_nUserValue = 3;
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn()) << "page 3";
    d.m_nUserValue = 0;
    Listed(20000, true);
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn()) << "another dialog on top";
}

TEST_F(SmallHud, ThePictureAreaShowsTheSenderBesideTheMouse) {
    Listed(14714, true, 100, 50);
    std::snprintf(stage->m_MessengerEntries.szName, 20, "%s", "Alda");
    g_nMouseX = 150, g_nMouseY = 200;
    stage->DrawMessengerEntryTip();
    EXPECT_TRUE(AnyIn(200, 200, 330, 240)) << "50 pixels right of the mouse";
    EXPECT_FALSE(AnyIn(0, 0, 190, 767));
    g_nMouseX = 228;  // X + 128: outside
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(SmallHud, StoppingTheStageMovieDeletesItAndEndsThePlayingState) {
    stage->m_pFlashRun = new PFlashRun();
    stage->m_bFlashPlaying = 1;
    stage->StopStageFlash();
    EXPECT_EQ(stage->m_pFlashRun, nullptr);
    EXPECT_FALSE(stage->IsFlashPlaying());
    stage->StopStageFlash();  // nothing there: still fine
    stage->DrawStageFlash();
    EXPECT_FALSE(AnyDrawn());
}

TEST_F(SmallHud, TheNameInputDialogTogglesAndComesUpEmptyAndFocused) {
    CGUIDialog& d = Listed(37770, false);
    CGUIIMEEditBox* edit = nullptr;
    d.AddStatic(37772, 30, 16, nullptr, 0, true);
    ASSERT_TRUE(d.AddIMEEditBox(37771, u"old", 12, 108, 20, 61, 110, 20, true, &edit));
    stage->OpenNameInputDialog();
    EXPECT_TRUE(d.IsVisible());
    EXPECT_EQ(std::u16string(d.GetStatic(37772)->GetText()), u"NEW NAME");
    char16_t text[16] = {};
    edit->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"");
    EXPECT_TRUE(edit->m_bHasFocus);
    EXPECT_TRUE(d.m_bFocus);
    stage->OpenNameInputDialog();
    EXPECT_FALSE(d.IsVisible());
    EXPECT_FALSE(edit->m_bHasFocus) << "focus cleared";
}

TEST_F(SmallHud, TheNameSearchListsEveryMatchingNpcWithItsMapInRecordOrder) {
    CGUIDialog& d = Listed(24337, true);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(d.AddListControl(24342, 55, 64, 214, 101, 2, nullptr, 0, 0, &list));
    list->AddItem(u"stale", 0xFFFFFFFF, 0, 0);
    WorldMapRecordPending records[3];
    records[0].szName = u"Harbour";
    records[0].byCountO = 2, records[0].aszListO[0] = u"Smith Ona", records[0].aszListO[1] = u"Baker";
    records[0].byCountP = 1, records[0].aszListP[0] = u"Old Smith";
    records[1].szName = u"Hills";
    records[1].byCountN = 1, records[1].aszListN[0] = u"Smithy";  // list N holds no NPCs
    records[1].byCountO = 9, records[1].aszListO[4] = u"Smith Five";  // a count above the list's room
    records[2].szName = u"Cave";
    records[2].byCountP = 1, records[2].aszListP[0] = u"smith";  // case counts
    const WorldMapRecordPending* savedRecords = g_pWorldMapRecords;
    const int savedCount = g_nWorldMapRecords;
    g_pWorldMapRecords = records, g_nWorldMapRecords = 3;
    stage->SearchWorldMapNames(u"Smith");
    ASSERT_EQ(list->GetSize(), 3);
    const char16_t* want[3][2] = {{u"Smith Ona", u"Harbour"}, {u"Old Smith", u"Harbour"}, {u"Smith Five", u"Hills"}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_GE(list->GetItem(i)->vecText.size(), 2u);
        EXPECT_EQ(list->GetItem(i)->vecText[0], want[i][0]) << i;
        EXPECT_EQ(list->GetItem(i)->vecText[1], want[i][1]) << i;
        EXPECT_EQ(list->GetItem(i)->dwColor, 0xFF32FF32u);
    }
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // No match: an empty list and message 160101.
    stage->SearchWorldMapNames(u"Nobody");
    EXPECT_EQ(list->GetSize(), 0);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    g_MessageBoxDialog.SetVisible(false);
    g_pWorldMapRecords = savedRecords, g_nWorldMapRecords = savedCount;
}

}  // namespace
