// The board statics' clicks: the five-in-a-row board's cells, turn and refusals, the result
// and move requests at the loopback field server byte for byte, and the VLKeeper boards'
// choices, swaps and removals with their sounds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Audio.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/OmokMessages.h"
#include "support/LoopbackFieldLink.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/SoundFixtures.h"
#include "ui/StaticMouse.h"
#include "ui/StaticMouseBoard.h"

namespace boardmousetest {

using Bytes = std::vector<uint8_t>;
// kMe becomes g_nMyPlayerIndex and kOpponent g_nSelectedPlayerId. They differ so that a swapped
// field shows in a request: a move carries 7 at offset 12 and 42 at offset 16, a result carries 42
// at offset 12.
constexpr int32_t kMe = 7, kOpponent = 42;
// The Windows messages WM_LBUTTONUP and WM_RBUTTONDOWN. The boards act when the left button is
// released, not when it is pressed.
constexpr uint32_t kLeftUp = 514, kRightDown = 516;
// The board static sits at (13, 33) of the window at (100, 50): its origin is (113, 83).
constexpr int kOx = 113, kOy = 83;

// Copies a value out of a packet at a byte offset, in the host's byte order; memcpy keeps an
// unaligned offset legal. Nothing checks the bounds, so at + sizeof(T) must lie within b.
template <typename T>
T At(const Bytes& b, size_t at) {
    T v{};
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// Paths relative to the working directory. SetUp writes a tone to each one, so that a sound played
// by the handler has a file to load.
const char* const kSounds[] = {"sound/PET_Effect/LM0102.wav", "sound/PET_Effect/LM0101.wav",
                               "sound/PET_Effect/LM0201.wav", "sound/ETC/omok_turn.wav", "sound/ETC/omok_draw.wav",
                               "sound/VLKeeper/B_Choice.wav", "sound/VLKeeper/B_Remove.wav"};

// Builds the window with its chat list and board static, a silent sound system and an open
// loopback link, then starts a game. The code under test works on globals, so SetUp points them at
// the fixture's objects and TearDown has to undo that.
class BoardMouse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        // The scoped working directory keeps these files out of the source tree. They have to
        // exist before a sound is played, because a slot's data stays null until then.
        for (const char* f : kSounds) cwd.Dir().Write(f, fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 64, 8000)));
        // Chosen before CMSound is created, so that Init needs no audio device on the test
        // machine.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        savedSoundOn = g_bSoundOn;
        g_bSoundOn = 1;
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        // The global only borrows the object that the fixture's unique_ptr owns. TearDown sets it
        // to null before it destroys the sound.
        g_pMSound = sound.get();
        savedIndex = g_nMyPlayerIndex;
        g_nMyPlayerIndex = kMe;
        me.m_szName = u"Alder";
        me.m_byOmokColour = 0;
        g_pMyPlayer = &me;
        window->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        window->AddStatic(29224, 13, 33, nullptr, 0, true, &board);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(link.Open());
        fixture::ResetMessageBox();
        Playing();
    }
    // Closes the link and the game first, then clears the global pointers before the objects
    // behind them go. The backend returns to Auto after the sound object that used it is
    // destroyed.
    void TearDown() override {
        link.Close();
        g_OmokGame.Close();
        g_OmokGame.m_nMatchCount = 0;
        g_nSelectedPlayerId = -1;
        g_pVLKeeper = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = savedIndex;
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = savedSoundOn;
        fixture::ResetMessageBox();
        g_MessageBoxDialog.SetVisible(false);
    }
    // A game under way with the local player (black) to move.
    void Playing() {
        // Also the reset between the cases of a loop: the tests count exactly one stone after one
        // click, so no stone of the previous case may survive this call.
        g_OmokGame.Open(1);
        g_OmokGame.SetState(2);
        // Old enough for a click to count. A new turn starts at 1200 and a click at 1160, 40 ticks
        // later, is still refused, while 1000 is well past that.
        g_OmokGame.m_nTurnTimer = 1000;
        g_nSelectedPlayerId = kOpponent;
        // Empties the chat so that Lines() returns what the current case wrote and nothing of the
        // cases before it.
        if (CGUIListBox* list = Chat()) list->RemoveAllItems();
    }
    // ActiveBoard() gives a const reference. The cast lets the tests put stones down directly,
    // which skips the rules, the turn and the requests of a real click.
    COmokBoard& Board() { return const_cast<COmokBoard&>(g_OmokGame.GetMatch()->ActiveBoard()); }
    // Takes an offset from the static's top left corner and passes window coordinates on:
    // Click(20, 20) reaches the handler as (133, 103).
    void Click(int dx, int dy) { StaticMouse(*board, kLeftUp, kOx + dx, kOy + dy, 0, 0); }
    // Slots are null after Init and filled when their sound is first played, so a loaded slot
    // tells that the sound was asked for. It never goes back to null within a test.
    bool Loaded(int slot) const { return sound->m_apSoundData[slot] != nullptr; }
    CGUIListBox* Chat() { return static_cast<CGUIListBox*>(window->GetControl(29229, 9)); }
    std::vector<std::u16string> Lines() {
        std::vector<std::u16string> out;
        for (int i = 0; Chat() && i < Chat()->GetSize(); ++i) out.emplace_back(Chat()->GetItem(i)->strText);
        return out;
    }
    // Black's four in row 5, columns 0-3: the stone at (4, 5) wins.
    void FourInARow() {
        // Cells are stored row by row at x + kSide * y, with 1 for black and 2 for white. The
        // stones are written directly, so no turn passes and nothing is sent.
        for (int x = 0; x < 4; ++x) Board().m_anCells[x + COmokBoard::kSide * 5] = 1;
    }
    // The requests of the id that reached the server, made certain by a marker request sent
    // after them (a request 398 to nobody with result 9).
    std::vector<Bytes> SentSoFar(uint16_t id) {
        // Requests travel in order on one connection, so once the marker has arrived, those sent
        // before it have arrived too. The wait is for the total in sent, which makes Expect() with
        // the number of real requests a precondition. The marker is then filtered out by its
        // player -7 at offset 12.
        SendOmokResult(-7, 9);
        std::vector<Bytes> all = link.Sent(id, ++sent);
        std::vector<Bytes> out;
        for (const Bytes& b : all)
            if (!(id == 398 && At<int32_t>(b, 12) == -7)) out.push_back(b);
        return out;
    }
    // Has to be called before SentSoFar. If the count is too low, the wait can end before the last
    // requests are in.
    void Expect(size_t requests) { sent += requests; }

    // Short stand-alone texts let the tests compare whole lines: with the player's name, 1030008
    // becomes "Alder won".
    fixture::ScopedTextTables texts{{{1030008, "%s won"}, {1030017, "left %d"}, {1030016, "%s drew"},
                                     {1030007, "drawn free"}, {1030055, "double three"}, {1030060, "taken"}},
                                    {}};
    fixture::ScopedCwd cwd{"board-mouse"};
    fixture::ScopedGameDialog window{29223, 100, 50};
    fixture::LoopbackFieldLink link;
    std::unique_ptr<CMSound> sound;
    jObject_MyPlayer me;
    CGUIStatic* board = nullptr;
    int savedSoundOn = 0, savedIndex = 0;
    size_t sent = 0;  // requests the server must have: those expected and the markers
};

