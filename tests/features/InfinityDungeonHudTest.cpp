// The Vuvovudi Doruvod's HUD: its floors' map test, the state and clocks from the loopback field
// server, the floor digits, the top panel and the stage-time box in the back buffer, the banner's
// slide and the revive countdown with its warp back to the first floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CInfinityDungeon.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace dungeonhudtest {

std::vector<uint8_t> Ints(std::initializer_list<int32_t> values, size_t bodyBytes) {
    std::vector<uint8_t> b(bodyBytes, 0);
    size_t at = 0;
    for (int32_t v : values) {
        std::memcpy(b.data() + at, &v, 4);
        at += 4;
    }
    return b;
}
// Digit n of a digit strip: its own colour.
uint32_t DigitRgb(int n) { return 0x100000u * static_cast<uint32_t>(n + 1) | 0x0040C0u; }
std::vector<fixture::SolidFrame> Digits(int count, int w, int h) {
    std::vector<fixture::SolidFrame> f;
    for (int n = 0; n < count; ++n) f.push_back({w, h, DigitRgb(n)});
    return f;
}
constexpr uint32_t kPanelRgb = 0x183048, kBoxRgb = 0x302010, kCashRgb = 0xE0C020;

class DungeonHud : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        g_nResolution = 0;
        g_nTheme = 2001, g_nStage = 1;
        g_InfinityDungeon.Release();
        CInfinityDungeon& d = g_InfinityDungeon;
        d.SetCashUsed(0);
        // Narrow digits: the x of a 1 and of other digits lie two pixels apart at the units.
        d.m_pFloorDigits = fixture::MakeSolidSprite(Digits(10, 2, 6)).release();
        d.m_pTopPanel = fixture::MakeSolidSprite({{4, 4, kPanelRgb}}).release();
        d.m_pCountdownDigits = fixture::MakeSolidSprite(Digits(11, 6, 6)).release();
        d.m_pCountdownCaption = fixture::MakeSolidSprite({{4, 4, 0x404040}}).release();
        d.m_pStageTimeBox = fixture::MakeSolidSprite({{200, 34, kBoxRgb}}).release();
        d.m_pStageTimeDigits = fixture::MakeSolidSprite(Digits(10, 8, 12)).release();
        d.m_pCashUseMark = fixture::MakeSolidSprite({{20, 10, kCashRgb}}).release();
        d.m_pBannerDigits = fixture::MakeSolidSprite(Digits(10, 10, 8)).release();
        d.m_pStageBanner = fixture::MakeSolidSprite({{20, 8, 0x506070}}).release();
        Start();
    }
    void TearDown() override {
        g_InfinityDungeon.Release();
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        FieldSessionTest::TearDown();
    }
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // The digit of the strip drawn at (x, y), -1 for none.
    int DigitAt(int x, int y) {
        uint16_t p = 0;
        if (!display.Pixel(x, y, &p)) return -2;
        for (int n = 0; n < 11; ++n)
            if (p == fixture::Rgb565(DigitRgb(n))) return n;
        return -1;
    }
    void Frame() {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_InfinityDungeon.Render();
    }
    uint16_t PixelAt(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
};

TEST(DungeonMaps, OnlyThemes2001To2010AreDungeonFloors) {
    struct Case {
        int theme, stage;
        bool dungeon;
    } const cases[] = {{2000, 1, false}, {2001, 1, true}, {2001, 0, true}, {2005, 9, true},
                       {2010, 3, true},  {2011, 1, false}, {1, 1, false}, {-2001, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CInfinityDungeon::IsDungeonMap(c.theme, c.stage), c.dungeon) << c.theme;
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(CInfinityDungeon::IsDungeonMap(), c.dungeon) << c.theme;
    }
    g_nTheme = g_nStage = 0;
}

