// The shop stall: the kind a look value gives, its idle and fall on the map, and the figure,
// sign board and its animations drawn into the back buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "core/Edition.h"
#include "core/FrameCounter.h"
#include "media/DisplayTestDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_SHOPNPC.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "tables/StringTbl.h"
#include "world/WorldFixture.h"

using objfix::LayerFrame;

namespace {

// Checks the shop stall in two ways: its values and its fall by calling it directly, and its looks
// by drawing it into a small back buffer and reading pixels. ShopDraw gives each sign frame a
// colour of its own, so one pixel tells which frame was drawn at a place. Draw takes its choices
// from the stall kind and the global frame count, and the boards come from the stage's sign
// sprite. Those globals are set up and cleared by the fixture around each test.
TEST(ShopNpc, TheLookValueGivesTheStallKind) {
    const struct {
        int look, kind;
    } cases[] = {{-3, -1}, {-1, -1}, {0, 1}, {3, 1}, {4, 2}, {5, 3}, {19, 17}, {20, 18}, {33, 31}, {34, 32}, {36, 34}};
    // From 4 upwards these samples give the look value less 2, so 36 gives 34. Looks 0 and 3 share
    // kind 1, and the negative ones give -1.
    for (const auto& c : cases) EXPECT_EQ(jObject_SHOPNPC::KindFromLook(c.look), c.kind) << c.look;
}

TEST(ShopNpc, ConstructionAndResetKeepTheStallsOwnValues) {
    jObject_SHOPNPC stall;
    EXPECT_EQ(stall.m_nTitleMode, -1);
    EXPECT_EQ(stall.m_nStallKind, 0);
    EXPECT_EQ(stall.GetRoamRange(), 0);
    stall.m_nTitleMode = 2;
    stall.m_nStallKind = 5;
    *stall.GetTitle() = u"Bargains";
    stall.m_bActive = true;
    // Reset clears the active flag, but title mode, stall kind and title are the stall's own and
    // have to outlast it.
    stall.Reset();
    EXPECT_FALSE(stall.m_bActive);
    EXPECT_EQ(stall.m_nTitleMode, 2);
    EXPECT_EQ(stall.m_nStallKind, 5);
    EXPECT_EQ(std::u16string(stall.GetTitle()->c_str()), u"Bargains");
}

TEST(ShopNpc, AStallOpenedInTheAirDropsOntoTheFloorAndIdles) {
    worldfix::GridMap m(20, 10, fixture::FloorRow(20, 5, 16));
    worldfix::CurrentProject world(&m.map);
    auto motion = objfix::MakeMotion({{"idle", {LayerFrame(2, 0), LayerFrame(2, 0)}},
                                      {"idle2", {LayerFrame(2, 0), LayerFrame(2, 0)}},
                                      {"walk", {LayerFrame(2, 0)}}});
    jObject_SHOPNPC stall;
    stall.m_pMotion = motion.get();
    stall.m_bActive = stall.m_bShow = true;
    stall.m_byLayer = 1;
    stall.m_nState = 1;
    stall.m_bFlag4 = true;
    stall.m_bFlag5 = true;
    stall.SetPos(200, 40);
    stall.ChangeAction(0);
    // A fixed seed makes the random choice between the two idles repeatable.
    plat::Srand(4);
    bool idled2 = false;
    // The long run gives time for the fall and for the second idle to come up by chance. The
    // motion also has a walk as action 2, which a stall must not enter.
    for (int i = 0; i < 3000; ++i) {
        ASSERT_TRUE(stall.Update());
        ASSERT_LE(stall.m_nAction, 1);
        idled2 |= stall.m_nAction == 1;
    }
    EXPECT_FALSE(stall.m_bFlag5);
    EXPECT_GE(stall.GetY(), 175.0);
    // The stall comes to rest in the last pixel above 176, and x shows that it dropped straight
    // down.
    EXPECT_LT(stall.GetY(), 176.0);
    EXPECT_DOUBLE_EQ(stall.GetX(), 200.0);
    EXPECT_TRUE(idled2);
    jObject_SHOPNPC bare;
    // A stall with no motion has nothing to step, and Update reports that with false.
    EXPECT_FALSE(bare.Update());
}

TEST(ShopNpc, TheTitleModeChoosesTheText) {
    jObject_SHOPNPC stall;
    *stall.GetTitle() = u"Potions";
    stall.m_nTitleMode = 2;
    EXPECT_EQ(std::u16string(stall.TitleText()), u"Potions");
    // The stall still has its own title here, so the default text is chosen by the mode and not
    // because the title is empty.
    for (int mode : {3, -1, 0}) {
        stall.m_nTitleMode = mode;
        EXPECT_EQ(stall.TitleText(), GetStringText(jObject_SHOPNPC::kDefaultTitleText)) << mode;
    }
}

// A back buffer tall enough for the boards above a stall at (100, 200).
class ShopDraw : public DisplayTest {
protected:
    static constexpr int kW2 = 320, kH2 = 240;
    // The base set-up runs first, and its device is then replaced by a larger one, since some
    // boards reach 179 above the stall.
    void SetUp() override {
        DisplayTest::SetUp();
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, kW2, kH2, true));
        m_device->SetScreenTransform(kW2, kH2);
        g_pD3DDevice = m_device.get();
        g_rcClip = {0, 0, kW2, kH2};
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        // 47 board frames of 2 x 2 in colours of their own; frame 0 is a large board.
        std::vector<fixture::ImageRecord> frames;
        frames.push_back(objfix::Solid16(64, 160, Colour1555(0)));
        for (int i = 1; i < 47; ++i) frames.push_back(objfix::Solid16(2, 2, Colour1555(i)));
        signs = objfix::MakeSprite(frames, true);
        g_MyStage.m_pShopSignSprite = signs.get();
        figure = objfix::MakeSprite({objfix::Solid16(2, 2, 0xFFFF)}, true);
        stall.SetSprite(figure.get());
        stall.m_pMotion = motion.get();
        stall.m_bActive = stall.m_bShow = true;
        stall.SetPos(100, 200);
        stall.m_nTitleMode = 2;
        g_nFrameCount = 0;
    }
    void TearDown() override {
        // The stage drops its pointer here because the sprite itself is freed with the fixture.
        g_MyStage.m_pShopSignSprite = nullptr;
        g_nFrameCount = 0;
        DisplayTest::TearDown();
    }
    // Frame i: red from i, blue from i / 32, opaque.
    static uint16_t Colour1555(int i) { return static_cast<uint16_t>(0x8000 | ((i % 31 + 1) << 10) | (i / 31 + 1)); }
    // This is the same colour as it reads back from the buffer, with red one bit higher. Frame 33
    // has red 33 % 31 + 1 = 3 and blue 33 / 31 + 1 = 2, so 0x8C02 in the sprite becomes 0x1802.
    // The added ones keep every frame from being black, so 0 means that nothing was drawn.
    static uint16_t Colour565(int i) { return static_cast<uint16_t>(((i % 31 + 1) << 11) | (i / 31 + 1)); }
    uint16_t Sign(int dx, int dy) { return Px(100 + dx, 200 + dy); }

    std::unique_ptr<jSprite> signs, figure;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"idle", {LayerFrame(1, 0)}}});
    jObject_SHOPNPC stall;
    const RECT view{0, 0, kW2, kH2};
};