// A cell is 21 pixels wide and the pixel is divided by that: 20 / 21 = 0, 21 / 21 = 1, 397 / 21 =
// 18. Pixel 398 would still divide to 18, but it already belongs to the edge and is refused.
TEST_F(BoardMouse, BoardPixelsBecomeCellsAndTheEdgeTakesNoClick) {
    struct Case {
        int dx, dy, cx, cy;  // cx -1: no stone, nothing sent
    };
    // The last case has different columns and rows, 200 / 21 = 9 and 104 / 21 = 4, so that swapped
    // axes would show.
    const Case cases[] = {{20, 20, 0, 0}, {21, 21, 1, 1}, {397, 397, 18, 18}, {398, 10, -1, -1}, {10, 398, -1, -1},
                          {200, 104, 9, 4}};
    std::vector<std::pair<int, int>> moves;
    for (const Case& c : cases) {
        Playing();
        Click(c.dx, c.dy);
        int stones = 0;
        // Counts the occupied cells, so a stone on a wrong cell is caught as well as a missing
        // one.
        for (int32_t v : Board().m_anCells) stones += v != 0;
        if (c.cx < 0) {
            EXPECT_EQ(stones, 0) << c.dx << "," << c.dy;
            continue;
        }
        EXPECT_EQ(stones, 1) << c.dx << "," << c.dy;
        EXPECT_EQ(Board().GetCell(c.cx, c.cy), 1) << c.dx << "," << c.dy;
        EXPECT_EQ(g_OmokGame.m_nLastStoneX, c.cx);
        EXPECT_EQ(g_OmokGame.m_nLastStoneY, c.cy);
        // A placed stone starts the next turn, which sets the timer from Playing's 1000 to 1200.
        EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
        moves.push_back({c.cx, c.cy});
    }
    // The refused edge clicks are left out of moves, so the count is four, and a request sent for
    // one of them would break the size check below.
    Expect(moves.size());
    const std::vector<Bytes> got = SentSoFar(396);
    ASSERT_EQ(got.size(), moves.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const Bytes& r = got[i];
        ASSERT_EQ(r.size(), 256u);
        EXPECT_EQ(At<uint16_t>(r, 0), 0x0105);
        EXPECT_EQ(At<uint16_t>(r, 4), 256);
        // The two bytes at offset 4 equal the packet's size. From offset 20 come a 10, the column,
        // the row and a -1, and the rest up to byte 255 has to be zero.
        EXPECT_EQ(At<uint16_t>(r, 6), 913);
        EXPECT_EQ(At<int32_t>(r, 12), kMe);
        EXPECT_EQ(At<int32_t>(r, 16), kOpponent);
        EXPECT_EQ(At<int32_t>(r, 20), 10);
        EXPECT_EQ(At<int32_t>(r, 24), moves[i].first);
        EXPECT_EQ(At<int32_t>(r, 28), moves[i].second);
        EXPECT_EQ(At<int32_t>(r, 32), -1);
        for (size_t k = 36; k < 256; ++k) ASSERT_EQ(r[k], 0) << "byte " << k;
    }
    // Checked after all the moves: since a slot stays loaded, null here means that no click of
    // this test played it.
    EXPECT_FALSE(Loaded(43));
    EXPECT_TRUE(Loaded(46)) << "the stone sound of a player without the side flag";
    EXPECT_TRUE(Loaded(501));
}

