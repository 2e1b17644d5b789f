// A locked target found again (the local player's and another player's), and the slot-by-slot
// search that hands a multi-target skill one new target per entry.
#include <gtest/gtest.h>

#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "scenes/MyCharSelect.h"
#include "support/TargetWorld.h"

using fixture::TargetWorld;

namespace {

constexpr double kLX = TargetWorld::kX, kLY = TargetWorld::kY;

class TargetLocked : public ::testing::Test {
protected:
    TargetWorld w;
    MyStage& stage() { return *w.stage; }
    jObject_MyPlayer& me() { return w.me; }
    int Kind() const { return w.me.m_chSkillTargetKind; }
    std::vector<int> Entries() const {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i) v.push_back(w.me.m_asSkillTargetId[i]);
        return v;
    }
    bool Refresh(int code) { return stage().RefreshLockedTarget(&me(), code); }
    // The skill execution's box: reach 300, 100 above and below.
    bool Next(int s, int mode) { return stage().FindNextMonsterTarget(&me(), 300, 0, 100, -100, s, mode); }
};

TEST_F(TargetLocked, AMonsterIsFoundAgainWhereverItStands) {
    w.Monster(3, 42, kLX - 700.26, kLY + 250);  // far behind: no box is tested
    w.SetRecord(4, 5, 6, 7, 10042, 9, 9);
    EXPECT_TRUE(Refresh(10042));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entries(), (std::vector<int>{580, 299, 750, 10042, 9, 9}));
    // The code looked for is the one passed; entry 3 only says a monster is locked.
    w.Monster(4, 43, kLX + 130, kLY);
    EXPECT_TRUE(Refresh(10043));
    EXPECT_EQ(Entries(), (std::vector<int>{10, 1130, 500, 10043, 9, 9}));
}

TEST_F(TargetLocked, ARefreshThatFailsLeavesTheRecord) {
    jObject_Monster* m = w.Monster(0, 42, kLX + 200, kLY);
    const std::vector<int> before = {1, 2, 3, 10042, 5, 6};
    struct Case {
        const char* name;
        void (*set)(jObject_Monster&);
    } cases[] = {
        {"half transparent", [](jObject_Monster& m) { m.m_fAlpha = 128.0f; }},
        {"state 1", [](jObject_Monster& m) { m.m_nState = 1; }},
        {"never a target", [](jObject_Monster& m) { m.m_nKind = 1015015; }},
        {"another number", [](jObject_Monster& m) { m.m_nServerId = 43; }},
        {"gone", [](jObject_Monster& m) { m.m_bActive = false; }},
    };
    for (const auto& c : cases) {
        w.Monster(0, 42, kLX + 200, kLY);
        c.set(*m);
        w.SetRecord(4, 1, 2, 3, 10042, 5, 6);
        EXPECT_FALSE(Refresh(10042)) << c.name;
        EXPECT_EQ(Entries(), before) << c.name;
        EXPECT_EQ(Kind(), 4) << c.name;
    }
    // No locked target, or no loaded map.
    w.Monster(0, 42, kLX + 200, kLY);
    w.SetRecord(4, 1, 2, 3, -1, 5, 6);
    EXPECT_FALSE(Refresh(10042));
    w.SetRecord(4, 1, 2, 3, 10042, 5, 6);
    w.project->m_pMap = nullptr;
    EXPECT_FALSE(Refresh(10042));
    w.project->m_pMap = &w.map;
    EXPECT_EQ(Entries(), before);
}

TEST_F(TargetLocked, PlayersAreFoundAgainOnlyInPlayerCombatAndTheNearestOfTheNumberWins) {
    w.Player(0, 66, kLX + 300, kLY);
    w.Player(5, 66, kLX - 120.5, kLY + 40);
    w.Player(6, 67, kLX + 10, kLY);
    w.SetRecord(4, 1, 2, 3, 66, 5, 6);
    EXPECT_FALSE(Refresh(66));
    EXPECT_EQ(Entries(), (std::vector<int>{1, 2, 3, 66, 5, 6}));
    stage().m_bPlayerCombat = true;
    EXPECT_TRUE(Refresh(66));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entries(), (std::vector<int>{60, 879, 540, 66, 5, 6}));
    // Not an opponent: not found.
    w.project->GetPlayer(5)->m_bDuelParticipant = 0;
    w.project->GetPlayer(0)->m_bDuelParticipant = 0;
    EXPECT_FALSE(Refresh(66));
}

