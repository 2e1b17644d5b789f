// The yut board against the loopback field server: the answers and the prize, the throw and
// finish requests byte for byte, the sticks' run through the states, the gauge's target window,
// the bonus throw, and the sticks, the horse and the board items in the back buffer.
#include <gtest/gtest.h>

#include "HallGameBytes.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/GameDialogs.h"

namespace {

// The tests drive one global board object in two ways: they deliver answers through the session
// peer and pump messages until the board reacts, or they write its state fields directly and call
// Update, StepGauge or Draw. Results are read back from those fields, the dialog's controls, the
// requests the peer received, and pixels. Board, dialog, inventory and message box outlive a test,
// so the fixture resets them before and after it. A pixel is traced to its sprite frame by colour
// alone, so these six colours must stay distinct from each other and from black after conversion
// to 16 bits.
constexpr uint32_t kFlat = 0x2040C0, kCurved = 0xC04020, kMarked = 0x20C040;
constexpr uint32_t kItemA = 0xE0E020, kItemB = 0x20E0E0, kHorseRgb = 0xE020E0;

// The throw answer: kind, result, server counter, target position and five cells.
std::vector<uint8_t> Answer(int32_t kind, int32_t result, int32_t counter, int32_t target,
                            std::initializer_list<int32_t> cells = {0, 0, 0, 0, 0}) {
    // Nine 32-bit values make the 36 bytes. A shorter cell list is filled up with zeros by the
    // resize, and a longer one would be cut off.
    std::vector<uint8_t> b = hallgames::Ints({kind, result, counter, target});
    for (uint8_t x : hallgames::Ints(cells)) b.push_back(x);
    b.resize(36, 0);
    return b;
}

// One character per stick in array order, so that a whole throw compares as a string: 0 is the
// flat side and 1 the curved one.
std::string Faces() {
    std::string s;
    for (const CYutStick& st : g_YutNori.m_aSticks) s += static_cast<char>('0' + st.byFace);
    return s;
}

class YutNori : public fixture::FieldSessionTest {
protected:
    // A failed ASSERT here keeps the test body from running at all. Start comes last, once the
    // dialog holds the controls that the answers fill in or switch.
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_YutNori.Release();
        g_YutNori.m_nServerCounter = 0;
        Tokens(0);
        CGUIDialog& d = g_Dialog71642;
        d.RemoveAllControls();
        d.m_nID = 71642;
        d.SetSize(760, 560);
        d.SetLocation(0, 0);
        d.SetVisible(false);
        // The ids also set the places: 71643 lands at y 10, 71645 at y 50 and 71651 at y 170, so
        // no two buttons share a spot.
        for (int id : {71643, 71644, 71645, 71650, 71651}) {
            CGUIButton* b = nullptr;
            ASSERT_TRUE(d.AddButton(id, 700, 10 + (id - 71643) * 20, nullptr, 0, true, &b));
        }
        for (int id : {71646, 71647, 71648, 71649}) ASSERT_TRUE(d.AddStatic(id, 700, 300, nullptr, 0, true, nullptr));
        Start();
    }
    void TearDown() override {
        g_YutNori.Release();
        g_Dialog71642.RemoveAllControls();
        g_Dialog71642.SetVisible(false);
        g_Dialog71642.SetBackgroundFrame(0);
        Tokens(0);
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // Clears the whole inventory row first, so the count is exactly n and not added to an earlier
    // one. With n = 0 the row stays empty. The count is narrowed to 16 bits.
    static void Tokens(int n) {
        for (auto& slot : g_MyInfoState.m_aInven[3]) slot = {};
        if (n > 0) g_MyInfoState.m_aInven[3][5].nItemID = 8980254, g_MyInfoState.m_aInven[3][5].sCount = static_cast<int16_t>(n);
    }
    // A control that does not exist reads as hidden, so an id has to be among those SetUp adds for
    // a false result to mean anything.
    static bool Shown(int id) {
        const CGUIControl* c = g_Dialog71642.FindControl(id);
        return c && c->m_bVisible;
    }
    static std::u16string Text(int id) {
        CGUIStatic* s = g_Dialog71642.GetStatic(id);
        return s && s->GetText() ? s->GetText() : u"";
    }
    // Fails if the packet cannot be sent or the condition does not come true in time. The
    // condition should name something that only the handled answer brings about; one that already
    // holds says nothing about the answer.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // The board's sprites as our writer makes them.
    static void Sprites() {
        auto& s = g_YutNori.m_apSprites;
        g_YutNori.Open();  // the positions; the failed loads leave the slots empty
        // The slots are raw pointers, so release() gives up the unique_ptr's ownership and the
        // sprite lives on in the board. Frame order matters: 0 is flat, 1 curved and 2 marked
        // here, and the item frames are the ones CellPosition reports.
        s[CYutNori::Sticks] = fixture::MakeSolidSprite({{8, 8, kFlat}, {8, 8, kCurved}, {8, 8, kMarked}}).release();
        s[CYutNori::Horse] = fixture::MakeSolidSprite({{8, 8, kHorseRgb}}).release();
        s[CYutNori::Items] = fixture::MakeSolidSprite({{8, 8, kItemA}, {8, 8, kItemB}}).release();
    }
    uint16_t At(int x, int y) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        return p;
    }
    static uint16_t C(uint32_t rgb) { return fixture::Rgb565(rgb); }
    // The clear to black comes first, so a pixel equal to C(0) afterwards means that Draw put
    // nothing there.
    void Frame() {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_YutNori.Draw();
    }
    static bool IsRequest(const std::vector<uint8_t>& p, uint16_t id) { return p.size() >= 4 && (p[2] | p[3] << 8) == id; }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    // The two texts are the ones the refusal boxes are compared with.
    fixture::ScopedTextTables texts{{{1140095, "No yut tokens"}, {110021, "Not now"}}, {}};
};

