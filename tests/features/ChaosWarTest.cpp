// The two wars through the loopback field server: the map tests, the applicant counts and the
// join icon's refusals and questions, the join requests byte for byte, the board's names, the
// points popup, the punished list, the server war's counts and result, and the war HUD's team
// scores and the win banner in the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "game/MyInfoState.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "ui/events/GuiEventDispatch.h"
#include "support/ScopedGameDialog.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/SampleWarDay.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace chaoswartest {

using Bytes = std::vector<uint8_t>;

Bytes Body(size_t size) { return Bytes(size - 12, 0); }
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

TEST(ChaosWarMaps, WarFieldsLobbiesAndFieldPairs) {
    struct Case {
        int theme, stage;
        bool field;
        int pair;
    } const cases[] = {
        {10, 40, false, -1}, {10, 41, true, 0}, {10, 43, true, 0}, {10, 44, true, 1}, {10, 46, true, 1},
        {10, 47, false, -1}, {15, 41, true, 2}, {15, 43, true, 2}, {15, 44, true, 3}, {15, 46, true, 3},
        {11, 41, false, -1}, {14, 44, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        EXPECT_EQ(CChaosWar::IsWarMap(c.theme, c.stage), c.field);
        EXPECT_EQ(CChaosWar::FieldPair(c.theme, c.stage), c.pair);
    }
    struct Server {
        int theme, stage;
        bool lobby, field;
    } const server[] = {
        {305, 0, true, false}, {305, 1, false, true}, {310, 3, false, true}, {311, 1, false, false},
        {301, 4, false, false}, {300, 0, false, false}, {301, 0, true, false}, {310, 0, true, false},
    };
    for (const Server& c : server) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        EXPECT_EQ(CChaosServerWar::IsWarLobby(c.theme, c.stage), c.lobby);
        EXPECT_EQ(CChaosServerWar::IsWarMap(c.theme, c.stage), c.field);
    }
}

TEST(ChaosWarBanner, FramesFollowTheStepsAndTheAlphaFadesFromStepEighty) {
    const int frames[][2] = {{1, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {12, 3}, {16, 4}, {20, 5},
                             {24, 6}, {27, 6}, {28, 7}, {29, 7}, {30, 8}, {500, 8}};
    for (const auto& f : frames) EXPECT_EQ(WarBannerFrame(f[0]), f[1]) << f[0];
    auto sprite = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}});
    int32_t ticks = 0, frame = -1, alpha = 255;
    StepWarBanner(0, sprite.get(), ticks, frame, alpha);
    StepWarBanner(1, nullptr, ticks, frame, alpha);
    EXPECT_EQ(ticks, 0);  // no flag or no sprite: no step
    for (int i = 0; i < 79; ++i) StepWarBanner(1, sprite.get(), ticks, frame, alpha);
    EXPECT_EQ(alpha, 255);
    StepWarBanner(1, sprite.get(), ticks, frame, alpha);
    EXPECT_EQ(alpha, 252);
    for (int i = 0; i < 200; ++i) StepWarBanner(1, sprite.get(), ticks, frame, alpha);
    EXPECT_EQ(alpha, 0);  // never below
    EXPECT_EQ(frame, 8);
}

