// The PvP league through the loopback field server: messages before its opening are dropped,
// kind 6 only keeps the league value, a second opening resets without building again, the
// icon's channel rule and the arena's refusal, the queue replies, the match information's
// names within their fields, the member values, the match marks, and the request byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "MatchIconFixture.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListControl.h"

namespace pvpleaguetest {

using Bytes = std::vector<uint8_t>;

// Sizes and offsets in these tests count from the start of the whole message, while a body leaves
// out the first 12 bytes. Body(20) is therefore 8 bytes long, and a size below 12 would wrap
// around.
Bytes Body(size_t size) { return Bytes(size - 12, 0); }
// Offset 16 lands at body byte 4. Nothing checks the range, so offset + 4 must not exceed the size
// given to Body.
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

class PvpLeague : public fixture::FieldSessionTest {
protected:
    // The league is a global that outlives each test, so it is put back to idle before Start lets
    // messages reach it.
    void SetUp() override {
        FieldSessionTest::SetUp();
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
    // Runs both before and after a test. The match information test points g_pMyPlayer at an
    // object on its own stack, so that pointer must not survive into the next test.
    void Reset() {
        g_PvpLeague.Release();
        g_PvpLeague.Reset();
        g_bArenaGroupCheck = 0;
        // State and join value are set by hand on top of Release and Reset, because the tests
        // compare both with exact values.
        g_PvpLeague.m_nState = g_PvpLeague.m_nJoined = 0;
        g_nLeagueValue = 0;
        g_nTheme = g_nStage = 0;
        g_nChannelNumber = 0;
        g_nMouseX = g_nMouseY = 0;
        g_MyCharSelect.SetChannelIndex(0);
        g_pMyPlayer = nullptr;
    }
    // The condition should still be false when the message is sent; one that already holds says
    // nothing about whether the message was handled.
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // Kind 2 also waits for state 2, as being created alone would already be true on a league that
    // was open before.
    bool Open(int kind) {
        Bytes b = Body(20);
        PutInt(b, 12, kind);
        return Deliver(1818, b, [kind] { return g_PvpLeague.IsCreated() && (kind != 2 || g_PvpLeague.GetState() == 2); });
    }
    // Delivers a message and then a marker state notice (32), so that the first one's effect is
    // there once the marker's is.
    bool DeliverThenMark(uint16_t id, const Bytes& body) {
        // Cleared first, so that a 1 can only come from the marker sent below. The marker works
        // only on an open league, since a closed one drops notice 32 and the wait would run out.
        g_PvpLeague.m_bCountdownRunning = 0;
        Bytes mark = Body(16);
        PutInt(mark, 12, 32);
        return peer.SendMessage(fixture::GamePacket(id, body)) && peer.SendMessage(fixture::GamePacket(1819, mark)) &&
               fixture::PumpMessagesUntil([] { return g_PvpLeague.m_bCountdownRunning == 1; }, 3000);
    }
    // The sprite and the motion are put in place first because IconAt is given both. The tests
    // then press exactly at x, y.
    void GiveIcon(int x, int y) {
        g_PvpLeague.m_pEnterIcon = matchicon::BoxedSprite(0x30C050, 20, 20);
        g_PvpLeague.m_pIconMotion = matchicon::OneFrameMotion();
        g_PvpLeague.m_pIcon = matchicon::IconAt(g_PvpLeague.m_pEnterIcon, g_PvpLeague.m_pIconMotion, x, y);
    }

    // The channel text keeps its %d, so the tests see the number filled in. "Name" comes back as
    // the first header cell of the score list.
    fixture::ScopedTextTables texts{{{100035, "Move to channel %d?"}, {1065170, "Join the queue?"},
                                     {1065181, "Leave the queue?"}, {1065156, "Name"}},
                                    {}};
};

// On an open league, reply 1 sets waiting and joined to 1, and notice 32 sets the countdown flag.
// Finding zeros after both have passed shows they were dropped and not kept for later.
TEST_F(PvpLeague, NothingBeforeItOpensAndKindSixOnlyKeepsTheValue) {
    Bytes reply = Body(16), notice = Body(16), six = Body(20);
    PutInt(reply, 12, 1);
    PutInt(notice, 12, 32);
    PutInt(six, 12, 6);
    PutInt(six, 16, 1234);
    // Kind 6 is applied always: once its value is there the two before it were handled.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(1817, reply)));
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(1819, notice)));
    ASSERT_TRUE(Deliver(1818, six, [] { return g_nLeagueValue == 1234; }));
    EXPECT_EQ(g_PvpLeague.m_bWaiting, 0);
    EXPECT_EQ(g_PvpLeague.GetJoined(), 0);
    EXPECT_EQ(g_PvpLeague.m_bCountdownRunning, 0);
    EXPECT_FALSE(g_PvpLeague.IsCreated());
    EXPECT_EQ(g_PvpLeague.m_MatchDialog.GetControlCount(), 0) << "nothing is built";
}

