// The storage, trade and box content grids, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/BoxContentPending.h"
#include "ui/ItemUseWorldPending.h"
#include "ui/StaticRenderState.h"

namespace {

constexpr uint32_t kIcon = 0x00FF00, kOther = 0x0000FF;
constexpr int kDx = 100, kDy = 50;

class InvenGridLists : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        Reset();
        g_mapItemIcon[8010001].pSprite = Sprite({{20, 20, kIcon}});
        g_mapItemIcon[8010002].pSprite = Sprite({{20, 20, kOther}});
    }
    void TearDown() override {
        Reset();
        GuiHarness::TearDown();
    }
    static void Reset() {
        fixture::ResetMyInfoState();
        g_mapItemIcon.clear();
        g_HeldItem.Reset();
        g_bSecondStorage = 0;
        for (auto& tab : g_aSecondStorage)
            for (auto& it : tab) it = _ITEM_INFO{};
        const int32_t expiry[4] = {-1, 0, 0, 0};
        std::memcpy(g_anStorageTabExpiry, expiry, sizeof expiry);
        for (int32_t& id : g_anBoxContentPending) id = 0;
    }
    // Dialog `dialog` at (kDx, kDy) 400 x 500 with grid `grid` at (10, 51).
    CGUIInvenListBox* Window(int dialog, int grid, int columns, int rows) {
        CGUIDialog* d = MakeDialog(dialog, kDx, kDy, 400, 500, 0x000000);
        CGUIInvenListBox* g = nullptr;
        EXPECT_TRUE(d->AddInvenListBox(grid, 10, 51, 37, 37, columns, rows, &g));
        if (g) g->SetVisible(true);
        m_window = d;
        return g;
    }
    void StorageTabs(int checked) {
        for (int t = 0; t < 4; ++t)
            ASSERT_TRUE(m_window->AddRadioButton(24001 + t, 1, 0, 0, nullptr, 0, true, t == checked, nullptr));
    }
    static void Put(_ITEM_INFO& it, int32_t id) {
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = 1;
    }
    int CellX(int i, int columns, int pitch = 37) const { return kDx + 10 + (i % columns) * pitch; }
    int CellY(int i, int columns, int pitch = 37) const { return kDy + 51 + (i / columns) * pitch; }
    CGUIDialog* m_window = nullptr;
};

TEST_F(InvenGridLists, AClosedStorageTabIsVeiledAndTheFirstTabNeverIs) {
    struct Case {
        int tab;
        int32_t expiry;
        bool veiled;
    } const cases[] = {{2, 0, true}, {2, -1, false}, {2, 2000000000, false}, {0, 0, false}, {1, 0, true}};
    for (const Case& c : cases) {
        Reset();
        if (m_window) m_window->SetVisible(false);
        CGUIInvenListBox* g = Window(24000, 24005, 5, 8);
        StorageTabs(c.tab);
        g_anStorageTabExpiry[c.tab] = c.expiry;
        RenderFrame();
        // Inside the veil, on the black dialog background: 0xAA141414 over black.
        const uint16_t inside = Px(kDx + 8 + 100, kDy + 47 + 150);
        EXPECT_EQ(inside != 0, c.veiled) << c.tab << " " << c.expiry;
        if (c.veiled) {
            EXPECT_NE(Px(kDx + 8, kDy + 47), 0) << "the veil's corner";
            EXPECT_NE(Px(kDx + 8 + 187, kDy + 47 + 299), 0);
            EXPECT_EQ(Px(kDx + 8 + 188, kDy + 47 + 150), 0) << "188 pixels wide";
            EXPECT_EQ(Px(kDx + 8 + 100, kDy + 47 + 300), 0) << "300 pixels tall";
        }
        (void)g;
    }
}