TEST_F(DungeonHud, TheServersStateFloorAndClocksReachTheHud) {
    CInfinityDungeon& d = g_InfinityDungeon;
    ASSERT_TRUE(Deliver(818, Ints({2}, 24), [&] { return d.GetState() == 2; }));
    EXPECT_EQ(d.GetFloor(), 1) << "a start on floor 0 is floor 1";
    // A cleared floor counts up each time and keeps its five results.
    ASSERT_TRUE(Deliver(818, Ints({4, 11, 12, 13, 14, 15}, 24), [&] { return d.GetFloor() == 2; }));
    ASSERT_TRUE(Deliver(818, Ints({4, 21, 22, 23, 24, 25}, 24), [&] { return d.GetFloor() == 3; }));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.m_anResult[i], 21 + i);
    ASSERT_TRUE(Deliver(818, Ints({3, 99, 99, 99, 99, 99}, 24), [&] { return d.GetState() == 3; }));
    EXPECT_EQ(d.m_anResult[0], 21) << "only a cleared floor brings results";
    EXPECT_EQ(d.GetFloor(), 3);
    // Floor, reported value, total time, stage time, cash flag from 12, 16, 20, 24 and 28.
    ASSERT_TRUE(Deliver(819, Ints({7, 8, 3725, 95, 0x101}, 20), [&] { return d.GetFloor() == 7; }));
    EXPECT_EQ(d.GetReportedValue(), 8);
    EXPECT_EQ(d.GetTotalTime(), 3725);
    EXPECT_EQ(d.GetStageTime(), 95);
    EXPECT_TRUE(d.IsCashUsed()) << "the low byte of the cash int";
    // The end resets everything, the totals too.
    ASSERT_TRUE(Deliver(818, Ints({7}, 24), [&] { return d.GetState() == 0 && d.GetTotalTime() == 0; }));
    EXPECT_EQ(d.GetFloor(), 0);
    EXPECT_EQ(d.GetReportedValue(), 0);
    EXPECT_EQ(d.m_anResult[0], 0);
}

