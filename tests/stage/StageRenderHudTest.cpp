// The interface and overlay passes of the stage's frame, read back from the back buffer: the
// white flash, the region banner's fades, the PvP start countdown, the kill counters, the
// notice line, the darkness and the frame that ends when the local player is gone.
#include "StageRenderFixture.h"

#include "game/MyInfoState.h"
#include "media/FillSprite.h"
#include "protocol/CBossGauge.h"
#include "protocol/CRaidDisplay.h"
#include "stage/ThemeValues.h"
#include "media/SkillList.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"

namespace {
using namespace renderstage;

class StageHud : public StageRender {
protected:
    void SetUp() override {
        StageRender::SetUp();
        g_nScreenAlpha = 1;  // the project passes stay out of the picture
    }
    // The pixel that a full-screen fill of this colour leaves on a cleared screen.
    uint16_t FillPx(uint32_t colour, int x, int y, uint32_t under = 0) {
        Clear(under);
        g_sprFill.DrawStretch(0, 0, 0, kW, kH, 1, colour);
        return Px(x, y);
    }
};

TEST_F(StageHud, WhiteFlashFadesInHoldsAndFadesOut) {
    stage->m_bFlash = 1;
    struct Case {
        int time, alpha;
    };
    const Case cases[] = {{0, 0},     {20, 127},  {39, 248},  {40, 255}, {119, 255},
                          {120, 255}, {150, 63},  {159, 6},   {160, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const uint16_t expected = FillPx(static_cast<uint32_t>(c.alpha) << 24 | 0xFFFFFF, 600, 600);
        stage->m_nFlashTime = c.time;
        Clear();
        stage->Render();
        EXPECT_EQ(Px(600, 600), expected);
    }
    stage->m_bFlash = 0;
    stage->m_nFlashTime = 80;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(600, 600), kBlack);
}

class StageBanner : public StageHud {
protected:
    void SetUp() override {
        StageHud::SetUp();
        // Frame 0 the 64-pixel backing, the others 16-pixel white banners.
        std::vector<fixture::SolidFrame> frames{{64, 64, 0xFFFFFF}};
        for (int k = 1; k < 20; ++k) frames.push_back({16, 16, 0xFFFFFF});
        stage->m_pSprRegionTitle = fixture::MakeSolidSprite(frames);
        ASSERT_NE(stage->m_pSprRegionTitle, nullptr);
        stage->m_bRegionBanner = 1;
    }
    // The banner drawn directly with the given alphas, read at the backing and the banner.
    std::pair<uint16_t, uint16_t> Reference(int id, int back, int front, uint32_t rgb) {
        Clear(0xFFFFFFFF);
        jSprite& s = *stage->m_pSprRegionTitle;
        s.DrawCenterEx(0, kW / 2, y0, 1, 1.0f, 0.0f, static_cast<uint32_t>(back) << 24, 0, 0);
        s.DrawCenterEx(id, kW / 2, y0, 1, 1.0f, 0.0f, static_cast<uint32_t>(front) << 24 | rgb, 0, 0);
        return {Px(kW / 2 + 24, y0), Px(kW / 2, y0)};
    }
    const int y0 = kH / 2 - kH / 4;
};

TEST_F(StageBanner, BackingIsCappedAt120WhileTheBannerFades) {
    struct Case {
        int time, id, back, front;
        uint32_t rgb;
    };
    const Case cases[] = {{280, 5, 0, 0, 0xFFFFFF},      {260, 5, 120, 127, 0xFFFFFF}, {270, 5, 63, 63, 0xFFFFFF},
                          {241, 5, 120, 248, 0xFFFFFF},  {240, 5, 120, 255, 0xFFFFFF}, {41, 5, 120, 255, 0xFFFFFF},
                          {40, 5, 120, 255, 0xFFFFFF},   {10, 5, 63, 63, 0xFFFFFF},    {100, 13, 120, 255, 0x64C8FF},
                          {100, 14, 120, 255, 0xFF3232}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const auto expected = Reference(c.id, c.back, c.front, c.rgb);
        stage->m_nRegionBannerId = c.id;
        stage->m_nRegionBannerTime = c.time;
        Clear(0xFFFFFFFF);
        stage->Render();
        EXPECT_EQ(Px(kW / 2 + 24, y0), expected.first) << "backing";
        EXPECT_EQ(Px(kW / 2, y0), expected.second) << "banner";
    }
    // Outside its times, with an id out of range or without the flag, nothing is drawn.
    struct Off {
        int time, id;
        uint8_t flag;
    };
    for (const Off& o : {Off{0, 5, 1}, Off{281, 5, 1}, Off{100, 0, 1}, Off{100, 2000, 1}, Off{100, 5, 0}}) {
        SCOPED_TRACE(::testing::Message() << o.time << " " << o.id);
        stage->m_nRegionBannerId = o.id;
        stage->m_nRegionBannerTime = o.time;
        stage->m_bRegionBanner = o.flag;
        Clear(0xFFFFFFFF);
        stage->Render();
        EXPECT_EQ(Px(kW / 2, y0), kWhite);
        EXPECT_EQ(Px(kW / 2 + 24, y0), kWhite);
    }
}

TEST_F(StageBanner, ThemeAttributeFrameBelowTheBanner) {
    stage->m_pSprThemeAttribute = Sheet(8, 6);
    // The theme table's values of themes 40-42 (the start-up fills it from the theme data).
    g_anThemeValue[40] = -1, g_anThemeValue[41] = 3, g_anThemeValue[42] = 7;
    stage->m_nRegionBannerId = 5;
    stage->m_nRegionBannerTime = 100;
    struct Case {
        int theme;
        bool shown;
    };
    for (const Case& c : {Case{41, true}, Case{40, false}, Case{42, false}, Case{kThemeValues, false}}) {
        SCOPED_TRACE(c.theme);
        project->m_nTheme = c.theme;
        Clear();
        stage->Render();
        EXPECT_EQ(Px(kW / 2, y0 + 33) == FramePx(3), c.shown);
    }
    g_anThemeValue[40] = g_anThemeValue[41] = g_anThemeValue[42] = 0;
}

// k = time / 40: frame 3 above 6 seconds, 2 for 5-6, 1 for 2-4, then f_start held at 1.
TEST_F(StageHud, PvpCountdownFromThreeHundredFrames) {
    stage->m_pSprBigNumber = Sheet(4, 10).release();
    stage->m_pSprPvpStart = Sheet(1, 10);
    const uint16_t start = FramePx(0);
    g_bPvpCountdown = 1;
    g_nPvpCountdownTime = 300;
    auto shownAt = [&](unsigned t) {
        // Frames are drawn until the time reads t; the frame drawn at t is read.
        while (g_nPvpCountdownTime > t) {
            Clear();
            stage->Render();
        }
        Clear();
        stage->Render();
        return Px(kW / 2, kH / 2);
    };
    struct Case {
        unsigned time;
        int frame;
    };
    const Case cases[] = {{300, 3}, {280, 3}, {279, 2}, {200, 2}, {199, 1}, {80, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(shownAt(c.time), FramePx(c.frame));
    }
    EXPECT_EQ(g_nPvpCountdownTime, 79u);
    for (int i = 0; i < 100; ++i) {
        Clear();
        stage->Render();
    }
    EXPECT_EQ(g_nPvpCountdownTime, 79u) << "held at the last second";
    EXPECT_EQ(Px(kW / 2, kH / 2), start);
    // The result ends the countdown.
    stage->m_pSprPvpResult = Sheet(3, 10);
    g_bPvpResult = 1;
    g_nPvpResultFrame = 2;
    Clear();
    stage->Render();
    EXPECT_EQ(g_bPvpCountdown, 0);
    EXPECT_EQ(Px(kW / 2 + 9, kH / 2 + 9), FramePx(2)) << "drawn at scale 2";
}

TEST_F(StageHud, NoLocalPlayerAfterTheRefreshEndsTheFrame) {
    HeldIcon held;
    std::unique_ptr<jSprite> panel = Sheet(1, 20);
    stage->m_pSprFadePanel = panel.release();
    stage->m_bFadePanel = 1;
    stage->m_nFadePanelAlpha = 255;
    stage->m_bFlash = 1;
    stage->m_nFlashTime = 80;
    stage->m_bNotice = 1;
    project->m_pMyPlayer = nullptr;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(5, 5), kWhite) << "the flash before the refresh is drawn";
    EXPECT_EQ(stage->m_pMyPlayer, nullptr);
    EXPECT_NE(Px(held.kX, held.kY), FramePx(held.kFrame)) << "no drag icon";
    EXPECT_NE(Px(512, 210), FramePx(0)) << "no overlay pass";
    EXPECT_EQ(stage->m_nNoticeFrames, 0) << "no screen-state tail";
    // With the player back the whole frame runs again.
    project->m_pMyPlayer = &me;
    stage->m_pMyPlayer = &me;
    stage->m_bFlash = 0;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(512, 210), FramePx(0));
    EXPECT_EQ(Px(held.kX, held.kY), FramePx(held.kFrame));
    EXPECT_EQ(stage->m_nNoticeFrames, 1);
}

