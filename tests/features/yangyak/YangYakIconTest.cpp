// The YangYak status icon: the text indices of each level and map, the level it resolves to,
// where and when it stands in the back buffer, and the tooltip's lines from the text table.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "core/SceneIndex.h"
#include "core/ScreenSize.h"
#include "core/jWinApp.h"
#include "features/fatewar/CFateWar.h"
#include "features/yangyak/CYangYakIcon.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "stage/Encyclopedia.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TblWriter.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"
#include "ui/events/minigames/EventChoiceWindows.h"

namespace {

TEST(YangYakIconTexts, EachLevelAndMapHasItsIndices) {
    const struct Case {
        // An index of -1 stands for no text. The first index counts among the kind-0 texts and the
        // second among the kind-1 texts. Levels 1 and 2 get 1 or 0 depending on the map, and level
        // 3 gets 2 alone on an ordinary map and a pair in a dungeon.
        int level, theme, stage, first, second;
    } cases[] = {
        {1, 42, 4, 1, -1},    {2, 42, 5, 1, -1},    {1, 42, 3, 0, -1},    {2, 1101, 1, 0, -1},
        {3, 42, 4, 2, -1},    {3, 1, 1, 2, -1},     {3, 1101, 9, 3, 0},   {3, 1121, 1, 3, 0},
        {3, 1102, 1, 4, 1},   {3, 1122, 2, 5, 2},   {3, 1102, 3, -1, -1}, {3, 1103, 3, 8, 5},
        {3, 1123, 4, -1, -1}, {3, 1104, 4, 12, 9},  {3, 1104, 5, -1, -1}, {3, 1124, 1, 28, 6},
        {3, 1124, 2, 10, 7},  {3, 1105, 7, 13, 10}, {3, 1126, 0, 14, 11}, {3, 1107, 4, 18, 15},
        {3, 1127, 4, 18, 24}, {3, 1127, 5, -1, -1}, {3, 1108, 4, 25, 22}, {3, 1128, 1, 19, 25},
        {3, 1128, 3, 21, 18}, {3, 1109, 2, 23, 20}, {3, 1129, 1, 30, 19}, {3, 1129, 2, 23, 26},
        {3, 1129, 3, -1, -1}, {3, 1110, 1, 24, 21}, {3, 1110, 2, 26, 23}, {3, 1130, 6, 29, 23},
        {3, 1131, 1, 27, 27}, {3, 1111, 1, 2, -1},  {0, 1101, 1, -1, -1}, {4, 42, 4, -1, -1},
    };
    for (const Case& c : cases) {
        // GetTextIds writes only when it has an index to give, so both values must start at -1 for
        // the dashes in the table to show up as -1.
        int first = -1, second = -1;
        CYangYakIcon::GetTextIds(static_cast<uint8_t>(c.level), c.theme, c.stage, &first, &second);
        EXPECT_EQ(first, c.first) << c.level << " " << c.theme << "/" << c.stage;
        EXPECT_EQ(second, c.second) << c.level << " " << c.theme << "/" << c.stage;
    }
    // A dash and an unknown level leave what the caller had.
    int first = 7, second = 8;
    CYangYakIcon::GetTextIds(3, 1102, 3, &first, &second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
    CYangYakIcon::GetTextIds(9, 1102, 1, &first, &second);
    EXPECT_EQ(first, 7);
}

// The in-game scene running with an icon of two frames (frame 0 with a hit box) at 800 x 600.
class YangYakIcon : public ::testing::Test {
protected:
    static constexpr uint32_t kLowRgb = 0x3060C0, kHighRgb = 0xC03060;
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        // The scene and its phase are atomics, so they are read with load() into plain ints that
        // TearDown can write back.
        savedScene = g_nScene.load(), savedPhase = g_nScenePhase.load();
        g_nScene = kSceneStage, g_nScenePhase = kPhaseRun;
        // The byte at index 2 stands in for the level when the level itself is not 1 to 3, so a
        // leftover value would make an icon appear where none is expected.
        for (uint8_t& b : g_MyStage.m_aCastleState) b = 0;
        g_FateWar.m_nState = 0;
        g_bOnTheme77 = false;
        g_nEventChoiceRow = -1;
        // Frame 0 is the icon for levels 1 and 2 and frame 1 the one for level 3. The icon holds a
        // raw pointer, so TearDown deletes the sprite.
        icon.m_pSprite = fixture::MakeSolidSprite({{20, 20, kLowRgb}, {20, 20, kHighRgb}}).release();
        ASSERT_NE(icon.m_pSprite, nullptr);
        jSpriteFrame* f = icon.m_pSprite->GetFrame(0);
        // The box uses inclusive ends, so 0 to 19 covers the whole 20 x 20 frame. The list and its
        // count are separate fields and are set together. Frame 1 gets no box, yet the tooltip
        // also answers for level 3, so the hot area is taken from frame 0 whatever the level.
        f->m_BodyBoxes.push_back({0, 19, 0, 19});
        f->m_nBodyBoxCount = 1;
        savedApp = g_pWinApp;
        // The icon reads the mouse position from the global application object, so PointAt moves
        // the mouse by writing to this one.
        g_pWinApp = &app;
    }
    void TearDown() override {
        delete icon.m_pSprite;
        icon.m_pSprite = nullptr;
        g_nScene = savedScene, g_nScenePhase = savedPhase;
        for (uint8_t& b : g_MyStage.m_aCastleState) b = 0;
        g_FateWar.m_nState = 0;
        g_bOnTheme77 = false;
        g_bGmHideInterface = 0;
        g_nEventChoiceRow = -1;
        g_pWinApp = savedApp;
        if (g_pFontManager) g_pFontManager->Flush();
    }
    uint16_t Pixel(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p)) << x << "," << y;
        return p;
    }
    void Draw(uint8_t level) {
        display.Device().Clear(0xFFFFFFFFu, 1.0f);
        icon.Draw(level, 42, 1);
    }
    // The colour at the icon's middle: which frame stands there, or white.
    uint16_t AtIcon(int y) { return Pixel(GetScreenWidth() - 70 + 10, y + 10); }
    void PointAt(int x, int y) { app.m_nMouseX = x, app.m_nMouseY = y; }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    CYangYakIcon icon;
    jWinApp app;
    jWinApp* savedApp = nullptr;
    int savedScene = 0, savedPhase = 0;
};