// Each case changes one condition of the game that Playing() sets up, so a refusal can have no
// other cause.
TEST_F(BoardMouse, OutOfTurnEarlyInTheTurnOrOutOfPlayNothingIsPlacedOrSent) {
    struct Case {
        const char* why;
        // A plain function pointer is enough because the lambdas capture nothing and change
        // globals.
        void (*set)();
    };
    const Case cases[] = {
        {"white to move", [] { g_OmokGame.GetMatch()->SetPlayerToMove(2); }},
        {"first 40 ticks of the turn", [] { g_OmokGame.m_nTurnTimer = 1160; }},
        {"not playing", [] { g_OmokGame.m_nState = 3; }},
        {"window closed", [] { g_OmokGame.m_bActive = 0; }},
    };
    for (const Case& c : cases) {
        Playing();
        c.set();
        // Pixel 50 is in cell 50 / 21 = 2 on both axes, the cell checked on the next line.
        Click(50, 50);
        EXPECT_EQ(Board().GetCell(2, 2), 0) << c.why;
    }
    // No Expect() comes before this: the marker should be the one request the server has, and a
    // stray move sent earlier would be in the list.
    EXPECT_TRUE(SentSoFar(396).empty());
}

TEST_F(BoardMouse, ARefusedStoneShowsItsBoxAndSendsNothing) {
    // A white stone already occupies (3, 3). The click lands at 3 * 21 + 5 = 68, and 68 / 21 = 3
    // is the same cell.
    Board().m_anCells[3 + COmokBoard::kSide * 3] = 2;
    Click(3 * 21 + 5, 3 * 21 + 5);
    EXPECT_EQ(fixture::MessageBoxText(), u"taken");
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    // Still the value of a new game: a refused stone must not be recorded as the last one.
    EXPECT_EQ(g_OmokGame.m_nLastStoneX, -1);
    EXPECT_TRUE(SentSoFar(396).empty());
}