TEST_F(PvpLeague, ASecondOpeningResetsWithoutBuildingAgain) {
    // Counted before the opening, so that dialogs registered by others do not matter; only the
    // league's own two are added.
    const int dialogs = g_GUIManager.m_Dialogs.GetSize();
    ASSERT_TRUE(Open(2));
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), dialogs + 2);
    EXPECT_EQ(g_PvpLeague.m_MatchDialog.m_nID, CPvpLeague::kMatchDialog);
    EXPECT_EQ(g_PvpLeague.m_ScoreDialog.m_nID, CPvpLeague::kScoreDialog);
    const int matchControls = g_PvpLeague.m_MatchDialog.GetControlCount();
    // Each value differs from what a reset leaves (0, 240, -1 and 0), so a field the reset forgot
    // would show up below.
    g_PvpLeague.m_anScores[0] = 9, g_PvpLeague.m_nCountdown = 3, g_PvpLeague.m_nOwnSide = 1;
    g_nLeagueValue = 5;
    Bytes b = Body(20);
    PutInt(b, 12, 4);
    // The league is created already, so only the change from state 2 to state 4 tells that this
    // second message was handled.
    ASSERT_TRUE(Deliver(1818, b, [] { return g_PvpLeague.GetState() == 4; }));
    EXPECT_EQ(g_PvpLeague.m_anScores[0], 0);
    EXPECT_EQ(g_PvpLeague.m_nCountdown, 240);
    EXPECT_EQ(g_PvpLeague.m_nOwnSide, -1);
    EXPECT_EQ(g_nLeagueValue, 0);
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), dialogs + 2);
    EXPECT_EQ(g_PvpLeague.m_MatchDialog.GetControlCount(), matchControls);
    // Kind 3 closes it again: later replies are dropped.
    PutInt(b, 12, 3);
    ASSERT_TRUE(Deliver(1818, b, [] { return !g_PvpLeague.IsCreated(); }));
    EXPECT_FALSE(g_PvpLeague.IsActive());
}