TEST_F(YangYakIcon, TheFrameFollowsTheLevelAndTheSecondByteStandsInForOthers) {
    const struct Case {
        uint8_t level, second;
        int frame;  // -1 none
    } cases[] = {{1, 0, 0}, {2, 3, 0}, {3, 0, 1}, {0, 3, 1}, {0, 2, 0}, {7, 1, 0}, {0, 0, -1}, {4, 4, -1}};
    // A level from 1 to 3 wins over the second byte: 2 with 3 still gives frame 0. Any other level
    // falls back on that byte, so 0 with 3 gives frame 1 and 7 with 1 gives frame 0. When neither
    // is in range, as with 4 and 4, nothing is drawn.
    for (const Case& c : cases) {
        g_MyStage.m_aCastleState[2] = c.second;
        Draw(c.level);
        const uint16_t want = c.frame < 0 ? fixture::Rgb565(0xFFFFFF) : fixture::Rgb565(c.frame ? kHighRgb : kLowRgb);
        EXPECT_EQ(AtIcon(256), want) << int(c.level) << "/" << int(c.second);
    }
}

TEST_F(YangYakIcon, ItStandsLowerWhileTheFateWarRuns) {
    Draw(1);
    EXPECT_EQ(AtIcon(256), fixture::Rgb565(kLowRgb));
    EXPECT_EQ(Pixel(GetScreenWidth() - 70, 256), fixture::Rgb565(kLowRgb)) << "its corner at (W - 70, 256)";
    EXPECT_EQ(Pixel(GetScreenWidth() - 71, 256), fixture::Rgb565(0xFFFFFF));
    // The top edge moves from 256 to 350, 94 pixels down. Draw clears the buffer first, so white
    // at the old place means that the icon moved and was not drawn twice.
    g_FateWar.m_nState = 1;
    Draw(1);
    EXPECT_EQ(AtIcon(350), fixture::Rgb565(kLowRgb));
    EXPECT_EQ(AtIcon(256), fixture::Rgb565(0xFFFFFF));
}