TEST_F(TargetLocked, AnotherPlayersRefreshFindsTheLocalPlayerFirst) {
    stage().m_bPlayerCombat = true;
    g_nMyPlayerIndex = 66;
    jObject_Player* caster = w.Player(9, 10, kLX + 400, kLY, false);
    w.Player(0, 66, kLX + 390, kLY);  // a nearer slot with the same number
    caster->m_chSkillTargetKind = 1;
    caster->m_asSkillTargetId[3] = 66;
    EXPECT_TRUE(stage().RefreshPlayerLockedTarget(caster, 66));
    EXPECT_EQ(caster->m_chSkillTargetKind, 4);
    EXPECT_EQ(caster->m_asSkillTargetId[0], 340);
    EXPECT_EQ(caster->m_asSkillTargetId[1], 1000);
    EXPECT_EQ(caster->m_asSkillTargetId[2], 500);
    EXPECT_EQ(caster->m_asSkillTargetId[3], 66);
    // A monster by its own team-match side: side 1 does not take kind 1000022.
    caster->m_byMatchTeam = 1;
    w.Monster(0, 42, kLX, kLY, 1000022);
    caster->m_asSkillTargetId[3] = 10042;
    EXPECT_FALSE(stage().RefreshPlayerLockedTarget(caster, 10042));
    caster->m_byMatchTeam = 0;
    EXPECT_TRUE(stage().RefreshPlayerLockedTarget(caster, 10042));
    EXPECT_EQ(caster->m_asSkillTargetId[0], 280);
}

TEST_F(TargetLocked, SlotByslotModeFiveTakesEachNewMonsterThenRepeats) {
    w.Monster(0, 41, kLX + 200, kLY);
    w.Monster(1, 42, kLX + 100, kLY);
    EXPECT_TRUE(Next(0, 5));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries()[0], 10041);
    EXPECT_TRUE(Next(1, 5));
    EXPECT_EQ(Entries()[1], 10042);
    EXPECT_TRUE(Next(2, 5));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{10041, 10042, 10042, -1, -1, -1}));
}

TEST_F(TargetLocked, SlotByslotModeSixWithNothingLeftClearsTheKind) {
    w.Monster(0, 41, kLX + 200, kLY);
    w.SetRecord(2, 10041, 7, 7, 7, 7, 7);
    EXPECT_FALSE(Next(1, 6));
    EXPECT_EQ(Kind(), 0);
    EXPECT_EQ(Entries(), (std::vector<int>{10041, -1, 7, 7, 7, 7}));
    // Mode 5 with nothing left and no list kind: the same.
    w.SetRecord(0, 10041, 7, 7, 7, 7, 7);
    EXPECT_FALSE(Next(2, 5));
    EXPECT_EQ(Entries(), (std::vector<int>{10041, 7, -1, 7, 7, 7}));
    // Entry 0 has nothing before it to repeat.
    w.SetRecord(1, 10041, 7, 7, 7, 7, 7);
    EXPECT_TRUE(Next(0, 5));
    EXPECT_EQ(Entries(), (std::vector<int>{-1, 7, 7, 7, 7, 7}));
    EXPECT_EQ(Kind(), 1);
}