// The counts sit around the phase changes. Kind 5 shows its extra frame at 0 and 4 but not at 5,
// and kind 6 runs through frames 6, 7, 8 and back to 7.
TEST_F(ShopDraw, BoardsBlinkAndTurnThroughTheirPhases) {
    const struct {
        int kind, frameCount;
        int boardFrame, bx, by;
        int extraFrame, ex, ey;  // -1: no extra frame at that place
    } cases[] = {
        {5, 0, 3, -57, -170, 4, -48, -167},    {5, 4, 3, -57, -170, 4, -48, -167},
        {5, 5, 3, -57, -170, -1, -48, -167},   {5, 2399, 3, -57, -170, -1, -48, -167},
        {6, 0, 5, -65, -155, 6, 57, -44},      {6, 15, 5, -65, -155, 7, 57, -44},
        {6, 29, 5, -65, -155, 8, 57, -44},     {6, 39, 5, -65, -155, 7, 57, -44},
        {11, 10, 18, -70, -100, 20, -63, -131}, {11, 35, 18, -70, -100, 22, -62, -130},
        {14, 35, 28, -64, -179, -1, -64, -179}, {14, 25, 28, -64, -179, 28, -64, -179},
        {34, 5, 43, -64, -174, 44, -64, -174},  {7, 0, 9, -72, -163, -1, 0, -100},
    };
    for (const auto& c : cases) {
        m_device->Clear(0, 1.0f);
        stall.m_nStallKind = c.kind;
        g_nFrameCount = c.frameCount;
        stall.Draw(view, 0);
        const std::string what = "kind " + std::to_string(c.kind) + " count " + std::to_string(c.frameCount);
        // The board's pixel is skipped when an extra frame lies on the same spot, as frame 44 does
        // over 43 for kind 34.
        if (c.extraFrame < 0 || c.ex != c.bx || c.ey != c.by) {
            EXPECT_EQ(Sign(c.bx, c.by), Colour565(c.boardFrame)) << what;
        }
        // Without an extra frame the spot shows the board if it is the board's own place, and
        // otherwise stays cleared.
        EXPECT_EQ(Sign(c.ex, c.ey), c.extraFrame < 0 ? (c.ex == c.bx && c.ey == c.by ? Colour565(c.boardFrame) : 0)
                                                     : Colour565(c.extraFrame))
            << what;
    }
}

