// The gt event through the loopback field server with a clock of the test's own: the icon's
// first second and the channel rule, the countdown, the start banner and the local time, the
// score board's digits and pulse, the match-up and result banners in the back buffer, the
// ranking window, and the join and ranking requests byte for byte. Also the arena, wait-map
// and league-monster tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "MatchIconFixture.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GtCycle.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/PumpMessages.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListControl.h"
#include "ui/events/GuiEventDispatch.h"

namespace gteventtest {

using Bytes = std::vector<uint8_t>;

Bytes Body(size_t size) { return Bytes(size - 12, 0); }
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

uint32_t g_now = 0;
uint32_t TestNow() { return g_now; }

// A colour per frame that the 16-bit back buffer keeps apart.
uint32_t FrameColour(int n) { return static_cast<uint32_t>(((n % 32) * 8) << 16 | ((n / 32) * 128 + 20) << 8 | 0x40); }

std::unique_ptr<jSprite> Frames(int count, int w, int h) {
    std::vector<fixture::SolidFrame> frames;
    for (int n = 0; n < count; ++n) frames.push_back({w, h, FrameColour(n)});
    return fixture::MakeSolidSprite(frames);
}

TEST(MatchMaps, ArenasWaitMapsAndLeagueMonsters) {
    struct Case {
        int theme, stage;
        bool arena, wait;
    } const cases[] = {
        {105, 10, false, false}, {105, 11, true, false}, {105, 15, true, false}, {105, 20, true, false},
        {105, 21, false, false}, {105, 1, false, true},  {105, 3, false, true},  {105, 4, false, false},
        {105, 0, false, false},  {104, 12, false, false}, {106, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(IsLeagueArenaMap(), c.arena);
        EXPECT_EQ(IsLeagueArenaMap2(), c.arena);
        EXPECT_EQ(IsLeagueArenaMap(c.theme, c.stage), c.arena);
        EXPECT_EQ(IsLeagueWaitMap(), c.wait);
    }
    g_nTheme = g_nStage = 0;
    const std::pair<int, bool> kinds[] = {{1060050, false}, {1060051, true}, {1060053, true}, {1060055, true},
                                          {1060056, false}, {-1060051, false}};
    for (const auto& [kind, league] : kinds) EXPECT_EQ(CPvpLeague::IsLeagueMonsterKind(kind), league) << kind;
}

class GtEvent : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        Reset();
        g_GtEvent.SetClock(TestNow);
        Start();
    }
    void TearDown() override {
        Reset();
        g_GtEvent.SetClock(nullptr);
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    void Reset() {
        g_GtEvent.Release();
        g_GtEvent.Init();
        g_GtEvent.m_nState = 0;
        g_GtEvent.m_bEnabled = 0;
        g_now = 100000;
        g_nTheme = g_nStage = 0;
        g_nChannelNumber = 0;
        g_nMouseX = g_nMouseY = 0;
        g_MyCharSelect.SetChannelIndex(0);
        PartyTable::SetInParty(false);
        g_PartyTable.Reset();
    }
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    bool State(int state) {
        Bytes b = Body(16);
        PutInt(b, 12, state);
        return Deliver(931, b, [state] { return g_GtEvent.GetState() == state; });
    }
    // The icon of a solid sprite at a point (the files are not there, so the test gives it).
    void GiveIcon(int x, int y) {
        g_GtEvent.m_pIconJoin = matchicon::BoxedSprite(0x30C050, 20, 20);
        g_GtEvent.m_pIconProgress = matchicon::BoxedSprite(0xC05030, 20, 20);
        g_GtEvent.m_pIconMotion = matchicon::OneFrameMotion();
        g_GtEvent.m_pIcon = matchicon::IconAt(g_GtEvent.m_pIconProgress, g_GtEvent.m_pIconMotion, x, y);
    }
    uint16_t At(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }
    void Frame() {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_GtEvent.Update();
        g_GtEvent.Render();
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{{{100035, "Move to channel %d?"},
                                     {1010146, "Already signed up"},
                                     {1065225, "No ranking yet"},
                                     {1065220, "Sign up your party?"},
                                     {1050033, "Not in a party"}},
                                    {}};
};

TEST_F(GtEvent, AStateZeroFirstChangesOnlyTheState) {
    ASSERT_TRUE(State(0));
    EXPECT_FALSE(g_GtEvent.IsLoaded());
    EXPECT_TRUE(g_GtEvent.IsUnavailable());
    EXPECT_FALSE(g_GtEvent.HandleMouse(513));
}

// Off the event's channel (index 4) only state 1 shows the icon, a second after the state came;
// a click then offers the move to channel 5.
TEST_F(GtEvent, OffItsChannelOnlyStateOneShowsTheIconAndAClickOffersChannelFive) {
    g_MyCharSelect.SetChannelIndex(2);
    ASSERT_TRUE(State(1));
    const int x = GetScreenWidth() - 150, y = 100;
    GiveIcon(x, y);
    g_nMouseX = x, g_nMouseY = y;
    g_now += 999;
    Frame();
    EXPECT_EQ(At(x, y), 0) << "no icon during the first second";
    EXPECT_TRUE(g_GtEvent.HandleMouse(513));
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_now += 1;
    Frame();
    EXPECT_EQ(At(x, y), fixture::Rgb565(0x30C050)) << "the join picture";
    g_GtEvent.HandleMouse(512);
    EXPECT_EQ(g_GtEvent.m_bIconHovered, 1);
    g_GtEvent.HandleMouse(513);
    EXPECT_TRUE(fixture::MessageBoxShows(28008));
    EXPECT_EQ(fixture::MessageBoxText(), u"Move to channel 5?");
    EXPECT_EQ(g_nChannelNumber, 5);
    // State 2 elsewhere than on channel index 4: nothing shows and the mouse is not taken.
    fixture::ResetMessageBox();
    ASSERT_TRUE(State(2));
    g_now += 5000;
    Frame();
    EXPECT_EQ(At(x, y), 0);
    EXPECT_FALSE(g_GtEvent.HandleMouse(513));
    // On the event's channel the same state shows the progress picture.
    g_MyCharSelect.SetChannelIndex(4);
    Frame();
    EXPECT_EQ(At(x, y), fixture::Rgb565(0xC05030));
}

// The logo of state 1 plays once: drawn while it plays, its frames step on wherever it stands
// on the screen, and once its last frame hid it, it is gone for good.
TEST_F(GtEvent, TheLogoPlaysOnceAndIsNotDrawnAgain) {
    g_MyCharSelect.SetChannelIndex(4);
    ASSERT_TRUE(State(1));
    fixture::MotionRecord rec;
    fixture::MotionActionRecord act;
    act.frames = {fixture::Frame(1, 0), fixture::Frame(1, 0)};
    rec.actions.push_back(act);
    g_GtEvent.m_pLogoSprite = matchicon::BoxedSprite(0x3060A0, 20, 20);
    g_GtEvent.m_pLogoMotion = fixture::ReadMotion(rec).release();
    g_GtEvent.m_pLogo = matchicon::IconAt(g_GtEvent.m_pLogoSprite, g_GtEvent.m_pLogoMotion, GetScreenWidth() / 2, 300);
    const int x = GetScreenWidth() / 2 + 5, y = 305;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_GtEvent.Render();
    EXPECT_EQ(At(x, y), fixture::Rgb565(0x3060A0)) << "the logo while it plays";
    for (int step = 0; step < 10 && g_GtEvent.m_pLogo->m_bShow; ++step) Frame();
    EXPECT_FALSE(g_GtEvent.m_pLogo->m_bShow) << "the logo ran to its last frame";
    Frame();
    EXPECT_EQ(At(x, y), 0) << "the hidden logo";
}

// On the channel, a party leader is asked; a join while signed up says so and still sends 932.
TEST_F(GtEvent, TheJoinAndRankingRequestsGoOutByteForByte) {
    g_MyCharSelect.SetChannelIndex(4);
    ASSERT_TRUE(State(1));
    const int x = GetScreenWidth() - 150, y = 100;
    GiveIcon(x, y);
    g_nMouseX = x, g_nMouseY = y;
    g_now += 1500;
    g_GtEvent.Update();
    g_GtEvent.HandleMouse(513);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not in a party");
    fixture::ResetMessageBox();
    PartyTable::SetInParty(true);
    g_PartyTable.m_aEntries[0].nIndex = 7;
    g_nMyPlayerIndex = 7;
    g_GtEvent.HandleMouse(513);
    EXPECT_TRUE(fixture::MessageBoxShows(71098));
    CGUIControl* yes = g_MessageBoxDialog.FindControl(71099);
    ASSERT_NE(yes, nullptr);
    OnGUIEvent(257, 71099, yes);
    auto sent = Received(932);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0xA4, 0x03, 0x10, 0x00, 0xB9, 0x04, 0, 0, 0, 0, 1, 0, 0, 0}));
    // Signed up (933 result 1): the next join shows 1010146 and still goes out.
    Bytes joined = Body(16);
    joined[0] = 1;
    ASSERT_TRUE(Deliver(933, joined, [] { return g_GtEvent.GetJoinResult() == 1; }));
    fixture::ResetMessageBox();
    g_GtEvent.RequestJoin(0);
    EXPECT_EQ(fixture::MessageBoxText(), u"Already signed up");
    sent = Received(932, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Bytes{0x05, 0x01, 0xA4, 0x03, 0x10, 0x00, 0xB9, 0x04, 0, 0, 0, 0, 0, 0, 0, 0}));
    CGtEvent::RequestRanking();
    sent = Received(936);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0xA8, 0x03, 0x0C, 0x00, 0xB9, 0x04, 0, 0, 0, 0}));
    g_nMyPlayerIndex = -1;
}

