// The searches over monsters and other players together: when they run, how the best monster
// and the best player are weighed, the player-combat rules and the mixed lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "protocol/FieldHandlers.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "scenes/MyCharSelect.h"
#include "support/GuildWarNames.h"
#include "support/TargetWorld.h"

using fixture::TargetWorld;

namespace {

// Runs the searches that weigh monsters against other players and checks what they leave in the
// caster's target record, one kind and six entries. A test places actors in numbered slots, sets
// the map, war and party globals, searches, then reads the record. Globals and record carry over
// between the searches of a test, so the order of steps matters. The expected values put the
// caster at x 1000, y 500.
constexpr double kCX = TargetWorld::kX, kCY = TargetWorld::kY;

// A player is written as its plain number. A monster is plain under kind 2 in modes 1 and 2 and in
// the mixed mode 8, and plus 10000 elsewhere: monster 42 reads as 42 or 10042.
class TargetCombined : public ::testing::Test {
protected:
    void SetUp() override { w.stage->m_bPlayerCombat = true; }
    TargetWorld w;
    MyStage& stage() { return *w.stage; }
    jObject_MyPlayer& me() { return w.me; }
    int Entry(int i) const { return w.me.m_asSkillTargetId[i]; }
    int Kind() const { return w.me.m_chSkillTargetKind; }
    std::vector<int> Entries() const {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i) v.push_back(Entry(i));
        return v;
    }
    bool Both(int mode, int count = 1) { return stage().CollectSkillTargets(&me(), 300, count, 50, -70, mode); }
    bool Mixed(int mode, int count = 1) { return stage().CollectMixedTargets(&me(), 300, count, 50, -70, mode); }
    // Whether a nearest search of each member finds the player numbered n.
    bool BothFinds(int n) {
        // Cleared first so that an earlier hit can't pass for this one. Kind 1 is tested too,
        // since a nearest monster is also a plain number, under kind 2.
        w.SetRecord(0, -1);
        return Both(1) && Kind() == 1 && Entry(0) == n;
    }
    bool MixedFinds(int n) {
        w.SetRecord(0, -1);
        return Mixed(1) && Entry(0) == n;
    }
};

// The gate stands before the whole search: monster 42 is in reach and still not found. Player
// combat or a map that allows attacks opens it; the last two searches run with m_bPlayerCombat
// still false.
TEST_F(TargetCombined, NothingIsSearchedWithoutPlayerCombatOrAttacksOnPlayers) {
    stage().m_bPlayerCombat = false;
    g_nTheme = 1, g_nStage = 1;  // an ordinary field: no attacks on players
    w.Monster(0, 42, kCX + 100, kCY);
    w.Player(0, 66, kCX + 120, kCY);
    for (int mode : {0, 1, 2, 3, 7}) {
        EXPECT_FALSE(Both(mode)) << mode;
        EXPECT_FALSE(Mixed(mode)) << mode;
        EXPECT_FALSE(stage().CollectPetSkillTargets(w.Pet(1, &me(), kCX, kCY), 300, 1, 50, -70, mode)) << mode;
    }
    EXPECT_FALSE(stage().ListNearestMixed(&me(), 300, 1, 50, -70));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    EXPECT_EQ(Kind(), 0);
    // On the arena, where attacks on players are allowed, the same searches run.
    g_nTheme = 10, g_nStage = 63;
    EXPECT_TRUE(Both(1));
    EXPECT_TRUE(Mixed(1));
}

