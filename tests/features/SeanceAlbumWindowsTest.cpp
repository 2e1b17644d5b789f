// The album's windows read back from the back buffer: the help window's place after a
// resolution change, where a card's grade badge stands by its width, the catalogue's cells
// without a chosen group, and the texts of the album's layers lying on the album: under its
// help window, and kept out of a text box built after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CGiftPocket.h"
#include "features/CSeanceAlbum.h"
#include "gui/CGUIControl.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "support/GuiHarness.h"
#include "support/SolidSprite.h"

namespace {

constexpr uint32_t kCardRgb = 0x3060A0, kOtherCardRgb = 0x20A040, kBadgeRgb = 0xE0E020, kAlbumRgb = 0x404040;
constexpr int kCardW = 118, kCardH = 186;

class SeanceAlbumWindows : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        FillGUISprite(456, {{800, 600, kAlbumRgb}});  // the album
        FillGUISprite(482, {{300, 200, 0x602020}, {300, 200, 0x206020}, {300, 200, 0x202060}});  // help
        // The grade sprite: frame 0 the step pip, then badges 20 pixels wide (frames 1-4) and 21
        // pixels wide (frames 5-10).
        std::vector<fixture::SolidFrame> grade = {{4, 4, 0xFFFFFF}};
        for (int f = 1; f <= 10; ++f) grade.push_back({f <= 4 ? 20 : 21, 10, kBadgeRgb});
        FillGUISprite(470, grade);
        m_prevPacks = g_pSpritePackList;
        m_packs = std::make_unique<jSpritePackList>();
        jSpritePack cards;
        for (auto [id, rgb] : {std::pair{6800001, kCardRgb}, std::pair{6800002, kOtherCardRgb}}) {
            auto* e = new jSpritePackEntry;
            e->m_vIds = {id};
            ASSERT_TRUE(fixture::FillSolidSprite(e->m_Sprite, {{kCardW, kCardH, rgb}}));
            cards.m_vSprites.push_back(e);
            cards.m_vOffsets.push_back(0);
        }
        m_packs->SetPack(cards, 79);
        g_pSpritePackList = m_packs.get();
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.BuildDialogs();
    }
    void TearDown() override {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.Release();
        g_pSpritePackList = m_prevPacks;
        m_packs.reset();
        GuiHarness::TearDown();
    }
    void Draw() {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_SeanceAlbum.Render();
        m_device->EndScene();
    }
    // The album, then the flush that draws what is still queued later in the frame.
    void DrawAndFlush() {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_SeanceAlbum.Render();
        if (g_pFontManager) g_pFontManager->Flush();
        m_device->EndScene();
    }
    // The screen place of a control of the album.
    static std::pair<int, int> At(int control) {
        CGUIControl* c = g_SeanceAlbum.m_Album.FindControl(control);
        return {g_SeanceAlbum.m_Album.m_x + c->m_x, g_SeanceAlbum.m_Album.m_y + c->m_y};
    }
    // The pixels of a rectangle of the back buffer that the test holds for a text's.
    template <class Is>
    int CountAlbumWindowsPixels(int x0, int y0, int x1, int y1, Is is) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint16_t p = Px(x, y);
                n += is((p >> 11) & 0x1F, (p >> 5) & 0x3F, p & 0x1F) ? 1 : 0;
            }
        return n;
    }
    std::unique_ptr<jSpritePackList> m_packs;
    jSpritePackList* m_prevPacks = nullptr;
};

bool AlbumWindowsYellow(int r, int g, int b) { return r >= 24 && g >= 48 && b <= 8; }
bool AlbumWindowsWhite(int r, int g, int b) { return r >= 24 && g >= 48 && b >= 24; }

