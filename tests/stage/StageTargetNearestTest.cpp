// The nearest-first lists of the area skills and the targets a pet finds among other players
// and their pets.
#include <gtest/gtest.h>

#include <vector>

#include "core/MapNumbers.h"
#include "stage/StagePlayerValues.h"
#include "support/TargetWorld.h"

using fixture::TargetWorld;

namespace {

// Checks the searches that list targets nearest first for area skills, and those a pet makes among
// other players and their pets. TargetNearest reads the local player's record of one kind and six
// entries. TargetPets reads the pet's attack record, and the player's own record where the search
// runs ahead of the player. Tests place actors by slot, so that slot order and order by distance
// can be told apart.
constexpr double kNX = TargetWorld::kX, kNY = TargetWorld::kY;

class TargetNearest : public ::testing::Test {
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
    // The three helpers pass a count of 1, yet their lists fill up to six entries; the count does
    // not shorten them.
    bool Monsters() { return stage().ListNearestMonsters(&me(), 400, 1, 50, -70); }
    bool Players() { return stage().ListNearestPlayers(&me(), 400, 1, 50, -70); }
    bool Mixed() { return stage().ListNearestMixed(&me(), 400, 1, 50, -70); }
};

TEST_F(TargetNearest, OnlyTheFirstSixInSlotOrderAreSortedNearestFirst) {
    // The cut to six comes before the sort: slots 6 and 7, at 30 and 25 the nearest of all, are
    // left out, and slot 5 at 50 leads.
    const double ahead[8] = {300, 250.5, 200, 150, 100, 50, 30, 25};
    for (int i = 0; i < 8; ++i) w.Monster(i, 20 + i, kNX + ahead[i], kNY);
    me().m_sSkillEffectKind = 1234;
    EXPECT_TRUE(Monsters());
    EXPECT_EQ(Kind(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{25, 24, 23, 22, 21, 20}));
    EXPECT_EQ(me().m_sSkillEffectKind, 1234);
}

TEST_F(TargetNearest, DistancesAreCompareddExactly) {
    // Whole-pixel distances tie at 100; the exact ones do not.
    w.Monster(0, 31, kNX + 100.7, kNY);
    w.Monster(1, 32, kNX + 100.3, kNY);
    w.Monster(2, 33, kNX + 60, kNY + 40);  // 72.1 away
    EXPECT_TRUE(Monsters());
    EXPECT_EQ(Entries(), (std::vector<int>{33, 32, 31, -1, -1, -1}));
}

TEST_F(TargetNearest, MixedListsTakePlayersOnlyWhileFewerThanSixMonstersAreHeld) {
    stage().m_bPlayerCombat = true;
    for (int i = 0; i < 6; ++i) w.Monster(i, 40 + i, kNX + 100 + 20 * i, kNY);
    w.Player(0, 70, kNX + 30, kNY);
    w.Player(1, 71, kNX + 40, kNY);
    EXPECT_TRUE(Mixed());
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entries(), (std::vector<int>{10040, 10041, 10042, 10043, 10044, 10045}));
    // Four monsters and three players: the first two players join.
    w.project->GetMonster(4)->m_bActive = false;
    w.project->GetMonster(5)->m_bActive = false;
    // Two places are free and slot order fills them: 72 at 35 is nearer than 71 at 40 but stays
    // out. The sort then runs over both groups, so the players lead the monsters at 100 to 160.
    w.Player(2, 72, kNX + 35, kNY);
    w.Player(3, 73, kNX + 110, kNY);
    EXPECT_TRUE(Mixed());
    EXPECT_EQ(Entries(), (std::vector<int>{70, 71, 10040, 10041, 10042, 10043}));
}

TEST_F(TargetNearest, UnwrittenEntriesKeepTheirValues) {
    stage().m_bPlayerCombat = true;
    w.Player(0, 70, kNX + 200, kNY);
    w.Player(1, 71, kNX + 100, kNY);
    w.SetRecord(0, 90, 91, 92, 93, 94, 95);
    EXPECT_TRUE(Players());
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entries(), (std::vector<int>{71, 70, 92, 93, 94, 95}));
    // An empty box writes nothing.
    w.project->GetPlayer(0)->m_bActive = false;
    w.project->GetPlayer(1)->m_bActive = false;
    // Kind 3 and the marks would show it if a failed search cleared the record.
    w.SetRecord(3, 90, 91, 92, 93, 94, 95);
    EXPECT_FALSE(Players());
    EXPECT_FALSE(Monsters());
    EXPECT_FALSE(Mixed());
    EXPECT_EQ(Kind(), 3);
    EXPECT_EQ(Entries(), (std::vector<int>{90, 91, 92, 93, 94, 95}));
}

