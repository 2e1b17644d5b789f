// How the best-target searches weigh their candidates: picking once a pass is over names the
// candidate that offering them one by one would, a candidate that cannot win is never asked
// whether it may be a target, every search reads the pools as they are when it runs, and a list
// that stops early leaves what a full walk would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "stage/MyStageTargets.h"
#include "support/TargetWorld.h"

using fixture::TargetWorld;

namespace {

using stagetargets::BestTarget;
using stagetargets::TargetBox;
using stagetargets::TargetPicks;

constexpr double kX = TargetWorld::kX, kY = TargetWorld::kY;

struct Place {
    double x, y;
};

// The candidates at those places offered one by one, and picked once all are in.
template <int Room>
void ExpectPickAsOffered(const std::vector<Place>& places, bool farthest, const char* what) {
    TargetBox box;
    box.ex = 3.25;
    box.ey = -1.5;
    BestTarget offered;
    TargetPicks<Room> picks(box, farthest);
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        offered.OfferFrom(box, farthest, 100 + i, places[i].x, places[i].y);
        picks.Add(100 + i, 500 + i, places[i].x, places[i].y);
    }
    const BestTarget picked = picks.Pick();
    ASSERT_EQ(picked.found, offered.found) << what;
    if (!offered.found) return;
    EXPECT_EQ(picked.code, offered.code) << what << (farthest ? " farthest" : " nearest");
    EXPECT_EQ(picked.aux, offered.code + 400) << what;
    EXPECT_EQ(picked.dist, offered.dist) << what;
    EXPECT_EQ(picked.x, offered.x) << what;
    EXPECT_EQ(picked.y, offered.y) << what;
}

// Places at the distance d from the box's caster, along a few directions.
Place At(double d, int direction) {
    static const double kCos[] = {1.0, 0.6, 0.0, -0.8, -1.0};
    static const double kSin[] = {0.0, 0.8, 1.0, 0.6, 0.0};
    return Place{3.25 + d * kCos[direction % 5], -1.5 + d * kSin[direction % 5]};
}

TEST(TargetPicks, PickNamesTheCandidateThatOfferingInTurnKeeps) {
    // A root a hair under 1000 rounds up to 1000 as a single-precision value: such a square lies
    // below 1000^2 yet is at the whole distance 1000.
    const std::vector<std::vector<double>> tables = {
        {1000.0, 999.99998, 999.9, 1000.7, 1001.2, 998.0},
        {999.99998, 1000.0, 1000.99999, 1001.0, 999.0},
        {1001.0, 1000.99998, 1000.5, 1000.99998},
        {5.0, 4.2, 4.9, 5.1, 4.0, 4.0, 6.3},
        {0.0, 0.4, 0.0, 1.0},
        {250.5, 250.5, 250.2, 250.9},
        {4095.99999, 4096.0, 4095.9998, 4096.3},
        {77.7},
        {},
    };
    for (const auto& table : tables) {
        std::vector<Place> places;
        for (int i = 0; i < static_cast<int>(table.size()); ++i) places.push_back(At(table[i], i));
        for (bool farthest : {false, true}) {
            ExpectPickAsOffered<jProject::kPlayers>(places, farthest, "full room");
            // A pass longer than the room folds what it holds and goes on.
            ExpectPickAsOffered<2>(places, farthest, "room of two");
        }
        // The same places backwards.
        std::vector<Place> back(places.rbegin(), places.rend());
        for (bool farthest : {false, true}) ExpectPickAsOffered<jProject::kPlayers>(back, farthest, "backwards");
    }
}

TEST(TargetPicks, PickMatchesOfferingOverManyMixedPasses) {
    // Distances near whole pixels and between them, in orders from a fixed generator.
    const double offsets[] = {-1.5, -1.0, -3e-5, -2e-5, -1e-6, 0.0, 1e-6, 0.3, 0.99999, 1.0, 1.2};
    const double wholes[] = {1, 7, 100, 999, 1000, 2047};
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int pass = 0; pass < 200; ++pass) {
        std::vector<Place> places;
        const double whole = wholes[next(6)];
        const int n = 1 + static_cast<int>(next(14));
        for (int i = 0; i < n; ++i) places.push_back(At(whole + offsets[next(11)], static_cast<int>(next(5))));
        for (bool farthest : {false, true}) {
            ExpectPickAsOffered<jProject::kPlayers>(places, farthest, "mixed");
            ExpectPickAsOffered<3>(places, farthest, "mixed, room of three");
        }
    }
}