// In the arena in state 4: the countdown digits from 5 s, the start banner from 15 s (its last
// frame 15 sets the flag once past it) and the local time from 300 s down.
TEST_F(GtEvent, TheCountdownStartBannerAndLocalTimeFollowTheClock) {
    g_MyCharSelect.SetChannelIndex(4);
    g_nTheme = 105, g_nStage = 12;
    ASSERT_TRUE(State(4));
    g_GtEvent.m_pNumber = Frames(10, 8, 8).release();
    g_GtEvent.m_pStart = Frames(16, 8, 8).release();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    g_now += 7500;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2 - 70), fixture::Rgb565(FrameColour(7)));
    g_now += 16550 - 7500;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), fixture::Rgb565(FrameColour(15)));
    EXPECT_FALSE(g_GtEvent.IsStartBannerDone());
    EXPECT_EQ(At(W / 2, H / 2 - 70), 0) << "the countdown is over";
    g_now += 50;
    Frame();
    EXPECT_TRUE(g_GtEvent.IsStartBannerDone());
    EXPECT_EQ(At(W / 2, H / 2), fixture::Rgb565(FrameColour(15)));
    g_now += 20000 - 16600;
    g_GtEvent.Update();
    EXPECT_EQ(g_GtEvent.GetRemainingTime(), 295);
    g_now += 1000000;
    g_GtEvent.Update();
    EXPECT_EQ(g_GtEvent.GetRemainingTime(), 0);
    // A result stops the countdown and banner: at 7.5 s after a restart nothing is drawn there.
    ASSERT_TRUE(State(3));
    ASSERT_TRUE(State(4));
    Bytes result = Body(64);
    result[0] = 3;
    ASSERT_TRUE(Deliver(935, result, [] { return g_GtEvent.m_nMatchResult == 1; }));
    g_now += 7500;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2 - 70), 0);
}

