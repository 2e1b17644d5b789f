// The one-kind target searches: the record they write, which monsters and players are
// eligible, the strict box ahead of the caster and the selection modes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "protocol/FieldHandlers.h"
#include "core/MapNumbers.h"
#include "support/TargetWorld.h"

using fixture::TargetWorld;

namespace {

constexpr double kRX = TargetWorld::kX, kRY = TargetWorld::kY;

class TargetRecord : public ::testing::Test {
protected:
    TargetWorld w;
    MyStage& stage() { return *w.stage; }
    jObject_MyPlayer& me() { return w.me; }
    int Entry(int i) const { return w.me.m_asSkillTargetId[i]; }
    int Kind() const { return w.me.m_chSkillTargetKind; }
    std::vector<int> Entries() const { return {Entry(0), Entry(1), Entry(2), Entry(3), Entry(4), Entry(5)}; }
    // Mode 1 over monsters in a box of reach 200, from 70 above to 50 below.
    bool NearestMonster() { return stage().CollectMonsterTargets(&me(), 200, 1, 50, -70, 1); }
};

TEST_F(TargetRecord, OnlyFullyOpaqueMonstersAreTargets) {
    struct Case {
        float alpha;
        bool found;
    } cases[] = {{254.0f, false}, {254.5f, true}, {255.0f, true}, {400.0f, true}, {0.0f, false}};
    for (const Case& c : cases) {
        w.SetRecord(0, -1);
        w.Monster(0, 42, kRX + 100, kRY)->m_fAlpha = c.alpha;
        EXPECT_EQ(NearestMonster(), c.found) << c.alpha;
        EXPECT_EQ(Entry(0), c.found ? 42 : -1) << c.alpha;
        EXPECT_EQ(Kind(), c.found ? 2 : 0) << c.alpha;
    }
}

TEST_F(TargetRecord, MonsterEligibilityRules) {
    struct Case {
        std::string name;
        std::function<void(TargetWorld&, jObject_Monster&)> set;
        bool found;
    };
    const std::vector<Case> cases = {
        {"plain", [](TargetWorld&, jObject_Monster&) {}, true},
        {"not in use", [](TargetWorld&, jObject_Monster& m) { m.m_bActive = false; }, false},
        {"hidden", [](TargetWorld&, jObject_Monster& m) { m.m_bShow = false; }, false},
        {"state 1", [](TargetWorld&, jObject_Monster& m) { m.m_nState = 1; }, false},
        {"state 2", [](TargetWorld&, jObject_Monster& m) { m.m_nState = 2; }, true},
        {"type 4", [](TargetWorld&, jObject_Monster& m) { m.m_nType = 4; }, false},
        {"type 5", [](TargetWorld&, jObject_Monster& m) { m.m_nType = 5; }, false},
        {"type 3", [](TargetWorld&, jObject_Monster& m) { m.m_nType = 3; }, true},
        {"gt event on the arena",
         [](TargetWorld&, jObject_Monster&) { g_GtEvent.m_bLoaded = 1, g_nTheme = 105, g_nStage = 11; }, false},
        {"gt event off the arena",
         [](TargetWorld&, jObject_Monster&) { g_GtEvent.m_bLoaded = 1, g_nTheme = 105, g_nStage = 21; }, true},
        {"side 0 against 1000021",
         [](TargetWorld& t, jObject_Monster& m) { t.me.m_byMatchTeam = 0, m.m_nKind = 1000021; }, false},
        {"side 0 against 1000023",
         [](TargetWorld& t, jObject_Monster& m) { t.me.m_byMatchTeam = 0, m.m_nKind = 1000023; }, false},
        {"side 0 against 1000022",
         [](TargetWorld& t, jObject_Monster& m) { t.me.m_byMatchTeam = 0, m.m_nKind = 1000022; }, true},
        {"side 1 against 1000024",
         [](TargetWorld& t, jObject_Monster& m) { t.me.m_byMatchTeam = 1, m.m_nKind = 1000024; }, false},
        {"side 1 against 1000021",
         [](TargetWorld& t, jObject_Monster& m) { t.me.m_byMatchTeam = 1, m.m_nKind = 1000021; }, true},
        {"no side against 1000022", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1000022; }, true},
        {"own team is the second battling team",
         [](TargetWorld&, jObject_Monster& m) { g_nMyTeamId = 7, g_asBattlingTeams[1] = 7, m.m_nKind = 1000034; },
         false},
        {"own team is the first battling team",
         [](TargetWorld&, jObject_Monster& m) { g_nMyTeamId = 7, g_asBattlingTeams[0] = 7, m.m_nKind = 1000034; },
         true},
        {"never kind 1013003", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1013003; }, false},
        {"never kind 1016003", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1016003; }, false},
        {"never kind 1016013", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1016013; }, false},
        {"kind 1016014", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1016014; }, true},
        {"never kind 1060073", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1060073; }, false},
        {"never kind 1018519", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1018519; }, false},
        {"kind 1018517", [](TargetWorld&, jObject_Monster& m) { m.m_nKind = 1018517; }, true},
        {"first team against side 2",
         [](TargetWorld& t, jObject_Monster& m) {
             g_nTeamBattleState = 2, g_asBattlingTeams[0] = 3, t.me.m_nTeamId = 3, m.m_byWarSide = 2;
         },
         false},
        {"first team against side 1",
         [](TargetWorld& t, jObject_Monster& m) {
             g_nTeamBattleState = 2, g_asBattlingTeams[0] = 3, t.me.m_nTeamId = 3, m.m_byWarSide = 1;
         },
         true},
        {"second team against side 1",
         [](TargetWorld& t, jObject_Monster& m) {
             g_nTeamBattleState = 3, g_asBattlingTeams[1] = 4, t.me.m_nTeamId = 4, m.m_byWarSide = 1;
         },
         false},
        {"other team against either side",
         [](TargetWorld& t, jObject_Monster& m) {
             g_nTeamBattleState = 2, g_asBattlingTeams[0] = 3, g_asBattlingTeams[1] = 4, t.me.m_nTeamId = 5;
             m.m_byWarSide = 2;
         },
         true},
        {"battle state 1 ignores sides",
         [](TargetWorld& t, jObject_Monster& m) {
             g_nTeamBattleState = 1, g_asBattlingTeams[0] = 3, t.me.m_nTeamId = 3, m.m_byWarSide = 2;
         },
         true},
    };
    for (const Case& c : cases) {
        TargetWorld::QuietStates();
        me().m_byMatchTeam = -1;
        me().m_nTeamId = 0;
        w.SetRecord(0, -1);
        jObject_Monster* m = w.Monster(0, 42, kRX + 100, kRY);
        c.set(w, *m);
        EXPECT_EQ(NearestMonster(), c.found) << c.name;
        EXPECT_EQ(Entry(0), c.found ? 42 : -1) << c.name;
    }
}