// For results 1 to 4 the number of zeros equals the result. 5 has no flat stick, and 6 is the
// single flat stick when it is the first one. That is why 0111 is missing from the patterns of
// result 1.
TEST_F(YutNori, TheResultsShowTheirFaces) {
    struct Case {
        int result;
        std::set<std::string> faces;
    } const cases[] = {{1, {"1011", "1101", "1110"}},
                       {2, {"0011", "0101", "0110", "1001", "1010", "1100"}},
                       {3, {"0001", "0010", "0100", "1000"}},
                       {4, {"0000"}},
                       {5, {"1111"}},
                       {6, {"0111"}}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // The pattern is picked at random, so one call proves little. 200 calls make it very
        // unlikely that one of the at most six patterns never turns up, and a pattern outside the
        // set fails the comparison as well.
        for (int i = 0; i < 200; ++i) {
            g_YutNori.SetStickFaces(c.result);
            seen.insert(Faces());
        }
        EXPECT_EQ(seen, c.faces) << c.result;
    }
    // Another value leaves the faces as they are.
    g_YutNori.SetStickFaces(4);
    // The faces stand at 0000 from the call before, and 7 and 0 lie just outside the accepted
    // range of 1 to 6.
    g_YutNori.SetStickFaces(7);
    g_YutNori.SetStickFaces(0);
    EXPECT_EQ(Faces(), "0000");
}

TEST_F(YutNori, AResultOfSixDrawsTheMarkedStickAndTheOthersCurved) {
    Sprites();
    g_YutNori.m_nBoardState = 14;
    // Sticks 40 pixels apart with frames 8 wide cannot cover each other. The faces given here are
    // overwritten by SetStickFaces.
    for (int i = 0; i < CYutNori::kSticks; ++i) g_YutNori.m_aSticks[i] = {1, 100 + 40 * i, 300};
    g_YutNori.m_nThrowResult = 6;
    // Face and result are both needed: the first stick has face 0 after a 6 and after a 4, yet it
    // draws marked for the 6 and flat for the 4.
    g_YutNori.SetStickFaces(6);
    Frame();
    EXPECT_EQ(At(100, 300), C(kMarked));
    for (int i = 1; i < CYutNori::kSticks; ++i) EXPECT_EQ(At(100 + 40 * i, 300), C(kCurved)) << i;
    // A four: every stick flat.
    g_YutNori.m_nThrowResult = 4;
    g_YutNori.SetStickFaces(4);
    Frame();
    for (int i = 0; i < CYutNori::kSticks; ++i) EXPECT_EQ(At(100 + 40 * i, 300), C(kFlat)) << i;
}