// The board: three time digits, six digits a side (leading zeros drawn), the own-team marker,
// and a changed score pulsing only its side from 1.58 by 0.02 a frame.
TEST_F(GtEvent, TheScoreBoardDrawsItsDigitsAndPulsesOnlyTheChangedSide) {
    g_MyCharSelect.SetChannelIndex(4);
    g_nTheme = 105, g_nStage = 12;
    ASSERT_TRUE(State(3));
    g_GtEvent.m_pScore = Frames(33, 6, 6).release();
    const int W = GetScreenWidth();
    struct Time {
        int remaining;
        int digits[3];
    } const times[] = {{300, {3, 0, 0}}, {-4, {0, 0, 0}}, {57, {0, 5, 7}}};
    for (const Time& t : times) {
        SCOPED_TRACE(t.remaining);
        g_GtEvent.m_nRemainingTime = t.remaining;
        Frame();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(At(W / 2 - 17 + 16 * i + 2, 36), fixture::Rgb565(FrameColour(23 + t.digits[i]))) << i;
    }
    Bytes score = Body(32);
    PutInt(score, 20, 7);
    PutInt(score, 24, 123456);
    ASSERT_TRUE(Deliver(938, score, [] { return g_GtEvent.m_nScoreB == 123456; }));
    Frame();
    EXPECT_FLOAT_EQ(g_GtEvent.m_fPulseA, 1.58f);
    EXPECT_FLOAT_EQ(g_GtEvent.m_fPulseB, 1.58f);
    const int left[6] = {7, 0, 0, 0, 0, 0};  // units first, from W/2 - 35 leftwards
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(W / 2 - 35 - 25 * i, 30), fixture::Rgb565(FrameColour(3 + left[i]))) << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(W / 2 + 55 + 25 * i, 30), fixture::Rgb565(FrameColour(13 + 1 + i))) << i;
    int frames = 1;
    while (g_GtEvent.m_nShownScoreA != 7 && frames < 60) Frame(), ++frames;
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_FLOAT_EQ(g_GtEvent.m_fPulseA, 1.6f);
    // Only the side that changes pulses now.
    Bytes again = Body(32);
    PutInt(again, 20, 7);
    PutInt(again, 24, 99);
    ASSERT_TRUE(Deliver(938, again, [] { return g_GtEvent.m_nScoreB == 99; }));
    Frame();
    EXPECT_FLOAT_EQ(g_GtEvent.m_fPulseA, 1.6f);
    EXPECT_FLOAT_EQ(g_GtEvent.m_fPulseB, 1.58f);
}