TEST_F(TargetCombined, TiesGoToThePlayerExceptInModesTwoAndThree) {
    // Whole-pixel distance 100 for both.
    w.Monster(0, 42, kCX + 100.4, kCY);
    w.Player(0, 66, kCX + 100, kCY);
    // Mode 7 writes the distance less 60, then x, y and the code: 100 - 60 = 40, 1100, 500, 66.
    // Mode 3 writes the distance less 120, held at 0, and leaves the kind alone; 100 gives 0 for
    // either target.
    struct Case {
        int mode;
        int kind;
        std::vector<int> entries;
    } cases[] = {
        {1, 1, {66, -1, -1, -1, -1, -1}},
        {2, 2, {42, -1, -1, -1, -1, -1}},
        {7, 4, {40, 1100, 500, 66, -1, -1}},
        {3, 0, {0, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        w.SetRecord(0, -1);
        EXPECT_TRUE(Both(c.mode)) << c.mode;
        EXPECT_EQ(Kind(), c.kind) << c.mode;
        EXPECT_EQ(Entries(), c.entries) << c.mode;
    }
    // A strictly nearer monster wins modes 1, 3 and 7; strictly farther player wins mode 2.
    w.Monster(1, 43, kCX + 50.5, kCY);
    w.Player(1, 67, kCX + 250, kCY);
    w.SetRecord(0, -1);
    EXPECT_TRUE(Both(1));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entry(0), 43);
    EXPECT_TRUE(Both(7));
    // The distance 50 less 60 is held at 0, x 1050.5 is stored as 1050, and the monster's code
    // carries the 10000.
    EXPECT_EQ(Entries(), (std::vector<int>{0, 1050, 500, 10043, -1, -1}));
    EXPECT_TRUE(Both(2));
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entry(0), 67);
    // With this skill number mode 3 also sets kind 4 and puts the target's code in entry 1; in the
    // table above it wrote entry 0 alone.
    me().m_nSkillID = 13206;
    w.SetRecord(0, -1);
    EXPECT_TRUE(Both(3));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entry(1), 10043);
}

TEST_F(TargetCombined, ModeZeroListsMonstersOnly) {
    w.Monster(0, 42, kCX + 100, kCY);
    w.Monster(3, 43, kCX + 200, kCY);
    w.Player(0, 66, kCX + 50, kCY);
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    // Count 4 exceeds the two monsters found, so the last code is repeated once, in entry 2, and
    // entries 3 to 5 keep their marks.
    EXPECT_TRUE(Both(0, 4));
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{10042, 10043, 10043, 93, 94, 95}));
}

TEST_F(TargetCombined, AGuildWarTakesOnlyListedEnemiesOfTheWarAndNoMonsters) {
    g_MyInfoState.m_nGuildWarState = 2;
    g_MyInfoState.m_nEnemyGuildId = 900;
    fixture::SetGuildWarEnemies({"Foe"});
    w.Monster(0, 42, kCX + 40, kCY);
    jObject_Player* foe = w.Player(0, 66, kCX + 200, kCY);
    foe->m_szName = u"Foe";
    foe->m_nGuildId = 900;
    // Guild and name must both fit: 67 has the enemy guild but an unlisted name, 68 a listed name
    // but guild 901. Both stand nearer than 66, so dropping either check would change the result.
    jObject_Player* other = w.Player(1, 67, kCX + 100, kCY);
    other->m_szName = u"Passer";
    other->m_nGuildId = 900;
    jObject_Player* stranger = w.Player(2, 68, kCX + 90, kCY);
    stranger->m_szName = u"Foe";
    stranger->m_nGuildId = 901;
    w.SetRecord(0, -1);
    EXPECT_TRUE(Both(1));
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entry(0), 66);
    // Without 66 nobody is left: the monster at 40 doesn't step in, nor is it listed in mode 0.
    foe->m_bActive = false;
    w.SetRecord(0, -1);
    EXPECT_FALSE(Both(1));
    EXPECT_FALSE(Both(0, 3));
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    // The mixed list keeps its monsters in a guild war.
    EXPECT_TRUE(Mixed(0, 2));
    EXPECT_EQ(Entries(), (std::vector<int>{10042, 10042, -1, -1, -1, -1}));
}