// A cell value holds a position from 1 to 20, plus 100 for the second item frame: 105 is position
// 5 with frame 1. Anything else, such as 21, 100, 121 or -4, gives position 0, which means not on
// the board. The frame is compared only where there is a position.
TEST_F(YutNori, TheBoardCellsAndTheHorseDrawOnlyOnTheBoard) {
    struct Case {
        int32_t value;
        int position, frame;
    } const cases[] = {{105, 5, 1}, {0, 0, 0}, {5, 5, 0}, {20, 20, 0}, {21, 0, 0},  {100, 0, 0},
                       {101, 1, 1}, {120, 20, 1}, {121, 0, 1}, {-4, 0, 0}};
    for (const Case& c : cases) {
        int frame = -1;
        EXPECT_EQ(CYutNori::CellPosition(c.value, &frame), c.position) << c.value;
        if (c.position) EXPECT_EQ(frame, c.frame) << c.value;
    }
    Sprites();
    g_YutNori.m_nBoardState = 14;
    g_Dialog71642.SetLocation(10, 20);
    // The 400 is off the board and the zeros are empty cells, so only the first and third entries
    // should appear.
    const int32_t cells[] = {105, 0, 3, 400, 0};
    std::memcpy(g_YutNori.m_anItemShownCell, cells, sizeof cells);
    g_YutNori.m_nPieceShownCell = 7;
    // Moves the sticks fully off the screen, where they cannot cover the pixels read below.
    for (auto& s : g_YutNori.m_aSticks) s.nX = s.nY = -100;
    Frame();
    // The places are relative to the dialog, so its location (10, 20) is added to every offset.
    EXPECT_EQ(At(10 + 482, 20 + 113), C(kItemB));  // 105: frame 1 at position 5
    EXPECT_EQ(At(10 + 482, 20 + 271), C(kItemA));  // 3: frame 0 at position 3
    EXPECT_EQ(At(10 + 324, 20 + 113), C(kHorseRgb));
    // The horse is drawn on 1-19 only: 20 ends the run.
    g_YutNori.m_nPieceShownCell = 20;
    Frame();
    EXPECT_EQ(At(10 + 482, 20 + 501), C(0));
}

// The expected sets fit a window of two either side of target - 574. For 600 that is 24 to 28. For
// 700 it is 124 to 128. For 750 it would be 174 to 178, but the swing turns at 174, which leaves
// one hit.
TEST_F(YutNori, ATargetOf750IsHitOnlyAtTheTopOfTheSwing) {
    struct Case {
        int target;
        std::set<int> hits;
    } const cases[] = {{750, {174}}, {600, {24, 26, 28}}, {700, {124, 126, 128}}};
    for (const Case& c : cases) {
        // Has to come before the target is set, so that the gauge and hit flag of the previous
        // case do not leak into this one.
        g_YutNori.Reset();
        g_YutNori.m_nGaugeTarget = c.target;
        g_YutNori.StartGauge();
        // The gauge moves by 2, so one way from -2 to 174 takes 88 steps and 400 steps cover more
        // than two full swings. Sets are ordered, which makes begin and rbegin the two turning
        // points.
        std::set<int> hits, widths;
        for (int i = 0; i < 400; ++i) {
            g_YutNori.StepGauge();
            widths.insert(g_YutNori.m_nGauge);
            if (g_YutNori.m_bHit) hits.insert(g_YutNori.m_nGauge);
        }
        EXPECT_EQ(hits, c.hits) << c.target;
        EXPECT_EQ(*widths.begin(), -2);
        EXPECT_EQ(*widths.rbegin(), 174);
    }
    // The release stops the swing where it is and keeps its hit.
    g_YutNori.Reset();
    // 26 is even, so the swing does land on it, and it lies inside the window for 600. The hit
    // flag is therefore 1 when the gauge stops.
    g_YutNori.m_nGaugeTarget = 600;
    g_YutNori.StartGauge();
    while (g_YutNori.m_nGauge != 26) g_YutNori.StepGauge();
    g_YutNori.StopGauge();
    g_YutNori.StepGauge();
    EXPECT_EQ(g_YutNori.m_nGauge, 26);
    EXPECT_EQ(g_YutNori.m_bHit, 1);
}