TEST_F(TargetLocked, SlotByslotEntriesStayInsideTheRecord) {
    w.Monster(0, 41, kLX + 200, kLY);
    for (int s : {6, 7, -1, 100}) {
        for (int mode : {5, 6}) {
            w.SetRecord(2, 1, 2, 3, 4, 5, 6);
            me().m_sSkillEffectKind = 1234;
            me().m_nAttackDamage = 4321;  // the field before the record
            Next(s, mode);
            EXPECT_EQ(Entries(), (std::vector<int>{1, 2, 3, 4, 5, 6})) << s << " " << mode;
            EXPECT_EQ(me().m_sSkillEffectKind, 1234) << s;
            EXPECT_EQ(me().m_nAttackDamage, 4321) << s;
        }
    }
    // Entry 6 would copy entry 5: nothing is written either.
    w.project->GetMonster(0)->m_bActive = false;
    w.SetRecord(2, 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(Next(6, 5));
    EXPECT_EQ(me().m_sSkillEffectKind, 1234);
}

TEST_F(TargetLocked, SlotByslotBoxStartsSixtyPixelsAhead) {
    struct Case {
        double dx;
        bool found;
    } cases[] = {{60, false}, {60.1, true}, {359.9, true}, {360, false}, {30, false}};
    for (const Case& c : cases) {
        w.Monster(0, 41, kLX + c.dx, kLY);
        w.SetRecord(0, -1);
        EXPECT_EQ(Next(0, 5), c.found) << c.dx;
        EXPECT_EQ(Kind(), c.found ? 2 : 0) << c.dx;
    }
    // Only FindNextMonsterTarget skips the kinds that are never targets.
    w.Monster(0, 41, kLX + 100, kLY, 1015015);
    w.SetRecord(0, -1);
    EXPECT_FALSE(Next(0, 5));
    EXPECT_TRUE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 10041);
}

TEST_F(TargetLocked, FindNextTargetPrefersAnyMonsterAndWidensThePlayersRange) {
    w.Player(0, 66, kLX + 70, kLY);
    w.Monster(0, 41, kLX + 290, kLY + 90);
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries()[0], 10041);
    EXPECT_TRUE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 1, 5));
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entries()[1], 66);
    // A player 110 below is inside the wider range of FindNextTarget only.
    w.project->GetMonster(0)->m_bActive = false;
    w.Player(0, 67, kLX + 70, kLY + 110);
    stage().m_bDuel = 1;
    w.SetRecord(0, -1);
    EXPECT_FALSE(stage().FindNextPlayerTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_TRUE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 67);
    w.Player(0, 67, kLX + 70, kLY + 120);
    w.SetRecord(0, -1);
    EXPECT_FALSE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 0, 5));
}

TEST_F(TargetLocked, FindNextPlayerTargetNeedsTheDuelAndPvPTheCombatRule) {
    w.Player(0, 66, kLX + 100, kLY, false);
    w.SetRecord(0, -1);
    EXPECT_FALSE(stage().FindNextPlayerTarget(&me(), 300, 0, 100, -100, 0, 5));
    stage().m_bDuel = 1;
    EXPECT_FALSE(stage().FindNextPlayerTarget(&me(), 300, 0, 100, -100, 0, 5));  // not an opponent
    w.project->GetPlayer(0)->m_bDuelParticipant = 1;
    EXPECT_TRUE(stage().FindNextPlayerTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 66);
    // The PvP form does not run off player combat and off the maps that allow attacks.
    w.project->GetPlayer(0)->m_bDuelParticipant = 0;
    w.SetRecord(0, -1);
    EXPECT_FALSE(stage().FindNextPvPTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    // Where attacks on players are allowed it takes players that are no opponents.
    g_nTheme = 10, g_nStage = 63;
    EXPECT_TRUE(stage().FindNextPvPTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 66);
}

TEST_F(TargetLocked, SlotByslotTeamMatchSkipsTheComparisonByteSide) {
    g_nTheme = 15, g_nStage = 23;
    stage().m_bPlayerCombat = true;
    me().m_chNameColour = 1;
    me().m_byMatchTeam = 0;
    w.Player(0, 66, kLX + 100, kLY)->m_byMatchTeam = 1;
    w.Player(1, 67, kLX + 110, kLY)->m_byMatchTeam = -1;
    w.Player(2, 68, kLX + 120, kLY)->m_byMatchTeam = 0;
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().FindNextTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 68);
    // Off the team-match maps the first in slot order.
    g_nTheme = 16;
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().FindNextPvPTarget(&me(), 300, 0, 100, -100, 0, 5));
    EXPECT_EQ(Entries()[0], 66);
}

}  // namespace
