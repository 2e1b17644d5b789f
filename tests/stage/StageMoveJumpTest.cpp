// The jump key: the plain jump at the state's jump power, the high jump of the jump skill with
// its mana cost and request, the double jump from the first jump with its cost, the map rules
// that fix the speeds, and the reversed keys of forms 4 and 12.
#include <gtest/gtest.h>

#include "data/M000011Tbl.h"
#include "features/CTutorial.h"
#include "support/ScrambledFileWriter.h"
#include "support/StageActionFixture.h"

namespace {

using namespace stageaction;

// A jump skill's record: cost `cost` and jump speed `speed` at every level, its class byte and
// the byte its request carries.
SkillDataRec JumpRecord(int32_t id, float cost, float speed, uint8_t skillClass = 0, uint8_t sent = 0) {
    // The order of the two effects matters: the cost comes first and the jump speed second. Each
    // level holds the same value, so a test can change the level without changing what the table
    // gives.
    SkillDataRec r;
    r.id = id;
    r.b1 = skillClass;
    r.byHitCount = sent;
    SkillEffect costs, speeds;
    for (float& v : costs.values) v = cost;
    for (float& v : speeds.values) v = speed;
    r.effects = {costs, speeds};
    return r;
}

// Fixture for the jump tests. The two numbers handed to the base are the text ids that the refusal
// tests look for. Each test starts with empty skill lists, so a jump skill exists only where the
// test learns one.
class StageMoveJump : public StageActionTest {
protected:
    StageMoveJump() : StageActionTest({1062004, 1090073}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.ClearSkillLists();
    }
    void TearDown() override {
        // The skill table is a global. An empty one takes its place here, so that the records of
        // one test cannot supply a jump skill's cost or speed to the next.
        g_M000011Tbl = M000011Tbl();
        StageActionTest::TearDown();
    }
    void LoadRecords(const std::vector<SkillDataRec>& records) {
        const auto bytes = fixture::SkillDataFile(records);
        g_M000011Tbl = M000011Tbl();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with a table that did not load.
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // A skill into entry `index` of a list of the active set.
    _SKILL_INFO& Learn(int list, int index, int32_t id, int level, bool on = true) {
        // SkillList reports the list's capacity through cap, and index must stay below it. The
        // reference returned points into the player's own list, so a test can switch the skill on
        // or off later, as TheDoubleJumpRefusals does.
        int cap = 0;
        _SKILL_INFO* l = g_MyInfoState.SkillList(list, &cap);
        EXPECT_LT(index, cap);
        l[index].nSkillID = id;
        l[index].cLevel = static_cast<int8_t>(level);
        l[index].bValue3 = on;
        return l[index];
    }
    // All keys are released first, so the jump key counts as a new press at each call. Without
    // that step a second JumpKey in a row would be a held key, which does not jump.
    void JumpKey(int key = kUp, bool highJump = false) {
        Hold({});
        if (highJump) Hold({kLeftCtrl, key});
        else Hold({key});
        stage->ProcessJumpAndWalkKeys(&me);
    }
    // The jump leaves its vertical speed in m_fMaxSpeed. Negative values go up, since y falls as
    // the player rises.
    float Rise() const { return me.m_fMaxSpeed; }
};

// The ride states used throughout are 0 before a jump, 1 after the plain jump, 2 after the high
// jump and 6 after the double jump. A second press in state 1 asks for the double jump, not for
// another plain one.
TEST_F(StageMoveJump, ThePlainJumpUsesTheJumpPowerAndTheSecondPressNeedsTheDoubleJumpSkill) {
    JumpKey();
    EXPECT_FLOAT_EQ(Rise(), -7.0f);  // the state's jump power with its two levels equal
    EXPECT_EQ(me.m_nRideState, 1);
    // No double-jump skill: the second press does nothing.
    me.SetSpeed(0.0f);
    // The rise was cleared just before this press, so a wrongly accepted jump would show in the
    // speed as well as in the state.
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 1);
    EXPECT_FLOAT_EQ(Rise(), 0.0f);
    // Other jump states: nothing.
    me.m_nRideState = 2;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 2);
}