TEST_F(StageHud, WeddingShoutOnTheme101EndsTheFrameAfterTheEventDisplays) {
    HeldIcon held;
    std::unique_ptr<jSprite> panel = Sheet(1, 20);
    stage->m_pSprFadePanel = panel.release();
    stage->m_bFadePanel = 1;
    stage->m_nFadePanelAlpha = 255;
    stage->m_bWeddingShout = 1;
    struct Case {
        int theme;
        uint8_t cashShop;
        int later;
    };
    for (const Case& c : {Case{101, 0, 0}, Case{101, 1, 1}, Case{100, 0, 1}}) {
        SCOPED_TRACE(c.theme);
        g_nTheme = c.theme;
        stage->m_bCashShopOpen = c.cashShop;
        Clear();
        stage->Render();
        EXPECT_EQ(Px(held.kX, held.kY), FramePx(held.kFrame)) << "the drag icon comes before";
        EXPECT_EQ(Px(512, 210) == FramePx(0), c.later != 0) << "the overlay pass comes after";
    }
}

// The held item's icon is drawn centred on the mouse, follows it, and goes with the drop.
TEST_F(StageHud, TheHeldItemsIconFollowsTheMouse) {
    HeldIcon held;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(held.kX - 5, held.kY - 5), FramePx(held.kFrame));
    EXPECT_EQ(Px(held.kX + 5, held.kY + 5), FramePx(held.kFrame));
    EXPECT_EQ(Px(held.kX + 8, held.kY), kBlack) << "centred: 6 pixels either way";
    g_nMouseX = 600;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(600, held.kY), FramePx(held.kFrame));
    EXPECT_EQ(Px(held.kX, held.kY), kBlack);
    g_HeldItem.Reset();
    Clear();
    stage->Render();
    EXPECT_EQ(Px(600, held.kY), kBlack) << "dropped";
}