TEST_F(BoardMouse, AWinSendsTheResultThenTheMoveAndNotesTheFreeGamesLeft) {
    struct Case {
        int games;
        std::vector<std::u16string> lines;
    };
    // The number left is not simply 20 less the count: 19 games leave 1, but 5 leave 2. At 20 the
    // second line is missing altogether.
    const Case cases[] = {{19, {u"Alder won", u"left 1"}}, {5, {u"Alder won", u"left 2"}}, {20, {u"Alder won"}}};
    for (const Case& c : cases) {
        Playing();
        g_OmokGame.m_nMatchCount = c.games;
        FourInARow();
        // Pixel (84, 105) is the first one of cell (4, 5), the gap that completes black's five.
        Click(4 * 21, 5 * 21);
        // State 3 is one in which the board refuses clicks, so the win also ends the play.
        EXPECT_EQ(g_OmokGame.m_nState, 3) << c.games;
        EXPECT_EQ(Lines(), c.lines) << c.games;
        EXPECT_EQ(Chat()->GetItem(0)->dwColor, 0xFF00C800u);
        EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
    }
    // Each of the three wins sends two requests, a result and a move.
    Expect(2 * 3);
    const std::vector<Bytes> results = SentSoFar(398);
    ASSERT_EQ(results.size(), 3u);
    for (const Bytes& r : results) {
        ASSERT_EQ(r.size(), 20u);
        EXPECT_EQ(At<uint16_t>(r, 6), 679);
        // A result names the opponent at offset 12, where a move has the local player, followed by
        // the 16-bit values 1 and 0.
        EXPECT_EQ(At<int32_t>(r, 12), kOpponent);
        EXPECT_EQ(At<int16_t>(r, 16), 1);
        EXPECT_EQ(At<int16_t>(r, 18), 0);
    }
    // Asks the link directly: the marker sent by the call above already proves that the moves have
    // arrived, and another one would only raise the count.
    const std::vector<Bytes> moves = link.Sent(396, sent);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(At<int32_t>(moves[0], 24), 4);
    EXPECT_EQ(At<int32_t>(moves[0], 28), 5);
    EXPECT_TRUE(Loaded(44));
    EXPECT_FALSE(Loaded(46)) << "no stone sound once the game is won";
}

TEST_F(BoardMouse, WithoutAGameIdAWinOnlyPlaysAndWrites) {
    // With -1 as the opponent there is nobody to address, so neither the result nor the move goes
    // out, while the sound and the chat lines stay.
    g_nSelectedPlayerId = -1;
    FourInARow();
    Click(4 * 21, 5 * 21);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Alder won", u"left 2"}));
    EXPECT_TRUE(Loaded(44));
    EXPECT_NE(g_OmokGame.m_nTurnTimer, 1200) << "the turn timer is not set for the next turn";
    for (int slot : {43, 46, 501}) EXPECT_FALSE(Loaded(slot)) << slot;
    EXPECT_TRUE(SentSoFar(396).empty());
    EXPECT_TRUE(SentSoFar(398).empty());
}

