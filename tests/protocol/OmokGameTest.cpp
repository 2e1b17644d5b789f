// The five-in-a-row match on screen, driven as the mini-game messages drive it: the countdown
// into the game window's list, the turns and their timeouts with the relay requests the
// loopback field server receives byte for byte, the end off a mini-game map or without the
// opponent, the result, and the overlays in the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "gui/CGUIListBox.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/MiniGameHelpers.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 7, kOpponent = 42;
constexpr uint32_t kGreen = 0xFF00C800;

using Bytes = std::vector<uint8_t>;

// Relay request 396 as the server must receive it: from us to the receiver with the code, the
// three arguments -1, the rest 0.
Bytes RelayBody(int receiver, int code) {
    // The six values fill bytes 12 to 35. The header bytes are left 0 because SameRequest judges
    // the received header by itself.
    Bytes b(256, 0);
    const int32_t v[] = {kMe, receiver, code, -1, -1, -1};
    std::memcpy(b.data() + 12, v, sizeof v);
    return b;
}
// Compares the body byte for byte, but of the header only the id in bytes 2 and 3 and the length
// in bytes 4 and 5, low byte first: 396 arrives as 8C 01. The size is checked before any byte is
// read.
bool SameRequest(const Bytes& got, const Bytes& want) {
    if (got.size() != want.size() || got.size() < 12) return false;
    const uint16_t id = static_cast<uint16_t>(got[2] | got[3] << 8), length = static_cast<uint16_t>(got[4] | got[5] << 8);
    return id == 396 && length == got.size() && std::equal(got.begin() + 12, got.end(), want.begin() + 12);
}

// Stands in for the running client: a local player, an opponent in the project's player table, a
// game window with its list, and a map that allows mini-games. Much of it is reached through
// globals, which TearDown must detach before the members they point to are destroyed.
class OmokGame : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        savedTheme = g_nTheme, savedStage = g_nStage;
        // Theme 1, stage 1 is a mini-game map. On another map the first Update would give the game
        // up.
        g_nTheme = 1, g_nStage = 1;
        g_nMyPlayerIndex = kMe;
        me.m_szName = u"Alder";
        // 0 is black, so the local player has the first turn.
        me.m_byOmokColour = 0;
        g_pMyPlayer = &me;
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        // The opponent sits in slot 3 but has server id 42, so the game finds it only by looking
        // for the id.
        jObject_Player* p = project->GetPlayer(3);
        ASSERT_NE(p, nullptr);
        p->m_bActive = true;
        p->m_nServerId = kOpponent;
        p->m_szName = u"Birch";
        g_nSelectedPlayerId = kOpponent;
        // The countdown and turn lines are written into this list, so it has to exist in the
        // window before the game runs.
        board->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        // Set to a value other than 255, so that ExpectLeft can see the game clear them.
        g_MyStage.m_abyLinkBytes[0] = g_MyStage.m_abyLinkBytes[1] = 1;
    }
    void TearDown() override {
        // The game is closed first, while the player and project it works with still exist. The
        // match count is cleared by hand because opening a game keeps it.
        g_OmokGame.Close();
        g_OmokGame.m_nMatchCount = 0;
        g_nSelectedPlayerId = -1;
        g_MyStage.m_abyLinkBytes[0] = g_MyStage.m_abyLinkBytes[1] = 255;
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = savedTheme, g_nStage = savedStage;
        g_SystemMsg = CSystemMsg();
        FieldSessionTest::TearDown();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) g_OmokGame.Update();
    }
    // Returns the list's lines from first to last, and an empty result if the control is missing.
    // Colours are appended in the same order as the texts.
    std::vector<std::u16string> ListTexts(std::vector<uint32_t>* colours = nullptr) {
        std::vector<std::u16string> out;
        auto* list = static_cast<CGUIListBox*>(board->GetControl(29229, 9));
        for (int i = 0; list && i < list->GetSize(); ++i) {
            out.emplace_back(list->GetItem(i)->strText);
            if (colours) colours->push_back(list->GetItem(i)->dwColor);
        }
        return out;
    }
    // Looks through all line slots and skips unused ones, since an expired slot may still hold its
    // old text. Text, colour and lifetime must match in the same slot.
    bool HasSystemLine(const std::u16string& text, int r, int g, int b, int life) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.m_aszText[i] && g_SystemMsg.m_anRed[i] == r &&
                g_SystemMsg.m_anGreen[i] == g && g_SystemMsg.m_anBlue[i] == b && g_SystemMsg.m_anLife[i] == life)
                return true;
        return false;
    }
    // The game is over for the local player: closed, its mini-game bytes cleared, the window hidden.
    void ExpectLeft() {
        EXPECT_FALSE(g_OmokGame.IsActive());
        EXPECT_EQ(g_OmokGame.m_nState, -1);
        EXPECT_EQ(g_OmokGame.GetMatch(), nullptr);
        EXPECT_EQ(g_MyStage.m_abyLinkBytes[0], 255);
        EXPECT_EQ(g_MyStage.m_abyLinkBytes[1], 255);
        EXPECT_FALSE(board->IsVisible());
        EXPECT_EQ(g_nSelectedPlayerId, -1);
    }

    fixture::ScopedTextTables texts{{{1030003, "%s to move"},
                                     {1030015, "Begin"},
                                     {1030019, "Lost on time"},
                                     {1030065, "Again?"},
                                     {1065123, "Twenty games today"}},
                                    {}};
    fixture::ScopedGameDialog board{29223, 0, 0};
    jObject_MyPlayer me;
    std::unique_ptr<jProject> project;
    int savedTheme = 0, savedStage = 0;
};