TEST_F(TargetRecord, TheLeagueArenaStopsMonsterTargetsOfAllButTheLocalPlayersPlainSearch) {
    g_PvpLeague.m_bActive = 1;
    g_nTheme = 105;
    w.Monster(0, 42, kRX + 100, kRY);
    for (int stageNo : {11, 20, 10}) {
        g_nStage = stageNo;
        const bool arena = stageNo != 10;
        float tx = 0, ty = 0;
        w.SetRecord(0, -1);
        EXPECT_TRUE(NearestMonster()) << stageNo;
        w.SetRecord(0, -1);
        EXPECT_EQ(stage().CollectMonsterTargetsAt(&me(), 200, 1, 50, -70, &tx, &ty, 1), !arena) << stageNo;
        EXPECT_EQ(stage().ListNearestMonsters(&me(), 200, 1, 50, -70), !arena) << stageNo;
    }
}

TEST_F(TargetRecord, TheBoxIsStrictAndFacesTheCaster) {
    struct Case {
        int dir;
        double dx, dy;
        bool inside;
    } cases[] = {
        {1, 20, 0, false},    {1, 20.1, 0, true},   {1, 20.04, 0, false}, {1, 220, 0, false},
        {1, 219.9, 0, true},  {1, -100, 0, false},  {1, 100, -70, false}, {1, 100, -69.9, true},
        {1, 100, 50, false},  {1, 100, 49.9, true}, {-1, -20, 0, false},  {-1, -20.1, 0, true},
        {-1, -220, 0, false}, {-1, -219.9, 0, true}, {-1, 100, 0, false}, {0, 100, 0, false},
        {0, -100, 0, false},  {2, 100, 0, false},
    };
    stage().m_bPlayerCombat = true;
    for (const Case& c : cases) {
        me().SetDirection(static_cast<int8_t>(c.dir));
        w.SetRecord(0, -1);
        w.Monster(0, 42, kRX + c.dx, kRY + c.dy);
        EXPECT_EQ(NearestMonster(), c.inside) << c.dir << " " << c.dx << " " << c.dy;
        w.project->GetMonster(0)->m_bActive = false;
        w.Player(0, 9, kRX + c.dx, kRY + c.dy);
        EXPECT_EQ(stage().CollectPlayerTargets(&me(), 200, 1, 50, -70, 1), c.inside) << c.dir << " " << c.dx;
        w.project->GetPlayer(0)->m_bActive = false;
    }
}