TEST_F(StageMoveJump, AJumpTakesThePlayerOffTheGroundSoTheAirMoveLiftsIt) {
    me.m_bAirborne = 0;
    const double y = me.GetY();
    JumpKey();
    EXPECT_EQ(me.m_bAirborne, 1);
    // One step of air movement is enough: the jump has set a negative speed, and the move must
    // turn it into a smaller y.
    me.AirMove();
    EXPECT_LT(me.GetY(), y);
}

TEST_F(StageMoveJump, AHeldJumpKeyActsOnceAndAJumpStepDoesNoWalking) {
    me.m_fSpeed = 0.0f;
    Hold({});
    Hold({kUp, kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(me.m_nRideState, 1);
    EXPECT_EQ(me.m_fSpeed, 0.0f);  // no walking in the step of the jump
    // Back to state 0, so that the held key is the only thing left to stop the jump. In state 1
    // the missing double-jump skill would refuse it anyway.
    me.m_nRideState = 0;
    Hold({kUp, kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(me.m_nRideState, 0);  // held: no second jump
    EXPECT_NE(me.m_fSpeed, 0.0f);
}

TEST_F(StageMoveJump, FormsFourAndTwelveJumpWithTheDownKey) {
    stage->m_KeyGame.byForm = 4;
    JumpKey(kUp);
    EXPECT_EQ(me.m_nRideState, 0);
    JumpKey(kDown);
    EXPECT_EQ(me.m_nRideState, 1);
}

TEST_F(StageMoveJump, TheTutorialsMoveLockHoldsTheJumpOnThePreviewMapOnly) {
    CTutorial tutorial;
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 1;
    // The global points at a local object, so it must be null again before the test returns.
    g_pTutorial = &tutorial;
    g_nTheme = 1, g_nStage = 94;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 0);
    // Off the preview maps, or with the lock clear, the jump goes.
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 0;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 1);
    // The state is reset because a press in state 1 would need the double-jump skill, and the lock
    // would not be what is tested.
    me.m_nRideState = 0;
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 1;
    g_nTheme = 2, g_nStage = 1;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 1);
    g_pTutorial = nullptr;
}

// Each blocker is taken away before the next is set, so every refusal has a single cause.
TEST_F(StageMoveJump, NoJumpWhileBusyGuardingOrInForm70) {
    me.m_nBusyValue = 1;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 0);
    me.m_nBusyValue = 0;
    stage->m_KeyPlayer.nDefence = 1;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 0);
    stage->m_KeyPlayer.nDefence = 0;
    stage->m_KeyGame.byForm = 70;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 0);
}

TEST_F(StageMoveJump, TheHighJumpRisesByTheSkillLevel) {
    // Both records carry a jump speed of 0, so the expected rises cannot come from the table. They
    // come from the level: 8 on foot gives 7 x 2 + 27 = 41, and 5 mounted gives 4 + 36 = 40.
    LoadRecords({JumpRecord(2, 5.0f, 0.0f), JumpRecord(102, 5.0f, 0.0f)});
    struct Case {
        bool mounted;
        int level;
        float rise;
    } cases[] = {
        // Unmounted: -((L - 1) x 2 + 27), one less at 5 and one more at 7.
        {false, 1, -27.0f}, {false, 4, -33.0f}, {false, 5, -36.0f}, {false, 6, -37.0f}, {false, 7, -38.0f},
        {false, 8, -41.0f},
        // Mounted: -(L - 1 + 36).
        {true, 1, -36.0f}, {true, 5, -40.0f},
    };
    for (const Case& c : cases) {
        // Only the skill of the current case may be known: skill 2 in list 0 on foot, skill 102 in
        // list 5 when mounted. Mana is refilled below, so the cost of 5 never refuses a jump.
        g_MyInfoState.ClearSkillLists();
        stage->m_KeyPlayer.bMounted = c.mounted;
        if (c.mounted) Learn(5, 0, 102, c.level);
        else Learn(0, 0, 2, c.level);
        g_MyInfoState.m_nMP = 100;
        me.m_nRideState = 0;
        me.SetSpeed(0.0f);
        JumpKey(kUp, true);
        EXPECT_FLOAT_EQ(Rise(), c.rise) << c.mounted << " " << c.level;
        EXPECT_EQ(me.m_nRideState, 2) << c.level;
    }
}