TEST_F(PvpLeague, TheIconOffersChannelSixElsewhereAndIsRefusedInTheArena) {
    ASSERT_TRUE(Open(2));
    const int x = 300, y = 200;
    GiveIcon(x, y);
    g_nMouseX = x, g_nMouseY = y;
    // The index counts from zero: index 1 is another channel, and index 5, set further down, is
    // the channel 6 that the box offers.
    g_MyCharSelect.SetChannelIndex(1);
    // Away from channel 6 the join value plays no part; even 7 gets the same offer. The box is
    // reset in each round so that an earlier one cannot satisfy the check.
    for (int joined : {0, 1, 7}) {
        fixture::ResetMessageBox();
        g_PvpLeague.SetJoined(joined);
        EXPECT_TRUE(g_PvpLeague.HandleMouse(513));
        EXPECT_TRUE(fixture::MessageBoxShows(28008)) << joined;
        EXPECT_EQ(fixture::MessageBoxText(), u"Move to channel 6?");
        EXPECT_EQ(g_nChannelNumber, 6);
    }
    g_MyCharSelect.SetChannelIndex(5);
    // On channel 6 the join value picks the question: 0 asks to join, 1 asks to leave, and 2 below
    // brings up no box.
    const struct {
        int joined, kind;
        const char16_t* text;
    } onChannel[] = {{0, 70809, u"Join the queue?"}, {1, 70885, u"Leave the queue?"}};
    for (const auto& c : onChannel) {
        fixture::ResetMessageBox();
        g_PvpLeague.SetJoined(c.joined);
        g_PvpLeague.HandleMouse(513);
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
    }
    fixture::ResetMessageBox();
    g_PvpLeague.SetJoined(2);
    g_PvpLeague.HandleMouse(513);
    EXPECT_FALSE(fixture::MessageBoxShown());
    // The hover follows the icon; off it a press does nothing.
    g_PvpLeague.HandleMouse(512);
    EXPECT_TRUE(g_PvpLeague.IsIconHovered());
    // 200 pixels is far outside the 20 pixel wide icon, so the move must clear the hover set just
    // before.
    g_nMouseX = x + 200;
    g_PvpLeague.HandleMouse(512);
    EXPECT_FALSE(g_PvpLeague.IsIconHovered());
    // In an arena nothing is taken, even on the icon.
    g_nMouseX = x;
    // The hover is off at this point, so it would turn on again if the move over the icon were
    // still taken here.
    g_nTheme = 105, g_nStage = 14;
    g_PvpLeague.SetJoined(0);
    EXPECT_FALSE(g_PvpLeague.HandleMouse(512));
    EXPECT_FALSE(g_PvpLeague.HandleMouse(513));
    EXPECT_FALSE(g_PvpLeague.IsIconHovered());
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(PvpLeague, TheQueueRepliesFollowTheirResults) {
    ASSERT_TRUE(Open(2));
    // The rows share one league and their order matters. Result 0 clears only the waiting flag, so
    // joined is still the 1 left by the first row; result 3 then clears both.
    const struct {
        int result;
        uint8_t waiting;
        int joined;
    } cases[] = {{1, 1, 1}, {0, 0, 1}, {2, 1, 1}, {3, 0, 0}, {-4, 0, 0}, {99, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // A value other than zero shows which results restart the counter: 0 to 3 set it to 0,
        // while -4 and 99 leave the 50 alone.
        g_PvpLeague.m_nWaitCounter = 50;
        Bytes b = Body(16);
        PutInt(b, 12, c.result);
        // Some results change nothing that could be waited for, hence the marker behind the reply.
        ASSERT_TRUE(DeliverThenMark(1817, b));
        EXPECT_EQ(g_PvpLeague.m_bWaiting, c.waiting);
        EXPECT_EQ(g_PvpLeague.GetJoined(), c.joined);
        EXPECT_EQ(g_PvpLeague.m_nWaitCounter, c.result >= 0 && c.result <= 3 ? 0 : 50);
    }
}

// 1820: the score list is rebuilt (header and four members) with names read within their
// 20 bytes; 1821 changes a listed member only; the notices 4 and 5 mark and unmark the fighters.
TEST_F(PvpLeague, TheMatchInformationFillsTheScoreListAndTheNoticesMarkTheFighters) {
    ASSERT_TRUE(Open(2));
    Bytes info = Body(212);
    PutInt(info, 12, 4);
    PutInt(info, 16, 1);
    PutInt(info, 20, 90);
    PutInt(info, 24, 3);
    PutInt(info, 28, 4);
    // Each field is an array of four, not a record per member. Member 1 has id 101 at offset 36
    // and the values 11, -21 and 31 at 52, 68 and 84, which become cells 1 to 3 of its row.
    for (int i = 0; i < 4; ++i) {
        PutInt(info, 32 + 4 * i, 100 + i);
        PutInt(info, 48 + 4 * i, 10 + i);
        PutInt(info, 64 + 4 * i, -20 - i);
        PutInt(info, 80 + 4 * i, 30 + i);
    }
    std::memset(info.data() + 128 - 12, 'z', 20);  // no end within the field
    // This name starts right behind the unterminated one, so a read past 20 bytes would give the
    // z's followed by "Bren".
    std::memcpy(info.data() + 148 - 12, "Bren", 4);
    ASSERT_TRUE(Deliver(1820, info, [] { return g_PvpLeague.m_ScoreDialog.IsVisible(); }));
    // The remaining time is kept multiplied by 40: 90 becomes 3600.
    EXPECT_EQ(g_PvpLeague.m_anScores[4], 90 * 40);
    EXPECT_EQ(g_PvpLeague.GetOwnSide(), 1);
    EXPECT_EQ(g_PvpLeague.m_ScoreDialog.m_nBackgroundFrame, 1);
    EXPECT_EQ(g_PvpLeague.m_anScores[0], 3);
    EXPECT_EQ(g_PvpLeague.m_anScores[1], 4);
    auto* list = static_cast<CGUIListControl*>(
        g_PvpLeague.m_ScoreDialog.GetControl(CPvpLeague::kScoreList, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    // One header row and four members. Members 2 and 3 have empty names here and still get their
    // rows.
    ASSERT_EQ(list->GetSize(), 5);
    EXPECT_EQ(list->GetItem(0)->vecText[0], u"Name");
    EXPECT_EQ(list->GetItem(1)->vecText[0], std::u16string(20, u'z'));
    EXPECT_EQ(list->GetItem(2)->vecText[0], u"Bren");
    EXPECT_EQ(list->GetItem(2)->vecText[1], u"11");
    EXPECT_EQ(list->GetItem(2)->vecText[2], u"-21");
    EXPECT_EQ(list->GetItem(2)->vecText[3], u"31");
    Bytes member = Body(24);
    // The member is looked up by id, not by position: 102 was the third id of the match
    // information, so index 2 changes.
    PutInt(member, 12, 102);
    PutInt(member, 16, 7);
    PutInt(member, 20, 8);
    ASSERT_TRUE(DeliverThenMark(1821, member));
    EXPECT_EQ(g_PvpLeague.m_anMemberValueA[2], 7);
    EXPECT_EQ(g_PvpLeague.m_anMemberValueB[2], 8);
    // No member has id 555, so 70 must not turn up in any of the four.
    PutInt(member, 12, 555);
    PutInt(member, 16, 70);
    ASSERT_TRUE(DeliverThenMark(1821, member));
    for (int i = 0; i < 4; ++i) EXPECT_NE(g_PvpLeague.m_anMemberValueA[i], 70) << i;
    // A negative remaining time keeps the last one.
    PutInt(info, 20, -1);
    ASSERT_TRUE(DeliverThenMark(1820, info));
    EXPECT_EQ(g_PvpLeague.m_anScores[4], 90 * 40);
    // Notice 4 marks the local player, 5 unmarks it and ends the join.
    jObject_MyPlayer me;
    // Set to something other than 0, so that notice 4 visibly clears it.
    me.m_cHideState = 2;
    g_pMyPlayer = &me;
    g_PvpLeague.SetJoined(1);
    Bytes notice = Body(16);
    PutInt(notice, 12, 4);
    ASSERT_TRUE(Deliver(1819, notice, [] { return g_PvpLeague.GetState() == 4; }));
    EXPECT_TRUE(me.m_bInPvpMatch);
    EXPECT_EQ(me.m_cHideState, 0);
    EXPECT_EQ(g_PvpLeague.m_bMatchRunning, 1);
    PutInt(notice, 12, 5);
    ASSERT_TRUE(Deliver(1819, notice, [] { return g_PvpLeague.GetState() == 5; }));
    EXPECT_FALSE(me.m_bInPvpMatch);
    EXPECT_EQ(g_PvpLeague.GetJoined(), 0);
    // Back on a wait map the score list goes away.
    g_PvpLeague.OnReturnToWaitMap();
    EXPECT_FALSE(g_PvpLeague.m_ScoreDialog.IsVisible());
    // The rows are removed but the control stays, so the pointer fetched earlier is still usable
    // here.
    EXPECT_EQ(list->GetSize(), 0);
    EXPECT_EQ(g_PvpLeague.GetState(), 2);
}

TEST_F(PvpLeague, TheJoinRequestGoesOutByteForByte) {
    // The request needs no opened league. Bytes 2 and 3 hold the id with the low byte first
    // (0x0718 is 1816), bytes 4 and 5 the length 16, and the value 1 sits at offset 12.
    CPvpLeague::SendRequest(1);
    auto sent = Received(1816);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x05, 0x01, 0x18, 0x07, 0x10, 0x00, 0x2D, 0x08, 0, 0, 0, 0, 0x01, 0, 0, 0}));
    ASSERT_TRUE(Open(2));
    CGUIControl* leave = g_PvpLeague.m_MatchDialog.FindControl(CPvpLeague::kLeaveButton);
    ASSERT_NE(leave, nullptr);
    CPvpLeague::OnMatchDialogEvent(257, CPvpLeague::kLeaveButton, leave);
    // Received returns the earlier request as well, so the one from the leave button is at index
    // 1. It differs only in carrying 0 at offset 12.
    sent = Received(1816, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (Bytes{0x05, 0x01, 0x18, 0x07, 0x10, 0x00, 0x2D, 0x08, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PvpLeagueRules, TheIconHidesOnTheListedMaps) {
    // A local league is enough here, as the rule reads only its active flag and the two map
    // globals.
    CPvpLeague league;
    g_nTheme = 10, g_nStage = 22;
    EXPECT_FALSE(league.IsIconHiddenHere()) << "not while inactive";
    league.SetActive(true);
    // Several rows sit on both sides of an edge: 1/95 and 1/96, 64/50 and 64/51, 11/49 and 11/50,
    // 15/26 and 15/27.
    const struct {
        int theme, stage;
        bool hidden;
    } cases[] = {{1, 96, true},  {1, 95, false}, {64, 51, true},   {64, 99, true},  {64, 50, false},
                 {66, 6, true},  {98, 1, true},  {10, 21, true},   {15, 26, true},  {15, 27, false},
                 {10, 38, true}, {11, 49, true}, {11, 50, false},  {100, 1, true},  {105, 2, false},
                 {106, 1, true}, {3, 1, false}};
    for (const auto& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(league.IsIconHiddenHere(), c.hidden) << c.theme << "/" << c.stage;
    }
    // The map numbers are global and this test has no fixture to put them back.
    g_nTheme = g_nStage = 0;
}

}  // namespace pvpleaguetest