TEST_F(TargetRecord, TheBoxEdgesHoldFromAPositionBetweenWholePixels) {
    me().SetPos(kRX + 0.3, kRY + 0.7);
    struct Case {
        int dir;
        double x, y;
        bool inside;
    } cases[] = {
        {1, 1020.3, 500.7, false},  {1, 1020.4, 500.7, true},  {1, 1220.3, 500.7, false},
        {1, 1220.2, 500.7, true},   {1, 1100, 430.7, false},   {1, 1100, 430.8, true},
        {1, 1100, 550.7, false},    {1, 1100, 550.6, true},    {-1, 980.3, 500.7, false},
        {-1, 980.2, 500.7, true},   {-1, 780.3, 500.7, false}, {-1, 780.4, 500.7, true},
        {-1, -50, 500.7, false},    {1, 1100.04, 430.74, false},
    };
    for (const Case& c : cases) {
        me().SetDirection(static_cast<int8_t>(c.dir));
        w.SetRecord(0, -1);
        w.Monster(0, 42, c.x, c.y);
        EXPECT_EQ(NearestMonster(), c.inside) << c.dir << " " << c.x << " " << c.y;
    }
}

TEST_F(TargetRecord, PlayerEligibility) {
    struct Case {
        std::string name;
        std::function<void(jObject_Player&)> set;
        bool found;
    };
    const std::vector<Case> cases = {
        {"opponent", [](jObject_Player&) {}, true},
        {"not an opponent", [](jObject_Player& p) { p.m_bDuelParticipant = 0; }, false},
        {"not in use", [](jObject_Player& p) { p.m_bActive = false; }, false},
        {"hidden", [](jObject_Player& p) { p.m_bShow = false; }, false},
        {"state 1", [](jObject_Player& p) { p.m_nState = 1; }, false},
        {"countdown 1", [](jObject_Player& p) { p.SetCountdown(1); }, false},
        {"countdown -3", [](jObject_Player& p) { p.SetCountdown(-3); }, true},
    };
    stage().m_bPlayerCombat = true;
    for (const Case& c : cases) {
        w.SetRecord(0, -1);
        c.set(*w.Player(3, 77, kRX + 100, kRY));
        EXPECT_EQ(stage().CollectPlayerTargets(&me(), 200, 1, 50, -70, 1), c.found) << c.name;
        EXPECT_EQ(Entry(0), c.found ? 77 : -1) << c.name;
        EXPECT_EQ(Kind(), c.found ? 1 : 0) << c.name;
    }
}

TEST_F(TargetRecord, PlayerSearchesNeedPlayerCombatAndEveryoneNeedsALoadedMap) {
    w.Player(0, 77, kRX + 100, kRY);
    w.Monster(0, 42, kRX + 100, kRY);
    float tx = 0, ty = 0;
    EXPECT_FALSE(stage().CollectPlayerTargets(&me(), 200, 1, 50, -70, 1));
    EXPECT_FALSE(stage().CollectPlayerTargetsAt(&me(), 200, 1, 50, -70, &tx, &ty, 1));
    EXPECT_FALSE(stage().ListNearestPlayers(&me(), 200, 1, 50, -70));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    w.project->m_pMap = nullptr;
    stage().m_bPlayerCombat = true;
    EXPECT_FALSE(NearestMonster());
    EXPECT_FALSE(stage().CollectPlayerTargets(&me(), 200, 1, 50, -70, 1));
    EXPECT_FALSE(stage().ListNearestMonsters(&me(), 200, 1, 50, -70));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    w.project->m_pMap = &w.map;
}