TEST_F(OmokGame, TheCountdownWritesFiveToOneOneASecondThenTheGameBegins) {
    ASSERT_TRUE(g_OmokGame.Open(1));
    ASSERT_NE(g_OmokGame.GetMatch(), nullptr);
    EXPECT_EQ(g_OmokGame.m_nState, 1);
    EXPECT_EQ(g_OmokGame.m_nLastStoneX, -1);
    // Holds the frames on which the list grew, so the timing is checked as well as the texts.
    std::vector<int> at;
    for (int frame = 1; frame <= 200; ++frame) {
        const size_t before = ListTexts().size();
        g_OmokGame.Update();
        if (ListTexts().size() != before) at.push_back(frame);
    }
    std::vector<uint32_t> colours;
    EXPECT_EQ(ListTexts(&colours), (std::vector<std::u16string>{u"5", u"4", u"3", u"2", u"1"}));
    // The phase counts down from 200 and a digit is written at each multiple of 40: 200 / 40 = 5
    // on frame 1, 160 / 40 = 4 on frame 41, and 40 / 40 = 1 on frame 161.
    EXPECT_EQ(at, (std::vector<int>{1, 41, 81, 121, 161}));
    for (uint32_t c : colours) EXPECT_EQ(c, kGreen);
    EXPECT_FALSE(fixture::MessageBoxShown()) << "fewer than 20 games today";
    // The start banner's 120 frames, then the game and its first turn: black, the local player.
    Run(119);
    EXPECT_EQ(g_OmokGame.m_nState, 1);
    Run(1);
    EXPECT_EQ(g_OmokGame.m_nState, 2);
    // At 40 frames a second a turn lasts 30 seconds and the whole game 5 minutes.
    EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
    EXPECT_EQ(g_OmokGame.m_nPhaseTimer, 12000);
    EXPECT_EQ(ListTexts().back(), u"Begin");
    // The turn's line comes one frame after the change to state 2, so "Begin" is seen first.
    Run(1);
    EXPECT_EQ(ListTexts().back(), u"Alder to move");
}

TEST_F(OmokGame, TwentyGamesTodayBringANoticeAtTheStart) {
    // 19 and 20 are the two sides of the limit.
    for (int count : {19, 20}) {
        fixture::ResetMessageBox();
        g_OmokGame.m_nMatchCount = count;
        ASSERT_TRUE(g_OmokGame.Open(1));
        g_OmokGame.Update();
        EXPECT_EQ(fixture::MessageBoxShows(31102), count >= 20) << count;
        if (count >= 20) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Twenty games today");
        }
        EXPECT_EQ(g_OmokGame.m_nMatchCount, count) << "opening keeps the count message 397 set";
    }
}