TEST_F(InvenGridLists, TheStorageShowsTheCheckedTabOrTheSecondStorage) {
    Window(24000, 24005, 5, 8);
    StorageTabs(1);
    Put(g_MyInfoState.m_aStorage[1][6], 8010001);
    Put(g_MyInfoState.m_aStorage[0][7], 8010001);  // another tab
    Put(g_aSecondStorage[1][6], 8010002);
    g_anStorageTabExpiry[1] = -1;
    RenderFrame();
    EXPECT_EQ(Px(CellX(6, 5) + 18, CellY(6, 5) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(7, 5) + 18, CellY(7, 5) + 18), 0);
    g_bSecondStorage = 1;
    RenderFrame();
    EXPECT_EQ(Px(CellX(6, 5) + 18, CellY(6, 5) + 18), fixture::Rgb565(kOther));
    // The held item of this tab and cell is drawn larger and translucent.
    g_bSecondStorage = 0;
    g_HeldItem.nItemID = 8010001;
    g_HeldItem.nPage = 1 + 6;
    g_HeldItem.nSlot = 6;
    RenderFrame();
    const uint16_t held = Px(CellX(6, 5) + 18, CellY(6, 5) + 18);
    EXPECT_NE(held, fixture::Rgb565(kIcon));
    EXPECT_NE(held, 0);
    // 20 x 1.35 = 27 pixels: lit beyond the plain icon's 20.
    EXPECT_NE(Px(CellX(6, 5) + 18 - 12, CellY(6, 5) + 18), 0);
    EXPECT_EQ(Px(CellX(6, 5) + 18 - 15, CellY(6, 5) + 18), 0);
}

TEST_F(InvenGridLists, EachTradeSideIsVeiledByItsOwnStateInItsOwnColour) {
    struct Case {
        int grid;
        uint8_t own, partner;
        bool veiled;
    } const cases[] = {{25005, 2, 0, true}, {25005, 1, 2, false}, {25006, 0, 2, true}, {25006, 2, 1, false}};
    uint16_t ownVeil = 0, partnerVeil = 0;
    for (const Case& c : cases) {
        Reset();
        if (m_window) m_window->SetVisible(false);
        Window(25000, c.grid, 3, 4);
        g_MyInfoState.m_abyModeFlag[0] = c.own;
        g_MyInfoState.m_abyModeFlag[1] = c.partner;
        RenderFrame();
        const uint16_t px = Px(kDx + 10 + 50, kDy + 51 + 70);
        EXPECT_EQ(px != 0, c.veiled) << c.grid;
        if (c.veiled) {
            EXPECT_EQ(Px(kDx + 10 + 108, kDy + 51 + 70), 0) << "108 pixels wide";
            EXPECT_EQ(Px(kDx + 10 + 50, kDy + 51 + 145), 0) << "145 pixels tall";
            (c.grid == 25005 ? ownVeil : partnerVeil) = px;
        }
    }
    // 0x7F and 0x80 of white over black: the partner's veil is one step lighter.
    EXPECT_NE(ownVeil, 0);
    EXPECT_LT(ownVeil, partnerVeil);
    EXPECT_LT(partnerVeil, fixture::Rgb565(0x8A8A8A));
    EXPECT_GT(ownVeil, fixture::Rgb565(0x747474));
}

TEST_F(InvenGridLists, TradeSidesShowTheirOwnLists) {
    Window(25000, 25005, 3, 4);
    Put(g_MyInfoState.m_aItemListA[4], 8010001);
    Put(g_MyInfoState.m_aItemListB[4], 8010002);
    RenderFrame();
    EXPECT_EQ(Px(CellX(4, 3) + 18, CellY(4, 3) + 18), fixture::Rgb565(kIcon));
    m_window->SetVisible(false);
    Window(25000, 25006, 3, 4);
    RenderFrame();
    EXPECT_EQ(Px(CellX(4, 3) + 18, CellY(4, 3) + 18), fixture::Rgb565(kOther));
}

TEST_F(InvenGridLists, TheBoxContentCellsAreFortyOnePixelsApartWhileTheDialogIsVisible) {
    CGUIInvenListBox* g = Window(50526, 50527, 3, 3);
    g_anBoxContentPending[0] = 8010001;
    g_anBoxContentPending[4] = 8010001;
    RenderFrame();
    EXPECT_EQ(Px(CellX(0, 3, 41) + 18, CellY(0, 3, 41) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(4, 3, 41) + 18, CellY(4, 3, 41) + 18), fixture::Rgb565(kIcon));
    // Hidden dialog: the grid draws nothing, even when asked directly.
    m_window->SetVisible(false);
    RenderFrame();
    g->Render();
    EXPECT_EQ(Px(CellX(4, 3, 41) + 18, CellY(4, 3, 41) + 18), 0);
}

}  // namespace