// ---- VLKeeper ----

class VLKeeperMouse : public BoardMouse {
protected:
    // The base comes first, because it creates the window, the sound and the link. The game then
    // starts as single play in state 5 on side A; Duel() changes that for the boards of two
    // players.
    void SetUp() override {
        BoardMouse::SetUp();
        savedMoney = g_MyInfoState.m_i64Money;
        g_MyInfoState.m_i64Money = 1000000;
        game = std::make_unique<CVLKeeper>();
        game->FillTricks();
        game->m_bSinglePlay = 1;
        game->m_nState = 5;
        game->m_bSideA = 1;
        for (VLKeeperBoard* b : {&game->m_BoardA, &game->m_BoardB})
            for (int i = 0; i < VLKeeperBoard::kCells; ++i) b->abCells[i] = static_cast<uint8_t>(1 + i % 14);
        // Borrowed like the sound: the fixture's unique_ptr owns the game, and the base TearDown
        // sets this to null.
        g_pVLKeeper = game.get();
    }
    void TearDown() override {
        game.reset();
        g_MyInfoState.m_i64Money = savedMoney;
        BoardMouse::TearDown();
    }
    // Puts the static at the same place as the five-in-a-row board, so kOx and kOy hold for it
    // too. Overlapping statics don't matter, since the tests hand one of them to StaticMouse
    // directly.
    CGUIStatic* Static(int id) {
        CGUIStatic* s = nullptr;
        window->AddStatic(id, 13, 33, nullptr, 0, true, &s);
        return s;
    }
    // Clicks the middle of a cell: with 41 pixels a cell, (6, 2) becomes the offset (266, 102).
    // The single board uses 41 and the boards of a duel 31.
    void ClickCell(CGUIStatic* s, int cell, int x, int y, uint32_t msg = kLeftUp) {
        StaticMouse(*s, msg, kOx + cell * x + cell / 2, kOy + cell * y + cell / 2, 0, 0);
    }
    void Duel(bool sideA) {
        game->m_bSinglePlay = 0;
        game->m_nState = 12;
        game->m_bSideA = sideA ? 1 : 0;
    }
    VLKeeperSide& A() { return game->m_SideA; }
    VLKeeperSide& B() { return game->m_SideB; }
    std::unique_ptr<CVLKeeper> game;
    int64_t savedMoney = 0;
};

TEST_F(VLKeeperMouse, ARemovalSendsItsCellAndStartsTheTrickCooldown) {
    CGUIStatic* s = Static(29254);
    A().bRemoveArmed = 1;
    ClickCell(s, 41, 6, 2);
    EXPECT_EQ(A().bRemoveArmed, 0);
    // The cooldown is kept in ticks, 40 for each unit of nCooldown. The removal is the trick at
    // index 2.
    EXPECT_EQ(game->m_aTricks[2].nLeft, game->m_aTricks[2].nCooldown * 40);
    EXPECT_EQ(game->m_bRemovedUnit, 1);
    EXPECT_EQ(game->m_nRemovedUnits, 1);
    EXPECT_TRUE(Loaded(518));
    // The click is used up by the removal and must not also choose the cell.
    EXPECT_FALSE(A().HasFirstCell());
    Expect(1);
    const std::vector<Bytes> got = SentSoFar(554);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].size(), 20u);
    EXPECT_EQ(At<uint16_t>(got[0], 6), 835);
    EXPECT_EQ(At<int32_t>(got[0], 12), 3);
    // The column is at offset 16 and the row at 18, each followed by a zero byte. The different
    // values 6 and 2 would show swapped axes.
    EXPECT_EQ(got[0][16], 6);
    EXPECT_EQ(got[0][17], 0);
    EXPECT_EQ(got[0][18], 2);
    EXPECT_EQ(got[0][19], 0);
}