TEST_F(GtEvent, TheMatchUpAndResultBannersShowAtTheirTimes) {
    g_MyCharSelect.SetChannelIndex(4);
    g_nTheme = 105, g_nStage = 12;
    ASSERT_TRUE(State(2));
    g_GtEvent.m_pBack = Frames(4, 10, 10).release();
    g_GtEvent.m_pTitle = Frames(4, 10, 10).release();
    g_GtEvent.m_pWin = Frames(9, 8, 8).release();
    Bytes up = Body(100);
    up[0] = 0;
    std::memset(up.data() + 13 - 12, 'a', 20);  // a name that does not end within its field
    std::memcpy(up.data() + 33 - 12, "Lower", 5);
    ASSERT_TRUE(Deliver(934, up, [] { return g_GtEvent.m_nAnnounceKind == 0; }));
    EXPECT_EQ(std::u16string(g_GtEvent.m_aszNames[0]), std::u16string(20, u'a'));
    EXPECT_EQ(std::u16string(g_GtEvent.m_aszNames[1]), u"Lower");
    const int W = GetScreenWidth(), H = GetScreenHeight();
    g_now += 10000;
    Frame();
    EXPECT_EQ(At(W / 2 - 130, H / 2 - 84), 0) << "not before 10 s";
    g_now += 2000;
    Frame();
    EXPECT_EQ(At(W / 2 - 130 + 3, H / 2 - 84), fixture::Rgb565(FrameColour(2)));
    EXPECT_EQ(At(W / 2 + 130 + 3, H / 2 - 84), fixture::Rgb565(FrameColour(3)));
    g_now += 8001;
    Frame();
    EXPECT_EQ(g_GtEvent.m_nAnnounceKind, -1) << "past 20 s the banner is done";
    // The win banner: 150 ms a frame, the last (8) held until 3.9 s.
    Bytes result = Body(64);
    result[0] = 1;
    ASSERT_TRUE(Deliver(935, result, [] { return g_GtEvent.m_nMatchResult == 1; }));
    g_now += 450;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), fixture::Rgb565(FrameColour(3)));
    g_now += 3850 - 450;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), fixture::Rgb565(FrameColour(8)));
    g_now += 150;
    Frame();
    EXPECT_EQ(At(W / 2, H / 2), 0);
}

