// The lookups of a player's objects by player index, the slot accessors, and the stage's tests
// of the buff bar and the stall style.
#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/BuffBarHolder.h"
#include "support/LearnedSkills.h"
#include "world/WorldFixture.h"

namespace {

// The two must differ, and kOther + 1 must belong to nobody, because a test below uses it as an
// unknown player.
constexpr int kMe = 77, kOther = 12;

// Both players live in the fixture and not in the project's pools, since pets and seances reach a
// player through their owner pointer. What makes m_me the local player is only that its index
// equals g_nMyPlayerIndex.
class PlayerLookups : public ::testing::Test {
protected:
    // The local index is a global, so it is saved here and put back in TearDown. Otherwise later
    // tests would run with index 77.
    void SetUp() override {
        m_nSavedIndex = g_nMyPlayerIndex;
        g_nMyPlayerIndex = kMe;
        m_me.m_nServerId = kMe;
        m_other.m_nServerId = kOther;
    }
    void TearDown() override { g_nMyPlayerIndex = m_nSavedIndex; }
    // A template, so that one helper serves both pet tables. It takes the slot by number, which
    // also allows slot 0, the local player's place.
    template <class Pool>
    static jObject_PET* OwnedPet(Pool& pool, int slot, jObject* owner) {
        jObject_PET* p = pool.Get(slot);
        p->m_bActive = true;
        p->m_pOwner = owner;
        return p;
    }
    jObject_Player m_me, m_other;
    // Declared before m_project, which holds the address of this map. Members are destroyed in
    // reverse order, so the map outlives its user.
    worldfix::GridMap m_grid{4, 4, {}};
    worldfix::CurrentProject m_project{&m_grid.map};
    int m_nSavedIndex = 0;
};

TEST_F(PlayerLookups, ASeanceWithoutAnOwnerIsSkippedAndRemovalResetsTheFound) {
    // Placed in a lower slot than the seance looked for, so a scan in slot order meets the missing
    // owner first and has to step over it.
    jObject_Seance* ownerless = m_project->m_Seances.Get(3);
    ownerless->m_bActive = true;
    jObject_Seance* theirs = m_project->m_Seances.Get(4);
    theirs->m_bActive = true;
    theirs->SetOwner(&m_other);
    EXPECT_EQ(m_project->FindSeance(kOther), theirs);
    // The local player's Seance in another slot than 0 is not the local player's.
    jObject_Seance* stray = m_project->m_Seances.Get(5);
    stray->m_bActive = true;
    stray->SetOwner(&m_me);
    EXPECT_EQ(m_project->FindSeance(kMe), nullptr);
    // Finds nothing, since slot 0 is not in use, and so must leave the stray in slot 5 alone.
    m_project->RemoveSeance(kMe);
    EXPECT_TRUE(stray->m_bActive);
    m_project->RemoveSeance(kOther);
    EXPECT_FALSE(theirs->m_bActive);
    EXPECT_TRUE(ownerless->m_bActive);
}

TEST_F(PlayerLookups, RemovingAShadowClearsOnlyTheFirstOfThatPlayer) {
    jObject_PlayerShadow* a = m_project->m_Shadows.Get(2);
    jObject_PlayerShadow* b = m_project->m_Shadows.Get(7);
    // Shadows carry the player's index themselves instead of an owner pointer. Both match, so the
    // lower slot, 2, decides which one goes.
    for (jObject_PlayerShadow* s : {a, b}) s->m_bActive = true, s->m_nServerId = kOther, s->m_nKind = 5;
    m_project->RemoveShadow(kOther);
    EXPECT_FALSE(a->m_bActive);
    EXPECT_EQ(a->m_nKind, 5) << "nothing else changes";
    EXPECT_TRUE(b->m_bActive);
    m_project->RemoveShadow(kOther + 1);
    EXPECT_TRUE(b->m_bActive);
}

TEST_F(PlayerLookups, PetsAreRemovedFromTheirOwnTableAndSlots) {
    // The local player's pets only in slot 0 of each table; another player's only in 1-249.
    jObject_PET* mine = OwnedPet(m_project->m_Pets, 0, &m_me);
    // Owned by the local player but outside slot 0, so RemovePet(kMe) must pass over it.
    jObject_PET* strayMine = OwnedPet(m_project->m_Pets, 6, &m_me);
    jObject_PET* theirs = OwnedPet(m_project->m_Pets, 9, &m_other);
    jObject_PET* theirSecond = OwnedPet(m_project->m_Kind3Pets, 4, &m_other);
    EXPECT_EQ(m_project->FindKind3Pet(kOther, false), theirSecond);
    // The second argument of FindKind3Pet decides whether the state matters: with true this pet is
    // skipped, with false it would still be found. RemoveKind3Pet below removes it even in this
    // state.
    theirSecond->m_nState = 1;
    EXPECT_EQ(m_project->FindKind3Pet(kOther, true), nullptr) << "a pet in a state is skipped";
    m_project->RemoveKind3Pet(kOther);
    EXPECT_FALSE(theirSecond->m_bActive);
    EXPECT_TRUE(theirs->m_bActive);
    m_project->RemovePet(kMe);
    EXPECT_FALSE(mine->m_bActive);
    EXPECT_TRUE(strayMine->m_bActive);
    m_project->RemovePet(kOther);
    EXPECT_FALSE(theirs->m_bActive);
    // Without a map nothing is found.
    jObject_PET* again = OwnedPet(m_project->m_Kind3Pets, 4, &m_other);
    // Removal stops as well as lookup: the pet in slot 4 stays in use although its owner matches.
    m_project->m_pMap = nullptr;
    EXPECT_EQ(m_project->FindKind3Pet(kOther, false), nullptr);
    m_project->RemoveKind3Pet(kOther);
    EXPECT_TRUE(again->m_bActive);
}

// The cases sit on both sides of each limit: items accept 0 to 199, instant items 0 to 49 and
// monsters 0 to 59. Slot 59, for example, is a valid item and monster but no instant item.
TEST_F(PlayerLookups, SlotAccessorsAndTheMonsterResetStayInsideTheirPools) {
    struct Case {
        int slot;
        bool item, instant, monster;
    } const cases[] = {{-1, false, false, false}, {0, true, true, true},   {49, true, true, true},
                       {50, true, false, true},   {59, true, false, true}, {60, true, false, false},
                       {199, true, false, false}, {200, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_project->GetItem(c.slot) != nullptr, c.item) << c.slot;
        EXPECT_EQ(m_project->GetInstantlyItem(c.slot) != nullptr, c.instant) << c.slot;
        // A result that is not null could still be the wrong slot, so it is compared with the
        // pool's own.
        if (c.item) { EXPECT_EQ(m_project->GetItem(c.slot), m_project->m_Items.Get(c.slot)); }
        if (c.monster) {
            jObject_Monster* m = m_project->GetMonster(c.slot);
            m->m_bActive = true;
            m_project->ResetMonster(c.slot);
            EXPECT_FALSE(m->m_bActive) << c.slot;
        } else {
            m_project->ResetMonster(c.slot);  // nothing to reset, nothing touched
        }
    }
}

TEST(PlayerAttachedEffects, TheAccessorsAnswerInsideTheListAndClearingEmptiesIt) {
    jObject_Player p;
    jObject_MyPlayer me;
    for (int i = 0; i < 3; ++i) {
        p.m_AttachedEffects.push_back(new jObject_Effect);
        me.m_AttachedEffects.push_back(new jObject_Effect);
    }
    EXPECT_EQ(p.GetAttachedEffectCount(), 3);
    EXPECT_EQ(p.GetAttachedEffect(2), p.m_AttachedEffects[2]);
    EXPECT_EQ(p.GetAttachedEffect(3), nullptr) << "an index equal to the count";
    EXPECT_EQ(p.GetAttachedEffect(-1), nullptr);
    EXPECT_EQ(me.GetAttachedEffect(3), nullptr);
    p.ClearAttachedEffects();
    me.ClearAttachedEffects();
    EXPECT_EQ(p.GetAttachedEffectCount(), 0);
    EXPECT_EQ(me.GetAttachedEffectCount(), 0);
    // Clearing a vector alone keeps its capacity, so a count of 0 would not show that the memory
    // was given back.
    EXPECT_EQ(me.m_AttachedEffects.capacity(), 0u) << "the storage is released";
}

TEST(StallStyle, ByShopKind) {
    // Negative kinds give −1. The others fit kind − 2 with a floor of 1: 3 gives 1, 4 gives 2 and
    // 10 gives 8, while 0 and 1 are raised to 1.
    const std::pair<int, int> cases[] = {{-5, -1}, {-1, -1}, {0, 1}, {1, 1}, {3, 1}, {4, 2}, {10, 8}};
    for (const auto& [kind, style] : cases) EXPECT_EQ(MyStage::GetStallStyle(kind), style) << kind;
}

// One blocking buff is enough, wherever it stands: type 1 passes with 10205 and 11207 together,
// but is blocked once 31202 is shown second.
TEST(BuffHitTests, WhichBuffsBlockWhichAttackTypes) {
    struct Case {
        int buffA, buffB;  // shown on the buff bar; 0 none
        uint8_t type;
        bool blocked;
    } const cases[] = {
        {0, 0, 2, false},         {10205, 0, 2, true},  {10205, 0, 9, true},  {10205, 0, 5, false},
        {11207, 0, 9, true},      {11207, 0, 3, false}, {31202, 0, 5, true},  {31202, 0, 0, true},
        {10205, 11207, 1, false}, {11207, 31202, 1, true},
    };
    // Shared by all cases, so each Show has to replace the previous buffs. If 31202 stayed from
    // the case before, 10205 with 11207 would wrongly block type 1.
    fixture::BuffBarHolder bar;
    for (const Case& c : cases) {
        if (c.buffB)
            bar.Show({c.buffA, c.buffB});
        else if (c.buffA)
            bar.Show({c.buffA});
        else
            bar.Show({});
        EXPECT_EQ(g_MyStage.IsAttackBlockedByBuff(c.type), c.blocked) << c.buffA << "+" << c.buffB << " " << int(c.type);
    }
}

// Both conditions are needed: level 15 without the buff shown fails, and so does level 10 with it,
// since the level must exceed 10.
TEST(BuffHitTests, TheGuardBuffCountsAboveLevelTen) {
    fixture::BuffBarHolder bar;
    struct Case {
        bool shown;
        int level;
        bool above;
    } const cases[] = {{true, 11, true}, {true, 10, false}, {false, 15, false}, {true, 0, false}};
    for (const Case& c : cases) {
        if (c.shown)
            bar.Show({31202});
        else
            bar.Show({});
        // Level 0 stands for a skill that was not learned, so the list is left empty instead of
        // holding an entry with level 0.
        if (c.level)
            fixture::SetLearnedSkills({{31202, c.level}});
        else
            fixture::SetLearnedSkills({});
        EXPECT_EQ(g_MyStage.IsGuardBuffAboveLevel10(), c.above) << c.shown << " " << c.level;
    }
    // The learned skills are not tied to a local object as the bar is, so they are emptied by hand
    // for the tests that follow.
    fixture::SetLearnedSkills({});
}

}  // namespace
