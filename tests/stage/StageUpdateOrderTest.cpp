// The order of one update step: every piece of work in its place, the conditional ones only
// when their condition holds, and a pending leave running only the closing work.
#include <algorithm>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "features/CDivination.h"
#include "features/CVLMSoulPanel.h"
#include "objects/jObject_Monster.h"

using stagefix::StageTest;

namespace {

using Steps = std::vector<std::string>;

// Sections B-D of a step with no local player, the cash shop closed and nothing else switched on.
const Steps kNormalWork = {
    "UpdateHourCounter", "UpdateResourceReset", "UpdateDisplayFlag400", "UpdateServerAckBar",
    "CreateHelperCharacter", "PlaceHelperCharacter",
    "UpdateHelperCharacter", "SendSpeedReport", "UpdateForcedReturn",
    "UpdateCooldownTimers", "Darkness", "UpdateFlashTimer", "UpdateBloodRoomCountdown",
    "UpdateWhisperOfMonster", "UpdateDimLight", "UpdateOneShotEffect",
    // C
    "UpdateWorldLight", "ProcessKeyInput", "UpdateObjects", "FollowCamera", "UpdateBuffTimers",
    "UpdateSeanceAlbum", "UpdateVLMSoulPanel", "UpdateQuestRuntimePanel", "UpdateAttachments",
    "UpdateWorldMapPanels", "UpdateParticles", "ReleaseStageDeadObjects", "SystemMsgTick", "UpdateMyInfoState",
    // D
    "UpdateGameTips", "UpdateBalloonText", "RegionBanner", "UpdateEmoticonCooldown", "UpdatePreviewDolls",
    "UpdateRefineAnims", "UpdateWorkGuards", "UpdateFateWarNotice", "UpdateBeginnerWindows", "UpdateDuel",
    "EventBoards", "UpdateParticleReset", "UpdateLetter", "UpdateCoupleUI",
    "UpdateWedding", "CeremonyPanel", "UpdateOXQuiz", "UpdateKBQuiz", "UpdateGembleSystem", "UpdateCashShopButton",
    "UpdateShopButtonCountdown", "UpdateOtherWorkAnim", "UpdateShouts", "UpdateMiniGame", "UpdateCharacterOverlays", "UpdateHudStack",
    "UpdateMiniGameAnim", "UpdateMessageBoxAnswer", "CafeClock", "UpdateOmokBoard",
    "UpdateVLKeeperGame", "UpdateSidePanels", "UpdateInventoryDrawer", "UpdateGuideBook", "UpdateNoticeFade", "CheckQuizTimeouts", "UpdateShopWalkClose",
    "UpdateBigHitBanner", "UpdateClickHint", "UpdateBlinkMarks",
    "UpdateChainEffectCounter", "UpdateChainEffectDisplay", "UpdateMusicRestartCountdown", "UpdateChatNotice",
    "UpdateMinimapLists", "UpdateReloginCounter", "UpdateGuideTimers", "UpdateMiniGameGauge", "UpdateLinkedMonsters",
    "UpdateGiftNotice", "UpdateBuffBarShift", "UpdateInputDialog24337", "UpdateMessengerKeepAlive", "UpdateYutNori",
    "TotalMapMarker", "UpdateGiftPocket", "ReleaseGiftPocket", "UpdateChaosWars", "UpdateFateWarTraffic",
    "UpdateDailyMission"};
// Section E.
const Steps kClosingWork = {"RestartStoppedMusic",  "UpdateBlackout",       "UpdateGtEvent",
                            "UpdateInfinityDungeon",
                            "UpdateQuitCountdowns",  "SampleTraffic",
                            "SendChannelKeepAlive", "UpdateChannelListStale"};

// Has Update write the name of each piece of work into a trace and compares that list with the
// expected order. The stage gets a pointer to the fixture's vector, and Step empties it, runs one
// update and copies the names into strings, so lists compare by text and not by address. The
// normal work followed by the closing work is the baseline, and the table of conditions describes
// each case as names added to or removed from it. Some switches are globals that outlive the
// stage, so TearDown turns them off.
class UpdateOrder : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Marked as loaded so that Update does not begin with the first Init.
        stage->m_bLoaded = true;
        stage->m_pStepTrace = &trace;
        // Theme 1, stage 1 meets none of the map conditions in the table below, so it gives the
        // plain baseline. Cases about a map overwrite these values.
        g_nTheme = 1, g_nStage = 1;
    }
    void TearDown() override {
        // Left on, these two flags would add UpdateDivination and UpdateMonsterExplosion to the
        // trace of whichever test ran next.
        g_Divination.m_bOpen = false;
        g_MonsterExplosion.m_bActive = false;
        StageTest::TearDown();
    }
    Steps Step() {
        // Cleared first, because the same vector serves every step and would otherwise still hold
        // the names of the last one.
        trace.clear();
        stage->Update();
        return Steps(trace.begin(), trace.end());
    }
    // Gives the index of the first match, or the size of the list when the name is absent. Callers
    // compare with the size to tell the two apart.
    static size_t Where(const Steps& s, const std::string& step) {
        return static_cast<size_t>(std::find(s.begin(), s.end(), step) - s.begin());
    }
    std::vector<const char*> trace;
    jObject_MyPlayer me;
};

TEST_F(UpdateOrder, AStepRunsEveryPieceOfWorkInItsOrder) {
    Steps want = kNormalWork;
    want.insert(want.end(), kClosingWork.begin(), kClosingWork.end());
    EXPECT_EQ(Step(), want);
}