class ChaosWar : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        Reset();
        Start();
    }
    void TearDown() override {
        Reset();
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    void Reset() {
        g_ChaosWar.Release();
        g_ChaosServerWar.Release();
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        g_nChannelNumber = 0;
        g_MyInfoState.m_anSpecialItemId[0] = g_MyInfoState.m_anSpecialItemId[1] = 0;
        g_MyCharSelect.SetChannelIndex(0);
        g_MyInfoState.m_byLevel = 0;
    }
    // Sends the messages, then pumps until the last one's effect is seen.
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    bool Counts(int32_t bracket0, uint8_t open) {
        Bytes b = Body(32);
        PutInt(b, 12, bracket0);
        b[28 - 12] = open;
        return Deliver(776, b, [&] { return g_ChaosWar.m_anBracketCount[0] == std::min(bracket0, 99999); });
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{{{1065193, "Full"},
                                     {1065192, "Join the war?"},
                                     {100035, "Move to channel %d?"},
                                     {1065195, "Not with that card"},
                                     {1065199, "Closed"},
                                     {1015249, "Nobody"},
                                     {1065211, "Server war closed"},
                                     {1065202, "Go to channel %d"}},
                                    {}};
    jObject_MyPlayer me;
};

TEST_F(ChaosWar, CountsAreCappedAndTheClickAnswersInItsOrder) {
    g_ChaosWar.SetState(1);
    ASSERT_TRUE(Counts(123456, 1));
    EXPECT_EQ(g_ChaosWar.m_anBracketCount[0], 99999);
    // A level-45 player with 50 in bracket 0 is told the war is full.
    ASSERT_TRUE(Counts(50, 1));
    g_pMyPlayer = &me;
    me.m_byLevel = 45;
    g_ChaosWar.Render();
    EXPECT_EQ(g_ChaosWar.m_bFull, 1);
    g_ChaosWar.OnClick();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Full");
    // At 49 on the war's channel (index 5): the join question; its OK sends the bare 774.
    fixture::ResetMessageBox();
    ASSERT_TRUE(Counts(49, 1));
    g_ChaosWar.Render();
    EXPECT_EQ(g_ChaosWar.m_bFull, 0);
    g_MyCharSelect.SetChannelIndex(5);
    g_ChaosWar.OnClick();
    EXPECT_TRUE(fixture::MessageBoxShows(70907));
    EXPECT_EQ(fixture::MessageBoxText(), u"Join the war?");
    CGUIControl* ok = g_MessageBoxDialog.FindControl(70908);
    ASSERT_NE(ok, nullptr);
    OnGUIEvent(257, 70908, ok);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());  // the question closes first
    const auto sent = Received(774);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0x06, 0x03, 0x0C, 0x00, 0x17, 0x04, 0, 0, 0, 0}));
    // On another channel: the channel-move question for channel 6.
    fixture::ResetMessageBox();
    g_MyCharSelect.SetChannelIndex(2);
    g_ChaosWar.OnClick();
    EXPECT_TRUE(fixture::MessageBoxShows(28008));
    EXPECT_EQ(fixture::MessageBoxText(), u"Move to channel 6?");
    EXPECT_EQ(g_nChannelNumber, 6);
    // The refusals before: a special item, then the application closed.
    fixture::ResetMessageBox();
    g_MyInfoState.m_anSpecialItemId[1] = 8;
    g_ChaosWar.OnClick();
    EXPECT_EQ(fixture::MessageBoxText(), u"Not with that card");
    g_MyInfoState.m_anSpecialItemId[1] = 0;
    ASSERT_TRUE(Counts(48, 0));
    fixture::ResetMessageBox();
    g_ChaosWar.OnClick();
    EXPECT_EQ(fixture::MessageBoxText(), u"Closed");
    // Theme 64 and theme 1 stage 96: nothing at all.
    for (auto map : {std::pair{64, 3}, std::pair{1, 96}}) {
        fixture::ResetMessageBox();
        g_nTheme = map.first, g_nStage = map.second;
        g_ChaosWar.OnClick();
        EXPECT_FALSE(fixture::MessageBoxShown());
    }
}

TEST_F(ChaosWar, TheBoardKeepsNamesWithinTheirFieldsAndAnEmptyNameSaysNobody) {
    Bytes b = Body(152);
    PutInt(b, 12, 125);
    PutInt(b, 16, 7);
    PutInt(b, 20, 123456);
    PutInt(b, 24, 3);
    std::memcpy(b.data() + 32 - 12, "Alder", 5);
    std::memset(b.data() + 52 - 12, 'x', 20);  // no NUL within the field
    PutInt(b, 132 + 8, 77);
    ASSERT_TRUE(Deliver(772, b, [] { return g_ChaosWar.m_nRemainSec == 125; }));
    EXPECT_EQ(std::u16string(g_ChaosWar.m_aszTopName[0]), u"Alder");
    EXPECT_EQ(std::u16string(g_ChaosWar.m_aszTopName[1]), std::u16string(19, u'x'));
    EXPECT_EQ(std::u16string(g_ChaosWar.m_aszTopName[2]), u"Nobody");
    EXPECT_EQ(g_ChaosWar.m_anTopPoint[2], 77);
    EXPECT_EQ(g_ChaosWar.m_anTeamScore[1], 123456);
    EXPECT_EQ(g_ChaosWar.m_nBoardRank, 3);
    EXPECT_EQ(g_ChaosWar.m_nResultRank, 3);
}