// No skill is learned and no record loaded here, so these places grant the high jump by
// themselves. The third row has both the battle map and the open cash shop: the map's -38 wins
// over the shop's -36.
TEST_F(StageMoveJump, TheMapsThatFixTheHighJump) {
    struct Case {
        int theme, stage;
        bool cashShop;
        float rise;
    } cases[] = {{0, 3, false, -36.0f}, {103, 11, false, -38.0f}, {103, 15, true, -38.0f}, {2, 1, true, -36.0f}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_bCashShopOpen = c.cashShop;
        me.m_nRideState = 0;
        JumpKey(kUp, true);
        EXPECT_FLOAT_EQ(Rise(), c.rise) << c.theme;
        EXPECT_EQ(me.m_nRideState, 2);
    }
}

TEST_F(StageMoveJump, AMovingPlayerJumpsPlainlyEvenWithTheHighJumpKey) {
    LoadRecords({JumpRecord(2, 5.0f, 0.0f)});
    Learn(0, 0, 2, 3);
    // Any walking speed turns the high jump into a plain one. At level 3 the high jump would give
    // -31, so the -7 below tells the two apart.
    me.m_fSpeed = 7.0f;
    JumpKey(kUp, true);
    EXPECT_EQ(me.m_nRideState, 1);
    EXPECT_FLOAT_EQ(Rise(), -7.0f);
}

TEST_F(StageMoveJump, TheHighJumpCostsItsManaAndTellsTheServer) {
    // The fraction shows when the rounding is done: 50 - 12 = 38, while truncating 50 - 12.7 =
    // 37.3 would leave 37. The byte 0xFE checks that a value above 127 reaches the request
    // unchanged.
    LoadRecords({JumpRecord(2, 12.7f, 0.0f, 0, 0xFE)});
    Connect(0x0304);
    Learn(0, 3, 2, 4);
    g_MyInfoState.m_nMP = 50;
    JumpKey(kUp, true);
    EXPECT_EQ(g_MyInfoState.m_nMP, 38);  // the cost truncated to 12
    EXPECT_EQ(me.m_nRideState, 2);
    const std::vector<uint8_t> r = LastRequest(1, 118, 32, 0x0304);
    // The size is asserted first because the comparison below reads bytes 12 to 17.
    ASSERT_EQ(r.size(), 32u);
    // List 0, the skill's index, its level, the record's byte, then 0 and 0.
    const uint8_t args[6] = {0, 3, 4, 0xFE, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 12, r.begin() + 18), std::vector<uint8_t>(args, args + 6));
}

TEST_F(StageMoveJump, TheHighJumpWithoutManaFollowsTheLoginPortal) {
    LoadRecords({JumpRecord(2, 30.0f, 0.0f)});
    Learn(0, 0, 2, 3);
    struct Case {
        int portal;
        bool gmSkillUse;
        bool jumps, refused;
    } cases[] = {{0, false, false, true}, {1, true, false, true}, {1, false, true, false}, {2, false, false, false}};
    // The cost of 30 is above the 10 mana in every case. Portal kind 0 refuses with a line, kind 1
    // does so only with bGmSkillUse set and otherwise jumps, and kind 2 refuses without the line.
    // Mana is set again each time because the jump that goes through uses it up.
    for (const Case& c : cases) {
        ClearLines();
        g_MyInfoState.m_nMP = 10;
        stage->m_KeyGame.nLoginPortalKind = c.portal;
        stage->m_KeyGame.bGmSkillUse = c.gmSkillUse;
        me.m_nRideState = 0;
        me.SetSpeed(0.0f);
        JumpKey(kUp, true);
        EXPECT_EQ(me.m_nRideState, c.jumps ? 2 : 0) << c.portal;
        EXPECT_EQ(HasLine(1062004, 255, 50, 50, 1600), c.refused) << c.portal;
        // The charge never takes mana below 0.
        EXPECT_EQ(g_MyInfoState.m_nMP, c.jumps ? 0 : 10) << c.portal;
    }
}