// Walks the states in order: 3 slides the sticks in, 8 waits for the throw, 9 throws, 10 waits for
// the answer, 11 starts the fall and 14 is ready for the next throw.
TEST_F(YutNori, ARunFromTheEntryToTheThrowRequest) {
    // The count appears in 71647, and the throw further down needs a token to go out.
    Tokens(2);
    // The entry answer opens the board in its entry layout.
    ASSERT_TRUE(Deliver(699, Answer(2, 0, 55, 0), [] { return g_Dialog71642.IsVisible(); }));
    EXPECT_EQ(g_Dialog71642.m_nBackgroundFrame, 0);
    EXPECT_TRUE(Shown(71643));
    EXPECT_FALSE(Shown(71645));
    EXPECT_EQ(Text(71646), u"55");
    EXPECT_EQ(Text(71647), u"2");
    // A throw answer with result 0 restarts the run: the sticks slide in again.
    ASSERT_TRUE(Deliver(699, Answer(1, 0, 56, 4, {3, 0, 0, 0, 0}), [] { return g_YutNori.m_nBoardState == 3; }));
    EXPECT_EQ(g_YutNori.m_nAnimCountdown, 40);
    EXPECT_EQ(g_Dialog71642.m_nBackgroundFrame, 1);
    EXPECT_FALSE(Shown(71643));
    // The answer's position is taken at once, but the shown position follows only after the slide,
    // as checked below.
    EXPECT_EQ(g_YutNori.m_nPieceCell, 4);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    for (int i = 0; i < CYutNori::kSticks; ++i) {
        EXPECT_EQ(g_YutNori.m_aSticks[i].nX, -90 * (i + 1));
        EXPECT_EQ(g_YutNori.m_aSticks[i].nY, H / 2);
    }
    // The cap on steps turns a run that never reaches its state into a failed assertion instead of
    // an endless loop.
    int steps = 0;
    while (g_YutNori.m_nBoardState != 8 && steps < 500) g_YutNori.Update(), ++steps;
    ASSERT_EQ(g_YutNori.m_nBoardState, 8);
    EXPECT_EQ(g_YutNori.m_nPieceShownCell, 4);
    EXPECT_EQ(g_YutNori.m_anItemShownCell[0], 3);
    for (int i = 0; i < CYutNori::kSticks; ++i) EXPECT_EQ(g_YutNori.m_aSticks[i].nX, W / 2 - (20 + 60 * i)) << i;
    EXPECT_TRUE(Shown(71645));
    // The throw: the sticks fly up and the request goes out with the hit flag.
    g_YutNori.m_nGaugeTarget = 600, g_YutNori.m_nGauge = 25;
    // The flag is worked out again from target and gauge: 25 lies in the window of 24 to 28 for
    // 600, so the request must carry a 1.
    g_YutNori.UpdateHitFlag();
    g_YutNori.m_nBoardState = 9;
    steps = 0;
    while (g_YutNori.m_nBoardState == 9 && steps < 100) g_YutNori.Update(), ++steps;
    EXPECT_EQ(g_YutNori.m_nBoardState, 10);
    EXPECT_EQ(g_YutNori.m_aSticks[3].nY, -200);
    const auto sent = Received(698);
    ASSERT_EQ(sent.size(), 1u);
    // Little-endian 16-bit words: 0x0105, the id 0x02BA = 698, and the whole size 0x0010 = 16, of
    // which the last four bytes are the hit flag. The fourth word equals the sum of the first
    // three: 261 + 698 + 16 = 975 = 0x03CF.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0xBA, 0x02, 0x10, 0x00, 0xCF, 0x03, 0, 0, 0, 0, 1, 0, 0, 0}));
    // The answer: the sticks fall showing the result, the picture grows and fades, the horse moves.
    ASSERT_TRUE(Deliver(699, Answer(1, 3, 57, 7, {105, 0, 0, 0, 0}), [] { return g_YutNori.m_nBoardState == 11; }));
    EXPECT_EQ(Text(71646), u"57");
    steps = 0;
    while (g_YutNori.m_nBoardState != 14 && steps < 500) g_YutNori.Update(), ++steps;
    ASSERT_EQ(g_YutNori.m_nBoardState, 14);
    for (const CYutStick& s : g_YutNori.m_aSticks) EXPECT_EQ(s.nY, H / 2);
    EXPECT_EQ(g_YutNori.m_nPieceShownCell, 7);
    EXPECT_EQ(g_YutNori.m_anItemShownCell[0], 105);
    EXPECT_EQ(g_YutNori.m_nResultAlpha, 0);
    EXPECT_EQ(g_YutNori.m_nGauge, 0);
    // A result of 3 does not earn a free throw; the button shows because tokens are still held.
    EXPECT_TRUE(Shown(71645));
    EXPECT_TRUE(Shown(71644));
}

