// The stage's clocks step by step: the hour mark, the acknowledgement bar on the virtual clock,
// the speed report once per arming, the keep-alives of the messenger and the channel server
// and the message box's auto-answer, each request as the loopback servers receive it.
#include "StageClocksFixture.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "support/ScopedGameDialog.h"

using clocksfix::Bytes;
using clocksfix::Le;

namespace {

class Clocks : public clocksfix::StageClocks {};

// RecordClick is a plain function with no context argument, so the ids it sees go into this
// file-level list. A test that uses it clears it first.
std::vector<int> g_clicked;
void RecordClick(int event, int control, CGUIControl*) {
    // Other events are dropped, so the list holds exactly the controls that arrived with event
    // 257, in order.
    if (event == 257) g_clicked.push_back(control);
}

}  // namespace

TEST_F(Clocks, TheHourMarkComesEvery141600Steps) {
    MyStage& s = g_MyStage;
    // Stops one step short, so the next call alone must bring the mark. The bound is the constant
    // itself, so the loop follows a change of it.
    for (int i = 0; i < MyStage::kHourMarkSteps - 1; ++i) s.UpdateHourCounter();
    EXPECT_EQ(s.m_wPlayHours, 0);
    EXPECT_EQ(g_bHourElapsed, 0);
    s.UpdateHourCounter();
    EXPECT_EQ(s.m_wPlayHours, 1);
    EXPECT_EQ(g_bHourElapsed, 1);
    // The counter starts over at 0, so the next hour needs the full number of steps again.
    EXPECT_EQ(s.m_nHourFrames, 0);
}

TEST_F(Clocks, TheAcknowledgementBarFillsOneStepAtATimeAndEndsAfter15Seconds) {
    MyStage& s = g_MyStage;
    s.StartTimedBar();
    EXPECT_EQ(s.m_bTimedBarActive, 1);
    EXPECT_EQ(s.m_nTimedBarStep, 0);
    // 250 ms a step of the bar: at 1 s the bar has grown by one per update, not by four.
    plat::clock::AdvanceVirtual(1000);
    // 1000 ms would allow 1000 / 250 = 4 steps, but a call adds one at most, so the two calls at
    // the same instant give 1 and then 2.
    s.UpdateServerAckBar();
    EXPECT_EQ(s.m_nTimedBarStep, 1);
    s.UpdateServerAckBar();
    EXPECT_EQ(s.m_nTimedBarStep, 2);
    plat::clock::AdvanceVirtual(13999);  // 14,999 ms: still running
    s.UpdateServerAckBar();
    EXPECT_EQ(s.m_bTimedBarActive, 1);
    EXPECT_EQ(s.m_nTimedBarStep, 3);
    // The 15,000th millisecond ends the bar whatever it has reached: the step jumps from 3 to 60,
    // which is 15,000 / 250, and the start time is cleared.
    plat::clock::AdvanceVirtual(1);
    s.UpdateServerAckBar();
    EXPECT_EQ(s.m_bTimedBarActive, 0);
    EXPECT_EQ(s.m_nTimedBarStep, 60);
    EXPECT_EQ(s.m_dwTimedBarStart, 0u);
}

TEST_F(Clocks, TheSpeedReportGoesOutOncePerArming) {
    StartField();
    MyStage& s = g_MyStage;
    s.m_nReportValue = 7;
    s.m_fReportValue = 3.5f;
    // Six calls are more than a countdown of 2 needs. The surplus ones find it at -1, the idle
    // value, and must not send again.
    s.m_nReportCountdown = 2;
    for (int i = 0; i < 6; ++i) s.SendSpeedReport();
    EXPECT_EQ(s.m_nReportCountdown, -1);
    // The marker goes out after the reports, so once the server has it they have arrived too, and
    // a count of one also rules out a late second report.
    SendMarker();
    ASSERT_TRUE(WaitMarker(1));
    const auto sent = FieldRequests(537);
    ASSERT_EQ(sent.size(), 1u);
    // The record opens with three little-endian words: 0x0105, the request id and the length,
    // which counts the whole record. 6 header bytes, 2 that are not compared, four 4-byte integers
    // and a float make 28.
    Bytes want = Le({{0x0105, 2}, {537, 2}, {28, 2}});
    const Bytes tail = Le({{0, 4}, {0, 4}, {0, 4}, {7, 4}});
    ASSERT_EQ(sent[0].size(), 28u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 6), want);
    EXPECT_EQ(Bytes(sent[0].begin() + 8, sent[0].begin() + 24), tail);  // sequence word 0, then 0, 0, 7
    float speed;
    // The float starts at byte 24 of a plain byte buffer, so it is copied out rather than read
    // through a cast pointer.
    std::memcpy(&speed, sent[0].data() + 24, 4);
    EXPECT_EQ(speed, 3.5f);
}