TEST_F(StageMoveJump, FreeHighJumpsKeepTheirMana) {
    LoadRecords({JumpRecord(2, 5.0f, 0.0f), JumpRecord(102, 5.0f, 0.0f)});
    Learn(0, 0, 2, 3);
    g_MyInfoState.m_nMP = 50;
    g_nTheme = 1, g_nStage = 96;
    JumpKey(kUp, true);
    EXPECT_EQ(me.m_nRideState, 2);
    EXPECT_EQ(g_MyInfoState.m_nMP, 50);
    // Leaving the free map makes the PC-bang type the only reason for the next jump to cost
    // nothing. A charge would show as 45.
    g_nTheme = 2;
    me.m_nRideState = 0;
    g_byMyPcBangType = 2;
    JumpKey(kUp, true);
    g_byMyPcBangType = 0;
    EXPECT_EQ(me.m_nRideState, 2);
    EXPECT_EQ(g_MyInfoState.m_nMP, 50);
    // Mounted players never pay for the high jump, with mana or without.
    stage->m_KeyPlayer.bMounted = 1;
    Learn(5, 0, 102, 3);
    // One point of mana is less than the record's cost of 5, so a mana check on mounted players
    // would stop this jump.
    g_MyInfoState.m_nMP = 1;
    me.m_nRideState = 0;
    JumpKey(kUp, true);
    EXPECT_EQ(me.m_nRideState, 2);
    EXPECT_FLOAT_EQ(Rise(), -38.0f);
    EXPECT_EQ(g_MyInfoState.m_nMP, 1);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

TEST_F(StageMoveJump, TheDoubleJumpCostsTruncatedManaAndSendsItsList) {
    // Job value 2 after the job: the record's class byte must be 3.
    LoadRecords({JumpRecord(21103, 7.5f, -22.0f, 3, 9), JumpRecord(107, 4.0f, -25.0f, 0, 5)});
    Connect(0x0506);
    stage->m_KeyGame.nJobNext = 2;
    // Index 1 and level 6 differ from the list number 2, so swapped fields in the request would be
    // noticed.
    Learn(2, 1, 21103, 6);
    g_MyInfoState.m_nMP = 20;
    me.m_nRideState = 1;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 6);
    EXPECT_FLOAT_EQ(Rise(), -22.0f);
    EXPECT_EQ(g_MyInfoState.m_nMP, 12);  // 20 - 7.5 = 12.5, truncated
    // Mounted: skill 107 from list 5.
    stage->m_KeyPlayer.bMounted = 1;
    // The skill is learned switched off and its record has class byte 0, yet the mounted jump
    // goes. On foot, both the switch and the class are checked.
    Learn(5, 2, 107, 3, false);
    me.m_nRideState = 1;
    JumpKey();
    EXPECT_EQ(me.m_nRideState, 6);
    EXPECT_FLOAT_EQ(Rise(), -25.0f);
    EXPECT_EQ(g_MyInfoState.m_nMP, 8);
    const auto got = Received(2);
    ASSERT_EQ(got.size(), 2u);
    // Both requests hold list, index, level and the record's byte in that order. The fifth byte is
    // 1 for the jump on foot and 0 for the mounted one.
    const uint8_t first[6] = {2, 1, 6, 9, 1, 0}, second[6] = {5, 2, 3, 5, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(got[0].begin() + 12, got[0].begin() + 18), std::vector<uint8_t>(first, first + 6));
    EXPECT_EQ(std::vector<uint8_t>(got[1].begin() + 12, got[1].begin() + 18),
              std::vector<uint8_t>(second, second + 6));
}

