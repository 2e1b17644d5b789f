// The guild messenger's entry tooltips as the back buffer shows them, the stage's movie stop,
// the name input dialog, the world-map name search and the minimap's pop-up panels.
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "StageRenderFixture.h"
#include "data/CItemManager.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/PFlashRun.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/GuildPages.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedWorldMap.h"
#include "support/SolidSprite.h"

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
        // The guild window stands on its first page, as its opening leaves it.
        g_nGuildPage = 0;
    }
    void TearDown() override {
        g_nGuildPage = -1;
        for (CGUIDialog* d : m_listed) {
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_nMessageBoxKind = -1;
        g_MessageBoxDialog.SetVisible(false);
        g_MessengerServer.ResetData();
        StageRender::TearDown();
    }
    // The guild record as the messenger keeps it from its reply: the messenger's name at 48,
    // the five entries of 48 bytes from 92.
    static uint8_t* KeptGuildRecord() { return g_MessengerServer.Community().m_GuildRecord; }
    static void KeepMessengerName(const char* name) { std::snprintf(reinterpret_cast<char*>(KeptGuildRecord() + 48), 20, "%s", name); }
    static void KeepEntry(int i, int32_t item, int32_t time, const char* text) {
        MessengerEntry e{};
        std::snprintf(e.szText, sizeof e.szText, "%s", text);
        e.nItemId = item, e.nTime = time;
        std::memcpy(KeptGuildRecord() + 92 + 48 * i, &e, sizeof e);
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
    Listed(14714, true, 100, 50);
    KeepEntry(2, 8800123, 1700000000, "thanks");
    KeepMessengerName("Alda");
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
    KeepEntry(1, 8800999, 0, "");
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn());
    // Another page of the window, or another dialog on top: nothing.
    g_nMouseX = 430;
    g_nGuildPage = 3;
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn()) << "page 3";
    g_nGuildPage = 0;
    Listed(20000, true);
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn()) << "another dialog on top";
}

TEST_F(SmallHud, ThePictureAreaShowsTheSenderBesideTheMouse) {
    Listed(14714, true, 100, 50);
    KeepMessengerName("Alda");
    g_nMouseX = 150, g_nMouseY = 200;
    stage->DrawMessengerEntryTip();
    EXPECT_TRUE(AnyIn(200, 200, 330, 240)) << "50 pixels right of the mouse";
    EXPECT_FALSE(AnyIn(0, 0, 190, 767));
    g_nMouseX = 228;  // X + 128: outside
    Clear();
    stage->DrawMessengerEntryTip();
    EXPECT_FALSE(AnyDrawn());
}

// The other pages put their lists where the first page has its picture: a row there is no
// picture and shows no sender, whichever page the buttons or the opening chose.
TEST_F(SmallHud, ThePictureAreaShowsNothingOnTheWindowsOtherPages) {
    Listed(14714, true, 100, 50);
    KeepMessengerName("Alda");
    g_nMouseX = 150, g_nMouseY = 200;
    for (int page : {-1, 1, 2, 3, 4, 5, 6, 7}) {
        g_nGuildPage = page;
        Clear();
        stage->DrawMessengerEntryTip();
        EXPECT_FALSE(AnyDrawn()) << "page " << page;
    }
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
    fixture::WorldMapRow harbour, hills, cave;
    harbour.name = u"Harbour";
    harbour.counts[1] = 2, harbour.lists[1] = {u"Smith Ona", u"Baker"};
    harbour.counts[2] = 1, harbour.lists[2] = {u"Old Smith"};
    hills.name = u"Hills";
    hills.counts[0] = 1, hills.lists[0] = {u"Smithy"};  // list N holds no NPCs
    hills.counts[1] = 9, hills.lists[1] = {u"", u"", u"", u"", u"Smith Five"};  // a count above the list's room
    cave.name = u"Cave";
    cave.counts[2] = 1, cave.lists[2] = {u"smith"};  // case counts
    fixture::ScopedWorldMap worldMap({harbour, hills, cave});
    ASSERT_TRUE(worldMap.Loaded());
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
}

}  // namespace

// The minimap and its pop-up panels: the minimap at (600, 10) whose three layout frames are
// 200 x 150, 180 x 120 and 220 x 30, its button 28012 at (137, 138) 20 x 20, panels of
// 100 x 80 and the two sub-panels.
class PopupPanels : public SmallHud {
protected:
    void SetUp() override {
        SmallHud::SetUp();
        anchor = &Listed(28000, true, 600, 10);
        sprite = fixture::MakeSolidSprite({{200, 150, 0x336699}, {180, 120, 0x336699}, {220, 30, 0x336699}});
        anchor->m_pBackgroundSprite = sprite.get();
        CGUIButton* button = nullptr;
        ASSERT_TRUE(anchor->AddButton(28012, 137, 138, nullptr, 0, true, &button));
        button->m_width = button->m_height = 20;
        for (int i = 0; i < 3; ++i) panel[i] = &Sized(28013 + 2 * i, 0, 400, 100, 80);
        sub[0] = &Sized(28019, 0, 0, 60, 40);
        sub[1] = &Sized(28020, 0, 0, 60, 40);
        // Something else on top of them all.
        top = &Sized(16053, 0, 700, 10, 10);
        top->SetVisible(true);
    }
    CGUIDialog& Sized(int id, int x, int y, int w, int h) {
        CGUIDialog& d = Listed(id, false, x, y);
        d.SetSize(w, h);
        d.UpdateBoundingBox();
        return d;
    }
    void MouseOnButton() { g_nMouseX = 600 + 140, g_nMouseY = 10 + 140; }
    CGUIDialog* anchor = nullptr;
    CGUIDialog* panel[3] = {};
    CGUIDialog* sub[2] = {};
    CGUIDialog* top = nullptr;
    std::unique_ptr<jSprite> sprite;
};

