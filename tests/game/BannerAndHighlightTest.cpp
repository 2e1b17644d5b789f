// The notice banner and the new-item highlight: their frame steps, and their pictures as they
// reach the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "platform/GfxDevice.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SampleItemSprites.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "gui/CGUIInvenListBox.h"

namespace {

// The back buffer is just tall enough for the pixels read here, the lowest of which lies at about
// y 291 in the highlight test.
constexpr int kH = 320;
constexpr uint32_t kBackground = 0x000000;

// Keeps the size and colour of each frame and fills it evenly, so one pixel read from the back
// buffer tells which frame was drawn there.
std::vector<fixture::SolidFrame> Solid(const std::vector<fixture::ItemSpriteFrame>& frames) {
    std::vector<fixture::SolidFrame> out;
    for (const auto& f : frames) out.push_back({f.w, f.h, f.rgb});
    return out;
}

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        w = GetScreenWidth();
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, w, kH, true));
        device->SetScreenTransform(w, kH);
        // The drawing code under test reaches the device through this global, so it is set once
        // the device has been created. The clip rectangle is then matched to the smaller buffer.
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, w, kH};
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
        g_nFrameCount = 0;
    }
    void TearDown() override {
        // The state goes first, while the device still exists. The dialog list is emptied here
        // because `window` is destroyed with the fixture after TearDown, and the global manager
        // would otherwise keep a dangling pointer.
        s.reset();
        g_GUIManager.m_Dialogs.RemoveAll();
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_nFrameCount = 0;
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& b = *device->GetDevice()->BackBuffer();
        uint16_t v;
        // The back buffer holds two bytes per pixel, hence the 2 * x and the comparisons with
        // `Rgb565` colours. Copying the bytes avoids a misaligned read.
        std::memcpy(&v, b.Row(y) + 2 * x, 2);
        return v;
    }
    template <typename Draw>
    void Frame(Draw draw) {
        // Clearing first keeps pixels of an earlier frame from satisfying a check on this one.
        device->Clear(0xFF000000 | kBackground, 1.0f);
        device->BeginScene();
        draw();
        device->EndScene();
    }
    // The inventory window at (x0, y0) with its five tabs and list, tab `page` pressed.
    void InventoryWindow(int page) {
        window = std::make_unique<CGUIDialog>(11000);
        window->m_x = x0, window->m_y = y0;
        list = new CGUIInvenListBox(window.get());
        list->m_nID = 11007;
        ASSERT_TRUE(window->AddControl(list));
        // The tab buttons get the numbers 11001 to 11005, so page n is button 11000 + n; page 0
        // presses none.
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->AddButton(11001 + i, 0, 0, nullptr, 0, true));
        if (page) window->GetButton(11000 + page)->m_bPressed = true;
        window->m_bVisible = true;
        // The highlight methods take no window argument, so the window is registered with the
        // global manager here.
        g_GUIManager.m_Dialogs.Add(window.get());
    }
    uint16_t Colour(const std::vector<fixture::ItemSpriteFrame>& frames, int i) { return fixture::Rgb565(frames[i].rgb); }

    int w = 0;
    const int x0 = 10, y0 = 0;
    std::unique_ptr<jD3DDevice> device;
    std::unique_ptr<MyInfoState> s;
    std::unique_ptr<CGUIDialog> window;
    CGUIInvenListBox* list = nullptr;
};

