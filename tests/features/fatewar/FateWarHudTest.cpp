// The war HUD in the back buffer: the area digits of both sides, the time panel, the kill
// plates and their tiers, the own gain, the join icon by band, the banner and the band.
#include <memory>
#include <vector>

#include "FateWarFixture.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "platform/GfxSurface.h"
#include "media/jMotion.h"
#include "support/OneFrameMotion.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace fatewarhud {

using namespace fatewarfix;

// Frame k of a test sprite in its own colour.
uint32_t FrameRgb(int k) { return static_cast<uint32_t>(((k * 9 + 20) << 16) | ((k * 5 + 40) << 8) | 0x33); }
// Frame k has a red of 9k + 20. A 5-bit red level spans 8, so a step of 9 keeps neighbouring
// frames apart in 16 bits as well: frame 0 falls on level 2 and frame 1 on level 3. With at most
// 20 frames red ends at 191, inside its byte.
std::unique_ptr<jSprite> Frames(int n, int w, int h) {
    std::vector<fixture::SolidFrame> frames;
    for (int k = 0; k < n; ++k) frames.push_back({w, h, FrameRgb(k)});
    return fixture::MakeSolidSprite(frames);
}

// A test puts its own sprites into the global war object, sets the fields that a draw call reads,
// draws, and looks for frame colours in the back buffer. The war object only borrows these
// sprites. TearDown lets go of them and of the player pointer before the fixture's members are
// destroyed.
class FateWarHud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ResetFateWar();
        Clear();
    }
    void TearDown() override { ResetFateWar(); }
    void Clear() { display.Device().Clear(0xFF000000u, 1.0f); }
    // A failed read gives white, which is neither the cleared background nor a colour of FrameRgb,
    // so it cannot pass for a drawn frame.
    uint16_t Px(int x, int y) {
        uint16_t p = 0;
        return display.Pixel(x, y, &p) ? p : 0xFFFF;
    }
    // Whether frame k's colour shows anywhere in [x0, x1] x [y0, y1].
    bool FrameIn(int k, int x0, int y0, int x1, int y1) {
        const uint16_t want = fixture::Rgb565(FrameRgb(k));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) == want) return true;
        return false;
    }
    // Allows two pixels either way around the point. Neighbouring frames may fall into the same
    // window, because only the colour of frame k counts.
    bool FrameAt(int k, int x, int y) { return FrameIn(k, x - 2, y - 2, x + 2, y + 2); }
    // The local player with one frame of body, at (x, y) on the screen.
    void PlaceMe(int x, int y) {
        // The body is all but black and becomes 0 in 16 bits, so it cannot be taken for part of
        // the HUD.
        body = fixture::MakeSolidSprite({{2, 2, 0x010101}});
        ASSERT_TRUE(fixture::ReadOneFrameMotion(motion));
        me.SetSprite(body.get());
        me.m_pMotion = &motion;
        me.SetAction(0);
        me.SetPos(x, y);
        me.m_bActive = true;
        g_pMyPlayer = &me;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    // Body and motion are declared before the player, which points at both. Members are destroyed
    // in reverse order, so the player goes first.
    std::unique_ptr<jSprite> body;
    jMotion motion;
    jObject_MyPlayer me;
};