TEST_F(YangYakIcon, TheSceneTheLockTheModeAndAHiddenInterfaceHoldItBack) {
    const struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and change
        // globals.
        void (*set)();
    } cases[] = {
        {"the cash-shop map", [] { g_bOnTheme77 = true; }},
        {"character select", [] { g_nScene = kSceneCharSelect; }},
        {"fading in", [] { g_nScenePhase = kPhaseFadeIn; }},
        {"a row chosen in the event choice", [] { g_nEventChoiceRow = 0; }},
        {"interface hidden", [] { g_bGmHideInterface = 1; }},
    };
    for (const Case& c : cases) {
        c.set();
        Draw(3);
        EXPECT_EQ(AtIcon(256), fixture::Rgb565(0xFFFFFF)) << c.what;
        // The conditions are lifted after each case, so that each one is shown to hide the icon by
        // itself.
        g_bOnTheme77 = false, g_bGmHideInterface = 0, g_nEventChoiceRow = -1;
        g_nScene = kSceneStage, g_nScenePhase = kPhaseRun;
    }
    // With all the conditions lifted the icon is back, which shows that they caused the white
    // pixels above and not some other fault of the setup.
    Draw(3);
    EXPECT_EQ(AtIcon(256), fixture::Rgb565(kHighRgb));
    // Without its sprite there is no icon.
    jSprite* s = icon.m_pSprite;
    icon.m_pSprite = nullptr;
    Draw(3);
    EXPECT_EQ(AtIcon(256), fixture::Rgb565(0xFFFFFF));
    // The pointer has to go back, since TearDown deletes the sprite through it.
    icon.m_pSprite = s;
}

// The text table in a chart folder of the test's own, with two kind-0 and two kind-1 texts.
class YangYakIconTooltip : public YangYakIcon {
protected:
    void SetUp() override {
        YangYakIcon::SetUp();
        std::filesystem::create_directories(cwd.Path() / "zKorea" / "Chart");
        savedNation = g_nNation;
        g_nNation = 0;
        cfg.CheckResourcePaths();
        savedCfg = g_pResourceCfg;
        g_pResourceCfg = &cfg;
        fixture::TblWriter w(fixture::YangYakTextColumns());
        const struct Row {
            int id, kind;
            const char* text;
        } rows[] = {{10, 0, "Level one"}, {11, 1, "Dungeon A"}, {12, 0, "Level one here"}, {13, 1, "Dungeon B"},
                    {14, 0, "Level three"}};
        for (const Row& r : rows)
            w.Row({int64_t{r.id}, int64_t{0}, std::string("t"), int64_t{r.kind}, int64_t{0}, std::string(r.text)});
        cwd.Dir().Write("zKorea/Chart/tb_YangyakText.tbl", w.Bytes());
        savedTable = g_pYangYakTextTbl;
        table = std::make_unique<YangYakTextTbl>();
        g_pYangYakTextTbl = table.get();
        g_pFontManager->Flush();
    }
    void TearDown() override {
        // The global is put back before the table is destroyed, so it does not point at a freed
        // table in between.
        g_pYangYakTextTbl = savedTable;
        table.reset();
        g_pResourceCfg = savedCfg;
        g_nNation = savedNation;
        YangYakIcon::TearDown();
    }
    // Copies the lines into strings, so that results can be compared with a list. Only the first n
    // pointers are read, and n is 0 when there is no tooltip.
    std::vector<std::u16string> Tip(uint8_t level, int theme, int stage) {
        const char16_t* lines[2] = {};
        const int n = icon.TooltipTexts(level, theme, stage, lines);
        std::vector<std::u16string> out;
        for (int i = 0; i < n; ++i) out.emplace_back(lines[i]);
        return out;
    }