TEST_F(TargetRecord, ModeZeroRepeatsTheLastTargetOfAShortList) {
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    w.Monster(2, 11, kRX + 50, kRY);
    w.Monster(5, 12, kRX + 150, kRY);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 200, 3, 50, -70, 0));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{11, 12, 12, 93, 94, 95}));
    // Players: the same in their own kind.
    stage().m_bPlayerCombat = true;
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    w.Player(0, 7, kRX + 60, kRY);
    EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 200, 3, 50, -70, 0));
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entries(), (std::vector<int>{7, 7, 92, 93, 94, 95}));
}

TEST_F(TargetRecord, ModeZeroWritesNoMoreThanSixEntries) {
    for (int i = 0; i < 9; ++i) w.Monster(i, 100 + i, kRX + 30 + 10 * i, kRY);
    struct Case {
        int count;
        std::vector<int> entries;
    } cases[] = {
        {8, {100, 101, 102, 103, 104, 105}},
        {6, {100, 101, 102, 103, 104, 105}},
        {5, {100, 101, 102, 103, 104, -1}},
        {9, {100, 101, 102, 103, 104, 105}},
        {20, {100, 101, 102, 103, 104, 105}},
    };
    for (const Case& c : cases) {
        w.SetRecord(0, -1);
        me().m_sSkillEffectKind = 1234;
        EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 200, c.count, 50, -70, 0)) << c.count;
        EXPECT_EQ(Entries(), c.entries) << c.count;
        EXPECT_EQ(me().m_sSkillEffectKind, 1234) << c.count;  // the field after the record
    }
    // A count of 0 takes nothing.
    w.SetRecord(0, -1);
    EXPECT_FALSE(stage().CollectMonsterTargets(&me(), 200, 0, 50, -70, 0));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
}

TEST_F(TargetRecord, NearestAndFarthestKeepTheLowerSlotOnTies) {
    // Both at a whole-pixel distance of 100.
    w.Monster(1, 21, kRX + 100, kRY);
    w.Monster(4, 22, kRX + 100.5, kRY);
    for (int mode : {1, 2, 3}) {
        w.SetRecord(0, -1);
        EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 200, 1, 50, -70, mode)) << mode;
        if (mode != 3) {
            EXPECT_EQ(Entry(0), 21) << mode;
        }
    }
    // A strictly nearer or farther one replaces.
    w.Monster(6, 23, kRX + 60, kRY);
    w.Monster(7, 24, kRX + 180, kRY);
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 200, 1, 50, -70, 1));
    EXPECT_EQ(Entry(0), 23);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 200, 1, 50, -70, 2));
    EXPECT_EQ(Entry(0), 24);
    EXPECT_EQ(Kind(), 2);
}

TEST_F(TargetRecord, RunningFarthestRepeatsUntilAFartherOneAndNeverWritesEntryFive) {
    w.Monster(0, 31, kRX + 100, kRY);
    w.Monster(1, 32, kRX + 50, kRY);
    w.Monster(2, 33, kRX + 200, kRY);
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 250, 1, 50, -70, 8));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{31, 31, 33, 93, 94, 95}));
    for (int i = 3; i < 8; ++i) w.Monster(i, 34 + i, kRX + 30, kRY);
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 250, 1, 50, -70, 8));
    EXPECT_EQ(Entries(), (std::vector<int>{31, 31, 33, 33, 33, 95}));
}