TEST_F(TargetCombined, TeamMatchSidesByMapAndChannel) {
    me().m_byMatchTeam = 1;
    w.Player(0, 70, kCX + 100, kCY)->m_byMatchTeam = 1;  // own side
    // Both skips the own side on stage 22 of themes 10 and 15 when the channel is 5. Mixed does so
    // on 15/22 for channel 3 as well, while on 10/22 channel 3 lifts the rule.
    struct Case {
        int theme, stage, channel;
        bool both, mixed;
    } cases[] = {
        {15, 22, 5, false, false}, {10, 22, 5, false, false}, {15, 22, 3, true, false},
        {10, 22, 3, true, true},   {15, 29, 5, true, true},   {16, 22, 5, true, true},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_MyCharSelect.SetChannelIndex(c.channel);
        EXPECT_EQ(BothFinds(70), c.both) << c.theme << "/" << c.stage << " channel " << c.channel;
        EXPECT_EQ(MixedFinds(70), c.mixed) << c.theme << "/" << c.stage << " channel " << c.channel;
    }
    // A player without a side is skipped on the team-match maps as well; one of the other side
    // is taken.
    g_nTheme = 15, g_nStage = 22;
    g_MyCharSelect.SetChannelIndex(5);
    w.Player(0, 71, kCX + 100, kCY)->m_byMatchTeam = -1;
    EXPECT_FALSE(BothFinds(71));
    EXPECT_FALSE(MixedFinds(71));
    w.Player(0, 72, kCX + 100, kCY)->m_byMatchTeam = 0;
    EXPECT_TRUE(BothFinds(72));
    EXPECT_TRUE(MixedFinds(72));
}

TEST_F(TargetCombined, ThePetSkillAlsoSkipsTheSideOfTheComparisonByte) {
    g_nTheme = 15, g_nStage = 22;
    g_MyCharSelect.SetChannelIndex(5);
    me().m_byMatchTeam = 1;
    me().m_chNameColour = 0;
    jObject_PET* pet = w.Pet(0, &me(), kCX, kCY);
    // Player 72 is on the other side by m_byMatchTeam, 0 against 1, but its 0 equals the owner's
    // m_chNameColour, and the pet search tests that byte too. CollectSkillTargets does not, so it
    // finds 72.
    w.Player(0, 72, kCX + 100, kCY)->m_byMatchTeam = 0;
    EXPECT_FALSE(stage().CollectPetSkillTargets(pet, 300, 1, 50, -70, 1));
    EXPECT_TRUE(BothFinds(72));
    me().m_chNameColour = 2;
    EXPECT_TRUE(stage().CollectPetSkillTargets(pet, 300, 1, 50, -70, 1));
    EXPECT_EQ(pet->m_chSkillTargetKind, 1);
    EXPECT_EQ(pet->m_asSkillTargetId[0], 72);
}

TEST_F(TargetCombined, WarSidesPartiesAndTeamBattles) {
    me().m_chWarSide = 1;
    me().m_nPartyId = 12;
    jObject_Player* p = w.Player(0, 80, kCX + 100, kCY);
    // A rule binds only in its own state or on its own map: the plain row shares side 1 and party
    // 12 with the caster and is still found. In the war a player without a side is skipped like an
    // ally. Team and exclusion count in battle state 2; in state 1 team 5 is taken though it isn't
    // battling.
    struct Case {
        std::string name;
        int warState, theme, stage, side, party, battle, team, exclusion;
        bool found;
    } cases[] = {
        {"plain", 0, 1, 1, 1, 12, 0, 0, 0, true},
        {"war: own side", 1, 10, 41, 1, -1, 0, 0, 0, false},
        {"war: no side", 1, 10, 41, -1, -1, 0, 0, 0, false},
        {"war: other side", 1, 15, 46, 2, -1, 0, 0, 0, true},
        {"party map: own party", 0, 10, 63, 1, 12, 0, 0, 0, false},
        {"party map 110: own party", 0, 110, 68, 1, 12, 0, 0, 0, false},
        {"party map: other party", 0, 10, 63, 1, 13, 0, 0, 0, true},
        {"battle: other battling team", 0, 1, 1, 1, -1, 2, 4, 0, true},
        {"battle: own stage team", 0, 1, 1, 1, -1, 2, 3, 0, false},
        {"battle: excluded", 0, 1, 1, 1, -1, 2, 4, 1, false},
        {"battle: not battling", 0, 1, 1, 1, -1, 2, 5, 0, false},
        {"battle state 1", 0, 1, 1, 1, -1, 1, 5, 0, true},
    };
    g_nMyTeamId = 3;
    g_asBattlingTeams[0] = 3, g_asBattlingTeams[1] = 4;
    for (const Case& c : cases) {
        g_ChaosWar.m_nState = c.warState;
        g_nTheme = c.theme, g_nStage = c.stage;
        p->m_nSideId = c.side;
        p->m_nPartyId = c.party;
        g_nTeamBattleState = c.battle;
        p->m_nTeamId = c.team;
        p->m_bNoWarHits = static_cast<uint8_t>(c.exclusion);
        EXPECT_EQ(BothFinds(80), c.found) << c.name;
        EXPECT_EQ(MixedFinds(80), c.found) << c.name;
    }
    // The second war the same way.
    TargetWorld::QuietStates();
    g_ChaosServerWar.m_nState = 1;
    g_nTheme = 301, g_nStage = 1;
    // The caster's side is still 1, so this player is an ally on 301/1. On 1/1 the same war state
    // and side no longer matter.
    p->m_nSideId = 1;
    EXPECT_FALSE(BothFinds(80));
    g_nTheme = 1, g_nStage = 1;  // off its fields
    EXPECT_TRUE(BothFinds(80));
}

