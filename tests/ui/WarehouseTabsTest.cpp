// The warehouse the NPC's store button opens: its four page tabs come with it, each drawn with
// its own picture of the in-game sprite start-up, and a click on a tab shows that page.
#include <gtest/gtest.h>

#include "BuiltDialogsFixture.h"
#include "game/Warehouse.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "support/SolidSprite.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/ItemProcessWindow.h"
#include "ui/StaticRenderState.h"

namespace {

using fixture::SolidFrame;

constexpr const char16_t* kTabFiles[4] = {u"radio_6a.spr", u"radio_6b.spr", u"radio_6c.spr", u"radio_6d.spr"};
// Each tab's picture: frame 0 unchosen, frame 1 chosen, in colours of its own.
constexpr uint32_t kUnchosen[4] = {0x402000, 0x004020, 0x200040, 0x404000};
constexpr uint32_t kChosen[4] = {0xF08000, 0x00F080, 0x8000F0, 0xF0F000};
constexpr int kTabW = 32, kTabH = 22, kGroundW = 201, kGroundH = 430;
constexpr uint32_t kGround = 0x303030;

class WarehouseTabs : public fixture::BuiltDialogsFixture {
protected:
    void SetUp() override {
        BuiltDialogsFixture::SetUp();
        Sprite(u"dialog_store.spr", {{kGroundW, kGroundH, kGround}});
        for (int i = 0; i < 4; ++i) Sprite(kTabFiles[i], {{kTabW, kTabH, kUnchosen[i]}, {kTabW, kTabH, kChosen[i]}});
        BuildGameDialogs();
        g_Dialog24000.SetVisible(false);
    }
    void TearDown() override {
        for (int t = 0; t < 4; ++t) g_anStorageTabExpiry[t] = t == 0 ? -1 : 0;
        for (jSprite*& p : g_ItemProcessWindow.apSelectButton) p = nullptr;
        g_ItemProcessWindow.bySelectWindowOpen = 0;
        BuiltDialogsFixture::TearDown();
    }
    // The middle of tab i on the screen.
    static int TabX(int i) { return g_Dialog24000.m_x + 8 + 33 * i + kTabW / 2; }
    static int TabY() { return g_Dialog24000.m_y + 28 + kTabH / 2; }
};

TEST_F(WarehouseTabs, TheStoreOpensBesideTheBagWithFourPageTabsEachDrawnWithItsPicture) {
    ToggleWarehouse();
    CGUIDialog& w = g_Dialog24000;
    ASSERT_TRUE(w.IsVisible());
    EXPECT_EQ(w.m_x, 300);
    EXPECT_EQ(w.m_y, 150);
    EXPECT_EQ(w.m_width, kGroundW) << "the window keeps its picture's size";
    EXPECT_EQ(w.m_height, kGroundH);
    EXPECT_EQ(w.m_rcBoundingBox.bottom, 150 + kGroundH) << "the money buttons at y 387 stay inside it";
    for (int i = 0; i < 4; ++i) {
        CGUIRadioButton* tab = w.GetRadioButton(24001 + i);
        ASSERT_NE(tab, nullptr) << "tab " << i + 1;
        EXPECT_EQ(tab->m_nButtonGroup, 6);
        EXPECT_EQ(tab->GetX(), 8 + 33 * i);
        EXPECT_EQ(tab->GetY(), 28);
        EXPECT_EQ(tab->GetChecked(), i == 0) << "tab " << i + 1;
        EXPECT_EQ(g_ItemProcessWindow.apSelectButton[i], DialogSprite(kTabFiles[i])) << "tab " << i + 1;
    }
    RenderFrame();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Px(TabX(i), TabY()), fixture::Rgb565(i == 0 ? kChosen[i] : kUnchosen[i])) << "tab " << i + 1;

    // The store button again hides it; once more brings it back on its first page.
    ToggleWarehouse();
    EXPECT_FALSE(w.IsVisible());
    w.GetRadioButton(24003)->SetCheckedInternal(true, true, false);
    ToggleWarehouse();
    ASSERT_TRUE(w.IsVisible());
    int firstTabs = 0;
    for (int i = 0; i < w.GetControlCount(); ++i) firstTabs += w.GetControlAt(i)->GetID() == 24001;
    EXPECT_EQ(firstTabs, 1) << "the tabs are built anew, not added again";
    EXPECT_TRUE(w.GetRadioButton(24001)->GetChecked());
    EXPECT_FALSE(w.GetRadioButton(24003)->GetChecked());
}

// A click on a tab chooses it alone and the grid shows its page: the closed third page under its
// dark cover, the open ones without; the lock button stands beside every page but the first.
TEST_F(WarehouseTabs, EachTabClickedShowsItsOwnPage) {
    const int32_t times[4] = {-1, -1, 0, -1};
    for (int t = 0; t < 4; ++t) g_anStorageTabExpiry[t] = times[t];
    ToggleWarehouse();
    CGUIDialog& w = g_Dialog24000;
    // A grid pixel of the empty cells' ground, inside the cover's rectangle.
    const int gridX = w.m_x + 30, gridY = w.m_y + 200;
    RenderFrame();
    const uint16_t open = Px(gridX, gridY);
    for (int i : {1, 2, 3, 0}) {
        Click(TabX(i), TabY());
        Pump();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w.GetRadioButton(24001 + k)->GetChecked(), k == i) << "clicked tab " << i + 1;
        CGUIButton* lock = w.GetButton(24017);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->GetVisible(), i != 0) << "clicked tab " << i + 1;
        RenderFrame();
        EXPECT_EQ(Px(TabX(i), TabY()), fixture::Rgb565(kChosen[i])) << "clicked tab " << i + 1;
        if (times[i] == 0)
            EXPECT_NE(Px(gridX, gridY), open) << "the closed page " << i + 1 << " is covered";
        else
            EXPECT_EQ(Px(gridX, gridY), open) << "page " << i + 1 << " is open";
    }
}

}  // namespace