TEST_F(TargetNearest, PlayerListsNeedPlayerCombat) {
    w.Player(0, 70, kNX + 200, kNY);
    EXPECT_FALSE(Players());
    EXPECT_FALSE(Mixed());
    EXPECT_EQ(Entries(), std::vector<int>(6, -1));
    // The mixed list also runs where attacks on players are allowed, and takes any player there.
    g_nTheme = 10, g_nStage = 63;
    w.project->GetPlayer(0)->m_bDuelParticipant = 0;
    EXPECT_TRUE(Mixed());
    EXPECT_EQ(Entries()[0], 70);
    // The map opens the mixed list alone; the player list depends on m_bPlayerCombat, still false
    // here.
    EXPECT_FALSE(Players());
}

TEST_F(TargetNearest, TheMixedListIgnoresTheKindsThatAreNeverTargets) {
    stage().m_bPlayerCombat = true;
    w.Monster(0, 40, kNX + 100, kNY, 1016005);
    EXPECT_FALSE(Monsters());
    // The same monster is passed over by the monster list and taken by the mixed one, so the two
    // don't share the kind filter.
    EXPECT_TRUE(Mixed());
    EXPECT_EQ(Entries()[0], 10040);
}

class TargetPets : public ::testing::Test {
protected:
    void SetUp() override {
        w.stage->m_bPlayerCombat = true;
        g_nPvpMode = 2;  // every owner takes part in player combat
        pet = w.Pet(0, &w.me, kNX, kNY);
        // Direction 1 faces larger x, so a target ahead stands at kNX plus its distance.
        pet->SetDirection(1);
    }
    TargetWorld w;
    jObject_PET* pet = nullptr;
    MyStage& stage() { return *w.stage; }
    // The attack record is split: m_nTargetId holds the first target and m_anOtherIds the rest,
    // joined here to compare six entries at once.
    std::vector<int> PetEntries() const {
        std::vector<int> v{pet->m_nTargetId};
        for (int16_t id : pet->m_anOtherIds) v.push_back(id);
        return v;
    }
    bool Players(int count, int mode) { return stage().FindPlayerTargetsAhead(pet, 300, count, 50, -70, mode); }
    bool Pets(int count, int mode) { return stage().FindPetTargetsAhead(pet, 300, count, 50, -70, mode); }
};

TEST_F(TargetPets, APlayerExactlyTwentyPixelsAheadIsNoTarget) {
    // Both ends are open: the box runs from 20 to 20 + 300 = 320, and neither limit itself is a
    // hit.
    struct Case {
        double dx;
        bool found;
    } cases[] = {{20, false}, {20.1, true}, {320, false}, {319.9, true}, {-50, false}};
    for (const Case& c : cases) {
        w.Player(0, 66, kNX + c.dx, kNY);
        pet->m_cTargetKind = 0;
        pet->m_nTargetId = -1;
        EXPECT_EQ(Players(1, 1), c.found) << c.dx;
        EXPECT_EQ(pet->m_nTargetId, c.found ? 66 : -1) << c.dx;
        EXPECT_EQ(pet->m_cTargetKind, c.found ? 1 : 0) << c.dx;
    }
}