TEST_F(TargetCombined, TheLeagueArenaSkipsTheOwnPartyForTheMembersWithTheLeagueRule) {
    g_nTheme = 105, g_nStage = 12;
    me().m_nPartyId = 12;
    jObject_Player* p = w.Player(0, 80, kCX + 100, kCY);
    p->m_nPartyId = 12;
    jObject_PET* pet = w.Pet(0, &me(), kCX, kCY);
    // Both rules compare parties, 12 against 12 here, but bind different searches, so each flag is
    // raised while the other is down.
    g_PvpLeague.m_bActive = 1;
    EXPECT_FALSE(BothFinds(80));
    EXPECT_FALSE(MixedFinds(80));
    EXPECT_TRUE(stage().CollectPetMixedTargets(pet, 300, 1, 50, -70, 1));  // no league rule
    EXPECT_EQ(pet->m_asSkillTargetId[0], 80);
    // The gt event's rule binds every member.
    g_PvpLeague.m_bActive = 0;
    g_GtEvent.m_bLoaded = 1;
    EXPECT_FALSE(BothFinds(80));
    EXPECT_FALSE(stage().CollectPetMixedTargets(pet, 300, 1, 50, -70, 1));
    p->m_nPartyId = 13;
    EXPECT_TRUE(BothFinds(80));
}

TEST_F(TargetCombined, MixedListsRunMonstersThenPlayers) {
    w.Monster(0, 42, kCX + 100, kCY);
    w.Monster(1, 43, kCX + 200, kCY);
    w.Player(0, 66, kCX + 50, kCY);
    w.Player(1, 67, kCX + 60, kCY);
    // Monsters come first and players follow, each in slot order, up to the count in mode 0. Count
    // 5 with four found repeats 67 once. Mode 8 lists all four in spite of count 1. Mode 2 takes
    // player 67 at 60 although monster 43 stands at 200. Modes 4 and 7 are refused and leave the
    // record alone.
    struct Case {
        int mode, count;
        bool result;
        std::vector<int> entries;
    } cases[] = {
        {0, 4, true, {10042, 10043, 66, 67, 94, 95}},
        {0, 5, true, {10042, 10043, 66, 67, 67, 95}},
        {0, 2, true, {10042, 10043, 92, 93, 94, 95}},
        {0, 1, true, {10042, 91, 92, 93, 94, 95}},
        {8, 1, true, {42, 43, 66, 67, 94, 95}},
        {1, 1, true, {66, 91, 92, 93, 94, 95}},
        {2, 1, true, {67, 91, 92, 93, 94, 95}},
        {3, 1, true, {0, 91, 92, 93, 94, 95}},
        {4, 3, false, {90, 91, 92, 93, 94, 95}},
        {7, 3, false, {90, 91, 92, 93, 94, 95}},
    };
    for (const Case& c : cases) {
        w.SetRecord(1, 90, 91, 92, 93, 94, 95);
        EXPECT_EQ(Mixed(c.mode, c.count), c.result) << c.mode << " " << c.count;
        EXPECT_EQ(Entries(), c.entries) << c.mode << " " << c.count;
        EXPECT_EQ(Kind(), c.result ? 4 : 1) << c.mode;
    }
    // Count 4 with one player: its entry is repeated.
    w.project->GetPlayer(1)->m_bActive = false;
    w.SetRecord(0, -1);
    EXPECT_TRUE(Mixed(0, 4));
    // The monster pass leaves 10042, 10043 and a repeat of 10043; player 66 then overwrites the
    // repeat and is itself repeated in entry 3.
    EXPECT_EQ(Entries(), (std::vector<int>{10042, 10043, 66, 66, -1, -1}));
    // Monsters only: the copy after the monster pass stays.
    w.project->GetPlayer(0)->m_bActive = false;
    w.SetRecord(0, -1);
    EXPECT_TRUE(Mixed(0, 4));
    EXPECT_EQ(Entries(), (std::vector<int>{10042, 10043, 10043, -1, -1, -1}));
}