TEST_F(Clocks, TheSpeedReportCarriesTheLevelOfTheLastActiveSkillOfTheFirstList) {
    StartField();
    MyStage& s = g_MyStage;
    int capacity = 0;
    // The pointer leads into the player state's own list: what is written through it is what
    // SendSpeedReport reads.
    _SKILL_INFO* list = g_MyInfoState.SkillList(0, &capacity);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(capacity, 10);
    // An entry counts as active through bValue3. The id is only the index plus one, to keep the
    // entries distinct.
    const auto active = [&](int i, int8_t level) {
        list[i].nSkillID = 1 + i;
        list[i].cLevel = level;
        list[i].bValue3 = true;
    };
    // Entries 2 and 6 are both active with levels 3 and -4, so taking the first match, or the
    // highest level, would give 3. Entry 8 comes later still with level 12 but has no active flag,
    // so it must be passed over.
    active(2, 3);
    active(6, -4);
    list[8].nSkillID = 9, list[8].cLevel = 12;  // learned but not active
    s.m_nReportValue = 7;
    // With the countdown already at 0 a single call sends the report.
    s.m_nReportCountdown = 0;
    s.SendSpeedReport();
    // The skill lists are global, so they are emptied right after the send, before a failing
    // ASSERT could leave the test early.
    g_MyInfoState.ClearSkillLists();
    SendMarker();
    ASSERT_TRUE(WaitMarker(1));
    const auto sent = FieldRequests(537);
    ASSERT_EQ(sent.size(), 1u);
    int32_t level;
    // Byte 20 is where the report without active skills carries m_nReportValue. Here the skill
    // level replaces the 7, and a level read as an unsigned byte would show up as 252.
    std::memcpy(&level, sent[0].data() + 20, 4);
    EXPECT_EQ(level, -4) << "the last active entry, its level a signed byte";
}

TEST_F(Clocks, TheMessengerGetsRecord3004Past12000Steps) {
    ASSERT_TRUE(StartMessenger());
    MyStage& s = g_MyStage;
    // The first 12,000 calls only count. The record goes out when the counter would pass that
    // number, on call 12,001, which also sets it back to 0.
    for (int i = 0; i < MyStage::kMessengerKeepAliveSteps; ++i) s.UpdateMessengerKeepAlive();
    EXPECT_EQ(s.m_nMessengerKeepAlive, 12000);
    s.UpdateMessengerKeepAlive();
    EXPECT_EQ(s.m_nMessengerKeepAlive, 0);
    // The record travels through a socket, so the test keeps messages pumping until the server has
    // it, and gives up at the 5000 limit instead of hanging.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !messenger.RequestsOf(3004).empty(); }, 5000));
    const auto got = messenger.RequestsOf(3004);
    ASSERT_EQ(got.size(), 1u);
    // The record is the two-byte id alone, with no data behind it.
    EXPECT_EQ(got[0].record, Le({{3004, 2}}));
}

TEST_F(Clocks, TheChannelKeepAliveWaits20000Ms) {
    ASSERT_EQ(g_ChannelServer.Connect("127.0.0.1", channel.PortText().c_str()), 1);
    MyStage& s = g_MyStage;
    // The wait is measured from the last ping, so that is set to the present virtual time. Of the
    // calls that follow, the one at 19,999 ms must stay quiet and the one at 20,000 ms must send.
    g_MyCharSelect.SetLastPingTime(plat::clock::Ms());
    plat::clock::AdvanceVirtual(19999);
    s.SendChannelKeepAlive();
    plat::clock::AdvanceVirtual(1);
    s.SendChannelKeepAlive();
    EXPECT_EQ(g_MyCharSelect.GetLastPingTime(), plat::clock::Ms());
    s.SendChannelKeepAlive();  // just sent: nothing more
    ASSERT_TRUE(channel.WaitRequests(1, 5000));
    // The condition never holds, so this simply pumps for the whole 50. A wrongly sent second
    // request gets its chance to arrive before the count is taken.
    fixture::PumpMessagesUntil([] { return false; }, 50);
    const auto got = channel.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, Bytes{0x32});
    // On the wire the one-byte body stands between AA 55 and 55 AA, after its length as a word
    // with the low byte first: 01 00.
    EXPECT_EQ(channel.Received(), (Bytes{0xAA, 0x55, 0x01, 0x00, 0x32, 0x55, 0xAA}));
}