TEST_F(SeanceAlbumWindows, AfterAResolutionChangeTheHelpWindowStands13RightAnd43DownOfItsCentre) {
    const int builtX = g_SeanceAlbum.m_HelpDialog.m_x, builtY = g_SeanceAlbum.m_HelpDialog.m_y;
    EXPECT_EQ(builtX, GetScreenWidth() / 2 - 150);
    EXPECT_EQ(builtY, GetScreenHeight() / 2 - 100);
    g_SeanceAlbum.CenterDialogs();
    const int x = g_SeanceAlbum.m_HelpDialog.m_x, y = g_SeanceAlbum.m_HelpDialog.m_y;
    EXPECT_EQ(x, builtX + 13);
    EXPECT_EQ(y, builtY + 43);
    EXPECT_EQ(g_SeanceAlbum.m_Album.m_x, GetScreenWidth() / 2 - 400) << "the album is only centred";
    g_SeanceAlbum.m_Album.SetVisible(true);
    g_SeanceAlbum.m_HelpDialog.SetVisible(true);
    Draw();
    EXPECT_EQ(Px(x + 1, y + 1), fixture::Rgb565(0x602020));
    EXPECT_EQ(Px(x + 299, y + 199), fixture::Rgb565(0x602020));
    EXPECT_NE(Px(x + 300, y + 100), fixture::Rgb565(0x602020));
}

TEST_F(SeanceAlbumWindows, AnOddWidthGradeBadgeStandsFurtherRight) {
    // Cell 0 shows a card of max step 3 (badge frame 4, 20 wide), cell 1 one of max step 5
    // (frame 6, 21 wide, drawn as if 16 wide).
    g_SeanceAlbum.SetCard(1, 0, 70539, 1, 6800001, 90, 0, 3);
    g_SeanceAlbum.SetCard(1, 0, 70540, 1, 6800001, 90, 0, 5);
    g_SeanceAlbum.m_Album.SetVisible(true);
    Draw();
    const auto [x0, y0] = At(70539);
    const auto [x1, y1] = At(70540);
    const int row0 = y0 + kCardH - 18, row1 = y1 + kCardH - 18;
    const uint16_t card = fixture::Rgb565(kCardRgb), badge = fixture::Rgb565(kBadgeRgb);
    EXPECT_EQ(Px(x0 + kCardW - 31, row0), card);
    EXPECT_EQ(Px(x0 + kCardW - 30, row0), badge);
    EXPECT_EQ(Px(x0 + kCardW - 11, row0), badge);
    EXPECT_EQ(Px(x0 + kCardW - 10, row0), card);
    EXPECT_EQ(Px(x1 + kCardW - 27, row1), card);
    EXPECT_EQ(Px(x1 + kCardW - 26, row1), badge);
    EXPECT_EQ(Px(x1 + kCardW - 6, row1), badge) << "its right edge 5 pixels further right";
    EXPECT_EQ(Px(x1 + kCardW - 5, row1), card);
}

TEST_F(SeanceAlbumWindows, TheCatalogueWithoutAGroupShowsTheFirstCardInEveryCell) {
    g_SeanceAlbum.m_aCatalogue[0][0] = {1, 6800002, 0, 0, 0};
    g_SeanceAlbum.m_nMode = 1;
    g_SeanceAlbum.m_nGroup = -1;
    g_SeanceAlbum.m_Album.SetVisible(true);
    Draw();
    for (int control = 70539; control <= 70548; ++control) {
        const auto [x, y] = At(control);
        EXPECT_EQ(Px(x + 5, y + 5), fixture::Rgb565(kCardRgb)) << control;
    }
    // With group 0 chosen the entry's own card shows.
    g_SeanceAlbum.m_nGroup = 0;
    Draw();
    const auto [x, y] = At(70539);
    EXPECT_EQ(Px(x + 5, y + 5), fixture::Rgb565(kOtherCardRgb));
}