TEST_F(ShopDraw, SomeKindsStandInFrontOfTheirBoardAndOthersBehind) {
    // The figure is drawn at (x + 3, y - 40); board frame 0 covers that point for kinds 1 and 2.
    const struct {
        int kind;
        bool figureOnTop;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        m_device->Clear(0, 1.0f);
        stall.m_nStallKind = c.kind;
        stall.Draw(view, 0);
        // Both the figure and the board cover this pixel, so its colour tells which was drawn
        // last.
        EXPECT_EQ(Px(103, 160), c.figureOnTop ? 0xFFFF : Colour565(0)) << c.kind;
    }
}

TEST_F(ShopDraw, KindsWithoutABoardShowTheFigureAndANegativeKindNothing) {
    for (int kind : {0, 18, 31, 35}) {
        m_device->Clear(0, 1.0f);
        stall.m_nStallKind = kind;
        const uint64_t before = m_device->GetDevice()->DrawCount();
        stall.Draw(view, 0);
        // One more draw call means the figure alone, with no board or text beside it.
        EXPECT_EQ(m_device->GetDevice()->DrawCount(), before + 1) << kind;
        EXPECT_EQ(Px(103, 160), 0xFFFF) << kind;
    }
    m_device->Clear(0, 1.0f);
    stall.m_nStallKind = -1;
    const uint64_t before = m_device->GetDevice()->DrawCount();
    stall.Draw(view, 0);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), before);
}


// The stall's title is written in the font of the inventory's and slots' texts (the second font
// file), and the interface font (the first) is current again afterwards.
TEST_F(ShopDraw, TheTitleIsInTheSlotTextsFontAndTheInterfaceFontFollows) {
    fixture::FixtureDir dir("shopfonts");
    // The three heights differ, so the rows counted below tell which font wrote the title.
    constexpr int kHeights[3] = {12, 20, 8};
    char saved[3][kFontNameBytes];
    for (int slot = 0; slot < 3; ++slot) {
        const std::string path =
            dir.Write("f" + std::to_string(slot) + ".fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(kHeights[slot], 16), 16)).string();
        ASSERT_LT(path.size(), kFontNameBytes);
        // The font paths are global, so they are saved before being pointed at the test's files.
        // This happens before the font manager is built.
        std::memcpy(saved[slot], g_aBitmapFontPath[slot], kFontNameBytes);
        std::snprintf(g_aBitmapFontPath[slot], kFontNameBytes, "%s", path.c_str());
    }
    jFontManager fonts(m_device.get());
    jFontManager* const previous = g_pFontManager;
    g_pFontManager = &fonts;
    stall.m_nStallKind = 5;
    *stall.GetTitle() = u"ab";
    stall.Draw(view, 0);
    const int after = fonts.GetFontHeight();
    // Rows the title's colour lights.
    const uint16_t title = static_cast<uint16_t>((0x31 >> 3) << 11 | (0x10 >> 2) << 5);
    int rows = 0;
    for (int y = 0; y < kH2; ++y)
        for (int x = 0; x < kW2; ++x)
            if (Px(x, y) == title) {
                ++rows;
                // A row counts once however many of its pixels are lit.
                break;
            }
    // The globals are restored before the checks, and the old manager is back before the local one
    // is destroyed.
    g_pFontManager = previous;
    for (int slot = 0; slot < 3; ++slot) std::memcpy(g_aBitmapFontPath[slot], saved[slot], kFontNameBytes);

    EXPECT_EQ(after, kHeights[0]);
    // Three quarters of 20 is 15 rows, where the other two fonts would give 9 and 6.
    EXPECT_EQ(rows, kHeights[1] * 3 / 4) << "the title at three quarters of the second font";
}

}  // namespace