// The ranking: an empty first record only tells so and leaves the window closed; otherwise
// thirty rows with their texts read within their 23 and 140 bytes.
TEST_F(GtEvent, TheRankingFillsItsListWithinTheFieldsOrTellsItIsEmpty) {
    fixture::ScopedGameDialog window{CGtEvent::kRankingDialog, 0, 0};
    window->SetVisible(false);
    ASSERT_TRUE(window->AddListControl(CGtEvent::kRankingList, 0, 0, 400, 300, 6, nullptr, 0, 0));
    auto* list = static_cast<CGUIListControl*>(window->GetControl(CGtEvent::kRankingList, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    Bytes ranking = Body(10572);
    PutInt(ranking, 12 + 352 + 172, 9);  // only a later record holds data
    ASSERT_TRUE(Deliver(937, ranking, [] { return fixture::MessageBoxShown(); }));
    EXPECT_EQ(fixture::MessageBoxText(), u"No ranking yet");
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(list->GetSize(), 0);
    fixture::ResetMessageBox();
    PutInt(ranking, 12 + 172, 12);
    std::memset(ranking.data() + 9, 'T', 140);         // the first half's long text, no end
    std::memset(ranking.data() + 149, 'n', 23);        // and its short text
    ASSERT_TRUE(Deliver(937, ranking, [&] { return window->IsVisible(); }));
    EXPECT_FALSE(fixture::MessageBoxShown());
    ASSERT_EQ(list->GetSize(), 30);
    const ListCtrlItem* first = list->GetItem(0);
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->vecText.size(), 6u);
    EXPECT_EQ(first->vecText[0], u"12");
    EXPECT_EQ(first->vecText[1], std::u16string(23, u'n'));
    EXPECT_EQ(first->vecText[2], std::u16string(140, u'T'));
    EXPECT_EQ(first->vecText[3], u" ") << "a value of 0 shows a blank";
    EXPECT_EQ(list->GetItem(1)->vecText[0], u"9");
}

// The local servers' cycle takes the event through its states, and its ranking reaches the
// window's list.
TEST_F(GtEvent, TheLocalServersCycleTakesTheEventThroughItsStates) {
    fixture::ScopedGameDialog window{CGtEvent::kRankingDialog, 0, 0};
    window->SetVisible(false);
    ASSERT_TRUE(window->AddListControl(CGtEvent::kRankingList, 0, 0, 400, 300, 6, nullptr, 0, 0));
    fixture::GtCycle cycle;
    std::vector<int> states;
    for (int i = 0; i < fixture::GtCycle::kLength; ++i) {
        int state = -1;
        for (const std::vector<uint8_t>& p : cycle.Step(&state)) ASSERT_TRUE(peer.SendMessage(p));
        if (state < 0) continue;
        ASSERT_TRUE(fixture::PumpMessagesUntil([state] { return g_GtEvent.GetState() == state; }, 3000)) << state;
        states.push_back(state);
        if (state == 3) EXPECT_EQ(std::u16string(g_GtEvent.m_aszNames[0]), u"Alder");
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(g_GtEvent.m_nScoreA, 12);
    ASSERT_TRUE(peer.SendMessage(fixture::GtCycle::RankingPacket()));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return window->IsVisible(); }, 3000));
    auto* list = static_cast<CGUIListControl*>(window->GetControl(CGtEvent::kRankingList, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSize(), 30);
    EXPECT_EQ(list->GetItem(0)->vecText[1], u"Alder");
    EXPECT_EQ(list->GetItem(0)->vecText[2], u"Local league");
    EXPECT_EQ(list->GetItem(2)->vecText[4], u"Fenn");
}

}  // namespace gteventtest