TEST_F(UpdateOrder, APendingLeaveRunsOnlyTheClosingWork) {
    // UpdateLeave takes the place of the whole normal list while the closing work stays as it was,
    // so 1 + 8 = 9 names are expected.
    stage->m_nLeaveKind = 2;
    Steps want = {"UpdateLeave"};
    want.insert(want.end(), kClosingWork.begin(), kClosingWork.end());
    EXPECT_EQ(Step(), want);
    // Without a map nothing runs at all.
    project->m_pMap = nullptr;
    EXPECT_TRUE(Step().empty());
    project->m_pMap = &map;
}

TEST_F(UpdateOrder, ConditionalWorkRunsOnlyWhenItsConditionHolds) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas that capture nothing, so the stage and the
        // player are passed in as arguments.
        void (*setUp)(MyStage&, jObject_MyPlayer&);
        Steps added;     // each right after the step before it in the list
        Steps after;     // the step each added one follows
        Steps removed;
    };
    // In the boss raid row UpdateBossRaid must follow UpdateBloodRoomCountdown and UpdateBossGauge
    // must follow UpdateBossRaid, which makes the trace two names longer. The open cash shop adds
    // one name and removes two, so its trace is one shorter. Rows with empty lists are near
    // misses: stage 97 on theme 1, or castle flag 1 in place of flag 2, must leave the baseline as
    // it is.
    const Case cases[] = {
        {"local player", [](MyStage& s, jObject_MyPlayer& me) { me.m_bActive = true, s.m_pMyPlayer = &me; },
         {"TickMusaTimer"}, {"SendSpeedReport"}, {}},
        {"divination open", [](MyStage&, jObject_MyPlayer&) { g_Divination.m_bOpen = true; }, {"UpdateDivination"},
         {"UpdateFlashTimer"}, {}},
        {"blood tree raid", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 23, g_nStage = 17; },
         {"UpdateBloodTreeRaid", "UpdateBloodTreeGauge"}, {"UpdateBloodRoomCountdown", "UpdateBloodTreeRaid"}, {}},
        {"boss raid and gauge",
         [](MyStage& s, jObject_MyPlayer&) { g_nTheme = 35, g_nStage = 2, s.m_bBossGaugeShown = 1; },
         {"UpdateBossRaid", "UpdateBossGauge"}, {"UpdateBloodRoomCountdown", "UpdateBossRaid"}, {}},
        {"explosion burst", [](MyStage&, jObject_MyPlayer&) { g_MonsterExplosion.m_bActive = true; }, {"UpdateMonsterExplosion"},
         {"UpdateBloodRoomCountdown"}, {}},
        {"cash shop open", [](MyStage& s, jObject_MyPlayer&) { s.m_bCashShopOpen = 1; }, {"UpdateCashShop"},
         {"EventBoards"}, {"UpdateChainEffectDisplay", "UpdateDailyMission"}},
        {"preview map", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 64, g_nStage = 91; }, {"UpdatePreviewMapEvent"},
         {"EventBoards"}, {}},
        {"preview map, other stage", [](MyStage&, jObject_MyPlayer&) { g_nTheme = 1, g_nStage = 97; }, {}, {}, {}},
        {"scene 5 phase 4", [](MyStage&, jObject_MyPlayer&) { g_nScene = 5, g_nScenePhase = 4; }, {"UpdateIdleReset"},
         {"UpdateBigHitBanner"}, {}},
        {"castle on a YangYak map",
         [](MyStage& s, jObject_MyPlayer&) { g_nTheme = 1121, g_nStage = 1, s.m_aCastleState[2] = 1; },
         {"StartTrafficRecord"}, {"UpdateQuitCountdowns"}, {}},
        {"castle flag only", [](MyStage& s, jObject_MyPlayer&) { g_nTheme = 1121, s.m_aCastleState[1] = 1; }, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The fixture is taken down and set up again inside the loop, so themes, flags and stage
        // fields from one row do not reach the next. The calls stay paired, because the test
        // framework makes the first SetUp and the last TearDown.
        TearDown();
        SetUp();
        c.setUp(*stage, me);
        const Steps got = Step();
        Steps base = kNormalWork;
        base.insert(base.end(), kClosingWork.begin(), kClosingWork.end());
        // The neighbour checks below look only at the names a row lists. The length also catches a
        // piece of work that appeared or vanished without being listed.
        EXPECT_EQ(got.size(), base.size() + c.added.size() - c.removed.size()) << c.name;
        for (size_t i = 0; i < c.added.size(); ++i) {
            const size_t at = Where(got, c.added[i]);
            ASSERT_LT(at, got.size()) << c.name << ": " << c.added[i];
            // The next line reads the name before this one, and an index of 0 would wrap round and
            // read outside the list.
            ASSERT_GT(at, 0u) << c.name;
            EXPECT_EQ(got[at - 1], c.after[i]) << c.name << ": " << c.added[i];
        }
        // A removed name is absent when the search returns the size of the trace.
        for (const std::string& r : c.removed) EXPECT_EQ(Where(got, r), got.size()) << c.name << ": " << r;
    }
}

// The soul panel's upkeep runs with the step: its resonance glow pulses up by 4 a step.
TEST_F(UpdateOrder, AStepPulsesTheSoulPanelsResonance) {
    // The panel is a global, so it is reset before the test sets its fields and again at the end.
    g_VLMSoulPanel.Reset();
    g_VLMSoulPanel.m_bResonance = 1;
    // The glow rises only while this direction flag is set: from 10 to 14 after one step and to 18
    // after two.
    g_VLMSoulPanel.m_bResonanceUp = 1;
    g_VLMSoulPanel.m_nResonanceGlow = 10;
    Step();
    EXPECT_EQ(g_VLMSoulPanel.m_nResonanceGlow, 14);
    Step();
    EXPECT_EQ(g_VLMSoulPanel.m_nResonanceGlow, 18);
    g_VLMSoulPanel.Reset();
}

}  // namespace