TEST_F(TargetCombined, MixedModeOnePrefersAFarPlayerToANearMonster) {
    w.Monster(0, 42, kCX + 30, kCY);
    w.Player(0, 66, kCX + 280, kCY);
    w.SetRecord(0, -1);
    // A player at 280 beats a monster at 30 because distance is compared among players first;
    // CollectSkillTargets would take the nearer monster.
    EXPECT_TRUE(Mixed(1));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entry(0), 66);
    // Mode 3 writes the player's gap.
    EXPECT_TRUE(Mixed(3));
    EXPECT_EQ(Entry(0), 160);
    // Without a player the monster, as monster number + 10000.
    w.project->GetPlayer(0)->m_bActive = false;
    EXPECT_TRUE(Mixed(1));
    EXPECT_EQ(Entry(0), 10042);
}

TEST_F(TargetCombined, MixedListsWriteNoMoreThanSixEntries) {
    for (int i = 0; i < 5; ++i) w.Monster(i, 100 + i, kCX + 30 + 10 * i, kCY);
    for (int i = 0; i < 5; ++i) w.Player(i, 200 + i, kCX + 90 + 10 * i, kCY);
    me().m_sSkillEffectKind = 1234;
    w.SetRecord(0, -1);
    EXPECT_TRUE(Mixed(0, 12));
    // Five monsters leave one place, so of the five players just the first slot gets in, although
    // the count asks for 12.
    EXPECT_EQ(Entries(), (std::vector<int>{10100, 10101, 10102, 10103, 10104, 200}));
    EXPECT_TRUE(Mixed(8, 12));
    EXPECT_EQ(Entries(), (std::vector<int>{100, 101, 102, 103, 104, 200}));
    EXPECT_EQ(me().m_sSkillEffectKind, 1234);
}

TEST_F(TargetCombined, AimPointOfTheCombinedSearch) {
    w.Monster(0, 42, kCX + 150, kCY + 20);
    w.Player(0, 66, kCX + 80.26, kCY - 10);
    float tx = 0, ty = 0;
    // The aim point comes back through tx and ty, with x 1080.26 rounded to a tenth. Mode 1 takes
    // the player, about 81 away, and mode 2 the monster, about 151 away.
    EXPECT_TRUE(stage().CollectSkillTargetsAt(&me(), 300, 1, 50, -70, &tx, &ty, 1));
    EXPECT_EQ(Entry(0), 66);
    EXPECT_FLOAT_EQ(tx, 1080.3f);
    EXPECT_FLOAT_EQ(ty, 490.0f);
    EXPECT_TRUE(stage().CollectSkillTargetsAt(&me(), 300, 1, 50, -70, &tx, &ty, 2));
    EXPECT_EQ(Entry(0), 42);
    EXPECT_FLOAT_EQ(tx, 1150.0f);
    EXPECT_FALSE(stage().CollectSkillTargetsAt(&me(), 300, 1, 50, -70, &tx, &ty, 7));
}

}  // namespace
