// The warp reply end to end through the loopback field server: a refusal's notice and common
// end, the entry refusals that stop at once, the level-capped arena, the team-match side, and
// the leaving of the map with its requests (314 while riding, 150 while trading).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ChatPartyFixture.h"
#include "RequestsSeen.h"
#include "core/AccountGrade.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/CTraGrEvent.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/TradeMessages.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/NpcDialogSetUp.h"
#include "support/QuestHelperDialogs.h"
#include "ui/InterfaceHiding.h"
#include "ui/NpcDialog.h"
#include "ui/QuickSlotEntry.h"

namespace {

using chatfix::Body;
using chatfix::Lines;

// Each test sends message 134, the warp reply, and reads the outcome from the game's globals.
// Those outlive a test, so ResetWarpState runs in SetUp, in TearDown and again for each case of a
// loop.
class WarpReply : public chatfix::ChatPartyTest {
protected:
    // Texts for the message ids that the refusals look up. They all differ, so a test can tell
    // which refusal it got.
    WarpReply()
        : ChatPartyTest({{1010199, "Cannot go there"},
                         {1061052, "Not in this mode"},
                         {1061048, "Not in this mode either"},
                         {1010021, "No entries left"},
                         {1100062, "Not while fighting"},
                         {1100023, "Level 39 at most"},
                         {1100024, "Level 59 at most"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        ResetWarpState();
        me.m_bActive = true;
        me.m_nServerId = chatfix::kMe;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        trade.SetVisible(false);
        g_GUIManager.m_Dialogs.Add(&trade);
        helper.Add();
    }
    void TearDown() override {
        // The manager's list holds a pointer to this fixture's own trade dialog, so it is emptied
        // before the fixture is destroyed.
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetWarpState();
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        ChatPartyTest::TearDown();
    }
    // Sets up a state in which a plain warp is accepted: phase run, out of combat, one arena
    // entry, level 30 (under the lowest cap of 39), no stage mode and no trade. Loops need it per
    // case because an accepted warp leaves the phase at fade-out, and Left() would then be true
    // for the next case even if that one is refused.
    void ResetWarpState() {
        g_MyStage.m_abTheme77Entry[0] = g_MyStage.m_abTheme77Entry[1] = 0;
        g_MyStage.m_nTheme27Entrance = 0;
        helper.Show(false);
        g_bInterfaceHidden = false;
        g_MyInfoState.m_cArenaEntries = 1;
        me.m_cCombatState = 0;
        m_traGr.m_nPanelLayout = 0;
        g_MyStage.m_ItemEvents = StageItemEvents{};
        g_nFieldTheme = g_nFieldStage = g_nFieldX = g_nFieldY = 0;
        g_nScenePhase = kPhaseRun;
        g_nLoadFade = 0;
        // Not 0, because an accepted warp sets the tick to 0 and that change would otherwise go
        // unseen.
        g_nLoadFadeTick = 5;
        g_nTheme = 3, g_nStage = 1;
        g_TeamMatch.m_nSide = 0;
        g_MyStage.m_nStageModeValue = 0;
        g_MyInfoState.m_byLevel = 30;
        g_MyInfoState.ClearItemLists();
        g_nAccountGrade = 0;
        g_nTradePartner = -1;
        g_pTraGrEvent = nullptr;
        for (auto* table : {g_QuickSlots, g_QuickSlotsBackup})
            for (int r = 0; r < kQuickSlotRows; ++r)
                for (int k = 0; k < kQuickSlotsPerRow; ++k) table[r][k].Reset();
    }
    // Offsets count from the start of the packet, so the fields follow its 12-byte header: result
    // at 12, theme at 16, stage at 18 and the position at 20 and 22. Result 0 is a refusal, 1 an
    // acceptance.
    static Body Reply(int32_t result, int16_t theme, int16_t stage, int16_t x = 300, int16_t y = 400) {
        return Body(12).Put<int32_t>(12, result).Put<int16_t>(16, theme).Put<int16_t>(18, stage).Put<int16_t>(20, x).Put<int16_t>(22, y);
    }
    static bool Left() { return g_nScenePhase.load() == kPhaseFadeOut; }
    // Gives the baseline before a warp; the test then asks Received for one more, so that earlier
    // requests are not taken for the warp's own.
    size_t ReceivedNow(uint16_t id) const { return seen::Count(peer, id); }

    jObject_MyPlayer me;
    CGUIDialog trade{25000};
    fixture::ScopedQuestHelper helper;
    CTraGrEvent m_traGr;
};

TEST_F(WarpReply, ARefusalShowsItsNoticeAndRunsTheCommonEnd) {
    g_pTraGrEvent = &m_traGr;
    // The panel is rebuilt when the player stands on map 106 and the reply names another theme,
    // here 5.
    g_nTheme = 106;
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(134, Reply(0, 5, 5)));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Cannot go there");
    EXPECT_FALSE(Left());
    EXPECT_EQ(g_nFieldTheme, 0);
    // The common end: the HUD panel back, the TraGr panel rebuilt with layout 2.
    EXPECT_TRUE(g_MyStage.IsHudPanelShown());
    EXPECT_EQ(m_traGr.m_nPanelLayout, 2);
    // A warp to map 106 itself keeps the panel.
    m_traGr.m_nPanelLayout = 0;
    ASSERT_TRUE(Send(134, Reply(0, 106, 1)));
    EXPECT_EQ(m_traGr.m_nPanelLayout, 0);
}

// The replies here carry result 1; it is the client that turns the warp down, from the combination
// of theme, stage and stage mode.
TEST_F(WarpReply, AnEntryRefusalStopsAtOnceWithoutTheCommonEnd) {
    struct Case {
        int16_t theme, stage;
        int mode;
        std::u16string line;
    } const cases[] = {{3, 72, 1, u"Not in this mode"}, {20, 70, 2, u"Not in this mode either"}, {21, 72, 1, u"Not in this mode either"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        ResetWarpState();
        g_SystemMsg = CSystemMsg();
        g_MyStage.m_nStageModeValue = c.mode;
        g_pTraGrEvent = &m_traGr;
        // With the event present on map 106 the common end would set the layout to 2, so a layout
        // still at 0 shows that it did not run.
        g_nTheme = 106;
        ASSERT_TRUE(Send(134, Reply(1, c.theme, c.stage)));
        EXPECT_EQ(Lines(g_SystemMsg, c.line, 0, 255, 0, 1000), 1);
        EXPECT_FALSE(Left());
        EXPECT_EQ(g_nFieldTheme, 0);
        EXPECT_EQ(m_traGr.m_nPanelLayout, 0);
    }
    // The same maps outside the restricted modes are entered.
    ResetWarpState();
    // The reset put the mode back to 0, so 3/72, refused above in mode 1, now goes through and its
    // position is stored as sent.
    ASSERT_TRUE(Send(134, Reply(1, 3, 72, 111, 222)));
    EXPECT_TRUE(Left());
    EXPECT_EQ(g_nFieldTheme, 3);
    EXPECT_EQ(g_nFieldStage, 72);
    EXPECT_EQ(g_nFieldX, 111);
    EXPECT_EQ(g_nFieldY, 222);
    EXPECT_EQ(g_nLoadFade, 1);
    EXPECT_EQ(g_nLoadFadeTick, 0);
}

TEST_F(WarpReply, TheArenaAdmitsByEntriesCombatAndLevelCap) {
    // All cases warp to theme 10. The caps are inclusive: stage 63 admits level 39 and refuses 40,
    // and stage 64 refuses 60. Stage 68 has no cap but still needs an entry. Combat state 3 stops
    // grade 0 and lets grade 1 pass. The fighting notice is red with life 500, the others green
    // with life 1000.
    struct Case {
        const char* what;
        int16_t stage;
        int level;
        int8_t entries;
        int combat, grade;
        const char16_t* refusal;
        int r, g, b, life;
    } const cases[] = {
        {"stage 63 at level 39", 63, 39, 1, 0, 0, nullptr, 0, 0, 0, 0},
        {"stage 63 at level 40", 63, 40, 1, 0, 0, u"Level 39 at most", 0, 255, 0, 1000},
        {"stage 64 at level 60", 64, 60, 1, 0, 0, u"Level 59 at most", 0, 255, 0, 1000},
        {"stage 68 uncapped", 68, 250, 1, 0, 0, nullptr, 0, 0, 0, 0},
        {"stage 68 without entries", 68, 20, 0, 0, 0, u"No entries left", 0, 255, 0, 1000},
        {"fighting, grade 0", 65, 20, 1, 3, 0, u"Not while fighting", 255, 0, 0, 500},
        {"fighting, grade 1", 65, 20, 1, 3, 1, nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWarpState();
        // A new message list per case, so one matching line must come from this reply.
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_cArenaEntries = static_cast<int8_t>(c.entries);
        me.m_cCombatState = static_cast<int8_t>(c.combat);
        g_nAccountGrade = c.grade;
        ASSERT_TRUE(Send(134, Reply(1, 10, c.stage, 5, 6)));
        if (c.refusal) {
            EXPECT_EQ(Lines(g_SystemMsg, c.refusal, c.r, c.g, c.b, c.life), 1);
            EXPECT_FALSE(Left());
            continue;
        }
        EXPECT_TRUE(Left());
        // The position 5, 6 from the reply is not used for these stages. The player is placed at y
        // 370 and at one of two x values, and the test accepts either.
        EXPECT_TRUE(g_nFieldX == 800 || g_nFieldX == 1240) << g_nFieldX;
        EXPECT_EQ(g_nFieldY, 370);
    }
}

TEST_F(WarpReply, StagesTwentyOneToTwentyThreeKeepTheSideOthersClearIt) {
    // The stage decides: from a side of 2, 5/21 to 5/23 and 27/21 keep it, while 5/24 and 110/63
    // set it to 0.
    struct Case {
        int16_t theme, stage;
        int side;
    } const cases[] = {{5, 21, 2}, {5, 22, 2}, {5, 23, 2}, {5, 24, 0}, {27, 21, 2}, {110, 63, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        ResetWarpState();
        g_TeamMatch.m_nSide = 2;
        ASSERT_TRUE(Send(134, Reply(1, c.theme, c.stage)));
        EXPECT_TRUE(Left());
        EXPECT_EQ(g_TeamMatch.m_nSide, c.side);
    }
    // The last case went to 110/63 after a reset, so nothing may have touched the entrance; 27/22
    // then records 2.
    EXPECT_EQ(g_MyStage.m_nTheme27Entrance, 0);
    ResetWarpState();
    ASSERT_TRUE(Send(134, Reply(1, 27, 22)));
    EXPECT_EQ(g_MyStage.m_nTheme27Entrance, 2);
}

TEST_F(WarpReply, AnAcceptedWarpClearsTheEventFlagsThatThePickUpResultSet) {
    // Pick-up result 101 of kind 3: the second event flag set, the first cleared.
    ASSERT_TRUE(Send(217, Body(8).Put<uint8_t>(12, 101).Put<uint8_t>(13, 3)));
    ASSERT_EQ(g_MyStage.m_ItemEvents.bEventFlagB, 1);
    // The pick-up left this flag at 0. It is set by hand, or the check after the accepted warp
    // could not show it being cleared.
    g_MyStage.m_ItemEvents.bEventFlagA = 1;
    // A refusal leaves them; an acceptance clears both.
    ASSERT_TRUE(Send(134, Reply(0, 4, 2)));
    EXPECT_EQ(g_MyStage.m_ItemEvents.bEventFlagB, 1);
    ASSERT_TRUE(Send(134, Reply(1, 4, 2)));
    EXPECT_EQ(g_MyStage.m_ItemEvents.bEventFlagA, 0);
    EXPECT_EQ(g_MyStage.m_ItemEvents.bEventFlagB, 0);
}

TEST_F(WarpReply, AWarpFromADungeonThemeStartsTheReviveCountdownAgain) {
    // The theme being left decides, not the target 4. The range is 2000 to 2099 with both ends
    // included; 1999 and 2100 lie just outside, so their countdown stays 0 and their request flag
    // stays 1.
    struct Case {
        int theme;
        bool restarted;
    } const cases[] = {{2001, true}, {2010, true}, {2099, true}, {2000, true}, {2100, false}, {1999, false}};
    for (const Case& c : cases) {
        ResetWarpState();
        g_nTheme = c.theme, g_nStage = 1;
        g_InfinityDungeon.m_nReviveCountdown = 0;
        g_InfinityDungeon.m_bWarpRequested = 1;
        ASSERT_TRUE(Send(134, Reply(1, 4, 2)));
        EXPECT_EQ(g_InfinityDungeon.m_nReviveCountdown, c.restarted ? 400 : 0) << c.theme;
        EXPECT_EQ(g_InfinityDungeon.m_bWarpRequested, c.restarted ? 0 : 1) << c.theme;
    }
    // ResetWarpState does not touch the dungeon, so its countdown and request flag are put back
    // here.
    g_InfinityDungeon.Reset();
}

TEST_F(WarpReply, LeavingDismountsAndEndsARunningTrade) {
    const size_t rides = ReceivedNow(314), cancels = ReceivedNow(150);
    // Riding and trading are both under way, so one accepted warp has to send both requests and
    // clear the local trade state: partner, mode flag and dialog.
    me.m_bRiding = true;
    g_nTradePartner = 21;
    g_MyInfoState.m_abyModeFlag[0] = 1;
    trade.SetVisible(true);
    ASSERT_TRUE(Send(134, Reply(1, 4, 2)));
    EXPECT_TRUE(Left());
    const auto ride = Received(314, rides + 1);
    ASSERT_EQ(ride.size(), rides + 1);
    // The 12-byte header and one int32, the item; item 0 is the dismount.
    ASSERT_EQ(ride.back().size(), 16u);
    int32_t item;
    std::memcpy(&item, &ride.back()[12], 4);
    EXPECT_EQ(item, 0);
    const auto cancel = Received(150, cancels + 1);
    ASSERT_EQ(cancel.size(), cancels + 1);
    // The cancel is a bare header without a body.
    EXPECT_EQ(cancel.back().size(), 12u);
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 0);
    EXPECT_FALSE(trade.IsVisible());
    me.m_bRiding = false;
}

TEST_F(WarpReply, TheStartMapEmptiesTheFirstTwentyQuickSlotsAndLeavingItTakesBackTheEmptiedOnes) {
    // Two entries from the emptied range and one beyond it: [3][5] is entry 3 * 6 + 5 = 23,
    // counted from 0, while entries 0 to 19 are emptied.
    g_QuickSlots[0][0] = QuickSlotEntry{1002, 1, 0};
    g_QuickSlots[0][1] = QuickSlotEntry{31312, 1, 2};
    g_QuickSlots[3][5] = QuickSlotEntry{1003, 1, 3};
    // Going to the start map: the bars are kept aside and the first twenty entries emptied.
    ASSERT_TRUE(Send(134, Reply(1, 1, 90)));
    EXPECT_TRUE(Left());
    EXPECT_EQ(g_QuickSlots[0][0].nID, -1);
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1);
    EXPECT_EQ(g_QuickSlots[3][5].nID, 1003) << "the last four entries stay";
    // On the start map the player puts something of its own on a bar, then leaves.
    g_nScenePhase = kPhaseRun;
    // No map is loaded in the test, so the arrival is played by hand. The phase had to return to
    // run above, or Left() would still be true from the first warp, and the current map must be
    // 1/90 for the next warp to count as leaving it.
    g_nTheme = 1, g_nStage = 90;
    g_QuickSlots[0][1] = QuickSlotEntry{1001, 1, 1};
    ASSERT_TRUE(Send(134, Reply(1, 4, 2)));
    EXPECT_TRUE(Left());
    // Entry [0][0] was still empty and takes 1002 back from the copy. Entry [0][1] was refilled
    // with 1001, so its old 31312 is not brought back over it.
    EXPECT_EQ(g_QuickSlots[0][0].nID, 1002);
    EXPECT_EQ(g_QuickSlots[0][0].nIndex, 0);
    EXPECT_EQ(g_QuickSlots[0][1].nID, 1001);  // an entry in use keeps its own
    EXPECT_EQ(g_QuickSlots[3][5].nID, 1003);
}


// The conversation the player sees is the dialog the builder listed as 40000, so leaving the map
// closes it and hides its reward button.
TEST_F(WarpReply, LeavingClosesTheNpcConversationOnScreen) {
    fixture::BuildNpcDialog();
    ASSERT_EQ(FindGameDialog(40000), &g_NpcDialog);
    g_NpcDialog.SetSpeechText(u"Welcome, traveller.");
    CGUIControl* reward = g_NpcDialog.FindControl(CNpcDialog::kRewardButton);
    ASSERT_NE(reward, nullptr);
    // The button has a visible flag of its own, so it and the dialog are both shown before the
    // warp and checked separately after it.
    reward->SetVisible(true);
    g_NpcDialog.SetVisible(true);
    ASSERT_TRUE(Send(134, Reply(1, 4, 2)));
    EXPECT_TRUE(Left());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(reward->GetVisible());
    // The test built this dialog itself, so it also takes it down.
    fixture::DestroyNpcDialog();
}

}  // namespace

// The fixture can be named here, outside the anonymous namespace, because that namespace's names
// stay visible in the rest of the same source file.
TEST_F(WarpReply, Theme1981HidesTheHudPanelAndItsThirdStageShowsItAgain) {
    // Stages 1 and 2 of theme 1981 hide a panel that was shown, and stage 2 leaves a hidden one
    // hidden. Stage 3, like the ordinary target 52/60, brings a hidden panel back.
    struct Case {
        int16_t theme, stage;
        uint8_t shownBefore;
        bool shownAfter;
    } const cases[] = {{1981, 1, 1, false}, {1981, 2, 1, false}, {1981, 3, 0, true}, {52, 60, 0, true}, {1981, 2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        ResetWarpState();
        // Has to follow the reset, which hides the panel; the other way round each case would
        // start hidden.
        helper.Show(c.shownBefore != 0);
        ASSERT_TRUE(Send(134, Reply(1, c.theme, c.stage)));
        EXPECT_TRUE(Left());
        EXPECT_EQ(g_MyStage.IsHudPanelShown(), c.shownAfter);
    }
}