TEST_F(VLKeeperMouse, OnTheSingleBoardANeighbourMovesAndAFarCellIsOnlyChosen) {
    CGUIStatic* s = Static(29254);
    // Off the board with nothing chosen: nothing happens, not even a sound.
    StaticMouse(*s, kLeftUp, kOx + 328, kOy + 10, 0, 0);
    // Eight columns of 41 pixels end at 328, so that offset is the first one past the board.
    EXPECT_FALSE(Loaded(514));
    ClickCell(s, 41, 3, 3);
    EXPECT_TRUE(Loaded(514));
    EXPECT_EQ(A().x1, 3);
    EXPECT_EQ(A().y1, 3);
    // Two cells away with no swap armed: that cell becomes the chosen one.
    ClickCell(s, 41, 5, 3);
    EXPECT_EQ(A().x1, 5);
    EXPECT_EQ(A().k1, -1);
    EXPECT_EQ(A().nPhase, -1);
    // Next to it: both units go into the record and their cells empty.
    const int a = game->m_BoardA.abCells[5 + 8 * 3], b = game->m_BoardA.abCells[5 + 8 * 4];
    // The fill of SetUp gives these cells different units: index 29 holds 1 + 29 % 14 = 2 and
    // index 37 holds 1 + 37 % 14 = 10. So k1 and k2 can't be mixed up unnoticed.
    ClickCell(s, 41, 5, 4);
    EXPECT_EQ(A().k1, a);
    EXPECT_EQ(A().k2, b);
    EXPECT_EQ(A().x2, 5);
    EXPECT_EQ(A().y2, 4);
    EXPECT_EQ(game->m_BoardA.abCells[5 + 8 * 3], VLKeeperBoard::kEmpty);
    EXPECT_EQ(game->m_BoardA.abCells[5 + 8 * 4], VLKeeperBoard::kEmpty);
    EXPECT_EQ(A().nPhase, 0);
    // While a move runs the board takes no click.
    ClickCell(s, 41, 1, 1);
    EXPECT_EQ(A().x1, 5);
    // An armed free swap takes any cell and ends in phase 4; the right button clears a choice.
    A().nPhase = -1;
    // Nothing in the test advances a move, so the phase is set back to -1 by hand and the chosen
    // cells are cleared before the next click.
    A().ClearCells();
    ClickCell(s, 41, 0, 0);
    A().bFreeSwapArmed = 1;
    // (7, 7) is far from the chosen (0, 0): without the armed swap this click would just choose
    // it.
    ClickCell(s, 41, 7, 7);
    EXPECT_EQ(A().nPhase, 4);
    EXPECT_EQ(A().bFreeSwapArmed, 0);
    A().nPhase = -1;
    ClickCell(s, 41, 1, 1);
    ClickCell(s, 41, 1, 1, kRightDown);
    EXPECT_FALSE(A().HasFirstCell());
    // Outside the board a choice is dropped.
    ClickCell(s, 41, 2, 2);
    StaticMouse(*s, kLeftUp, kOx + 328, kOy + 10, 0, 0);
    EXPECT_FALSE(A().HasFirstCell());
    EXPECT_TRUE(SentSoFar(554).empty());
}