// Only the first of the things held on the mouse is drawn there: the held item (white) unless
// the count entry or the stall's price entry is up, then the skill taken from the skill window
// or a bar (see-through, 0xC8FFFFFF), then the row chosen in a stall's list (white).
TEST_F(StageHud, TheFirstThingHeldIsDrawnAtTheMouse) {
    HeldIcon held;
    g_HeldItem.Reset();
    constexpr int32_t kSkill = 5, kStallItem = 8800007;
    constexpr int kSkillFrame = 30, kStallFrame = 20;
    InitSkillList();
    const int skillFrames = FindSkillListEntry(kSkill)->nIconFrame + 1;
    const std::vector<fixture::SolidFrame> skillIcons(skillFrames, {12, 12, FrameRgb(kSkillFrame)});
    ASSERT_TRUE(fixture::FillSolidSprite(g_SkillIconSprite, skillIcons));
    std::unique_ptr<jSprite> stallIcon = fixture::MakeSolidSprite({{12, 12, FrameRgb(kStallFrame)}});
    g_mapItemIcon[kStallItem].pSprite = stallIcon.get();
    // The skill's icon drawn see-through (0xC8FFFFFF) on the cleared screen.
    const int skillIconFrame = FindSkillListEntry(kSkill)->nIconFrame;
    Clear();
    g_SkillIconSprite.DrawCenterEx(skillIconFrame, held.kX, held.kY, 1, 1.0f, 0.0f, 0xC8FFFFFF, 0, 0);
    const uint16_t skillPx = Px(held.kX, held.kY);
    ASSERT_NE(skillPx, FramePx(kSkillFrame)) << "the see-through icon differs from the opaque one";
    enum Shown { kNothing, kItem, kSkillIcon, kStall };
    struct Case {
        const char* what;
        bool item, skill, stall;
        int dialog;  // a dialog shown, 0 none
        Shown shown;
    };
    const Case cases[] = {
        {"the item alone", true, false, false, 0, kItem},
        {"the item before the skill and the stall row", true, true, true, 0, kItem},
        {"the skill alone", false, true, false, 0, kSkillIcon},
        {"the skill before the stall row", false, true, true, 0, kSkillIcon},
        {"the stall row alone", false, false, true, 0, kStall},
        {"the count entry puts the skill in the item's place", true, true, false, 33000, kSkillIcon},
        {"the price entry puts the stall row in the item's place", true, false, true, 15100, kStall},
        {"the price entry with nothing else held", true, false, false, 15100, kNothing},
        {"another window leaves the item", true, true, false, 15200, kItem},
        {"nothing held", false, false, false, 0, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<fixture::ScopedGameDialog> dialog;
        if (c.dialog) dialog = std::make_unique<fixture::ScopedGameDialog>(c.dialog, 900, 700);
        if (c.item) g_HeldItem.Set(held.kItem, 2, 0);
        if (c.skill) g_HeldQuickSlot = {kSkill, 1, 0};
        if (c.stall) g_HeldSelection.Set(kStallItem, 3, 2);
        Clear();
        stage->Render();
        const uint16_t px = Px(held.kX, held.kY);
        const uint16_t want = c.shown == kItem ? FramePx(held.kFrame)
                              : c.shown == kSkillIcon ? skillPx
                              : c.shown == kStall ? FramePx(kStallFrame)
                                                  : kBlack;
        EXPECT_EQ(px, want);
        g_HeldItem.Reset();
        g_HeldQuickSlot.Reset();
        g_HeldSelection.Reset();
    }
    g_mapItemIcon.erase(kStallItem);
    g_SkillIconSprite.Clear();
}

// A notice banner of the local player state slides in at the top right of the interface.
TEST_F(StageHud, TheNoticeBannerShowsAtTheTopRight) {
    g_MyInfoState.m_pBannerSprite = Sheet(4, 20).release();
    g_MyInfoState.ShowBanner(u"", 0, 0);
    g_MyInfoState.m_sBannerCount = 100;
    g_MyInfoState.m_sBannerSlide = 206;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(kW - 206 + 5, 16 + 5), FramePx(0));
    g_MyInfoState.HideBanner();
    Clear();
    stage->Render();
    EXPECT_EQ(Px(kW - 206 + 5, 16 + 5), kBlack) << "hidden";
}