TEST_F(StageMoveJump, TheDoubleJumpRefusals) {
    LoadRecords({JumpRecord(21103, 7.5f, -22.0f, 3, 9)});
    stage->m_KeyGame.nJobNext = 2;
    _SKILL_INFO& skill = Learn(2, 0, 21103, 6);
    struct Case {
        const char* name;
        int mana, jobNext, theme, stage;
        bool on, locked, free;
        bool jumps;
    } cases[] = {
        {"ready", 20, 2, 2, 1, true, false, false, true},
        {"too little mana", 7, 2, 2, 1, true, false, false, false},
        {"too little mana, free cast", 7, 2, 2, 1, true, false, true, true},
        {"switched off", 20, 2, 2, 1, false, false, false, false},
        {"locked", 20, 2, 2, 1, true, true, false, false},
        {"another job line", 20, 1, 2, 1, true, false, false, false},
        {"barred stage", 20, 2, 102, 55, true, false, false, false},
    };
    // The rows change one thing from "ready", apart from the free cast, which is tried with too
    // little mana. With jobNext 1 the record's class 3 no longer fits, since it must be one above.
    for (const Case& c : cases) {
        ClearLines();
        g_MyInfoState.m_nMP = c.mana;
        stage->m_KeyGame.nJobNext = c.jobNext;
        g_nTheme = c.theme, g_nStage = c.stage;
        skill.bValue3 = c.on;
        stage->m_KeyPlayer.bDoubleJumpLock = c.locked;
        stage->m_KeyPlayer.byFreeCast = c.free ? 1 : 0;
        me.m_nRideState = 1;
        JumpKey();
        EXPECT_EQ(me.m_nRideState, c.jumps ? 6 : 1) << c.name;
        EXPECT_EQ(HasLine(1090073, 255, 0, 0, 1600), c.theme == 102) << c.name;
        // A paid jump truncates what is left, 20 - 7.5 = 12.5 to 12, and not the cost, which would
        // leave 13. Free and refused jumps leave the mana alone.
        EXPECT_EQ(g_MyInfoState.m_nMP, c.jumps && !c.free ? 12 : c.mana) << c.name;
    }
}

TEST_F(StageMoveJump, TheBattleMapFixesTheDoubleJump) {
    // Neither a skill nor a record is set up, so this map gives the double jump to everyone in
    // state 1, at -20 on foot and -24 mounted.
    g_nTheme = 103, g_nStage = 13;
    me.m_nRideState = 1;
    JumpKey();
    EXPECT_FLOAT_EQ(Rise(), -20.0f);
    EXPECT_EQ(me.m_nRideState, 6);
    stage->m_KeyPlayer.bMounted = 1;
    me.m_nRideState = 1;
    JumpKey();
    EXPECT_FLOAT_EQ(Rise(), -24.0f);
}

TEST_F(StageMoveJump, ADoubleJumpSkillOutsideItsListSendsNothing) {
    LoadRecords({JumpRecord(107, 4.0f, -25.0f, 0, 5)});
    stage->m_KeyPlayer.bMounted = 1;
    Learn(1, 0, 107, 3);  // learned, but not in the mounted list 5
    g_MyInfoState.m_nMP = 20;
    me.m_nRideState = 1;
    JumpKey();
    // The record and the mana are both there, so the wrong list alone keeps the player in state 1,
    // uncharged.
    EXPECT_EQ(me.m_nRideState, 1);
    EXPECT_EQ(g_MyInfoState.m_nMP, 20);
    EXPECT_TRUE(Sent(118).empty());
}

}  // namespace