TEST_F(VLKeeperMouse, TheTwoBoardsAnswerOnlyForTheLocalSide) {
    CGUIStatic* first = Static(29270);
    CGUIStatic* second = Static(29271);
    Duel(false);  // the local player plays side B
    // Both sides are armed, so a click answered for the wrong side would clear a flag and send a
    // request.
    A().bRemoveArmed = B().bRemoveArmed = 1;
    ClickCell(first, 31, 1, 1);
    EXPECT_EQ(A().bRemoveArmed, 1) << "the other side's board";
    EXPECT_TRUE(SentSoFar(554).empty());
    ClickCell(second, 31, 1, 2);
    EXPECT_EQ(B().bRemoveArmed, 0);
    Expect(1);
    std::vector<Bytes> got = SentSoFar(554);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][16], 1);
    EXPECT_EQ(got[0][18], 2);
    // A chosen cell and an armed free swap: the swap goes to the peers and the flag clears,
    // the own board stays as it is until they answer.
    B().x1 = B().y1 = 1;
    B().bFreeSwapArmed = 1;
    const uint8_t before = game->m_BoardB.abCells[1 + 8];
    // The wait for the peers shows in what stays the same: the unit at (1, 1) and the idle phase.
    ClickCell(second, 31, 6, 6);
    EXPECT_EQ(B().bFreeSwapArmed, 0);
    EXPECT_EQ(game->m_BoardB.abCells[1 + 8], before);
    EXPECT_EQ(B().nPhase, -1);
    // In a move the board takes no click.
    B().nPhase = 0;
    B().bRemoveArmed = 1;
    // With no cell chosen and the removal armed, the running phase is the one thing that can
    // refuse this click.
    B().ClearCells();
    ClickCell(second, 31, 3, 3);
    EXPECT_EQ(B().bRemoveArmed, 1);
    // The first side's board answers once the local player plays it, and only in state 12.
    Duel(true);
    // Side A's removal is still armed from the start of the test, so the same click can be tried
    // in state 13, where it is refused, and then in state 12.
    game->m_nState = 13;
    ClickCell(first, 31, 4, 5);
    EXPECT_EQ(A().bRemoveArmed, 1);
    game->m_nState = 12;
    ClickCell(first, 31, 4, 5);
    EXPECT_EQ(A().bRemoveArmed, 0);
    Expect(1);
    got = SentSoFar(554);
    // The list holds the requests of this id since the link was opened, so the new one is at index
    // 1.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1][16], 4);
    EXPECT_EQ(got[1][18], 5);
}

TEST_F(VLKeeperMouse, TrickButtonsUseTheTrickWhereTheCursorIs) {
    CGUIStatic* row = Static(29251);
    A().x1 = A().y1 = 2;
    // The third button of the row arms the removal.
    g_nMouseX = kOx + 76 + 5, g_nMouseY = kOy + 5;
    // The handler gets the coordinates 0, 0 and takes the place from the global cursor. Buttons
    // are 38 pixels apart: offset 81 / 38 = 2 is the third one.
    StaticMouse(*row, kLeftUp, 0, 0, 0, 0);
    EXPECT_EQ(A().bRemoveArmed, 1);
    EXPECT_FALSE(A().HasFirstCell()) << "a choice is dropped by a button";
    // The grid of side B: column 0, row 0 arms the free swap of the local side only.
    Duel(false);
    CGUIStatic* grid = Static(29265);
    CGUIStatic* other = Static(29264);
    g_nMouseX = kOx + 5, g_nMouseY = kOy + 5;
    // In a duel as side B, the grid of side A has to ignore the click, although the cursor is over
    // the same button.
    StaticMouse(*other, kLeftUp, 0, 0, 0, 0);
    EXPECT_EQ(A().bFreeSwapArmed, 0);
    StaticMouse(*grid, kLeftUp, 0, 0, 0, 0);
    EXPECT_EQ(B().bFreeSwapArmed, 1);
    // Column 1, row 0 is the fourth trick: its cooldown starts; between buttons nothing is used.
    B().bFreeSwapArmed = 0;
    g_nMouseX = kOx + 34;
    StaticMouse(*grid, kLeftUp, 0, 0, 0, 0);
    // Offset 34 is past the first button and before the second one at 38, so no trick may start
    // its cooldown.
    for (const VLKeeperTrick& t : game->m_aTricks) EXPECT_EQ(t.nLeft, 0);
    g_nMouseX = kOx + 38 + 5;
    StaticMouse(*grid, kLeftUp, 0, 0, 0, 0);
    EXPECT_EQ(game->m_aTricks[3].nLeft, game->m_aTricks[3].nCooldown * 40);
    // The cursor is a global that TearDown does not reset.
    g_nMouseX = g_nMouseY = 0;
}

}  // namespace boardmousetest