TEST_F(Overlays, TheBannerSlidesFadesAndHidesItselfAfter220Steps) {
    fixture::ScopedCwd cwd("banner");
    // The sprite files are written into the temporary working directory before the first show,
    // which loads her.spr from there.
    ASSERT_TRUE(fixture::WriteItemSprites(cwd.Path()));
    s->ShowBanner(u"A very long banner text of thirty units", 0, 0);
    ASSERT_NE(s->m_pBannerSprite, nullptr) << "her.spr is loaded on the first show";
    EXPECT_EQ(std::u16string(s->m_szBannerText), u"A very long banner text ") << "24 units kept";
    EXPECT_EQ(s->m_sBannerCount, 220);
    for (int i = 1; i <= 9; ++i) {
        s->StepBanner();
        // Nine steps of 22 bring the slide to 198. The tenth would reach 220 but stops at 206, the
        // full slide.
        EXPECT_EQ(s->m_sBannerSlide, 22 * i) << i;
    }
    s->StepBanner();
    EXPECT_EQ(s->m_sBannerSlide, 206);
    EXPECT_EQ(s->m_sBannerAlpha, 0);
    // Count by count (the count before each step): up by 12 from 210, 255 at 189; down from
    // 37, 0 at 16; the slide leaves over the last ten.
    int steps = 10;
    while (s->m_sBannerCount > 0) {
        // Count and alpha are read before the step because the step changes both; the expected
        // values below are tied to these old ones.
        const int c = s->m_sBannerCount;
        const int alpha = s->m_sBannerAlpha;
        s->StepBanner();
        ++steps;
        if (c == 210) { EXPECT_EQ(s->m_sBannerAlpha, 12); }
        // From 210 to 190 there are 21 steps of 12, which makes 252. The next would give 264 and
        // is held at 255.
        if (c == 190) { EXPECT_EQ(s->m_sBannerAlpha, 252); }
        if (c == 189) { EXPECT_EQ(s->m_sBannerAlpha, 255); }
        if (c < 189 && c > 37) { EXPECT_EQ(s->m_sBannerAlpha, 255) << c; }
        // The fade out starts at 37. After 21 steps, at count 17, alpha is 255 - 252 = 3, and the
        // step at 16 stops at 0 instead of going negative.
        if (c <= 37 && c >= 13) { EXPECT_EQ(s->m_sBannerAlpha, alpha > 12 ? alpha - 12 : 0) << c; }
        if (c == 16) { EXPECT_EQ(s->m_sBannerAlpha, 0); }
        // The slide loses 22 per step: 184 at count 10, down to 8 at count 2. The step at count 1
        // hides the banner, which sets the slide to 0.
        if (c <= 10 && c >= 2) { EXPECT_EQ(s->m_sBannerSlide, 206 - 22 * (11 - c)) << c; }
        if (c == 1) break;
    }
    EXPECT_EQ(steps, 220);
    EXPECT_EQ(s->m_pBannerSprite, nullptr) << "hidden and freed";
    EXPECT_EQ(s->m_sBannerCount, -1);
    EXPECT_EQ(s->m_sBannerSlide, 0);
    s->StepBanner();  // nothing to step
    EXPECT_EQ(s->m_sBannerCount, -1);
}

TEST_F(Overlays, TheBannerDrawsItsPanelAtTheSlideAndItsAnimationByFrame) {
    const auto& frames = fixture::BannerFrames();
    // With a sprite already in place the show has no file to load, so this test needs no working
    // directory of its own.
    s->m_pBannerSprite = fixture::MakeSolidSprite(Solid(frames)).release();
    s->ShowBanner(u"hi", 0, 0);
    for (int i = 0; i < 10; ++i) s->StepBanner();  // slide 206, count 210
    struct Case {
        int frameCount, x, y, frame;
    } cases[] = {{0, w - 143, 38, 1}, {5, w - 155, 14, 2}, {14, w - 138, 15, 3}};
    for (const Case& c : cases) {
        g_nFrameCount = c.frameCount;
        Frame([&] { s->DrawBanner(); });
        EXPECT_EQ(Px(w - 206, 16), Colour(frames, 0)) << "panel's corner";
        // The pixels just left of and just above the corner must stay background, which fixes the
        // panel's position to the pixel.
        EXPECT_EQ(Px(w - 207, 16), fixture::Rgb565(kBackground));
        EXPECT_EQ(Px(w - 206, 15), fixture::Rgb565(kBackground));
        EXPECT_EQ(Px(c.x, c.y), Colour(frames, c.frame)) << c.frameCount;
        EXPECT_EQ(Px(c.x + 3, c.y + 3), Colour(frames, c.frame)) << c.frameCount;
    }
    // A restart keeps the sprite and the slide; past count 210 there is no animation.
    s->ShowBanner(u"hi", 0, 0);
    // The restart sets the count to 220 again, so after one step it is 219, still above the 210
    // where the animation begins.
    s->StepBanner();
    g_nFrameCount = 0;
    Frame([&] { s->DrawBanner(); });
    EXPECT_EQ(Px(w - 143, 38), fixture::Rgb565(kBackground));
    EXPECT_EQ(Px(w - 206, 16), Colour(frames, 0));
    s->HideBanner();
    Frame([&] { s->DrawBanner(); });
    EXPECT_EQ(Px(w - 206, 16), fixture::Rgb565(kBackground));
}