TEST_F(OmokGame, ThreeTimeoutsLoseTheGameWithRelay445) {
    ASSERT_TRUE(g_OmokGame.Open(1));
    // Goes straight to the playing state, so that the countdown's frames do not have to be counted
    // in.
    g_OmokGame.SetState(2);
    COmokMatch* match = g_OmokGame.GetMatch();
    for (int timeout = 1; timeout <= 2; ++timeout) {
        SCOPED_TRACE(timeout);
        ASSERT_TRUE(g_OmokGame.IsMyTurn());
        // The turn is lost on its 1200th frame, not before: after 1199 the count of missed turns
        // is unchanged.
        Run(1199);
        EXPECT_EQ(g_OmokGame.m_byMissedTurns, timeout - 1);
        Run(1);
        EXPECT_EQ(g_OmokGame.m_byMissedTurns, timeout);
        EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
        EXPECT_EQ(match->GetPlayerToMove(), 2) << "the timeout passes the turn";
        // The opponent's turn runs its own 1200 frames and costs it nothing here.
        Run(1200);
        EXPECT_EQ(ListTexts().back(), u"Birch to move");
        EXPECT_TRUE(g_OmokGame.IsActive());
        // The opponent passes back, as its message does.
        match->NextTurn();
        g_OmokGame.m_nTurnTimer = 1200;
    }
    // The third missed turn ends the game. The five turns take 5 * 1200 = 6000 frames in all, well
    // inside the game's 12000, so it is the missed turns that end it.
    Run(1200);
    ExpectLeft();
    EXPECT_TRUE(HasSystemLine(u"Lost on time", 250, 0, 0, 3000));
    // Each of the first two timeouts passes the turn with code 11; the third sends 445 in place of
    // another 11.
    const auto sent = Received(396, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(SameRequest(sent[0], RelayBody(kOpponent, 11)));
    EXPECT_TRUE(SameRequest(sent[1], RelayBody(kOpponent, 11)));
    EXPECT_TRUE(SameRequest(sent[2], RelayBody(kOpponent, 445)));
}

TEST_F(OmokGame, AnOpponentMissingAtTheStartEndsTheGameWith444ToNobody) {
    project->GetPlayer(3)->m_bActive = false;
    ASSERT_TRUE(g_OmokGame.Open(1));
    Run(200);
    EXPECT_TRUE(g_OmokGame.IsActive()) << "the countdown runs first";
    // The opponent is looked for on the first frame after the 200 of the countdown. With nobody
    // found, the request names -1 as its receiver.
    Run(1);
    ExpectLeft();
    const auto sent = Received(396);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameRequest(sent[0], RelayBody(-1, 444)));
}

TEST_F(OmokGame, OffAMiniGameMapTheGameIsGivenUpOnce) {
    ASSERT_TRUE(g_OmokGame.Open(1));
    g_OmokGame.Update();
    ASSERT_TRUE(g_OmokGame.IsActive());
    g_nTheme = 2;
    g_OmokGame.Update();
    ExpectLeft();
    EXPECT_TRUE(HasSystemLine(u"Lost on time", 250, 0, 0, 3000));
    // The game is already closed, so this frame must not send a second request.
    g_OmokGame.Update();
    const auto sent = Received(396);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameRequest(sent[0], RelayBody(kOpponent, 445)));
}