TEST_F(Clocks, GameTipsComeEvery7200Steps) {
    MyStage& s = g_MyStage;
    // The tip counter runs downwards: kGameTipSteps - 1 calls bring it to 1, and the next call
    // reloads it with the full value instead of leaving it at 0.
    for (int i = 0; i < MyStage::kGameTipSteps - 1; ++i) s.UpdateGameTips();
    EXPECT_EQ(s.m_nGameTipCountdown, 1);
    s.UpdateGameTips();
    EXPECT_EQ(s.m_nGameTipCountdown, MyStage::kGameTipSteps);
}

TEST_F(Clocks, TheResourceResetRunsEvery28000StepsUntilALeaveOrALostConnection) {
    MyStage& s = g_MyStage;
    for (int i = 0; i < MyStage::kResourceResetSteps - 1; ++i) s.UpdateResourceReset();
    EXPECT_EQ(s.m_nResourceResets, 0);
    s.UpdateResourceReset();
    EXPECT_EQ(s.m_nResourceResets, 1);
    EXPECT_EQ(g_nResourceResetSteps, 0);
    // The error code ends the cycle at the next call. That call still counts its step, hence the 1
    // below, but it switches g_bResourceResetCycle off.
    g_nFieldErrorCode = 131;
    s.UpdateResourceReset();
    EXPECT_EQ(g_bResourceResetCycle, 0);
    EXPECT_EQ(g_nResourceResetSteps, 1);
    g_nFieldErrorCode = 0;
    // Clearing the error does not start the cycle again: another full round of steps leaves the
    // number of resets at 1.
    for (int i = 0; i < MyStage::kResourceResetSteps; ++i) s.UpdateResourceReset();
    EXPECT_EQ(s.m_nResourceResets, 1);
}

TEST_F(Clocks, TheBoxAnswersItsFirstButtonWhenItsCountdownRunsOut) {
    fixture::ResetMessageBox();
    g_clicked.clear();
    SetGameEventHandler(RecordClick);
    ShowMessageBox(u"question", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    ASSERT_TRUE(g_MessageBoxDialog.IsVisible());
    // The button added first has the higher id, so the expected 37007 shows that the order of
    // adding decides and not the lowest id.
    g_MessageBoxDialog.AddButton(37007, 0, 0, nullptr, 0, false);
    g_MessageBoxDialog.AddButton(37003, 0, 0, nullptr, 0, false);
    // From 2 the first call only counts down. The second reaches the end, clicks the button and
    // leaves the countdown at -1, where it is idle.
    g_nMsgBoxAutoCountdown = 2;
    g_MyStage.UpdateMessageBoxAnswer();
    EXPECT_TRUE(g_clicked.empty());
    g_MyStage.UpdateMessageBoxAnswer();
    // The handler is global, so it is taken off as soon as the last click can have come.
    SetGameEventHandler(nullptr);
    EXPECT_EQ(g_clicked, std::vector<int>{37007});
    EXPECT_EQ(g_nMsgBoxAutoCountdown, -1);
    fixture::ResetMessageBox();
}

TEST_F(Clocks, ALinkedPlayerAnswersItsTargetWithRequest396) {
    StartField();
    g_nMyPlayerIndex = 77;
    MyStage& s = g_MyStage;
    // With these link values and a target set, the end of the countdown sends request 396 to the
    // field server. No message box is opened in this test.
    s.m_abyLinkBytes[0] = 1, s.m_abyLinkBytes[1] = 2;
    s.m_bLinkFlag = 1;
    s.m_nLinkTargetId = 4242;
    g_nMsgBoxAutoCountdown = 1;
    s.UpdateMessageBoxAnswer();
    EXPECT_EQ(g_nMsgBoxAutoCountdown, -1);
    s.UpdateMessageBoxAnswer();  // idle: nothing more
    SendMarker();
    ASSERT_TRUE(WaitMarker(1));
    const auto sent = FieldRequests(396);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Le({{0x0105, 2}, {396, 2}, {256, 2}});
    ASSERT_EQ(sent[0].size(), 256u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 6), want);
    // The comparison starts at byte 8: a zero, the player index 77, the target 4242, then 3 and
    // three times -1. That is 28 bytes, and the rest of the fixed 256-byte record must be zero.
    Bytes body = Le({{0, 4}, {77, 4}, {4242, 4}, {3, 4}, {-1, 4}, {-1, 4}, {-1, 4}});
    body.resize(256 - 8, 0);
    EXPECT_EQ(Bytes(sent[0].begin() + 8, sent[0].end()), body);
}