TEST_F(SeanceAlbumWindows, TheCardsTextsLieUnderTheHelpWindow) {
    // A timed card in the third cell of the first row, whose time text (white, centred 34 left
    // of the card's right edge, 40 above its foot) the help window covers.
    g_SeanceAlbum.SetCard(1, 0, 70541, 1, 6800001, 90, 0, 0);
    g_SeanceAlbum.m_Album.SetVisible(true);
    const auto [x, y] = At(70541);
    const int tx = x + kCardW - 34, ty = y + kCardH - 40;
    DrawAndFlush();
    ASSERT_GT(CountAlbumWindowsPixels(tx - 12, ty, tx + 12, ty + 8, AlbumWindowsWhite), 3) << "the time text on the card";
    g_SeanceAlbum.m_HelpDialog.SetVisible(true);
    const int hx = g_SeanceAlbum.m_HelpDialog.m_x, hy = g_SeanceAlbum.m_HelpDialog.m_y;
    ASSERT_TRUE(tx - 12 > hx && tx + 12 < hx + 300 && ty > hy && ty + 8 < hy + 200) << "the help window lies over it";
    DrawAndFlush();
    EXPECT_EQ(CountAlbumWindowsPixels(tx - 12, ty, tx + 12, ty + 8, AlbumWindowsWhite), 0) << "no card text over the help window";
    EXPECT_EQ(Px(tx, ty + 3), fixture::Rgb565(0x602020));
}

TEST_F(SeanceAlbumWindows, TheCataloguesCaptionStaysInItsBoxWhenATextBoxFollowsTheAlbum) {
    g_SeanceAlbum.m_nMode = 1;
    g_SeanceAlbum.m_nGroup = 0;
    const std::u16string caption = u"Spirit cards";
    std::copy(caption.begin(), caption.end(), g_SeanceAlbum.m_aszGroupNames[0]);
    g_SeanceAlbum.m_Album.SetVisible(true);
    // The caption is centred at 123 right of the album's left and 3 below the group list's top.
    const CGUIControl* list = g_SeanceAlbum.m_Album.FindControl(70525);
    ASSERT_NE(list, nullptr);
    const int cx = g_SeanceAlbum.m_Album.m_x + 123, cy = g_SeanceAlbum.m_Album.m_y + list->m_y + 3;
    // After the album, a speech box lower on the screen (as the gift doll's), then what the
    // frame draws later.
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    g_SeanceAlbum.Render();
    ASSERT_NE(g_pFontManager, nullptr);
    g_pFontManager->AddBoxText(u"A gift for you!", 0, 1.0f, 0xFFFFFFFFu, false);
    g_pFontManager->DrawTextBox(560, 560, false, false, false);
    g_pFontManager->Flush();
    m_device->EndScene();
    EXPECT_GT(CountAlbumWindowsPixels(cx - 40, cy, cx + 40, cy + 10, AlbumWindowsYellow), 20) << "the caption in its box";
    EXPECT_EQ(CountAlbumWindowsPixels(cx + 41, cy + 60, kW, kH, AlbumWindowsYellow), 0) << "and nowhere lower right";
}

TEST_F(SeanceAlbumWindows, TheRouletteWithoutIconsDrawsOnlyItsGreyBar) {
    CGiftPocket g;
    g.m_vecEntries.push_back(GiftPocketEntry{});
    g.m_nIndex = 0;
    g.m_nPocketId = 8899999;  // no icon anywhere
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    g.Render();
    m_device->EndScene();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const uint16_t grey = fixture::Rgb565(0xB4B4B4);
    EXPECT_EQ(Px(W / 2, H / 2 + 140), grey);
    EXPECT_EQ(Px(W / 2 - 149, H / 2 + 121), grey);
    EXPECT_EQ(Px(W / 2 + 149, H / 2 + 159), grey);
    EXPECT_NE(Px(W / 2, H / 2 + 161), grey) << "40 pixels tall";
    EXPECT_NE(Px(W / 2, H / 2), grey) << "no pocket icon";
}

}  // namespace