class TargetPicksWorld : public ::testing::Test {
protected:
    void SetUp() override { w.stage->m_bPlayerCombat = true; }
    TargetWorld w;
    MyStage& stage() { return *w.stage; }
    jObject_MyPlayer& me() { return w.me; }
    int Entry(int i) const { return w.RecordEntries()[i]; }
    int Kind() const { return w.RecordKind(); }
    std::vector<int> Entries() const { return w.RecordEntries(); }
    // The player a search of the mode names (-1 when it finds none).
    int PlayerFound(int mode) {
        w.SetRecord(0, -1);
        return stage().CollectPlayerTargets(&me(), 300, 1, 50, -70, mode) ? Entry(0) : -1;
    }
    int MonsterFound(int mode) {
        w.SetRecord(0, -1);
        return stage().CollectMonsterTargets(&me(), 300, 1, 50, -70, mode) ? Entry(0) : -1;
    }
    int BothFound(int mode) {
        w.SetRecord(0, -1);
        return stage().CollectSkillTargets(&me(), 300, 1, 50, -70, mode) ? Entry(0) : -1;
    }
};

TEST_F(TargetPicksWorld, ACandidateThatMayNotBeATargetNeverHoldsTheBestPlace) {
    w.Player(0, 10, kX + 50, kY, false);  // nearest, not an opponent
    w.Player(1, 11, kX + 80.4, kY);
    w.Player(2, 12, kX + 80.2, kY);  // the same whole distance as slot 1, met after it
    w.Player(3, 13, kX + 250, kY, false);  // farthest, not an opponent
    w.Player(4, 14, kX + 120, kY);
    w.Player(5, 15, kX + 120.9, kY);
    EXPECT_EQ(PlayerFound(1), 11);
    EXPECT_EQ(PlayerFound(2), 14);
    // An opponent ahead of the others at a distance one of them ties wins the tie.
    w.Player(6, 16, kX + 30, kY, false);
    w.Player(7, 17, kX + 80.9, kY);
    EXPECT_EQ(PlayerFound(1), 11);

    // Monsters: the nearest is half transparent, the farthest dying.
    w.Monster(0, 20, kX + 40, kY)->m_fAlpha = 200.0f;
    w.Monster(1, 21, kX + 90, kY);
    w.Monster(2, 22, kX + 260, kY)->m_nState = 1;
    w.Monster(3, 23, kX + 200, kY);
    EXPECT_EQ(MonsterFound(1), 21);
    EXPECT_EQ(MonsterFound(2), 23);
    // Both pools: the nearest of each kind, the nearer of the two.
    EXPECT_EQ(BothFound(1), 11);
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(BothFound(2), 23);
    EXPECT_EQ(Kind(), 2);
}

TEST_F(TargetPicksWorld, EachSearchReadsThePoolsAsTheyAreNow) {
    jObject_Player* a = w.Player(0, 30, kX + 60, kY);
    jObject_Player* b = w.Player(1, 31, kX + 100, kY);
    jObject_Player* c = w.Player(2, 32, kX + 140, kY);
    EXPECT_EQ(PlayerFound(1), 30);
    EXPECT_EQ(PlayerFound(2), 32);
    // The nearest leaves.
    a->m_bActive = false;
    EXPECT_EQ(PlayerFound(1), 31);
    // The farthest moves in front.
    c->SetPos(kX + 40, kY);
    EXPECT_EQ(PlayerFound(1), 32);
    EXPECT_EQ(PlayerFound(2), 31);
    // It stops being an opponent, then comes back and the other starts dying.
    c->m_bDuelParticipant = 0;
    EXPECT_EQ(PlayerFound(1), 31);
    c->m_bDuelParticipant = 1;
    b->m_nState = 1;
    EXPECT_EQ(PlayerFound(2), 32);
    // With the last one counting down nothing is found and the record stays.
    c->SetCountdown(5);
    w.SetRecord(1, 77);
    EXPECT_FALSE(stage().CollectPlayerTargets(&me(), 300, 1, 50, -70, 1));
    EXPECT_EQ(Entry(0), 77);
    // The one that left comes back, now outside the box.
    a->m_bActive = true;
    a->SetPos(kX + 400, kY);
    EXPECT_EQ(PlayerFound(1), -1);
    a->SetPos(kX + 200, kY);
    EXPECT_EQ(PlayerFound(1), 30);
}