TEST_F(Clocks, TheLinkAnswerWaitsWhileTheLinkWindowIsShown) {
    StartField();
    MyStage& s = g_MyStage;
    // The link values are those of the test above. The visible window is the one difference, so it
    // alone holds the request back.
    Dialog(29223).m_bVisible = true;
    s.m_abyLinkBytes[0] = 1, s.m_abyLinkBytes[1] = 2;
    s.m_bLinkFlag = 1;
    s.m_nLinkTargetId = 4242;
    g_nMsgBoxAutoCountdown = 1;
    s.UpdateMessageBoxAnswer();
    // The countdown rests at 0 and not at -1, so the answer is still pending and has not been
    // dropped.
    EXPECT_EQ(g_nMsgBoxAutoCountdown, 0);
    SendMarker();
    ASSERT_TRUE(WaitMarker(1));
    EXPECT_TRUE(FieldRequests(396).empty());
}

TEST_F(Clocks, TheReloginIsGivenUpPast600Steps) {
    g_bAutoRelogin = true;
    // 600 calls are still within the limit. Call 601 gives up, clearing the flag and setting the
    // step counter back to 0.
    for (int i = 0; i < 600; ++i) g_MyStage.UpdateReloginCounter();
    EXPECT_TRUE(g_bAutoRelogin.load());
    g_MyStage.UpdateReloginCounter();
    EXPECT_FALSE(g_bAutoRelogin.load());
    EXPECT_EQ(g_wReloginSteps.load(), 0);
}

TEST_F(Clocks, CountdownsWithAnEndAction) {
    MyStage& s = g_MyStage;
    // The 400-step display flag lasts 400 steps each time, the first included.
    for (int round = 0; round < 2; ++round) {
        g_bDisplayFlag400 = 1;
        // The second round would end early if the step counter were not set back when the flag
        // goes out, so both rounds check step 399 and step 400.
        for (int i = 0; i < 399; ++i) s.UpdateDisplayFlag400();
        EXPECT_EQ(g_bDisplayFlag400, 1) << round;
        s.UpdateDisplayFlag400();
        EXPECT_EQ(g_bDisplayFlag400, 0) << round;
    }
    // The flash clears itself after 160 steps.
    s.m_bFlash = 1;
    s.m_nFlashTime = 0;
    for (int i = 0; i < 159; ++i) s.UpdateFlashTimer();
    EXPECT_EQ(s.m_bFlash, 1);
    s.UpdateFlashTimer();
    EXPECT_EQ(s.m_bFlash, 0);
    EXPECT_EQ(s.m_nFlashTime, 0);
    // The music restarts once its countdown reaches 0.
    const int calls = s.m_nBgmCalls;
    s.m_wBgmRestartCountdown = 2;
    s.UpdateMusicRestartCountdown();
    EXPECT_EQ(s.m_nBgmCalls, calls);
    s.UpdateMusicRestartCountdown();
    EXPECT_EQ(s.m_wBgmRestartCountdown, -1);
    // This call finds the countdown at -1. One music call in total afterwards shows that the
    // restart is made once and not at each further step.
    s.UpdateMusicRestartCountdown();
    EXPECT_EQ(s.m_nBgmCalls, calls + 1);
    // The beginner windows of a level-5 player wait their delay, then open; never on the
    // event maps.
    fixture::ScopedGameDialog skills(12000, 0, 0), character(10000, 0, 0);
    skills->SetVisible(false), character->SetVisible(false);
    jObject_MyPlayer me;
    // The stage keeps a bare pointer to this local object, so it must be set back to null before
    // the test returns.
    s.m_pMyPlayer = &me;
    g_MyInfoState.m_byLevel = 5;
    s.m_bBeginnerWindowsPending = 1;
    // A delay of 1 is used up by the first call, which opens nothing. The second call opens both
    // windows and clears the pending flag.
    s.m_nBeginnerWindowsDelay = 1;
    s.UpdateBeginnerWindows();
    EXPECT_FALSE(character->IsVisible());
    s.UpdateBeginnerWindows();
    EXPECT_TRUE(skills->IsVisible());
    EXPECT_TRUE(character->IsVisible());
    EXPECT_EQ(character->m_y, 50);
    EXPECT_EQ(s.m_bBeginnerWindowsPending, 0);
    skills->SetVisible(false), character->SetVisible(false);
    // On this map the request is dropped, not postponed: the pending flag is cleared while the
    // windows stay closed.
    g_nTheme = 99, g_nStage = 2;
    s.m_bBeginnerWindowsPending = 1;
    s.UpdateBeginnerWindows();
    EXPECT_EQ(s.m_bBeginnerWindowsPending, 0);
    EXPECT_FALSE(character->IsVisible());
    g_MyInfoState.m_byLevel = 0;
    s.m_pMyPlayer = nullptr;
}