TEST_F(YutNori, WithoutATokenOnlyAFourOrAFiveThrowsAgain) {
    struct Case {
        int result;
        bool throwShown;
    } const cases[] = {{4, true}, {5, true}, {3, false}};
    for (const Case& c : cases) {
        // SetUp left no tokens, so the result alone decides. State 13 with a countdown of 1 needs
        // a single Update to reach 14.
        g_YutNori.Reset();
        g_YutNori.m_nBoardState = 13;
        g_YutNori.m_nAnimCountdown = 1;
        g_YutNori.m_nThrowResult = c.result;
        g_YutNori.Update();
        EXPECT_EQ(g_YutNori.m_nBoardState, 14);
        EXPECT_EQ(Shown(71645), c.throwShown) << c.result;
    }
    // A throw without a token after a three: the box, a reset and no request.
    g_YutNori.m_nBoardState = 9;
    g_YutNori.m_nAnimCountdown = 2;
    g_YutNori.m_nThrowResult = 3;
    g_YutNori.Update();
    EXPECT_EQ(fixture::MessageBoxText(), u"No yut tokens");
    EXPECT_EQ(g_YutNori.m_nBoardState, 0);
    EXPECT_EQ(g_YutNori.m_nThrowResult, -1);
    EXPECT_TRUE(RequestsSinceLast().empty());
    // After a five it goes out without one.
    g_YutNori.m_nBoardState = 9;
    g_YutNori.m_nAnimCountdown = 2;
    g_YutNori.m_nThrowResult = 5;
    g_YutNori.Update();
    EXPECT_EQ(g_YutNori.m_nBoardState, 10);
    // Exactly one in the whole test, which also confirms that the refused throw sent nothing.
    EXPECT_EQ(Received(698).size(), 1u);
}

TEST_F(YutNori, PassingTheLastPlaceReportsTheEndAndThePrizeEndsTheRun) {
    g_YutNori.m_nBoardState = 13;
    g_YutNori.m_nAnimCountdown = 1;
    // 20 is one past the last place the horse is drawn on, so finishing the move reports the end.
    g_YutNori.m_nPieceCell = 20;
    g_YutNori.Update();
    const auto sent = Received(952);
    ASSERT_EQ(sent.size(), 1u);
    // The size is 12, a header without a body. The fourth word is again the sum: 261 + 952 + 12 =
    // 1225 = 0x04C9.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0xB8, 0x03, 0x0C, 0x00, 0xC9, 0x04, 0, 0, 0, 0}));
    // The prize screen: the count shown, the play controls hidden, the game idle.
    std::vector<uint8_t> prize = {3, 0, 0, 0};
    for (uint8_t b : hallgames::Ints({8990111})) prize.push_back(b);
    ASSERT_TRUE(Deliver(953, prize, [] { return g_Dialog71642.m_nBackgroundFrame == 2; }));
    EXPECT_EQ(Text(71648), u"3");
    for (int id : {71648, 71649, 71650}) EXPECT_TRUE(Shown(id)) << id;
    for (int id : {71645, 71646, 71647, 71651}) EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(g_YutNori.m_nBoardState, 0);
    EXPECT_EQ(g_YutNori.m_nPieceCell, 0);
}

TEST_F(YutNori, RefusalsEndTheRunWithABox) {
    struct Case {
        int32_t kind;
        const char16_t* text;
    } const cases[] = {{-2, u"Not now"}, {-1, u"No yut tokens"}};
    for (const Case& c : cases) {
        // Needed in every round: the wait below ends when a box is shown, and the box of the round
        // before would satisfy it.
        fixture::ResetMessageBox();
        g_YutNori.m_nBoardState = 10;
        // 9 is neither the answer's 12 nor the reset value 0, so the check below tells a reset
        // from a board that was taken or left alone.
        g_YutNori.m_nPieceCell = 9;
        ASSERT_TRUE(Deliver(699, Answer(c.kind, 2, 1, 12, {5, 5, 5, 5, 5}), [] { return fixture::MessageBoxShown(); }));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
        EXPECT_EQ(g_YutNori.m_nBoardState, 0);
        EXPECT_EQ(g_YutNori.m_nThrowResult, -1);
        // The refused answer's board is not taken.
        EXPECT_EQ(g_YutNori.m_nPieceCell, 0);
        EXPECT_EQ(g_YutNori.m_anItemCell[0], 0);
    }
}

TEST_F(YutNori, EscapeOnEitherWindowReleasesTheBoard) {
    for (int id : {71642, 71652}) {
        // Set up anew for each id, because the release in the previous round emptied the slots.
        Sprites();
        g_YutNori.m_nBoardState = 8;
        g_YutNori.m_bBoardActive = 1;
        EXPECT_TRUE(g_MyStage.CleanUpClosedDialog(id)) << id;
        EXPECT_EQ(g_YutNori.m_apSprites[CYutNori::Sticks], nullptr) << id;
        EXPECT_EQ(g_YutNori.m_nBoardState, 0) << id;
        EXPECT_EQ(g_YutNori.m_bBoardActive, 0) << id;
        // -90 is the first stick's starting place left of the screen, so the positions were reset
        // too.
        EXPECT_EQ(g_YutNori.m_aSticks[0].nX, -90) << id;
    }
}

}  // namespace