TEST_F(TargetPets, ModesCollectNearestFarthestAndTheGap) {
    w.Player(0, 66, kNX + 100, kNY);
    EXPECT_TRUE(Players(3, 0));
    EXPECT_EQ(PetEntries(), (std::vector<int>{66, 66, -1, -1, -1, -1}));
    w.Player(3, 67, kNX + 250, kNY);
    w.Player(4, 68, kNX + 60, kNY);
    EXPECT_TRUE(Players(9, 0));
    // The list keeps slot order, not distance: 68 at 60 comes last, and is repeated once because
    // three players don't reach the count of 9.
    EXPECT_EQ(PetEntries(), (std::vector<int>{66, 67, 68, 68, -1, -1}));
    EXPECT_TRUE(Players(2, 0));
    // The record isn't cleared between these calls, so entries a call doesn't write still hold the
    // values of the one before.
    EXPECT_EQ(PetEntries(), (std::vector<int>{66, 67, 68, 68, -1, -1}));
    EXPECT_TRUE(Players(1, 1));
    EXPECT_EQ(PetEntries()[0], 68);
    EXPECT_TRUE(Players(1, 2));
    EXPECT_EQ(PetEntries()[0], 67);
    // Mode 3: the nearest is 60 pixels away, below the 120 taken off.
    EXPECT_TRUE(Players(1, 3));
    EXPECT_EQ(PetEntries()[0], 0);
    w.project->GetPlayer(4)->m_bActive = false;
    w.project->GetPlayer(0)->SetPos(kNX + 100, kNY);
    EXPECT_TRUE(Players(1, 3));
    EXPECT_EQ(PetEntries()[0], 0);  // 100 pixels
    w.project->GetPlayer(0)->SetPos(kNX + 200, kNY);
    EXPECT_TRUE(Players(1, 3));
    // 200 - 120 = 80; player 67 at 250 is still in the box but farther.
    EXPECT_EQ(PetEntries()[0], 80);
    EXPECT_FALSE(Players(1, 4));
    EXPECT_FALSE(Players(1, 7));
}

TEST_F(TargetPets, ListsStopAtSixEntries) {
    for (int i = 0; i < 8; ++i) w.Player(i, 80 + i, kNX + 30 + 10 * i, kNY);
    // Eight players stand in the box and the count allows them all; the record's size ends the
    // list.
    EXPECT_TRUE(Players(8, 0));
    EXPECT_EQ(PetEntries(), (std::vector<int>{80, 81, 82, 83, 84, 85}));
    // The skill record right after the attack record is another one.
    EXPECT_EQ(pet->m_chSkillTargetKind, 0);
    EXPECT_EQ(pet->m_asSkillTargetId[0], -1);
}

TEST_F(TargetPets, WithoutPlayerCombatNothingChanges) {
    w.Player(0, 66, kNX + 100, kNY);
    stage().m_bPlayerCombat = false;
    for (int mode : {0, 1, 2, 3}) {
        EXPECT_FALSE(Players(3, mode));
        EXPECT_FALSE(Pets(3, mode));
        EXPECT_FALSE(stage().FindPetTargetsAheadOfPlayer(&w.me, 300, 3, 50, -70, mode));
    }
    EXPECT_EQ(PetEntries(), std::vector<int>(6, -1));
    EXPECT_EQ(pet->m_cTargetKind, 0);
    EXPECT_EQ(w.me.m_chSkillTargetKind, 0);
}

TEST_F(TargetPets, OtherPlayersPetsAreNamedByTheirOwners) {
    jObject_Player* owner = w.Player(10, 90, kNX - 500, kNY, false);
    // Owner 90 stands 500 behind, outside the box; the search tests the pet's own place at 150 and
    // writes the owner's number.
    jObject_PET* other = w.Pet(7, owner, kNX + 150, kNY);
    EXPECT_TRUE(Pets(3, 0));
    EXPECT_EQ(pet->m_cTargetKind, 2);
    EXPECT_EQ(PetEntries(), (std::vector<int>{90, 90, -1, -1, -1, -1}));
    // A pet that may not be hit is passed by.
    other->m_cMode.Set(1);
    pet->m_nTargetId = -1;
    EXPECT_FALSE(Pets(1, 1));
    EXPECT_EQ(pet->m_nTargetId, -1);
    // Its owner out of player combat, too.
    other->m_cMode.Set(3);
    // Mode 3 lets the pet be hit, so this miss comes from the owner, who takes part in player
    // combat only through g_nPvpMode 2.
    g_nPvpMode = 0;
    EXPECT_FALSE(Pets(1, 1));
    g_nPvpMode = 2;
    // Ahead of the local player, into its own record.
    w.me.SetDirection(1);
    // This form searches from the local player and writes that player's skill record; the entry is
    // again the owner's number.
    EXPECT_TRUE(stage().FindPetTargetsAheadOfPlayer(&w.me, 300, 1, 50, -70, 1));
    EXPECT_EQ(w.me.m_chSkillTargetKind, 2);
    EXPECT_EQ(w.me.m_asSkillTargetId[0], 90);
}

}  // namespace