TEST_F(Clocks, TheChannelListTurnsStaleAtTheFirstStepThenEveryMinuteWhileClosed) {
    MyStage& s = g_MyStage;
    g_bChannelListStale = 0;
    g_bChannelListOpened = 0;
    // With this flag at 0 no earlier marking counts, so the first call marks the list at once
    // without waiting a minute.
    s.m_bChannelListStaleSet = 0;
    s.UpdateChannelListStale();
    EXPECT_EQ(g_bChannelListStale, 1);
    g_bChannelListStale = 0;  // as if read
    // Exactly 60,000 ms is not enough. The list turns stale only when more than that has passed.
    plat::clock::AdvanceVirtual(60000);
    s.UpdateChannelListStale();
    EXPECT_EQ(g_bChannelListStale, 0);
    plat::clock::AdvanceVirtual(1);
    // At 60,001 ms the mark is due, but an open list holds it back. It is not lost: the first call
    // after closing sets it.
    g_bChannelListOpened = 1;
    s.UpdateChannelListStale();
    EXPECT_EQ(g_bChannelListStale, 0);
    g_bChannelListOpened = 0;
    s.UpdateChannelListStale();
    EXPECT_EQ(g_bChannelListStale, 1);
    g_bChannelListStale = 0;
    s.m_bChannelListStaleSet = 0;
}

TEST_F(Clocks, TheBlackoutShowsItsWaitingPictureAt400And120AndEndsAtZero) {
    MyStage& s = g_MyStage;
    jObject_MyPlayer me;
    s.m_pMyPlayer = &me;
    g_bStageBlackout = 1;
    // The count is looked at before it is lowered: the first call handles 401 and does nothing
    // visible, the second handles 400 and starts the player's countdown of 120.
    g_nStageBlackoutSteps = 401;
    s.UpdateBlackout();
    EXPECT_EQ(me.m_nCountdown, 0);
    s.UpdateBlackout();  // at 400
    EXPECT_EQ(me.m_nCountdown, 120);
    EXPECT_LT(s.m_nSeanceLoadingFrame, 10);
    // Cleared by hand, so that the 120 seen later can only come from the second mark. The 279
    // calls handle 399 down to 121 and must leave it at 0.
    me.m_nCountdown = 0;
    for (int i = 0; i < 279; ++i) s.UpdateBlackout();  // 399 down to 121
    EXPECT_EQ(me.m_nCountdown, 0);
    s.UpdateBlackout();  // at 120
    EXPECT_EQ(me.m_nCountdown, 120);
    // These handle 119 down to 1 with the blackout still on. The call at 0 ends it, sets the
    // loading frame to 255 and leaves no picture loaded.
    for (int i = 0; i < 119; ++i) s.UpdateBlackout();
    EXPECT_EQ(g_bStageBlackout, 1);
    s.UpdateBlackout();  // at 0
    EXPECT_EQ(g_bStageBlackout, 0);
    EXPECT_EQ(s.m_nSeanceLoadingFrame, 255);
    EXPECT_EQ(s.m_pSprSeanceLoadingNew, nullptr);
    s.m_pMyPlayer = nullptr;
    g_nStageBlackoutSteps = 0;
}

TEST_F(Clocks, ABoxLeftOpenForReply37653IsClosedAfter10SecondsAndTheMessengerTold) {
    ASSERT_TRUE(StartMessenger());
    fixture::ResetMessageBox();
    ShowMessageBox(u"invitation", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    MyStage& s = g_MyStage;
    s.m_nBoxReplyId = 37653;
    // The ten seconds run from this time. At exactly 10,000 ms the box stays open, and one
    // millisecond more closes it.
    s.m_dwBoxReplyTime = plat::clock::Ms();
    plat::clock::AdvanceVirtual(10000);
    s.UpdateMessageBoxAnswer();
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
    plat::clock::AdvanceVirtual(1);
    s.UpdateMessageBoxAnswer();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(s.m_nBoxReplyId, -1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !messenger.RequestsOf(3302).empty(); }, 5000));
    const auto got = messenger.RequestsOf(3302);
    ASSERT_EQ(got.size(), 1u);
    // The messenger gets the id 3302 followed by a four-byte 1, six bytes in all.
    EXPECT_EQ(got[0].record, Le({{3302, 2}, {1, 4}}));
    fixture::ResetMessageBox();
}