class StageHudText : public StageHud {
protected:
    fixture::ScopedTextTables texts{{{1015262, "N%d"}, {1015263, "M%d"}}, {}};
};

TEST_F(StageHudText, NoticeLineShowsFor320FramesThenClears) {
    ASSERT_TRUE(texts.Loaded());
    const uint16_t green = fixture::Rgb565(0x00FF00);
    stage->m_bNotice = 1;
    stage->m_nNoticeValue = 4;
    stage->m_nNoticeCount = 2;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(151, 14), green) << "counted: at (150, 10)";
    stage->m_nNoticeCount = 0;
    Clear();
    stage->Render();
    EXPECT_EQ(Px(151, 14), kBlack);
    EXPECT_TRUE(AnyIn(kW / 2 - 12, 100, kW / 2 + 12, 112)) << "centred at y 100";
    for (int i = 2; i < 320; ++i) stage->Render();
    EXPECT_EQ(stage->m_bNotice, 0);
    EXPECT_EQ(stage->m_nNoticeFrames, 0);
    Clear();
    stage->Render();
    EXPECT_FALSE(AnyIn(kW / 2 - 12, 100, kW / 2 + 12, 112));
}

TEST_F(StageHud, KillCountersSitCentredOrSideBySide) {
    const uint16_t green = fixture::Rgb565(0x32FF32), red = fixture::Rgb565(0xFF3232);
    // "1 / 2" is 27 pixels wide in the test font: centred on x it starts at x - 13.
    stage->m_anGreenKills[0] = 1, stage->m_anGreenKills[1] = 2;
    stage->m_anRedKills[0] = 1, stage->m_anRedKills[1] = 2;
    struct Case {
        uint8_t g, r;
        int greenX, redX;  // the first glyph's left column, -1 none
    };
    const Case cases[] = {{1, 0, kW / 2, -1}, {0, 1, -1, kW / 2}, {1, 1, kW / 2 - 50, kW / 2 + 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.g) << int(c.r));
        stage->m_bGreenKills = c.g, stage->m_bRedKills = c.r;
        Clear();
        stage->Render();
        if (c.greenX >= 0) { EXPECT_TRUE(AnyIn(c.greenX - 14, 20, c.greenX + 14, 31)); }
        if (c.greenX >= 0) { EXPECT_EQ(Px(c.greenX - 12, 25), green); }
        if (c.redX >= 0) { EXPECT_EQ(Px(c.redX - 12, 25), red); }
        if (c.greenX < 0) { EXPECT_NE(Px(kW / 2 - 12, 25), green); }
        if (c.redX < 0) { EXPECT_NE(Px(kW / 2 - 12, 25), red); }
    }
}