TEST(MiniGameMaps, OnlyTheListedThemesAndStagesAllowMiniGames) {
    struct Case {
        int theme, stage;
        bool allowed;
    };
    // Where a theme has a range of stages, the cases stand on both sides of its limits: theme 1
    // allows 1 to 4 and refuses 0 and 5, theme 26 allows 12 to 14 and refuses 11 and 15. Theme 35
    // is tried with stages 0 and 99, far apart, and allows both.
    const Case cases[] = {{1, 1, true},    {1, 4, true},    {1, 0, false},   {1, 5, false},  {53, 4, true},
                          {10, 5, true},   {10, 6, false},  {12, 1, true},   {12, 2, false}, {25, 2, true},
                          {35, 0, true},   {35, 99, true},  {101, 7, true},  {26, 11, false}, {26, 12, true},
                          {26, 14, true},  {26, 15, false}, {27, 0, true},   {37, 0, true},  {37, 1, false},
                          {46, 2, true},   {50, 3, true},   {50, 4, false},  {100, 41, true}, {100, 40, false},
                          {2, 1, false},   {0, 0, false}};
    // This test runs without the fixture, so it saves and restores the map itself.
    const int theme = g_nTheme, stage = g_nStage;
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(IsMiniGameMap(), c.allowed) << c.theme << "/" << c.stage;
    }
    g_nTheme = theme, g_nStage = stage;
}

TEST_F(OmokGame, TheResultEndsWithTheLeaveOrWhitesQuestion) {
    struct Case {
        const char* what;
        uint8_t colour, leave;
        bool question, left;
    };
    const Case cases[] = {
        {"black stays", 0, 0, false, false},
        {"white is asked for another game", 1, 0, true, false},
        {"the leave flag leaves", 1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMessageBox();
        // Leaving a game clears the selected player, so every case names the opponent again.
        g_nSelectedPlayerId = kOpponent;
        me.m_byOmokColour = c.colour;
        ASSERT_TRUE(g_OmokGame.Open(1));
        // Set after Open, so that opening the new game cannot overwrite it.
        g_OmokGame.m_bLeave = c.leave;
        g_OmokGame.SetState(3);
        EXPECT_EQ(g_OmokGame.m_nPhaseTimer, 320);
        // A drawn game: the loser's darkness rises by one a frame from phase 200 on.
        Run(120);
        EXPECT_EQ(g_OmokGame.m_nLoserDim, 127) << "nothing before the last 200 frames";
        Run(1);
        EXPECT_EQ(g_OmokGame.m_nLoserDim, 128);
        // The result's 320 frames end with the 320th.
        Run(198);
        EXPECT_FALSE(fixture::MessageBoxShown());
        EXPECT_TRUE(g_OmokGame.IsActive());
        Run(1);
        EXPECT_EQ(g_OmokGame.IsActive(), !c.left);
        EXPECT_EQ(fixture::MessageBoxShows(29236), c.question);
        if (c.question) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Again?");
        }
        if (!c.left) {
            EXPECT_EQ(g_OmokGame.m_nPhaseTimer, 0);
        }
    }
    // Three results ran, but only the one that left told the opponent, with code 444.
    const auto sent = Received(396);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameRequest(sent[0], RelayBody(kOpponent, 444)));
}

// Adds a display and plain one-colour sprites, so that a single pixel tells which sprite and which
// frame was drawn.
class OmokOverlay : public OmokGame {
protected:
    void SetUp() override {
        OmokGame::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(g_OmokGame.Open(1));
        // The sprites the game loads are not in the test's folder: ours go in their places.
        std::vector<fixture::SolidFrame> digits;
        // Every digit frame has its own colour, 0x100000 times its number plus one, with 0xF0
        // added: frame 6 is 0x7000F0 and frame 5 is 0x6000F0.
        for (int k = 0; k < 7; ++k) digits.push_back({10, 10, 0x100000u * static_cast<uint32_t>(k + 1) | 0x0000F0u});
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kNumber1), digits));
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kAppendixState), {{4, 4, 0x00FF00}}));
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kMiniGameStart), {{8, 8, 0x0000FF}}));
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kBack1024), {{30, 30, 0x808080}}));
        ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(COmokGame::kState),
                                             {{6, 6, 0x111111}, {6, 6, 0xFFFF00}, {6, 6, 0x00FFFF}, {6, 6, 0xFF00FF}}));
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        EXPECT_TRUE(display.Pixel(x, y, &v));
        return v;
    }
    // The buffer is cleared to black first, so an undrawn pixel reads 0. The background goes
    // before the overlay, which has to lie on top of it.
    void Frame() {
        display.Device().Clear(0, 1.0f);
        g_OmokGame.RenderBackground();
        g_OmokGame.RenderOverlay();
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
};