// Digits stand 30 apart. Side A is anchored at its last digit and grows to the left, side B at its
// first digit and grows to the right. So 99999 reaches from -50 to -170, and 100000 from 66 to
// 216. Each case also looks one place further, where no digit may be.
TEST_F(FateWarHud, AreaDigitsEndAtTheMiddleLessFiftyAndStartAtTheMiddlePlusSixtySix) {
    // Frames 0 to 9 are side A's digits and 10 to 19 side B's, so 1205 on side B reads as frames
    // 11, 12, 10, 15.
    auto digits = Frames(20, 6, 6);
    g_FateWar.m_pNumberSprite = digits.get();
    const int W = GetScreenWidth();
    struct Case {
        int zone;
        int32_t a, b;
        std::vector<std::pair<int, int>> seen;  // x offset from W/2, frame (-1 none)
    } const cases[] = {
        // Side A's 7 ends at -50; side B's 1205 starts at +66, its inner zero drawn.
        {0, 7, 1205, {{-50, 7}, {-80, -1}, {36, -1}, {66, 11}, {96, 12}, {126, 10}, {156, 15}, {186, -1}}},
        {2, 120, 5, {{-50, 0}, {-80, 2}, {-110, 1}, {-140, -1}, {66, 15}, {96, -1}}},
        {3, 0, 0, {{-50, 0}, {-80, -1}, {66, 10}, {96, -1}}},
        {1, 99999, 100000, {{-50, 9}, {-170, 9}, {-200, -1}, {66, 11}, {96, 10}, {216, 10}, {246, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        Clear();
        g_FateWar.m_nZone = static_cast<int8_t>(c.zone);
        // Clears every zone, so the digits can only come from the zone of this case. Side A's
        // score sits at the zone's index and side B's four further on.
        for (int32_t& s : g_FateWar.m_Score) s = 0;
        g_FateWar.m_Score[c.zone] = c.a, g_FateWar.m_Score[4 + c.zone] = c.b;
        g_FateWar.DrawScoreDigits();
        for (const auto& [dx, frame] : c.seen) {
            if (frame >= 0) {
                EXPECT_TRUE(FrameAt(frame, W / 2 + dx, 60)) << dx << " frame " << frame;
            } else {
                // Any of the twenty frames would be a stray digit, so all of them are ruled out.
                for (int k = 0; k < 20; ++k) EXPECT_FALSE(FrameAt(k, W / 2 + dx, 60)) << dx << " frame " << k;
            }
        }
    }
    // The side totals are text over the board: drawn only above 0.
    auto Lit = [&](int x0, int x1) {
        // These rows lie well below the score digits at y 60, so only the text of the totals can
        // light them.
        for (int y = 92; y < 110; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) != 0) return true;
        return false;
    };
    Clear();
    for (int32_t& s : g_FateWar.m_Score) s = 0;
    g_FateWar.m_Score[1] = 1500;
    g_FateWar.DrawScoreDigits();
    EXPECT_TRUE(Lit(W / 2 - 110, W / 2 - 60)) << "side A's total";
    EXPECT_FALSE(Lit(W / 2 + 70, W / 2 + 120)) << "side B has 0";
}

// 605 seconds are 10 minutes and 5 seconds, so the four digits are 1, 0, 0, 5, both pairs padded
// to two places.
TEST_F(FateWarHud, TheTimePanelShowsMinutesAndSeconds) {
    // The two frames differ in width, which shows that each is aligned to the right edge by its
    // own width: 200 and 220 pixels from it.
    auto panel = fixture::MakeSolidSprite({{200, 30, 0x202020}, {220, 130, 0x303030}});
    auto digits = Frames(10, 4, 4);
    g_FateWar.m_pPanelSprite = panel.get();
    g_FateWar.m_pTimeSprite = digits.get();
    g_FateWar.m_nRemainSec = 605;
    g_FateWar.DrawTimePanel();
    const int X0 = GetScreenWidth() - 200;
    const int expected[][2] = {{85, 1}, {97, 0}, {152, 0}, {164, 5}};
    for (const auto& e : expected) EXPECT_TRUE(FrameIn(e[1], X0 + e[0], 8, X0 + e[0] + 3, 11)) << e[0];
    EXPECT_EQ(Px(X0 + 2, 2), fixture::Rgb565(0x202020)) << "the panel under the digits";
    // Frame 1 starts at y 30 under the first and is 130 high, so it covers rows 30 to 159. Row 150
    // is inside and row 161 below it.
    EXPECT_NE(Px(GetScreenWidth() - 220 + 2, 30 + 120), 0) << "frame 1 below frame 0, at its width from the edge";
    EXPECT_EQ(Px(GetScreenWidth() - 220 + 2, 30 + 131), 0);
}

// Frame 0 is the plate, 1 to 10 are the icons and 11 is the enemy mark. Icon i stands at x - 22 +
// 4i, so at x 300 the first is at 282 and the tenth at 318. The count stops at ten however high
// the kills go.
TEST_F(FateWarHud, KillPlatesShowIconsByTier) {
    auto kill = Frames(12, 2, 2);
    g_FateWar.m_pKillSprite = kill.get();
    struct Case {
        int kills, icons;
    } const cases[] = {{9, 0}, {10, 1}, {40, 2}, {5000, 10}, {70000, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        Clear();
        g_FateWar.DrawKillPlate(300, 200);
        // Drawn ten rows above the plate, so that the small frames do not cover one another.
        g_FateWar.DrawKillIcons(300, 190, c.kills);
        EXPECT_TRUE(FrameAt(0, 300, 200)) << "the plate";
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(FrameAt(i, 300 - 22 + 4 * i, 190), i <= c.icons) << "icon " << i;
    }
    Clear();
    g_FateWar.DrawEnemyMark(300, 200);
    EXPECT_TRUE(FrameAt(11, 274, 200));
    // A sprite without the frame draws nothing.
    auto one = Frames(1, 2, 2);
    // This sprite has frame 0 only, so neither the mark's frame 11 nor the icon frames 1 to 10
    // exist.
    g_FateWar.m_pKillSprite = one.get();
    Clear();
    g_FateWar.DrawEnemyMark(300, 200);
    g_FateWar.DrawKillIcons(300, 190, 5000);
    // Compares the whole area with an untouched corner, so a stray pixel of any colour is noticed.
    for (int y = 180; y < 210; ++y)
        for (int x = 260; x < 320; ++x) ASSERT_EQ(Px(x, y), Px(0, 0)) << x << "," << y;
}

// The combined call must give pixel for pixel the picture of plate, icons and mark drawn one after
// another. The frames overlap, so a different drawing order would show as well.
TEST_F(FateWarHud, KillMarksDrawAsThePlateTheIconsAndTheMark) {
    // Frames of the plate's size, each with a clear column of its own so that those below show.
    std::vector<fixture::SolidFrame> solid;
    for (int k = 0; k < 12; ++k) solid.push_back({24, 12, FrameRgb(k)});
    auto kill = fixture::MakeSolidSprite(solid);
    // The clear columns are 0, 5, 10, 15, 20, 1, 6, 11, 16, 21, 2 and 7, all different. Through
    // each hole the layer underneath shows, which opaque frames would hide.
    for (int k = 0; k < 12; ++k) {
        plat::gfx::Texture& t = *kill->GetFrame(k)->m_pImage->m_pTexture;
        for (int y = 0; y < 12; ++y) t.SetArgb((k * 5) % 24, y, 0);
    }
    g_FateWar.m_pKillSprite = kill.get();
    // The area spans x 240 to 359 and y 170 to 229, wide enough for the mark on the left and the
    // tenth icon on the right with their full 24 pixels.
    auto Picture = [&] {
        std::vector<uint16_t> out;
        for (int y = 170; y < 230; ++y)
            for (int x = 240; x < 360; ++x) out.push_back(Px(x, y));
        return out;
    };
    struct Case {
        int kills;
        bool enemy;
    } const cases[] = {{0, false}, {9, true}, {40, false}, {5000, true}, {5000, false}, {70000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        Clear();
        g_FateWar.DrawKillPlate(300, 200);
        g_FateWar.DrawKillIcons(300, 200, c.kills);
        if (c.enemy) g_FateWar.DrawEnemyMark(300, 200);
        const std::vector<uint16_t> apart = Picture();
        // The second round repeats the same call on a cleared screen, so a picture that changes
        // between a first and a later call would fail.
        for (int round = 0; round < 2; ++round) {
            Clear();
            g_FateWar.DrawKillMarks(300, 200, c.kills, c.enemy);
            EXPECT_EQ(Picture(), apart) << "round " << round;
        }
    }
}

// The counter runs from 80 down to 0, and the text rises by half of what has elapsed: at 80 it is
// at 300 - 80 = 220, at 40 it is 20 higher at 200. Frame 10 is the plus.
TEST_F(FateWarHud, TheGainRisesFromEightyAboveThePlayerWithThePlusBeforeIt) {
    PlaceMe(400, 300);
    auto gain = Frames(11, 4, 4);
    g_FateWar.m_pGainSprite = gain.get();
    g_FateWar.m_nMyGain = 5;
    g_FateWar.m_nGainPopup = 80;
    g_FateWar.DrawGainPopup();
    EXPECT_TRUE(FrameIn(10, 380, 220, 383, 223)) << "the plus at px - 20";
    EXPECT_TRUE(FrameIn(5, 400, 220, 403, 223)) << "the 5 at px";
    Clear();
    // Three digits spread 20 apart around the player's x: 380, 400 and 420, with the plus one step
    // before them at 360. A single digit stands at 400 itself.
    g_FateWar.m_nMyGain = 250;
    g_FateWar.m_nGainPopup = 40;  // half-way: 20 higher
    g_FateWar.DrawGainPopup();
    const int y = 300 - 80 - 20;
    EXPECT_TRUE(FrameIn(10, 360, y, 363, y + 3));
    EXPECT_TRUE(FrameIn(2, 380, y, 383, y + 3));
    EXPECT_TRUE(FrameIn(5, 400, y, 403, y + 3));
    EXPECT_TRUE(FrameIn(0, 420, y, 423, y + 3));
    Clear();
    g_FateWar.m_nGainPopup = 0;
    g_FateWar.DrawGainPopup();
    EXPECT_FALSE(FrameIn(10, 350, 190, 430, 230)) << "the pop-up has ended";
}

// Faction 0 goes by side A's count, faction 1 by side B's, and faction 2 by the count of the
// player's own war side. 25 makes the band full and switches the frame: 0 to 2, 1 to 3, 4 to 5. In
// most cases the other side's count would give the opposite answer, so reading the wrong one
// fails.
TEST_F(FateWarHud, TheJoinIconFollowsTheFactionAndItsBand) {
    PlaceMe(400, 300);
    auto icon = Frames(6, 30, 30);
    g_FateWar.m_pIconSprite = icon.get();
    const int W = GetScreenWidth();
    g_nTheme = 2, g_nStage = 5;
    g_FateWar.SetState(3);
    me.m_byLevel = 75;  // band 1
    struct Case {
        int faction, team;
        int32_t countA, countB;
        int frame;
        bool full;
    } const cases[] = {
        {0, 0, 24, 99, 0, false}, {0, 0, 25, 0, 2, true},  {1, 0, 99, 10, 1, false}, {1, 1, 0, 30, 3, true},
        {2, 0, 1, 99, 4, false},  {2, 1, 99, 1, 4, false}, {2, 1, 0, 25, 5, true},   {2, 0, 25, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.faction << " " << c.team << " " << c.countA << "/" << c.countB);
        Clear();
        me.m_byFaction = static_cast<uint8_t>(c.faction), me.m_chWarSide = static_cast<int8_t>(c.team);
        // Each side has one count per band, side A from index 8 and side B from 12; the player's
        // band is 1.
        g_FateWar.m_Score[8 + 1] = c.countA, g_FateWar.m_Score[12 + 1] = c.countB;
        g_FateWar.Draw();
        EXPECT_EQ(g_FateWar.m_nIconFrame, c.frame);
        EXPECT_EQ(g_FateWar.m_bBandFull, c.full ? 1 : 0);
        // The icon is 30 by 30 with its corner at (W - 30, 256), so this is its middle.
        EXPECT_TRUE(FrameAt(c.frame, W - 15, 256 + 15));
    }
    // A level outside the bands shows no icon; so does a player of no faction.
    Clear();
    me.m_byLevel = 30;
    g_FateWar.Draw();
    EXPECT_EQ(g_FateWar.m_nIconFrame, -1);
    EXPECT_FALSE(FrameIn(0, W - 30, 256, W - 1, 285));
    me.m_byLevel = 75, me.m_byFaction = 255;
    g_FateWar.Draw();
    EXPECT_EQ(g_FateWar.m_nIconFrame, -1);
    // The hover rectangle is frame 0's at (W - its width, 256).
    me.m_byFaction = 0;
    // W - 30 is the first column inside, W - 31 the first outside, and (W - 1, 285) the last pixel
    // of the rectangle.
    g_FateWar.OnMouseMove(W - 30, 256);
    EXPECT_EQ(g_FateWar.m_bIconHover, 1);
    g_FateWar.OnMouseMove(W - 31, 256);
    EXPECT_EQ(g_FateWar.m_bIconHover, 0);
    g_FateWar.OnMouseMove(W - 1, 285);
    EXPECT_EQ(g_FateWar.m_bIconHover, 1);
    g_FateWar.SetState(9);
    // The pointer is far from the icon, so in state 3 this move would have cleared the flag.
    g_FateWar.OnMouseMove(0, 0);
    EXPECT_EQ(g_FateWar.m_bIconHover, 1) << "state 9 leaves the flag";
}

TEST_F(FateWarHud, TheBannerAndTheAnnouncementBand) {
    // Pure colours, so that each frame is known through the banner's alpha; the back plates black.
    auto banner = fixture::MakeSolidSprite({{20, 20, 0xFF0000}, {20, 20, 0x00FF00}, {20, 20, 0x0000FF},
                                            {20, 20, 0xFFFF00}, {20, 20, 0x00FFFF}, {20, 20, 0}, {20, 20, 0},
                                            {20, 20, 0}, {20, 20, 0}});
    g_FateWar.m_pBannerSprite = banner.get();
    const int W = GetScreenWidth();
    // The channels (red, green, blue) lit at a point.
    auto Lit = [&](int x, int y) {
        // Splits the 5-6-5 bits and asks only whether a channel is lit at all, because the
        // blending changes how bright it is but not which channels a pure colour uses.
        const uint16_t p = Px(x, y);
        return std::vector<bool>{(p >> 11) != 0, ((p >> 5) & 63) != 0, (p & 31) != 0};
    };
    using Rgb = std::vector<bool>;
    const Rgb kRed{true, false, false}, kGreen{false, true, false}, kBlue{false, false, true};
    const Rgb kYellow{true, true, false}, kCyan{false, true, true};
    // Kind 0 shows two frames, one above the other; kinds 1 to 3 show frames 2 to 4 singly at the
    // same height.
    const std::pair<int, std::vector<std::pair<int, Rgb>>> cases[] = {
        {0, {{176, kRed}, {228, kGreen}}}, {1, {{200, kBlue}}}, {2, {{200, kYellow}}}, {3, {{200, kCyan}}}};
    for (const auto& [kind, frames] : cases) {
        SCOPED_TRACE(kind);
        Clear();
        g_FateWar.m_nBanner = kind;
        g_FateWar.DrawBanner();
        for (const auto& [y, rgb] : frames) EXPECT_EQ(Lit(W / 2, y), rgb) << y;
    }
    Clear();
    // The banner kind is still 3 from the last case, so only the map can keep it from being drawn.
    g_nTheme = 64;
    g_FateWar.DrawBanner();
    EXPECT_EQ(Px(W / 2, 200), 0) << "no banner on the excluded maps";
    g_nTheme = 2;
    // The band fades in by 4 a frame, holds 30, fades out by 2, then is done.
    g_FateWar.SetState(3);
    g_FateWar.m_bArmed = 1;
    int frames = 0;
    // The limit of 1000 stops the loop if the band never finishes, and the count below then fails.
    while (g_FateWar.m_nAnnounceStep != 3 && frames < 1000) {
        g_FateWar.ProcessState();
        ++frames;
    }
    // Fading in by 4 takes 64 calls and fading out by 2 takes twice as many, 128. The hold of 30
    // takes 31 calls, which makes 223 in all.
    EXPECT_EQ(frames, 64 + 31 + 128);
    EXPECT_EQ(g_FateWar.m_nAnnounceAlpha, 0);
}

}  // namespace fatewarhud