TEST_F(StageHud, DarknessSurroundsThePlayerWithBandsOfTheSameAlpha) {
    me.m_pMotion = motion.get();
    me.SetAction(0);
    me.SetPos(500.0, 450.0);
    int px = 0, py = 0;
    ScreenOf(me, px, py);
    py -= 50;
    // Frame 2 x index: a 100 x 80 picture, tinted black at the darkness alpha like the bands.
    std::vector<fixture::SolidFrame> frames(6, {100, 80, 0xFFFFFF});
    // The stage owns the picture and releases it with itself.
    stage->m_pSprDarkness = fixture::MakeSolidSprite(frames).release();
    stage->m_nDarknessIndex = 1;
    stage->m_fDarknessAlpha = 225.9f;
    const uint16_t band = FillPx(0xE1000000, 0, 0, 0xFFFFFFFF);
    ASSERT_GT(px, 70);
    ASSERT_GT(py, 60);
    Clear(0xFFFFFFFF);
    stage->Render();
    EXPECT_EQ(Px(5, 5), band) << "top band";
    EXPECT_EQ(Px(5, kH - 5), band) << "bottom band";
    EXPECT_EQ(Px(px - 60, py), band) << "left band";
    EXPECT_EQ(Px(px + 60, py), band) << "right band";
    EXPECT_EQ(Px(px, py - 45), band);
    // Every point is covered once: the picture and the bands meet without overlapping.
    for (int dx : {-51, -50, -49, 0, 48, 49, 50, 51})
        for (int dy : {-41, -40, -39, 0, 38, 39, 40, 41}) EXPECT_EQ(Px(px + dx, py + dy), band) << dx << ", " << dy;
    stage->m_nDarknessIndex = -1;
    Clear(0xFFFFFFFF);
    stage->Render();
    EXPECT_EQ(Px(5, 5), kWhite);
}