TEST_F(OmokOverlay, TheCountdownDigitTheStartBannerAndTheResultsAreDrawnAtTheCentre) {
    using fixture::Rgb565;
    // Phase 200: digit frame 6 below the centre, the appendix picture on it, the background around.
    Frame();
    // Phase 200 selects frame 200 / 40 + 1 = 6.
    EXPECT_EQ(Px(cx, cy + 80), Rgb565(0x7000F0));
    EXPECT_EQ(Px(cx, cy), Rgb565(0x00FF00));
    // A centred picture of 30 x 30 reaches 15 pixels each way, so 10 is inside it and 20 outside.
    // The appendix picture of 4 x 4 does not reach that far.
    EXPECT_EQ(Px(cx + 10, cy + 10), Rgb565(0x808080)) << "the background, centred";
    EXPECT_EQ(Px(cx + 20, cy + 20), 0) << "no more than its 30 x 30";
    Run(1);  // phase 199: frame 199 / 40 + 1
    Frame();
    EXPECT_EQ(Px(cx, cy + 80), Rgb565(0x6000F0));
    Run(199);  // phase 0, the start banner
    Frame();
    EXPECT_EQ(Px(cx, cy + 80), 0) << "no digit";
    EXPECT_EQ(Px(cx, cy), Rgb565(0x0000FF));

    // The result: a win (frame 1), a draw (frame 2), a loss (frame 3 over the dimmed screen).
    struct Case {
        const char* what;
        uint8_t colour;
        int winner;
        uint32_t centre;
    };
    const Case cases[] = {{"won", 0, 1, 0xFFFF00}, {"drawn", 0, 0, 0x00FFFF}, {"lost", 1, 1, 0xFF00FF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me.m_byOmokColour = c.colour;
        g_OmokGame.SetState(3);
        if (c.winner) {
            g_OmokGame.GetMatch()->SetPlayerToMove(c.winner);
            for (int x = 0; x < 5; ++x) {
                // Place passes the turn to the other side, so the winner is made the one to move
                // again before each of its five stones.
                g_OmokGame.GetMatch()->SetPlayerToMove(c.winner);
                ASSERT_EQ(g_OmokGame.GetMatch()->Place(x, 0), 0);
            }
            ASSERT_EQ(g_OmokGame.GetMatch()->GetWinner(), c.winner);
        }
        Frame();
        EXPECT_EQ(Px(cx, cy), Rgb565(0x808080)) << "nothing before the last 200 frames";
        // Phase and darkness are set directly in place of running the frames that lead up to them.
        g_OmokGame.m_nPhaseTimer = 200;
        g_OmokGame.m_nLoserDim = 250;
        Frame();
        EXPECT_EQ(Px(cx, cy), Rgb565(c.centre));
        // The loser's screen: colour 0x0A0A0A at alpha 250 over black and over the background.
        const bool lost = c.winner != 0 && c.winner != COmokGame::MyColour();
        // Over black, 0x0A at alpha 250 gives 10 * 250 / 255, about 9.8, which is cut to 9. After
        // a win or a draw the corner stays black.
        EXPECT_EQ(Px(0, 0), lost ? Rgb565(0x090909) : 0);
        // A fresh match for the next case.
        ASSERT_TRUE(g_OmokGame.Open(1));
        // Opening a game loads its sprites anew, so the two that the next result needs are filled
        // again.
        for (COmokGame::Sprite s : {COmokGame::kState, COmokGame::kBack1024})
            ASSERT_TRUE(fixture::FillSolidSprite(g_OmokGame.SpriteAt(s), s == COmokGame::kBack1024
                                                                           ? std::vector<fixture::SolidFrame>{{30, 30, 0x808080}}
                                                                           : std::vector<fixture::SolidFrame>{{6, 6, 0x111111}, {6, 6, 0xFFFF00}, {6, 6, 0x00FFFF}, {6, 6, 0xFF00FF}}));
    }
}

}  // namespace