TEST_F(PopupPanels, TheFirstOpenPanelStandsAtItsLayoutFrame) {
    struct Case {
        int mode;
        int x, y;
    };
    // x = frame width - panel width + 600; y = frame height + 10, or in layout 2 frame height -
    // panel height - 20 + 10.
    for (const Case c : {Case{0, 700, 160}, Case{1, 680, 130}, Case{2, 720, -60}}) {
        SCOPED_TRACE(c.mode);
        anchor->m_nUserValue = c.mode;
        panel[0]->SetVisible(false);
        panel[1]->SetVisible(true), panel[1]->SetLocation(0, 400);
        panel[2]->SetVisible(true), panel[2]->SetLocation(0, 400);
        MouseOnButton();
        stage->PlacePopupPanels();
        EXPECT_EQ(panel[1]->m_x, c.x);
        EXPECT_EQ(panel[1]->m_y, c.y);
        EXPECT_EQ(panel[1]->m_rcBoundingBox.left, c.x) << "its rectangles follow";
        EXPECT_EQ(panel[2]->m_x, 0) << "only the first open panel is placed";
        EXPECT_TRUE(panel[1]->IsVisible() && panel[2]->IsVisible()) << "the mouse is on the button";
    }
    // A layout without its frame leaves the panel where it is.
    sprite = fixture::MakeSolidSprite({{200, 150, 0x336699}, {180, 120, 0x336699}});
    anchor->m_pBackgroundSprite = sprite.get();
    panel[1]->SetLocation(5, 400);
    stage->PlacePopupPanels();
    EXPECT_EQ(panel[1]->m_x, 5);
    EXPECT_EQ(panel[1]->m_y, 400);
}

TEST_F(PopupPanels, LeavingAnOpenPanelClosesItAndBothSubPanelsInOneStep) {
    anchor->m_nUserValue = 0;
    for (CGUIDialog* d : panel) d->SetVisible(true);
    panel[1]->SetLocation(300, 300);
    for (CGUIDialog* d : sub) d->SetVisible(true);
    // Inside panel B only: A and C are left, B stays.
    g_nMouseX = 310, g_nMouseY = 310;
    stage->PlacePopupPanels();
    EXPECT_FALSE(panel[0]->IsVisible());
    EXPECT_TRUE(panel[1]->IsVisible());
    EXPECT_FALSE(panel[2]->IsVisible());
    EXPECT_FALSE(sub[0]->IsVisible() || sub[1]->IsVisible());
    EXPECT_EQ(panel[1]->m_x, 300) << "a closing step places nothing";
    // On the button nothing closes, the open panel is placed instead.
    panel[0]->SetVisible(true);
    sub[0]->SetVisible(true);
    MouseOnButton();
    stage->PlacePopupPanels();
    EXPECT_TRUE(panel[0]->IsVisible() && panel[1]->IsVisible() && sub[0]->IsVisible());
    EXPECT_EQ(panel[0]->m_x, 700);
    // Nothing open: nothing changes.
    for (CGUIDialog* d : panel) d->SetVisible(false);
    g_nMouseX = 5, g_nMouseY = 5;
    stage->PlacePopupPanels();
    EXPECT_TRUE(sub[0]->IsVisible());
}

TEST_F(PopupPanels, InTheBottomLayoutAPanelUnderTheMouseIsRaised) {
    anchor->m_nUserValue = 2;
    panel[0]->SetVisible(true);
    MouseOnButton();
    stage->PlacePopupPanels();  // placed at (720, -60)
    g_nMouseX = 730, g_nMouseY = 0;
    top->m_bFocus = true;
    panel[0]->m_bFocus = false;
    stage->PlacePopupPanels();
    EXPECT_TRUE(panel[0]->m_bFocus);
    EXPECT_FALSE(top->m_bFocus) << "the topmost dialog's focus-change call";
    // With the mouse also on a shown sub-panel, or in another layout, nothing is raised.
    for (int mode : {2, 0}) {
        SCOPED_TRACE(mode);
        anchor->m_nUserValue = mode;
        sub[0]->SetVisible(mode == 2);
        sub[0]->SetLocation(700, -10), sub[0]->UpdateBoundingBox();
        top->m_bFocus = true;
        panel[0]->m_bFocus = false;
        panel[0]->SetLocation(720, -60);
        stage->PlacePopupPanels();
        EXPECT_FALSE(panel[0]->m_bFocus);
        EXPECT_TRUE(top->m_bFocus);
    }
}