TEST_F(TargetPicksWorld, AnAimedListAimsAtItsLastTargetPastEntryFive) {
    for (int i = 0; i < 9; ++i) w.Monster(i, 100 + i, kX + 30 + 10 * i, kY - i);
    struct Case {
        int count;
        float x, y;  // the place of the last target the list took
    } cases[] = {{8, 1100.0f, 493.0f}, {20, 1110.0f, 492.0f}, {6, 1080.0f, 495.0f}, {3, 1050.0f, 498.0f}};
    for (const Case& k : cases) {
        float tx = 0, ty = 0;
        w.SetRecord(0, -1);
        EXPECT_TRUE(stage().CollectMonsterTargetsAt(&me(), 300, k.count, 50, -70, &tx, &ty, 0)) << k.count;
        EXPECT_FLOAT_EQ(tx, k.x) << k.count;
        EXPECT_FLOAT_EQ(ty, k.y) << k.count;
        EXPECT_EQ(Entry(0), 100) << k.count;
        tx = ty = 0;
        EXPECT_TRUE(stage().CollectSkillTargetsAt(&me(), 300, k.count, 50, -70, &tx, &ty, 0)) << k.count;
        EXPECT_FLOAT_EQ(tx, k.x) << k.count;
        EXPECT_FLOAT_EQ(ty, k.y) << k.count;
        EXPECT_EQ(Entry(0), 10100) << k.count;
    }
}

TEST_F(TargetPicksWorld, ListsThatStopOnceFullLeaveWhatAFullWalkWould) {
    // Seven monsters, then players: a long mixed list is the first six monsters.
    for (int i = 0; i < 7; ++i) w.Monster(i, 100 + i, kX + 30 + 10 * i, kY);
    for (int i = 0; i < 4; ++i) w.Player(i, 200 + i, kX + 150 + 10 * i, kY);
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().CollectMixedTargets(&me(), 300, 40, 50, -70, 0));
    EXPECT_EQ(Kind(), 4);
    EXPECT_EQ(Entries(), (std::vector<int>{10100, 10101, 10102, 10103, 10104, 10105}));
    // The running farthest of five monsters leaves the player pass nothing to write.
    w.SetRecord(0, -1, -1, -1, -1, -1, 55);
    EXPECT_TRUE(stage().CollectMixedTargets(&me(), 300, 40, 50, -70, 8));
    EXPECT_EQ(Entries(), (std::vector<int>{100, 101, 102, 103, 104, 55}));
    // Three monsters: the players follow.
    for (int i = 3; i < 7; ++i) w.project->GetMonster(i)->m_bActive = false;
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().CollectMixedTargets(&me(), 300, 40, 50, -70, 0));
    EXPECT_EQ(Entries(), (std::vector<int>{10100, 10101, 10102, 200, 201, 202}));
    w.SetRecord(0, -1, -1, -1, -1, -1, 55);
    EXPECT_TRUE(stage().CollectMixedTargets(&me(), 300, 40, 50, -70, 8));
    EXPECT_EQ(Entries(), (std::vector<int>{100, 101, 102, 200, 201, 55}));
    // Player lists: six of many, and a pet's list of players.
    for (int i = 4; i < 12; ++i) w.Player(i, 200 + i, kX + 30 + 5 * i, kY);
    w.SetRecord(0, -1);
    EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 300, 40, 50, -70, 0));
    EXPECT_EQ(Kind(), 1);
    EXPECT_EQ(Entries(), (std::vector<int>{200, 201, 202, 203, 204, 205}));
    w.SetRecord(0, -1, -1, -1, -1, -1, 55);
    EXPECT_TRUE(stage().CollectPlayerTargets(&me(), 300, 40, 50, -70, 8));
    EXPECT_EQ(Entries(), (std::vector<int>{200, 201, 202, 203, 203, 55}));
    jObject_PET* pet = w.Pet(0, &me(), kX, kY);
    EXPECT_TRUE(stage().FindPlayerTargetsAhead(pet, 300, 40, 50, -70, 0));
    EXPECT_EQ(pet->m_nTargetId, 200);
    EXPECT_EQ(pet->m_anOtherIds[4], 205);
}

TEST(TargetRules, EveryKindThatIsNeverATargetLiesInTheRangeTheRulesTestFirst) {
    using stagetargets::MonsterRules;
    for (int kind = 1000000; kind < 2000000; ++kind) {
        if (!stagetargets::IsNeverTargetKind(kind)) continue;
        EXPECT_GE(kind, MonsterRules::kFirstNeverKind);
        EXPECT_LE(kind, MonsterRules::kLastNeverKind);
    }
    EXPECT_TRUE(stagetargets::IsNeverTargetKind(MonsterRules::kFirstNeverKind));
    EXPECT_TRUE(stagetargets::IsNeverTargetKind(MonsterRules::kLastNeverKind));
}

}  // namespace