TEST_F(StageHud, SpecialMapNoticeBarForMapKindTen) {
    const uint16_t bar = FillPx(0x96000000, 5, 210, 0xFFFFFFFF);
    struct Case {
        bool special;
        uint8_t kind;
        bool shown;
    };
    for (const Case& c : {Case{true, 10, true}, Case{true, 9, false}, Case{false, 10, false}}) {
        SCOPED_TRACE(::testing::Message() << c.special << " " << int(c.kind));
        g_bSpecialMap = c.special;
        stage->m_byMyMapKind = c.kind;
        Clear(0xFFFFFFFF);
        stage->Render();
        EXPECT_EQ(Px(5, 200) == bar, c.shown);
        EXPECT_EQ(Px(5, 234) == bar, c.shown);
        EXPECT_EQ(Px(5, 199), kWhite);
        EXPECT_EQ(Px(5, 235), kWhite);
    }
    g_bSpecialMap = false;
}

}  // namespace

namespace {
using namespace renderstage;

// The boss gauge while the stage follows a boss, the first raid's gauge unless its display's
// phase is 4, and the second raid's four gauges, each at its place; frame 0 of every gauge is
// a 60 x 20 block of its own colour.
class StageWidgets : public StageHud {
protected:
    void SetUp() override {
        StageHud::SetUp();
        cwd.Dir().Write("BossGauge.spr", fixture::SolidSpriteFile({{60, 20, 0x00FF00}}));
        cwd.Dir().Write("bossgauge.spr", fixture::SolidSpriteFile({{60, 20, 0xFF0000}}));
        cwd.Dir().Write("BossGauge_small.spr", fixture::SolidSpriteFile({{60, 20, 0x0000FF}}));
    }
    void TearDown() override {
        LeaveRaidMapA();
        LeaveRaidMapB();
        g_RaidDisplayA.Reset();
        g_BossGauge.Free();
        g_BossGauge.Reset();
        g_nTheme = 0;
        StageHud::TearDown();
    }
    // A gauge at rest draws 3 right and 3 up of its place.
    uint16_t At(int x, int y) { return Px(x + 3 + 5, y - 3 + 5); }
    void Frame(int theme, int stage_) {
        project->m_nTheme = g_nTheme = theme;
        project->m_nStage = g_nStage = stage_;
        Clear();
        stage->Render();
    }

    fixture::ScopedCwd cwd{"stagewidgets"};
};

TEST_F(StageWidgets, EachGaugeDrawsAtItsPlaceOnItsMaps) {
    const uint16_t green = fixture::Rgb565(0x00FF00), red = fixture::Rgb565(0xFF0000), blue = fixture::Rgb565(0x0000FF);
    stage->StartBossGauge(5000, 8);
    EXPECT_EQ(stage->m_bBossGaugeShown, 1);
    EXPECT_TRUE(g_BossGauge.IsFilling());
    g_BossGauge.StartFill(false);  // fully faded in
    Frame(2, 5);
    EXPECT_EQ(At(305, 3), green);
    Frame(1961, 1);
    EXPECT_EQ(At(kW / 2 - 150, 3), green);
    EXPECT_EQ(At(305, 3), kBlack);
    stage->m_bBossGaugeShown = 0;
    Frame(2, 5);
    EXPECT_EQ(At(305, 3), kBlack);

    EnterRaidMapA(8000);
    g_RaidGauge.StartFill(false);
    Frame(23, 16);
    EXPECT_EQ(At(300, 9), green);
    g_RaidDisplayA.m_nPhase = 4;
    Frame(23, 17);
    EXPECT_EQ(At(300, 9), kBlack);
    Frame(2, 5);

    EnterRaidMapB();
    for (CBossGauge& g : g_RaidDisplayB.m_aGauges) g.StartFill(false);
    Frame(35, 2);
    EXPECT_EQ(At(255, 9), red);
    for (int x : {255, 437, 619}) EXPECT_EQ(At(x, 34), blue) << x;
    Frame(23, 16);  // the second raid's gauges belong to its own maps
    EXPECT_EQ(At(437, 34), kBlack);
}

}  // namespace