    // Declared ahead of the configuration and the table, so the folder is set up before they are
    // constructed and outlives them both.
    fixture::ScopedCwd cwd{"yangyakicon"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    CResourceCfg* savedCfg = nullptr;
    std::unique_ptr<YangYakTextTbl> table;
    YangYakTextTbl* savedTable = nullptr;
    int savedNation = 0;
};

TEST_F(YangYakIconTooltip, PointingAtTheIconShowsTheLevelsTextsForTheMap) {
    const int x = GetScreenWidth() - 70;
    PointAt(x + 5, 256 + 5);
    using Lines = std::vector<std::u16string>;
    // Level 1 on 42/4 has index 1, which is the second kind-0 text. Level 2 on 1/1 has index 0,
    // the first.
    EXPECT_EQ(Tip(1, 42, 4), (Lines{u"Level one here"}));
    EXPECT_EQ(Tip(2, 1, 1), (Lines{u"Level one"}));
    // Level 3 on an ordinary map: index 2, no second line.
    EXPECT_EQ(Tip(3, 42, 1), (Lines{u"Level three"}));
    // In a dungeon the second line comes from kind 1; an index the table lacks says so.
    EXPECT_EQ(Tip(3, 1101, 1), (Lines{u"NonData", u"Dungeon A"}));
    EXPECT_EQ(Tip(3, 1102, 3), Lines{}) << "both indices stay -1";
    // The level byte 0 with the second byte 3 is level 3.
    g_MyStage.m_aCastleState[2] = 3;
    EXPECT_EQ(Tip(0, 42, 1), (Lines{u"Level three"}));
    g_MyStage.m_aCastleState[2] = 0;
    EXPECT_EQ(Tip(0, 42, 1), Lines{});
}

TEST_F(YangYakIconTooltip, OnlyTheHotAreaAnswersAndAHiddenInterfaceStillDoes) {
    const int x = GetScreenWidth() - 70;
    using Lines = std::vector<std::u16string>;
    // The area includes both of its edges: x + 19 and 275 still answer, while x - 1, x + 20, 255
    // and 276 do not.
    const struct Case {
        int mx, my;
        bool shown;
    } cases[] = {{x, 256, true},       {x + 19, 256 + 19, true}, {x - 1, 260, false},
                 {x + 20, 260, false}, {x + 5, 255, false},      {x + 5, 276, false}};
    for (const Case& c : cases) {
        PointAt(c.mx, c.my);
        EXPECT_EQ(!Tip(1, 1, 1).empty(), c.shown) << c.mx - x << "," << c.my;
    }
    PointAt(x + 5, 260);
    g_bGmHideInterface = 1;
    Draw(1);
    EXPECT_EQ(AtIcon(256), fixture::Rgb565(0xFFFFFF)) << "no icon";
    // The hidden interface holds back the drawing of the icon but not the tooltip's texts, so the
    // two calls differ on purpose in this check.
    EXPECT_EQ(Tip(1, 1, 1), (Lines{u"Level one"})) << "but its tooltip";
    g_bGmHideInterface = 0;
    // With the FateWar running the hot area moves with the icon.
    g_FateWar.m_nState = 2;
    // The mouse is still at y 260, above the moved area that starts at 350, so there is no tooltip
    // until it is moved down to 355.
    EXPECT_EQ(Tip(1, 1, 1), Lines{});
    PointAt(x + 5, 355);
    EXPECT_EQ(Tip(1, 1, 1), (Lines{u"Level one"}));
    // A frame without a hit box shows no tooltip.
    icon.m_pSprite->GetFrame(0)->m_BodyBoxes.clear();
    icon.m_pSprite->GetFrame(0)->m_nBodyBoxCount = 0;
    EXPECT_EQ(Tip(1, 1, 1), Lines{});
}

TEST_F(YangYakIconTooltip, TheBoxShowsTheFirstLineInWhiteAndTheSecondBelowInYellow) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // The topmost row holding a pixel of the text colour (its full 6-bit green), -1 none.
    const auto topRow = [&](uint32_t rgb) {
        // Keeps the upper 5, 6 and 5 bits of red, green and blue. The yellow 0xFAFA32 becomes 31,
        // 62 and 6, and white 31, 63 and 31, so the two cannot be confused. The match is exact, so
        // blended pixels at the edges of letters do not count.
        const uint16_t want = static_cast<uint16_t>((rgb >> 19 & 0x1F) << 11 | (rgb >> 10 & 0x3F) << 5 | (rgb >> 3 & 0x1F));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Pixel(x, y) == want) return y;
        return -1;
    };
    const int x = W - 70;
    PointAt(x + 5, 260);
    // The background is black here, unlike in Draw, because the search is for white text.
    display.Device().Clear(0xFF000000u, 1.0f);
    icon.DrawTooltip(3, 1101, 1);
    const int white = topRow(0xFFFFFF), yellow = topRow(0xFAFA32);

    // A colour that is not found gives -1, which would make the comparisons of rows below
    // meaningless, so the test stops here.
    ASSERT_GE(white, 0);
    ASSERT_GE(yellow, 0);
    // The text is expected about 30 rows below the mouse at y 260, with 8 rows of slack, so from
    // row 282 on. The second line must start more than 8 rows under the first.
    EXPECT_GE(white, 260 + 30 - 8) << "below the mouse";
    EXPECT_GT(yellow, white + 8) << "the second line under the first";
    // Elsewhere nothing is drawn.
    PointAt(10, 10);
    display.Device().Clear(0xFF000000u, 1.0f);
    icon.DrawTooltip(3, 1101, 1);
    EXPECT_EQ(topRow(0xFFFFFF), -1);
}

}  // namespace