TEST_F(Overlays, TheBannerTextsCarryItsAlpha) {
    fixture::FixtureDir dir("bannerfont");
    dir.Write("t.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
    jFontManager fonts{device.get()};
    ASSERT_TRUE(fonts.SelectFont((dir.Path() / "t.fnt").string().c_str()));
    std::vector<jTextQuad> quads;
    // Records each text quad as it is drawn, so its colour and alpha can be compared directly
    // instead of being worked out from blended pixels.
    fonts.GetRenderer()->SetQuadObserver([&](const jTextQuad& q) { quads.push_back(q); });
    // Puts the previous font manager back on leaving the test, also when an ASSERT returns early.
    // It is declared after `fonts`, so it runs before that object is destroyed and the global
    // never points at a dead manager.
    struct Restore {
        jFontManager* was = g_pFontManager;
        ~Restore() { g_pFontManager = was; }
    } restore;
    g_pFontManager = &fonts;
    fixture::ScopedTextTables texts{{{1015217, "OK"}, {1015218, "%s and %s"}, {1015219, "Done"}}, {}};
    s->m_pBannerSprite = fixture::MakeSolidSprite(Solid(fixture::BannerFrames())).release();
    s->ShowBanner(u"WIN", 0, 0);
    // Ten steps finish the slide with alpha 0, and the eleventh adds the first 12. The top byte of
    // the text colours below is that alpha, 0x0C.
    for (int i = 0; i < 11; ++i) s->StepBanner();  // alpha 12 after the step at count 210
    ASSERT_EQ(s->m_sBannerAlpha, 12);
    Frame([&] { s->DrawBanner(); });
    ASSERT_FALSE(quads.empty());
    std::set<uint32_t> colours;
    for (const jTextQuad& q : quads) colours.insert(q.colour);
    EXPECT_EQ(colours, (std::set<uint32_t>{0x0CFFFF00u, 0x0CFFFFFFu})) << "yellow and white, alpha 12";
    // The quads of the faint frame are dropped, or their colours would mix into the second set.
    quads.clear();
    while (s->m_sBannerAlpha < 255) s->StepBanner();
    Frame([&] { s->DrawBanner(); });
    colours.clear();
    for (const jTextQuad& q : quads) colours.insert(q.colour);
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFFFFFF00u, 0xFFFFFFFFu}));
}