TEST_F(ChaosWar, PointsGainedRiseForEightySteps) {
    Bytes b = Body(16);
    PutInt(b, 12, 5);
    ASSERT_TRUE(Deliver(778, b, [] { return g_ChaosWar.m_nGainTicks == 80; }));
    EXPECT_EQ(g_ChaosWar.m_nGainValue, 5);
    for (int i = 0; i < 79; ++i) g_ChaosWar.Update();
    EXPECT_EQ(g_ChaosWar.m_nGainTicks, 1);
    g_ChaosWar.Update();
    g_ChaosWar.Update();
    EXPECT_EQ(g_ChaosWar.m_nGainTicks, 0);
}

TEST_F(ChaosWar, TheServerWarsCountsAndResult) {
    Bytes counts = Body(56);
    PutInt(counts, 12, 123456);
    counts[52 - 12] = 0;
    ASSERT_TRUE(Deliver(788, counts, [] { return g_ChaosServerWar.m_anBracketCount[0] == 99999; }));
    EXPECT_EQ(g_ChaosServerWar.m_bCanJoin, 0);
    g_MyInfoState.m_byLevel = 60;
    g_ChaosServerWar.OnClick();
    EXPECT_EQ(fixture::MessageBoxText(), u"Server war closed");
    // A team-1 player whose team won: the win flag, and the window's value names side 1.
    g_pMyPlayer = &me;
    me.m_chWarSide = 1;
    Bytes result = Body(116);
    PutInt(result, 12, 1);
    ASSERT_TRUE(Deliver(785, result, [] { return g_ChaosServerWar.m_nResultMark >= 0; }));
    EXPECT_EQ(g_ChaosServerWar.m_bWin, 1);
    EXPECT_EQ(g_ChaosServerWar.m_bLose, 0);
    EXPECT_EQ(g_ChaosServerWar.m_nResultMark, 1);
    // Its join goes out bare as 786.
    CChaosServerWar::SendJoinRequest();
    const auto sent = Received(786);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0x12, 0x03, 0x0C, 0x00, 0x23, 0x04, 0, 0, 0, 0}));
}

TEST_F(ChaosWar, APunishedListKeepsAHundredAndRemovesOnlyWhatItHolds) {
    jObject mark;
    g_ChaosWar.m_pPunishObj = &mark;
    g_ChaosWar.SetPunished(1, 9);
    EXPECT_EQ(g_ChaosWar.m_anPunished[0], -1);  // without a world nothing is kept
    fixture::MapWorld world(20, 10, fixture::FloorRow(20, 9, 31));
    for (int id = 1; id <= 101; ++id) g_ChaosWar.SetPunished(1, id);
    EXPECT_EQ(g_ChaosWar.m_anPunished[99], 100);  // the 101st is dropped
    g_ChaosWar.SetPunished(0, 500);             // not listed: nothing changes
    g_ChaosWar.SetPunished(0, 40);
    EXPECT_EQ(g_ChaosWar.m_anPunished[39], -1);
    g_ChaosWar.SetPunished(1, 101);
    EXPECT_EQ(g_ChaosWar.m_anPunished[39], 101);  // the first free slot
    g_ChaosWar.m_pPunishObj = nullptr;
}

// A marked player's record comes each time the player comes into sight: both wars keep the id
// once, so the one removal that ends the punishment clears it.
TEST_F(ChaosWar, ARepeatedMarkIsKeptOnceAndOneRemovalClearsIt) {
    jObject mark;
    g_ChaosWar.m_pPunishObj = g_ChaosServerWar.m_pPunishObj = &mark;
    fixture::MapWorld world(20, 10, fixture::FloorRow(20, 9, 31));
    for (int i = 0; i < 3; ++i) g_ChaosWar.SetPunished(1, 77), g_ChaosServerWar.SetPunished(1, 77);
    const auto count = [](const int32_t (&slots)[100]) { return std::count(std::begin(slots), std::end(slots), 77); };
    EXPECT_EQ(count(g_ChaosWar.m_anPunished), 1);
    EXPECT_EQ(count(g_ChaosServerWar.m_anPunished), 1);
    g_ChaosWar.SetPunished(0, 77), g_ChaosServerWar.SetPunished(0, 77);
    EXPECT_EQ(count(g_ChaosWar.m_anPunished), 0);
    EXPECT_EQ(count(g_ChaosServerWar.m_anPunished), 0);
    g_ChaosWar.m_pPunishObj = g_ChaosServerWar.m_pPunishObj = nullptr;
}