TEST_F(TargetRecord, ModeThreeWritesTheGapAndNamesTheTargetForThreeSkills) {
    struct Case {
        int skill;
        bool names;
    } cases[] = {{13206, true}, {14206, true}, {33204, true}, {13205, false}, {0, false}};
    stage().m_bPlayerCombat = true;
    for (const Case& c : cases) {
        me().m_nSkillID = c.skill;
        // A monster 300.7 pixels ahead: gap 300 - 120.
        w.SetRecord(1, 90, 91, 92, 93, 94, 95);
        w.Monster(0, 42, kRX + 300.7, kRY);
        EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 400, 1, 50, -70, 3)) << c.skill;
        EXPECT_EQ(Entry(0), 180) << c.skill;
        EXPECT_EQ(Entry(1), c.names ? 10042 : 91) << c.skill;
        EXPECT_EQ(Kind(), c.names ? 4 : 1) << c.skill;
        EXPECT_EQ(Entry(2), 92);
        w.project->GetMonster(0)->m_bActive = false;
        // A player: the gap also leaves 120; the player number as it is.
        w.SetRecord(2, 90, 91, 92, 93, 94, 95);
        w.Player(0, 66, kRX + 100, kRY);
        EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 400, 1, 50, -70, 3)) << c.skill;
        EXPECT_EQ(Entry(0), 0) << c.skill;
        EXPECT_EQ(Entry(1), c.names ? 66 : 91) << c.skill;
        EXPECT_EQ(Kind(), c.names ? 4 : 2) << c.skill;
        w.project->GetPlayer(0)->m_bActive = false;
    }
    // The other members write the gap only.
    me().m_nSkillID = 14206;
    w.Monster(0, 42, kRX + 300.7, kRY);
    w.SetRecord(1, 90, 91);
    float tx = 0, ty = 0;
    EXPECT_TRUE(stage().CollectMonsterTargetsAt(&me(), 400, 1, 50, -70, &tx, &ty, 3));
    EXPECT_EQ(Entry(0), 180);
    EXPECT_EQ(Entry(1), 91);
    EXPECT_EQ(Kind(), 1);
}

TEST_F(TargetRecord, ModeSevenAimsAtTheNearestWithItsGapAndPlace) {
    stage().m_bPlayerCombat = true;
    w.Monster(0, 42, kRX + 300.26, kRY - 20.04);
    w.Monster(1, 43, kRX + 350, kRY);
    EXPECT_TRUE(stage().CollectMonsterTargets(&me(), 400, 1, 50, -70, 7));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entries(), (std::vector<int>{180, 1300, 480, 10042, -1, -1}));
    w.SetRecord(0, -1);
    w.Player(0, 66, kRX - 200.5, kRY + 10);
    me().SetDirection(-1);
    EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 400, 1, 50, -70, 7));
    EXPECT_EQ(Entries(), (std::vector<int>{140, 799, 510, 66, -1, -1}));
    // A player right at the caster leaves no gap.
    w.Player(1, 67, kRX - 30, kRY);
    EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 400, 1, 50, -70, 7));
    EXPECT_EQ(Entry(0), 0);
    EXPECT_EQ(Entry(3), 67);
}

TEST_F(TargetRecord, ModesThatSelectNothingLeaveTheRecord) {
    stage().m_bPlayerCombat = true;
    w.Monster(0, 42, kRX + 100, kRY);
    w.Player(0, 66, kRX + 100, kRY);
    float tx = 5, ty = 6;
    for (int mode : {4, 5, 6, 9, -1}) {
        w.SetRecord(3, 90, 91, 92, 93, 94, 95);
        EXPECT_FALSE(stage().CollectMonsterTargets(&me(), 200, 3, 50, -70, mode)) << mode;
        EXPECT_FALSE(stage().CollectPlayerTargets(&me(), 200, 3, 50, -70, mode)) << mode;
        EXPECT_FALSE(stage().CollectMonsterTargetsAt(&me(), 200, 3, 50, -70, &tx, &ty, mode)) << mode;
        EXPECT_FALSE(stage().CollectPetMonsterTargets(w.Pet(1, &me(), kRX, kRY), 200, 3, 50, -70, mode)) << mode;
        EXPECT_EQ(Kind(), 3);
        EXPECT_EQ(Entries(), (std::vector<int>{90, 91, 92, 93, 94, 95})) << mode;
    }
    // The aim-point forms have no modes 7 and 8.
    for (int mode : {7, 8}) {
        EXPECT_FALSE(stage().CollectMonsterTargetsAt(&me(), 200, 3, 50, -70, &tx, &ty, mode)) << mode;
        EXPECT_FALSE(stage().CollectPlayerTargetsAt(&me(), 200, 3, 50, -70, &tx, &ty, mode)) << mode;
    }
    EXPECT_EQ(Entries(), (std::vector<int>{90, 91, 92, 93, 94, 95}));
}