TEST_F(Overlays, TheHighlightWaitsForItsTabAndBlinksOnTheCellGrid) {
    const auto& frames = fixture::LastItemCursorFrames();
    s->m_pLastItemCursor = fixture::MakeSolidSprite(Solid(frames)).release();
    // The first index counts pages from 0, so this is page 1, while tab 2 is the one pressed.
    s->m_aInven[0][8].nItemID = 8010001;  // a page-1 item
    InventoryWindow(2);
    // State 1 waits for the item's tab, 2 is on show and 0 is none. Starting never shows the mark
    // itself; the update does that once the slot can be seen.
    s->StartNewItemHighlight(8010001, 8);
    EXPECT_EQ(s->m_cNewItemState, 1);
    EXPECT_EQ(s->m_byNewItemPage, 1);
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 1) << "another tab is selected";
    s->ClearNewItemHighlightIfShown();
    EXPECT_EQ(s->m_cNewItemState, 1) << "only a shown highlight is cleared so";
    // Both flags are changed by hand, since nothing here releases the old tab when another is
    // pressed.
    window->GetButton(11002)->m_bPressed = false;
    window->GetButton(11001)->m_bPressed = true;
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 2);
    EXPECT_EQ(s->m_wNewItemCountdown, 400);
    // Slot 8: column 2, row 1. Blink on: frame 0 two pixels down and right.
    Frame([&] { s->DrawNewItemHighlight(); });
    EXPECT_EQ(Px(x0 + 37 - 24, y0 + 232), Colour(frames, 2)) << "the tab mark";
    // The cells lie 37 pixels apart, six to a row: slot 8 = 1 * 6 + 2 gives an x offset of 74 and
    // a y offset of 37. The pixel to the left proves the exact start.
    EXPECT_EQ(Px(x0 + 74 + 13, y0 + 37 + 254), Colour(frames, 0));
    EXPECT_EQ(Px(x0 + 74 + 12, y0 + 37 + 254), fixture::Rgb565(kBackground));
    g_nFrameCount = 10;  // blink off: frame 1 at the cell itself
    Frame([&] { s->DrawNewItemHighlight(); });
    EXPECT_EQ(Px(x0 + 74 + 11, y0 + 37 + 252), Colour(frames, 1));
    EXPECT_EQ(Px(x0 + 74 + 10, y0 + 37 + 252), fixture::Rgb565(kBackground));
    // The countdown runs out after 400 steps.
    for (int i = 0; i < 399; ++i) s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 2);
    // The 400th update ends the highlight and resets slot and item to their empty values, 255 and
    // -1.
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 0);
    EXPECT_EQ(s->m_byNewItemSlot, 255);
    EXPECT_EQ(s->m_nNewItemID, -1);
}

TEST_F(Overlays, AHighlightOutOfTheListsViewDrawsOnlyTheTabMark) {
    const auto& frames = fixture::LastItemCursorFrames();
    s->m_pLastItemCursor = fixture::MakeSolidSprite(Solid(frames)).release();
    s->m_aInven[0][30].nItemID = 8010001;
    InventoryWindow(1);
    s->StartNewItemHighlight(8010001, 30);
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 1) << "slots 0-23 shown";
    Frame([&] { s->DrawNewItemHighlight(); });
    EXPECT_EQ(Px(x0 + 13, y0 + 232), Colour(frames, 2));
    // Counts the lit pixels in the cell area below the tab mark. It must be 0, so no cell picture
    // was drawn anywhere, not just missing at one spot.
    int lit = 0;
    for (int y = y0 + 240; y < kH; ++y)
        for (int x = 0; x < 300; ++x) lit += Px(x, y) != fixture::Rgb565(kBackground);
    EXPECT_EQ(lit, 0);
    // Scrolled three rows down, slot 30 is the thirteenth cell.
    list->m_ScrollBar.SetTrackRange(0, 10);
    // Three rows of six hide 18 slots, so slot 30 becomes cell 30 - 18 = 12, counted from 0, and
    // falls within the 24 shown.
    list->m_ScrollBar.SetTrackPos(3);
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 2);
    // An emptied slot clears the highlight.
    s->m_aInven[0][30].Clear();
    // The highlight ends at the next update although its countdown has barely begun, so it cannot
    // mark a cell whose item is gone.
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 0);
}

TEST_F(Overlays, SomeItemsStartNoHighlight) {
    // Both item numbers are ignored at the start: the state stays 0, and neither item nor slot is
    // recorded.
    s->StartNewItemHighlight(9900005, 3);
    s->StartNewItemHighlight(9800000, 3);
    EXPECT_EQ(s->m_cNewItemState, 0);
    EXPECT_EQ(s->m_nNewItemID, -1);
    EXPECT_EQ(s->m_byNewItemSlot, 255);
    // A byte ends at 255, and that value already means no slot. The item still goes into the
    // waiting state, and the update below leaves it there.
    s->StartNewItemHighlight(8010001, 400);  // a slot no byte holds stays none
    EXPECT_EQ(s->m_cNewItemState, 1);
    EXPECT_EQ(s->m_byNewItemSlot, 255);
    s->UpdateNewItemHighlight();
    EXPECT_EQ(s->m_cNewItemState, 1);
}

}  // namespace