TEST_F(DungeonHud, TheTopPanelDrawsTheFloorsShownDigitsEachAtItsOwnX) {
    CInfinityDungeon& d = g_InfinityDungeon;
    d.SetState(3);
    const int W = GetScreenWidth();
    // Digits at y 30: hundreds at W/2 - 67 (a 1) or - 75, tens - 47 or - 52, units - 28 or - 30.
    const int xs[6] = {W / 2 - 75, W / 2 - 67, W / 2 - 52, W / 2 - 47, W / 2 - 30, W / 2 - 28};
    struct Case {
        int floor;
        int at[6];  // the digit at each x, -1 none
    } const cases[] = {
        {0, {-1, -1, -1, -1, 0, -1}},   {7, {-1, -1, -1, -1, 7, -1}},   {10, {-1, -1, -1, 1, 0, -1}},
        {100, {-1, 1, 0, -1, 0, -1}},   {111, {-1, 1, -1, 1, -1, 1}},   {250, {2, -1, 5, -1, 0, -1}},
        {1203, {2, -1, -1, -1, 3, -1}}, {1000, {-1, -1, -1, -1, -1, -1}}, {-3, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        d.SetFloor(c.floor);
        Frame();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(DigitAt(xs[i], 31), c.at[i]) << c.floor << " at x " << xs[i] - W / 2;
    }
    // The panel itself at (W/2 - 150, 20); nothing of it in states that show no HUD.
    EXPECT_EQ(PixelAt(W / 2 - 150, 20), fixture::Rgb565(kPanelRgb));
    EXPECT_EQ(PixelAt(W / 2 - 147, 23), fixture::Rgb565(kPanelRgb));
    EXPECT_NE(PixelAt(W / 2 - 151, 20), fixture::Rgb565(kPanelRgb));
    for (int state : {0, 1, 5, 6, 7}) {
        d.m_nState = state;
        Frame();
        EXPECT_NE(PixelAt(W / 2 - 150, 20), fixture::Rgb565(kPanelRgb)) << state;
    }
    // Without one of its four sprites the panel is not drawn at all.
    d.m_nState = 4;
    delete d.m_pCountdownCaption;
    d.m_pCountdownCaption = nullptr;
    Frame();
    EXPECT_NE(PixelAt(W / 2 - 150, 20), fixture::Rgb565(kPanelRgb));
}

TEST_F(DungeonHud, TheStageTimeBoxStandsUnderTheTopRightPanelWithMinutesAndSeconds) {
    CInfinityDungeon& d = g_InfinityDungeon;
    fixture::ScopedGameDialog panel{28000, 0, 0};
    panel->SetSize(230, 60);
    fixture::ScopedGameDialog tracker{16053, 0, 0};
    tracker->SetVisible(true);
    d.SetState(3);
    d.SetStageTime(12 * 60 + 34);
    Frame();
    const int x0 = GetScreenWidth() - 200, y0 = 60;
    EXPECT_EQ(PixelAt(x0, y0), fixture::Rgb565(kBoxRgb));
    EXPECT_EQ(PixelAt(x0 + 199, y0 + 33), fixture::Rgb565(kBoxRgb));
    EXPECT_NE(PixelAt(x0 - 1, y0), fixture::Rgb565(kBoxRgb));
    EXPECT_NE(PixelAt(x0, y0 - 1), fixture::Rgb565(kBoxRgb));
    const int dx[4] = {85, 97, 152, 164}, want[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DigitAt(x0 + dx[i] + 1, y0 + 9), want[i]) << dx[i];
    EXPECT_FALSE(tracker->IsVisible()) << "the box takes the quest tracker's corner";
    EXPECT_NE(PixelAt(x0 + 1, y0 + 36), fixture::Rgb565(kCashRgb));
    d.SetCashUsed(1);
    Frame();
    EXPECT_EQ(PixelAt(x0 + 1, y0 + 36), fixture::Rgb565(kCashRgb));
    // All floors cleared: the tracker comes back.
    d.SetState(5);
    EXPECT_TRUE(tracker->IsVisible());
}

TEST_F(DungeonHud, AtWidth1024TheBannerComesToRestLeftOfTheCentreAndStays) {
    CInfinityDungeon& d = g_InfinityDungeon;
    ASSERT_EQ(GetScreenWidth(), 1024);
    d.SetState(2);
    EXPECT_EQ(d.m_nBannerX, 1074);
    std::vector<int> path;
    for (int i = 0; i < 12; ++i) {
        d.Update();
        path.push_back(d.m_nBannerX);
    }
    EXPECT_EQ(path, (std::vector<int>{1014, 954, 894, 834, 774, 714, 654, 594, 534, 474, 474, 474}));
    for (int i = 0; i < 500; ++i) d.Update();
    EXPECT_EQ(d.m_nBannerX, 474) << "the hold only runs at the centre itself";
    EXPECT_EQ(d.m_nBannerHold, 40);
    // Drawn: the units digit at x - half a digit, the banner right of it, at H/2 - 30.
    d.SetFloor(12);
    Frame();
    const int y = GetScreenHeight() / 2 - 30;
    EXPECT_EQ(DigitAt(474 - 5, y + 1), 2);
    EXPECT_EQ(DigitAt(474 - 5 - 30, y + 1), 1) << "a tens 1 at - 30";
    d.SetFloor(135);
    Frame();
    const int at[3] = {474 - 5 - 65, 474 - 5 - 45, 474 - 5};
    const int want[3] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DigitAt(at[i], y + 1), want[i]) << i;
    EXPECT_EQ(PixelAt(474 + 5, y), fixture::Rgb565(0x506070));
    // Another state puts it back off screen; entering state 2 again starts from there.
    d.SetState(3);
    d.Update();
    EXPECT_EQ(d.m_nBannerX, 1074);
    d.SetState(2);
    d.Update();
    EXPECT_EQ(d.m_nBannerX, 1014);
}