TEST_F(TargetRecord, AimPointFormsGiveTheChosenTargetsPlace) {
    w.Monster(0, 41, kRX + 150.04, kRY + 10);
    w.Monster(1, 42, kRX + 60.26, kRY - 30);
    float tx = 0, ty = 0;
    EXPECT_TRUE(stage().CollectMonsterTargetsAt(&me(), 200, 1, 50, -70, &tx, &ty, 1));
    EXPECT_FLOAT_EQ(tx, 1060.3f);
    EXPECT_FLOAT_EQ(ty, 470.0f);
    EXPECT_TRUE(stage().CollectMonsterTargetsAt(&me(), 200, 1, 50, -70, &tx, &ty, 2));
    EXPECT_FLOAT_EQ(tx, 1150.0f);
    // Mode 0: the last one collected.
    EXPECT_TRUE(stage().CollectMonsterTargetsAt(&me(), 200, 5, 50, -70, &tx, &ty, 0));
    EXPECT_FLOAT_EQ(tx, 1060.3f);
    EXPECT_EQ(Entries(), (std::vector<int>{41, 42, 42, -1, -1, -1}));
    stage().m_bPlayerCombat = true;
    w.Player(0, 5, kRX + 90, kRY + 20);
    EXPECT_TRUE(stage().CollectPlayerTargetsAt(&me(), 200, 1, 50, -70, &tx, &ty, 1));
    EXPECT_FLOAT_EQ(tx, 1090.0f);
    EXPECT_FLOAT_EQ(ty, 520.0f);
}

TEST_F(TargetRecord, MonsterNumbersAreTheLowSixteenBitsOfTheId) {
    w.Monster(0, 65536 + 300, kRX + 100, kRY);
    EXPECT_TRUE(NearestMonster());
    EXPECT_EQ(Entry(0), 300);
}

TEST_F(TargetRecord, PetSearchesFillTheirOwnRecords) {
    stage().m_bPlayerCombat = true;
    jObject_PET* pet = w.Pet(0, &me(), kRX, kRY);
    pet->SetDirection(1);
    w.Monster(0, 42, kRX + 100, kRY);
    w.Player(0, 66, kRX + 120, kRY);
    EXPECT_TRUE(stage().CollectPetAttackTargets(pet, 200, 1, 50, -70, 1));
    EXPECT_EQ(pet->m_cTargetKind, 2);
    EXPECT_EQ(pet->m_nTargetId, 42);
    EXPECT_EQ(pet->m_chSkillTargetKind, 0);
    EXPECT_TRUE(stage().CollectPetPlayerTargets(pet, 200, 3, 50, -70, 0));
    EXPECT_EQ(pet->m_chSkillTargetKind, 1);
    EXPECT_EQ(pet->m_asSkillTargetId[0], 66);
    EXPECT_EQ(pet->m_asSkillTargetId[1], 66);
    EXPECT_EQ(pet->m_asSkillTargetId[2], -1);
    EXPECT_TRUE(stage().CollectPetMonsterTargets(pet, 200, 1, 50, -70, 2));
    EXPECT_EQ(pet->m_chSkillTargetKind, 2);
    EXPECT_EQ(pet->m_asSkillTargetId[0], 42);
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));  // the local player's record is another one
    // Without a local player the pet's attack searches nothing.
    stage().m_pMyPlayer = nullptr;
    pet->m_nTargetId = -1;
    EXPECT_FALSE(stage().CollectPetAttackTargets(pet, 200, 1, 50, -70, 1));
    EXPECT_EQ(pet->m_nTargetId, -1);
    stage().m_pMyPlayer = &me();
}

TEST_F(TargetRecord, ThePetAttackTakesItsOwnersTeamInATeamBattle) {
    g_nTeamBattleState = 2;
    g_asBattlingTeams[0] = 3;
    g_asBattlingTeams[1] = 4;
    me().m_nTeamId = 3;
    jObject_Player* owner = w.Player(10, 50, kRX, kRY - 500, false);
    owner->m_nTeamId = 4;
    jObject_PET* pet = w.Pet(5, owner, kRX, kRY);
    pet->SetDirection(1);
    w.Monster(0, 42, kRX + 100, kRY)->m_byWarSide = 1;
    w.Monster(1, 43, kRX + 110, kRY)->m_byWarSide = 2;
    EXPECT_TRUE(stage().CollectPetAttackTargets(pet, 200, 1, 50, -70, 1));
    EXPECT_EQ(pet->m_nTargetId, 43);  // the owner's team skips side 1
    EXPECT_TRUE(stage().CollectPetMonsterTargets(pet, 200, 1, 50, -70, 1));
    EXPECT_EQ(pet->m_asSkillTargetId[0], 42);  // the local player's team skips side 2
}

}  // namespace