// The war HUD's team scores in the back buffer: team 0 right-aligned from W/2 - 58, team 1 from
// W/2 + 58 in frames 10-19, 30 pixels a digit.
TEST_F(ChaosWar, TeamScoresDrawTheirDigitsAtTheirPlaces) {
    std::vector<fixture::SolidFrame> digits;
    for (int n = 0; n < 20; ++n) digits.push_back({6, 6, static_cast<uint32_t>((n * 12) << 16 | 0x0040C0)});
    g_ChaosWar.m_pScoreDigitSprite = fixture::MakeSolidSprite(digits).release();
    const int W = GetScreenWidth();
    auto FrameAt = [&](int x) {
        uint16_t p = 0;
        if (!display.Pixel(x, 40, &p)) return -2;
        for (int n = 0; n < 20; ++n)
            if (p == fixture::Rgb565(static_cast<uint32_t>((n * 12) << 16 | 0x0040C0))) return n;
        return -1;
    };
    struct Case {
        int32_t a, b;
        std::vector<std::pair<int, int>> seen;  // x offset from W/2, frame (-1 nothing)
    } const cases[] = {
        {7, 123456, {{-58, 7}, {-88, -1}, {58, 11}, {88, 12}, {118, 13}, {148, 14}, {178, 15}, {208, 16}, {238, -1}}},
        {0, 1000000, {{-58, 0}, {58, -1}}},
        {-1, 40, {{-58, -1}, {58, 14}, {88, 10}}},
        {999999, 0, {{-58, 9}, {-208, 9}, {-238, -1}, {58, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        display.Device().Clear(0xFF000000u, 1.0f);
        g_ChaosWar.m_anTeamScore[0] = c.a, g_ChaosWar.m_anTeamScore[1] = c.b;
        g_ChaosWar.DrawTeamScores();
        for (const auto& [dx, frame] : c.seen) EXPECT_EQ(FrameAt(W / 2 + dx), frame) << dx;
    }
}

TEST_F(ChaosWar, TheWinBannerShowsAtTheScreensCentreAfterTheResult) {
    g_ChaosWar.m_pWinSprite = fixture::MakeSolidSprite({{8, 8, 0x102030}, {8, 8, 0xF0E0D0}}).release();
    g_pMyPlayer = &me;
    me.m_chWarSide = 0;
    Bytes result = Body(44);
    PutInt(result, 12, 0);
    ASSERT_TRUE(Deliver(773, result, [] { return g_ChaosWar.m_bWin == 1; }));
    EXPECT_EQ(g_ChaosWar.m_bLose, 0);
    for (int i = 0; i < 4; ++i) g_ChaosWar.Update();  // the fourth step shows frame 1
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();  // state 0: the banner
    uint16_t p = 0;
    ASSERT_TRUE(display.Pixel(GetScreenWidth() / 2, GetScreenHeight() / 2, &p));
    EXPECT_EQ(p, fixture::Rgb565(0xF0E0D0));
    // Theme 64 draws nothing of the war.
    display.Device().Clear(0xFF000000u, 1.0f);
    g_nTheme = 64;
    g_ChaosWar.Render();
    ASSERT_TRUE(display.Pixel(GetScreenWidth() / 2, GetScreenHeight() / 2, &p));
    EXPECT_EQ(p, 0);
}

// A screen-space object of a one-frame solid sprite, as the war's start-up makes them.
jObject* HudObject(jSprite*& sprite, jMotion*& motion, uint32_t rgb, int w, int h) {
    sprite = fixture::MakeSolidSprite({{w, h, rgb}}).release();
    fixture::MotionRecord rec;
    fixture::MotionActionRecord act;
    act.frames.push_back(fixture::Frame(4, 0));
    rec.actions.push_back(act);
    motion = fixture::ReadMotion(rec).release();
    auto* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->ChangeAction(0);
    o->SetFrame(0);
    o->m_bActive = true;
    o->m_nCoordMode = 2;
    return o;
}

// The lobby icon at the top right under the minimap window: the join icon, or the full one
// once the player's bracket has 50 applicants; the hover follows the icon's rectangle.
TEST_F(ChaosWar, TheLobbyIconStandsUnderTheMinimapAndTurnsFull) {
    constexpr uint32_t kJoin = 0x20C040, kFull = 0xC02020;
    g_ChaosWar.m_pJoinObj = HudObject(g_ChaosWar.m_pJoinSprite, g_ChaosWar.m_pJoinMotion, kJoin, 40, 30);
    g_ChaosWar.m_pFullObj = HudObject(g_ChaosWar.m_pFullSprite, g_ChaosWar.m_pFullMotion, kFull, 40, 30);
    fixture::ScopedGameDialog minimap{28000, 0, 0};
    minimap->m_height = 50;
    g_pMyPlayer = &me;
    me.m_byLevel = 45;
    g_ChaosWar.SetState(1);
    const int W = GetScreenWidth();
    auto At = [&](int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    };
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();
    // The icon stands at (W - w, h + the minimap's height); the frame of our sprite, which has no
    // box of its own, is centred there.
    EXPECT_EQ(At(W - 40, 30 + 50), fixture::Rgb565(kJoin));
    EXPECT_EQ(At(W - 40 + 22, 30 + 50), 0);
    EXPECT_EQ(At(W - 40, 30 + 50 - 17), 0);
    ASSERT_TRUE(Counts(50, 1));
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();
    EXPECT_EQ(At(W - 40, 30 + 50), fixture::Rgb565(kFull));
    // Hover: left W - w - 30, top h + minimap - 30, right W - 30, bottom 2h + 120.
    struct Point {
        int x, y;
        uint8_t hover;
    } const points[] = {{W - 70, 50, 1}, {W - 71, 50, 0}, {W - 31, 179, 1}, {W - 30, 60, 0}, {W - 50, 49, 0},
                        {W - 50, 180, 0}};
    for (const Point& p : points) {
        g_ChaosWar.OnMouseMove(p.x, p.y);
        EXPECT_EQ(g_ChaosWar.m_bHover, p.hover) << p.x << "," << p.y;
    }
    // On a war field the hover keeps its value and the lobby icon is not drawn.
    g_ChaosWar.OnMouseMove(W - 50, 60);
    g_nTheme = 10, g_nStage = 41;
    g_ChaosWar.OnMouseMove(0, 0);
    EXPECT_EQ(g_ChaosWar.m_bHover, 1);
}

// Under a minimap as tall as the sample's (180) the hover's fixed bottom (2h + 120, 200 for a
// 40 high icon) would end on the first row of the icon, drawn from 200 to 240: the hover reaches
// the bottom of the icon as drawn, however tall the minimap, and keeps the fixed bottom where that
// lies lower.
TEST_F(ChaosWar, TheHoverCoversTheDrawnIconUnderAMinimapOfAnyHeight) {
    constexpr uint32_t kJoin = 0x20C040;
    g_ChaosWar.m_pJoinObj = HudObject(g_ChaosWar.m_pJoinSprite, g_ChaosWar.m_pJoinMotion, kJoin, 64, 40);
    fixture::ScopedGameDialog minimap{28000, 0, 0};
    g_pMyPlayer = &me;
    me.m_byLevel = 45;
    g_ChaosWar.SetState(1);
    const int W = GetScreenWidth();
    // The sample's icon, centred on (W - 64, 40 + 180): W - 96 to W - 32 wide, 200 to 240 high.
    minimap->m_height = 180;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();
    for (const auto& [x, y, drawn] : {std::tuple{W - 96, 200, true}, std::tuple{W - 33, 239, true},
                                      std::tuple{W - 64, 199, false}, std::tuple{W - 64, 240, false}}) {
        uint16_t p = 0;
        ASSERT_TRUE(display.Pixel(x, y, &p));
        EXPECT_EQ(p == fixture::Rgb565(kJoin), drawn) << x << "," << y;
    }
    const struct {
        int minimap, x, y;
        uint8_t hover;
        const char* what;
    } cases[] = {
        {180, W - 64, 220, 1, "the icon's middle"},
        {180, W - 64, 239, 1, "its last row"},
        {180, W - 64, 240, 0, "the row under it"},
        {180, W - 64, 190, 1, "the top: h + the minimap - 30"},
        {180, W - 64, 189, 0, "above the top"},
        {180, W - 94, 220, 1, "the left edge: W - w - 30"},
        {180, W - 95, 220, 0, "left of it"},
        {180, W - 31, 220, 1, "the last column: W - 30 not included"},
        {180, W - 30, 220, 0, "right of it"},
        // So tall that the fixed bottom would lie above the top.
        {300, W - 64, 310, 1, "the top under a 300 high minimap"},
        {300, W - 64, 359, 1, "the icon's last row under it"},
        {300, W - 64, 360, 0, "the row under the icon"},
        // A short minimap: the fixed bottom lies below the icon and holds.
        {60, W - 64, 199, 1, "the fixed bottom's last row"},
        {60, W - 64, 200, 0, "the fixed bottom"},
    };
    for (const auto& c : cases) {
        minimap->m_height = c.minimap;
        g_ChaosWar.OnMouseMove(c.x, c.y);
        EXPECT_EQ(g_ChaosWar.m_bHover, c.hover) << c.what << " (minimap " << c.minimap << ", " << c.x << "," << c.y << ")";
    }
}

// The war HUD's time board: frame 0 at the top right under the minimap, the minutes and
// seconds digits at their offsets; the quest tracker folds away.
TEST_F(ChaosWar, TheTimeBoardShowsMinutesAndSecondsAtTheirPlaces) {
    std::vector<fixture::SolidFrame> digits;
    for (int n = 0; n < 10; ++n) digits.push_back({8, 10, static_cast<uint32_t>((n * 20) << 16 | 0x00A040)});
    g_ChaosWar.m_pTimeDigitSprite = fixture::MakeSolidSprite(digits).release();
    g_ChaosWar.m_pTimeBoardSprite = fixture::MakeSolidSprite({{200, 30, 0x202020}, {220, 130, 0x303030}}).release();
    fixture::ScopedGameDialog minimap{28000, 0, 0};
    minimap->m_height = 40;
    fixture::ScopedGameDialog tracker{16053, 0, 0};
    g_pMyPlayer = &me;
    me.m_chWarSide = 0;
    g_nTheme = 15, g_nStage = 45;
    g_ChaosWar.SetState(1);
    g_ChaosWar.m_nRemainSec = 754;  // 12:34
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();
    EXPECT_FALSE(tracker->IsVisible());
    EXPECT_EQ(g_ChaosWar.m_nSide, 3);
    const int x0 = GetScreenWidth() - 200, y0 = 40;
    const int want[4][2] = {{85, 1}, {97, 2}, {152, 3}, {164, 4}};
    for (const auto& d : want) {
        uint16_t p = 0;
        ASSERT_TRUE(display.Pixel(x0 + d[0] + 2, y0 + 8 + 2, &p));
        EXPECT_EQ(p, fixture::Rgb565(static_cast<uint32_t>((d[1] * 20) << 16 | 0x00A040))) << d[0];
    }
    uint16_t board = 0;
    ASSERT_TRUE(display.Pixel(x0 + 2, y0 + 2, &board));
    EXPECT_EQ(board, fixture::Rgb565(0x202020));
    // Team 2 (no side) draws nothing of the HUD.
    me.m_chWarSide = 2;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_ChaosWar.Render();
    ASSERT_TRUE(display.Pixel(x0 + 2, y0 + 2, &board));
    EXPECT_EQ(board, 0);
}

// The local server's sample war day: the war opens with its counts, and a join brings the
// board, whose empty third name reads as "nobody".
TEST_F(ChaosWar, TheSampleWarDayOpensAndAnswersAJoinWithTheBoard) {
    fixture::SampleWarDay day;
    ASSERT_FALSE(day.Serve(peer, true).empty());
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_ChaosWar.GetState() == 1 && g_ChaosWar.m_anBracketCount[3] == 3; }, 3000));
    EXPECT_EQ(g_ChaosWar.m_bCanJoin, 1);
    CChaosWar::SendJoinRequest();
    ASSERT_EQ(Received(774).size(), 1u);
    std::vector<std::string> lines;
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] {
        for (const std::string& l : day.Serve(peer, true)) lines.push_back(l);
        return g_ChaosWar.m_nRemainSec == 900;
    }, 3000));
    EXPECT_EQ(lines.size(), 1u);  // one board for one join
    EXPECT_EQ(std::u16string(g_ChaosWar.m_aszTopName[0]), u"Alder");
    EXPECT_EQ(std::u16string(g_ChaosWar.m_aszTopName[2]), u"Nobody");
    EXPECT_EQ(g_ChaosWar.m_nBoardRank, 4);
}

}  // namespace chaoswartest