TEST_F(DungeonHud, TheReviveCountdownShowsItsSecondsAndThenAsksOnceASecondForTheFirstFloor) {
    CInfinityDungeon& d = g_InfinityDungeon;
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    d.SetState(3);
    d.Update();
    EXPECT_EQ(d.m_nReviveCountdown, 400) << "only a dead player counts down";
    me.m_bDead = 1;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    std::vector<int> shown;
    for (int step = 1; step <= 400; ++step) {
        d.Update();
        if (step == 1 || step == 39 || step == 40 || step == 399 || step == 400) {
            Frame();
            shown.push_back(DigitAt(W / 2 + 1, H / 2 + 1));
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 10, 9, 1, 0}));
    EXPECT_EQ(d.m_nReviveCountdown, 0);
    EXPECT_EQ(d.m_bWarpRequested, 1);
    const auto warps = Received(133);
    ASSERT_EQ(warps.size(), 1u);
    const std::vector<uint8_t>& w = warps[0];
    ASSERT_EQ(w.size(), 28u);
    EXPECT_EQ(w[0] | w[1] << 8, 0x0105);
    EXPECT_EQ(w[2] | w[3] << 8, 133);
    EXPECT_EQ(w[4] | w[5] << 8, 28);
    const uint8_t body[16] = {0xD1, 0x07, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(w.begin() + 12, w.end()), std::vector<uint8_t>(body, body + 16));
    // At most once a second while the player stays dead.
    const auto warpsIn = [&] {
        size_t n = 0;
        for (const auto& r : RequestsSinceLast()) n += r.size() >= 4 && (r[2] | r[3] << 8) == 133;
        return n;
    };
    warpsIn();
    for (int i = 0; i < 39; ++i) d.Update();
    EXPECT_EQ(warpsIn(), 0u);
    d.Update();
    EXPECT_EQ(warpsIn(), 1u) << "the next one a second later";
    // Alive again: no more requests.
    me.m_bDead = 0;
    for (int i = 0; i < 100; ++i) d.Update();
    EXPECT_EQ(warpsIn(), 0u);
}

TEST_F(DungeonHud, TheTitleAndTheEndAnimationsPlayOnceWhereTheyBelong) {
    CInfinityDungeon& d = g_InfinityDungeon;
    // Three frames of two steps each, each frame its own colour.
    fixture::MotionRecord rec;
    fixture::MotionActionRecord act;
    act.name = "play";
    act.frames = {fixture::Frame(2, 0), fixture::Frame(2, 1), fixture::Frame(2, 2)};
    rec.actions.push_back(act);
    const std::vector<uint8_t> bytes = fixture::WriteMotion(rec);
    const std::vector<fixture::SolidFrame> frames = {{40, 40, 0x902010}, {40, 40, 0x209010}, {40, 40, 0x102090}};
    for (auto [sprite, motion, object] : {std::tuple{&d.m_pTitleSprite, &d.m_pTitleMotion, &d.m_pTitleObj},
                                          std::tuple{&d.m_pSuccessSprite, &d.m_pSuccessMotion, &d.m_pSuccessObj}}) {
        *sprite = fixture::MakeSolidSprite(frames).release();
        *motion = new jMotion;
        vd::ByteReader r(bytes.data(), bytes.size());
        ASSERT_TRUE((*motion)->Read(r));
        *object = CInfinityDungeonBase::MakeHudObject(*sprite, *motion);
        ASSERT_NE(*object, nullptr);
    }
    EXPECT_EQ(CInfinityDungeonBase::MakeHudObject(d.m_pTitleSprite, nullptr), nullptr);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // Whether any colour of the animation is in the screen's middle.
    const auto shown = [&] {
        for (int y = H / 2 - 45; y < H / 2 + 45; y += 3)
            for (int x = W / 2 - 45; x < W / 2 + 45; x += 3) {
                const uint16_t p = PixelAt(x, y);
                for (const auto& f : frames)
                    if (p == fixture::Rgb565(f.rgb)) return true;
            }
        return false;
    };
    // Off the dungeon's floors the title does not play.
    g_nTheme = 1;
    d.SetState(1);
    Frame();
    EXPECT_FALSE(shown());
    g_nTheme = 2001;
    int drawn = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        drawn += shown();
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 20) << "it plays once";
    EXPECT_FALSE(d.m_pTitleObj->m_bActive);
    EXPECT_FALSE(d.m_pTitleObj->m_bShow);
    // Entering again plays it again; the floor stays.
    d.SetState(1);
    EXPECT_TRUE(d.m_pTitleObj->m_bActive);
    Frame();
    EXPECT_TRUE(shown());
    // The all-clear plays without the map test; without a fail animation state 6 draws nothing.
    g_nTheme = 1;
    d.SetState(5);
    Frame();
    EXPECT_TRUE(shown());
    d.SetState(6);
    Frame();
    EXPECT_FALSE(shown());
}

}  // namespace dungeonhudtest
