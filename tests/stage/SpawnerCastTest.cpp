// Kind 2726 casts the kind it holds as its owner's cast at its target and hands its own fields
// on; the other kinds of its body play once and end.
#include "SpawnerFixture.h"

using spawnfix::kMe;
using spawnfix::kOther;

namespace {

class SpawnerCast : public spawnfix::Spawners {
protected:
    // Frame 1 shows its delay 1 in update 5; the last frame's delay runs out in update 12.
    fixture::EffectArt fourByThree = fixture::UniformEffectArt({4}, 3);

    jObject_Effect* Caster2726(int owner, uint8_t level) {
        jObject_Effect* e = Fresh(2726, 600.7, 450.6, owner, &fourByThree);
        e->m_nSubTarget = 1885;
        e->SetDirection(-1);
        e->SetSkill(33207, 4);
        e->m_byLevel = level;
        e->m_byTargetKind = 4;
        e->m_nTargetId = 10005;
        e->m_byHitCount = 3;
        e->m_nAttack = 777;
        e->m_byOwnerKind = 1;
        e->m_byLayer = 2;
        e->m_nCastSerial = 31;
        return e;
    }
};

}  // namespace

TEST_F(SpawnerCast, TheCastCarriesTheSpawnersOwnTargetAndFields) {
    jObject_Player* other = Remote(0, kOther, 300, 300, 1);
    for (int owner : {kMe, kOther}) {
        jObject_Effect* e = Caster2726(owner, 3);
        e->SetLoop(true);
        std::vector<int> castAt;
        for (int u = 1; u <= 20 && e->m_bActive; ++u) {
            const int before = LiveOfKind(1885);
            Step(e);
            if (LiveOfKind(1885) > before) castAt.push_back(u);
            EXPECT_FALSE(e->IsLoop());
        }
        EXPECT_FALSE(e->m_bActive) << owner;
        EXPECT_EQ(castAt, std::vector<int>{5}) << owner;
        jObject_Effect* n = Only(1885);
        ASSERT_NE(n, nullptr) << owner;
        EXPECT_EQ(n->m_nServerId, owner);
        EXPECT_EQ(n->m_dX.Get(), e->m_dX.Get()) << "the exact position, not the truncated one cast at";
        EXPECT_EQ(n->m_dY.Get(), e->m_dY.Get());
        EXPECT_GT(n->m_dX.Get(), 600.5);
        EXPECT_EQ(n->m_nTargetId, 10005) << "the spawner's own id, not the pair cast with";
        EXPECT_EQ(n->m_byTargetKind, 4) << "the spawner's own kind";
        EXPECT_EQ(n->m_byOwnerKind, 1);
        EXPECT_EQ(n->m_byLayer, 2);
        EXPECT_EQ(n->m_fSpeed, 20.0f);
        EXPECT_EQ(n->m_nSkillId, 33207);
        EXPECT_EQ(n->m_bySkillLevel, 4);
        EXPECT_EQ(n->m_nAttack, 777);
        EXPECT_EQ(n->m_byHitCount, 3);
        EXPECT_EQ(n->GetDirection(), -1);
        EXPECT_EQ(n->Timer(), 100);
        // The local player's cast carries the spawner's cast serial as its use count.
        if (owner == kMe) { EXPECT_EQ(n->GetParameter(), 31); }
        n->m_bActive = false;
    }
    EXPECT_EQ(other->m_nLastTargetEffectKind, 1885) << "the other player cast the kind held";
}

TEST_F(SpawnerCast, TheFollowUpsTimerIsFiftyALevelLessFifty) {
    const struct {
        uint8_t level;
        int timer;
    } cases[] = {{1, 0}, {0, -50}, {2, 50}, {255, 12700}};
    for (const auto& c : cases) {
        jObject_Effect* e = Caster2726(kMe, c.level);
        Run(e, 20);
        jObject_Effect* n = Only(1885);
        ASSERT_NE(n, nullptr) << int(c.level);
        EXPECT_EQ(n->Timer(), c.timer) << int(c.level);
        n->m_bActive = false;
    }
}

TEST_F(SpawnerCast, WithoutItsCasterNothingIsCastAndTheSpawnerStillEnds) {
    ForEachMissingOwner([this](int owner, const char* what) {
        jObject_Effect* e = Caster2726(owner, 1);
        EXPECT_EQ(Run(e, 20), 12) << what;
        EXPECT_EQ(LiveOfKind(1885), 0) << what;
    });
}

TEST_F(SpawnerCast, TheOtherKindsOfTheBodyPlayOnceAndEnd) {
    for (int kind : {1561, 1585, 1595, 1814, 1816, 2714}) {
        jObject_Effect* e = Fresh(kind, 600, 450, kMe, &fourByThree);
        e->m_nSubTarget = 1885;
        e->SetLoop(true);
        Step(e);
        EXPECT_FALSE(e->IsLoop()) << kind;
        // Held on the last frame until its delay runs out (update 12).
        EXPECT_EQ(Run(e, 20), 11) << kind;
        EXPECT_EQ(LiveOfKind(1885), 0) << kind << " casts nothing";
    }
}

TEST_F(SpawnerCast, TheBurstFollowUpTakesTheSkillsHitCountByte) {
    // Kind 1682 launches 1683 as the burst starts; 1683 may hit as many as the skill record's
    // hit-count byte says.
    Records({{33302, 3, 6, {0, 0, 0, 0, 2, 5}}});
    // Frames of four updates: the burst's first frame shows its delay 3 after one update.
    fixture::EffectArt fourByFour = fixture::UniformEffectArt({4}, 4);
    jObject_Effect* e = Fresh(1682, 600, 450, kMe, &fourByFour);
    e->SetSkill(33302, 1);
    e->Timer() = 0;
    jObject_Effect* f = nullptr;
    for (int u = 1; u <= 30 && !f; ++u) {
        Step(e);
        f = Only(1683);
    }
    ASSERT_NE(f, nullptr) << "the burst launched its follow-up";
    EXPECT_EQ(f->m_byHitCount, 3);
    EXPECT_EQ(f->Timer(), 2 * 50) << "value row 4: the range";
}
