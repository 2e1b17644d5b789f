// Stages of multi-part skills that make the next stage at one moment of their animation, in the
// real pool with the local player and remote players as casters: the frame ticks, the casters
// of each form, the set-up the follow-up gets, and the chain its target carries on.
#include <vector>

#include "HandOverFixture.h"

using handfix::kMe;

namespace {

class HandOver : public handfix::HandOverSteps {
protected:
    // Ten frames of d updates each.
    static fixture::EffectArt Frames(int d) { return fixture::UniformEffectArt({10}, static_cast<int16_t>(d)); }
};

}  // namespace

// Frame n of d updates shows on updates n·d to n·d + d - 1 with delays d down to 1: a tick of
// delay t holds on update n·d + d - t, and never when the frame is shorter than t.
TEST_F(HandOver, FrameTicksMakeOneFollowUpPerShowingInFrontOfTheEffect) {
    struct Case {
        int kind, followUp, frame, delay;
        double dx;
        int hits;
    } cases[] = {{1748, 1749, 8, 3, 0, 2}, {1737, 1738, 1, 4, 100, 2}, {1759, 1760, 3, 3, 80, 1},
                 {1760, 1761, 3, 3, 80, 1}};
    me.m_nAttackDamage = 321;
    for (const Case& c : cases) {
        fixture::EffectArt art = Frames(4);
        jObject_Effect* e = Fresh(c.kind, 500, 300, kMe, &art);
        e->SetDirection(-1);
        e->m_nAttack = 45;
        e->SetSkill(31201, 3);
        e->SetTargetId(12);
        const int at = c.frame * 4 + 4 - c.delay;
        EXPECT_EQ(MadeAt(e, c.followUp, 60), (std::vector<int>{at})) << c.kind;
        EXPECT_FALSE(e->m_bActive) << c.kind;  // freed as its last frame ran out
        jObject_Effect* f = FirstOfKind(c.followUp);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetX(), 500.0 - c.dx) << c.kind;
        EXPECT_EQ(f->GetY(), 300.0);
        EXPECT_EQ(f->m_nServerId, kMe);
        EXPECT_EQ(f->m_nAttack, 45);  // the caster's attack, then the effect's
        EXPECT_EQ(f->m_byHitCount, c.hits);
        EXPECT_EQ(f->m_nSkillId, 31201);
        EXPECT_EQ(f->m_bySkillLevel, 3);
        EXPECT_EQ(f->m_nTargetId, 12);
        FreeAll(c.followUp);
    }
    // Frames shorter than the tick's delay never make one.
    struct Short {
        int kind, followUp, duration;
    } shorts[] = {{1748, 1749, 2}, {1737, 1738, 3}, {1742, 1743, 1}, {1759, 1760, 2}};
    for (const Short& s : shorts) {
        fixture::EffectArt art = Frames(s.duration);
        jObject_Effect* e = Fresh(s.kind, 500, 300, kMe, &art);
        EXPECT_TRUE(MadeAt(e, s.followUp, 60).empty()) << s.kind;
        EXPECT_FALSE(e->m_bActive);
    }
}

TEST_F(HandOver, FormEMakesOneFollowUpPerRemoteHolderAndTheLocalOneOnly) {
    fixture::EffectArt art = Frames(4);
    jObject_Player* a = Remote(3, 20, 100, 100, -1);
    a->m_nSkillAttackValue = 111;
    jObject_Player* b = Remote(9, 20, 200, 200, 1);
    b->m_nSkillAttackValue = 222;
    Remote(11, 21, 300, 300);
    jObject_Effect* e = Fresh(1748, 500, 300, 20, &art);
    e->SetDirection(1);
    e->m_nAttack = 55;
    e->SetSkill(31201, 3);
    e->SetTargetId(12);
    e->m_fHitExtraValue = 2.5f;
    EXPECT_EQ(MadeAt(e, 1749, 60), (std::vector<int>{33, 33}));
    auto made = AllOfKind(1749);
    ASSERT_EQ(made.size(), 2u);
    const int8_t dirs[] = {-1, 1};
    for (int i = 0; i < 2; ++i) {
        jObject_Effect* f = made[i];
        EXPECT_EQ(f->m_nServerId, 20);
        EXPECT_EQ(f->GetX(), 500.0);
        EXPECT_EQ(f->GetY(), 300.0);
        EXPECT_EQ(f->GetDirection(), dirs[i]);  // a remote caster's facing stays
        EXPECT_EQ(f->m_bFade, 1);
        EXPECT_EQ(f->m_fFadeStep, -1.0f);
        EXPECT_EQ(f->m_byHitCount, 2);
        EXPECT_EQ(f->m_nAttack, 55);
        EXPECT_EQ(f->m_nTargetId, 12);
        EXPECT_EQ(f->m_fHitExtraValue, 0.0f);  // only the local one copies it
    }
    FreeAll(1749);
    // The local player's: one, facing as the effect, even with a remote slot holding its id.
    Remote(12, kMe, 400, 400);
    me.SetDirection(-1);
    jObject_Effect* mine = Fresh(1748, 500, 300, kMe, &art);
    mine->SetDirection(1);
    mine->m_fHitExtraValue = 2.5f;
    EXPECT_EQ(MadeAt(mine, 1749, 60), (std::vector<int>{33}));
    jObject_Effect* f = FirstOfKind(1749);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetDirection(), 1);
    EXPECT_EQ(f->m_fHitExtraValue, 2.5f);
    FreeAll(1749);
    // Without an active local player nothing is made, and the remote slots are not searched.
    me.m_bActive = false;
    EXPECT_TRUE(MadeAt(Fresh(1748, 500, 300, kMe, &art), 1749, 60).empty());
    me.m_bActive = true;
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* orphan = Fresh(1748, 500, 300, kMe, &art);
    EXPECT_TRUE(MadeAt(orphan, 1749, 60).empty());
    EXPECT_FALSE(orphan->m_bActive);
}

TEST_F(HandOver, Kind1743StartsAboveTheLocalPlayersEffectAndAlsoAheadOfARemoteOnes) {
    fixture::EffectArt art = Frames(4);
    me.SetDirection(1);
    Remote(2, 20, 100, 100, 1);
    struct Case {
        int owner;
        double x;
        int8_t dir;
    } cases[] = {{kMe, 500.0, -1}, {20, 480.0, 1}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fresh(1742, 500, 300, c.owner, &art);
        e->SetDirection(-1);
        e->m_fHitExtraValue = 0.75f;
        e->m_nAttack = 8;
        EXPECT_EQ(MadeAt(e, 1743, 60), (std::vector<int>{10})) << c.owner;
        jObject_Effect* f = FirstOfKind(1743);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetX(), c.x);
        EXPECT_EQ(f->GetY(), 260.0);
        EXPECT_EQ(f->GetDirection(), c.dir);
        EXPECT_EQ(f->m_fHitExtraValue, 0.75f);
        EXPECT_EQ(f->m_byHitCount, 2);
        EXPECT_EQ(f->m_nAttack, 8);
        FreeAll(1743);
    }
}

// The last frame of three frames of two updates runs out on update 6.
TEST_F(HandOver, Kind1863FollowsItsOwnerAndReleasesAChargedShotAsItEnds) {
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 2);
    me.SetDirection(1);
    me.m_byChargeLevel = 3;
    jObject_Effect* e = Fresh(1863, 0, 0, kMe, &art);
    e->SetDirection(-1);
    e->m_nAttack = 70;
    e->SetSkill(32101, 2);
    e->m_byHitExtra = 4;
    e->m_fHitExtraValue = 1.5f;
    e->SetTargetId(9);
    EXPECT_EQ(MadeAt(e, 1864, 20), (std::vector<int>{6}));
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 1000.0);
    jObject_Effect* f = FirstOfKind(1864);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 920.0);
    EXPECT_EQ(f->GetY(), 470.0);
    EXPECT_EQ(f->Timer(), 120);
    EXPECT_EQ(f->m_fSpeed, 20.0f);
    EXPECT_EQ(f->m_byHitCount, 1);
    EXPECT_EQ(f->m_nAttack, 70);
    EXPECT_EQ(f->m_nTargetId, 9);
    EXPECT_EQ(f->m_byHitExtra, 4);
    EXPECT_EQ(f->m_fHitExtraValue, 1.5f);
    EXPECT_EQ(f->m_nSkillId, 32101);
    FreeAll(1864);
    // A remote owner's charge.
    jObject_Player* p = Remote(4, 20, 300, 200, -1);
    p->m_byChargeLevel = 2;
    jObject_Effect* r = Fresh(1863, 0, 0, 20, &art);
    EXPECT_EQ(MadeAt(r, 1864, 20), (std::vector<int>{6}));
    ASSERT_NE(FirstOfKind(1864), nullptr);
    EXPECT_EQ(FirstOfKind(1864)->Timer(), 80);
    FreeAll(1864);
    // The local player gone: the effect follows the remote holder of its id, makes nothing and
    // still ends.
    me.m_bActive = false;
    Remote(5, kMe, 640, 320);
    jObject_Effect* lost = Fresh(1863, 0, 0, kMe, &art);
    EXPECT_TRUE(MadeAt(lost, 1864, 20).empty());
    EXPECT_FALSE(lost->m_bActive);
    EXPECT_EQ(lost->GetX(), 640.0);
    EXPECT_EQ(lost->GetY(), 320.0);
}

TEST_F(HandOver, Kind1778EndsWithItsFollowUpOrWithoutIt) {
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 2);
    Remote(4, 20, 300, 200, -1);
    jObject_Effect* e = Fresh(1778, 500, 300, 20, &art);
    e->SetDirection(-1);
    e->m_nAttack = 14;
    EXPECT_EQ(MadeAt(e, 1779, 20), (std::vector<int>{6}));
    EXPECT_FALSE(e->m_bActive);
    jObject_Effect* f = FirstOfKind(1779);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 480.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->m_byHitCount, 1);
    EXPECT_EQ(f->m_nAttack, 14);
    FreeAll(1779);
    // The local player's, without a local player object.
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* mine = Fresh(1778, 500, 300, kMe, &art);
    EXPECT_TRUE(MadeAt(mine, 1779, 20).empty());
    EXPECT_FALSE(mine->m_bActive);
}

TEST_F(HandOver, Kind1830IsPlacedFromTheOwnersPlaceAndCarriesTheEffectsAttack) {
    fixture::EffectArt art = Frames(4);
    me.SetDirection(-1);
    me.m_nAttackDamage = 999;
    jObject_Effect* e = Fresh(1829, 0, 0, kMe, &art);
    e->SetDirection(1);
    e->m_fSpeed = 13.0f;
    e->m_byHitCount = 3;
    e->m_nAttack = 66;
    e->m_byHitExtra = 2;
    e->m_fHitExtraValue = 0.5f;
    e->m_byTargetKind = 2;
    e->SetSkill(33101, 7);
    EXPECT_EQ(MadeAt(e, 1830, 60), (std::vector<int>{11}));
    EXPECT_EQ(e->GetX(), 1000.0);
    EXPECT_EQ(e->GetY(), 470.0);
    jObject_Effect* f = FirstOfKind(1830);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 950.0);
    EXPECT_EQ(f->GetY(), 465.0);
    EXPECT_EQ(f->Timer(), 200);
    EXPECT_FALSE(f->IsLoop());
    EXPECT_EQ(f->m_bFade, 0);
    EXPECT_EQ(f->m_byTargetKind, 0);
    EXPECT_EQ(f->m_byHitCount, 3);
    EXPECT_EQ(f->m_fSpeed, 13.0f);
    EXPECT_EQ(f->GetDirection(), 1);
    EXPECT_EQ(f->m_nAttack, 66);
    EXPECT_EQ(f->m_byHitExtra, 2);
    EXPECT_EQ(f->m_fHitExtraValue, 0.5f);
    EXPECT_EQ(f->m_nSkillId, 33101);
    FreeAll(1830);
    // The local player inactive: its remote holder casts, while the owner's place (which wants
    // an active local player) is the effect's own, which stays where it is.
    me.m_bActive = false;
    Remote(6, kMe, 300, 100, 1);
    jObject_Effect* r = Fresh(1829, 20, 40, kMe, &art);
    r->SetDirection(-1);
    EXPECT_EQ(MadeAt(r, 1830, 60), (std::vector<int>{11}));
    EXPECT_EQ(r->GetX(), 20.0);
    ASSERT_NE(FirstOfKind(1830), nullptr);
    EXPECT_EQ(FirstOfKind(1830)->m_nServerId, kMe);
    EXPECT_EQ(FirstOfKind(1830)->GetX(), -30.0);
    EXPECT_EQ(FirstOfKind(1830)->GetY(), 5.0);
}

// At 32 a step, 64 pixels take two updates; the third finds the point reached.
TEST_F(HandOver, Kind1247MakesIts1248OnceOnArrival) {
    fixture::EffectArt art = Frames(4);
    me.m_nAttackDamage = 500;
    jObject_Effect* e = Fresh(1247, 500, 300, kMe, &art);
    e->m_fSpeed = 32.0f;
    e->SetTarget(564, 300, 0);
    e->m_byHitCount = 2;
    e->m_byTargetKind = 2;
    e->SetTargetId(40);
    e->m_nAttack = 33;
    e->SetSkill(13101, 5);
    EXPECT_EQ(MadeAt(e, 1248, 30), (std::vector<int>{3}));
    EXPECT_EQ(e->m_byHitCount, 0);
    jObject_Effect* f = FirstOfKind(1248);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 564.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->m_byTargetKind, 2);
    EXPECT_EQ(f->m_nTargetId, 40);
    EXPECT_EQ(f->m_byHitCount, 1);
    EXPECT_EQ(f->Timer(), 1);
    EXPECT_EQ(f->m_fSpeed, 0.0f);
    EXPECT_EQ(f->m_nAttack, 33);
    EXPECT_EQ(f->m_nSkillId, 13101);
    FreeAll(1248);
    // Without a local player object the arrival still spends the hits.
    stage->m_pMyPlayer = nullptr;
    jObject_Effect* lone = Fresh(1247, 500, 300, kMe, &art);
    lone->m_fSpeed = 32.0f;
    lone->SetTarget(532, 300, 0);
    lone->m_byHitCount = 1;
    EXPECT_TRUE(MadeAt(lone, 1248, 30).empty());
    EXPECT_EQ(lone->m_byHitCount, 0);
    // A remote owner's, through its first active slot.
    Remote(7, 20, 10, 10);
    jObject_Effect* r = Fresh(1247, 500, 300, 20, &art);
    r->m_fSpeed = 32.0f;
    r->SetTarget(500, 332, 0);
    r->m_byHitCount = 1;
    EXPECT_EQ(MadeAt(r, 1248, 30), (std::vector<int>{2}));
}

// Frame 1 carries marker 1961 for two updates: two follow-ups; the last frame shows on update 4.
TEST_F(HandOver, Kind1960CastsOnEveryUpdateOfItsMarkedFrameAimedByItsCaster) {
    fixture::EffectArt art = fixture::MakeEffectArt({{{1, 0}, {2, 1961}, {1, 0}, {1, 0}}});
    Records({{31301, 4}});
    struct Case {
        int8_t mode;
        int16_t target;
        uint8_t kind;
        int16_t id;
    } cases[] = {{4, 10005, 4, 5}, {4, 7, 4, 7}, {4, -1, 0, -1}, {1, 12, 1, 12}, {2, 33, 2, 33}};
    me.SetDirection(-1);
    for (const Case& c : cases) {
        me.m_chSkillTargetKind = c.mode;
        me.m_asSkillTargetId[3] = c.target;
        me.m_sSkillEffectKind = 77;
        jObject_Effect* e = Fresh(1960, 0, 0, kMe, &art);
        e->SetDirection(1);
        e->m_byHitCount = 3;
        e->SetSkill(31301, 2);
        EXPECT_EQ(MadeAt(e, 1961, 10), (std::vector<int>{1, 2}));
        EXPECT_FALSE(e->m_bActive);
        EXPECT_EQ(e->GetX(), 1005.0);
        EXPECT_EQ(e->GetY(), 500.0);
        EXPECT_EQ(me.m_sSkillEffectKind, 0);
        for (jObject_Effect* f : AllOfKind(1961)) {
            EXPECT_EQ(f->GetX(), 1000.0);
            EXPECT_EQ(f->GetY(), 500.0);
            EXPECT_EQ(f->m_byTargetKind, c.kind) << int(c.mode) << " " << c.target;
            EXPECT_EQ(f->m_nTargetId, c.id) << int(c.mode) << " " << c.target;
            EXPECT_EQ(f->m_byHitExtra, 5);
            EXPECT_EQ(f->m_byHitCount, 3);
            EXPECT_EQ(f->m_nSkillId, 31301);
            EXPECT_EQ(f->Timer(), 0);
            EXPECT_EQ(f->m_fSpeed, 0.0f);
        }
        FreeAll(1961);
    }
    // A remote caster: no extra-hit byte from the record; its pending kind is cleared too.
    jObject_Player* p = Remote(3, 20, 300, 200, 1);
    p->m_chSkillTargetKind = 2;
    p->m_asSkillTargetId[3] = 40;
    p->m_sSkillEffectKind = 55;
    jObject_Effect* r = Fresh(1960, 0, 0, 20, &art);
    r->SetSkill(31301, 2);
    EXPECT_EQ(MadeAt(r, 1961, 10), (std::vector<int>{1, 2}));
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    jObject_Effect* f = FirstOfKind(1961);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 300.0);
    EXPECT_EQ(f->m_byTargetKind, 2);
    EXPECT_EQ(f->m_nTargetId, 40);
    EXPECT_EQ(f->m_byHitExtra, 0);
}

TEST_F(HandOver, Kind1589FliesToItsPointThenBurstsIntoA1590) {
    fixture::EffectArt art = fixture::UniformEffectArt({4, 3}, 2);
    me.m_nAttackDamage = 41;
    jObject_Effect* e = Fresh(1589, 500, 300, kMe, &art);
    e->SetDirection(1);
    e->m_fSpeed = 32.0f;
    e->Timer() = 100;
    e->SetTarget(600.7f, 300.9f, 0.0f);  // flown to at whole pixels
    e->m_byTargetKind = 2;
    e->SetTargetId(5);
    e->SetSkill(12301, 4);
    std::vector<int> timers;
    for (int u = 1; u <= 3; ++u) {
        Step(e);
        timers.push_back(e->Timer());
    }
    EXPECT_EQ(timers, (std::vector<int>{68, 36, 4}));
    EXPECT_TRUE(e->IsLoop());
    EXPECT_TRUE(AllOfKind(1590).empty());
    Step(e);  // reaches (600, 300): the flight is spent
    EXPECT_EQ(e->GetX(), 600.0);
    EXPECT_EQ(e->GetAction(), 1);
    auto made = AllOfKind(1590);
    ASSERT_EQ(made.size(), 1u);
    jObject_Effect* f = made[0];
    EXPECT_EQ(f->GetX(), 600.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->m_byTargetKind, 0);
    EXPECT_EQ(f->m_nTargetId, -1);
    EXPECT_EQ(f->m_byHitCount, 1);
    EXPECT_EQ(f->m_nSkillId, 12301);
    EXPECT_EQ(f->m_nAttack, 41);
    EXPECT_EQ(f->m_fSpeed, 0.0f);
    EXPECT_EQ(f->m_bFade, 0);
    EXPECT_EQ(f->m_fFadeStep, 0.0f);
    // Action 1 has three frames of two updates: its last frame shows on update 8 with a delay
    // of 2, and the effect goes with a delay of 1 on update 9.
    for (int u = 5; u <= 8; ++u) {
        Step(e);
        EXPECT_TRUE(e->m_bActive) << u;
    }
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(AllOfKind(1590).size(), 1u);
    FreeAll(1590);
    // Art without a second action: one follow-up, and the effect ends instead of bursting on
    // every update.
    fixture::EffectArt single = fixture::UniformEffectArt({4}, 2);
    jObject_Effect* s = Fresh(1589, 500, 300, kMe, &single);
    s->Timer() = 0;
    EXPECT_EQ(MadeAt(s, 1590, 10), (std::vector<int>{1}));
    EXPECT_FALSE(s->m_bActive);
}

// Frame 1 of two updates holds the tick (1, 1) on update 3; the last frame shows on update 4.
TEST_F(HandOver, TheTargetCarriesTheChainOnInItsOwnName) {
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 2);
    me.SetDirection(-1);
    me.m_nAttackDamage = 90;
    // Aimed at the local player: placed by it, the follow-up in its name, no extra hit for
    // kind 1710's.
    jObject_Effect* e = Fresh(1710, 0, 0, 20, &art);
    e->m_byTargetKind = 0;
    e->SetTargetId(kMe);
    e->SetSkill(41001, 2);
    e->SetDirection(1);
    Step(e);
    EXPECT_TRUE(e->IsLoop());
    EXPECT_EQ(e->GetX(), 850.0);
    EXPECT_EQ(e->GetY(), 440.0);
    EXPECT_EQ(e->GetDirection(), 1);  // 1710 keeps its facing
    EXPECT_EQ(MadeAt(e, 1711, 10), (std::vector<int>{2}));  // update 3 of the effect
    EXPECT_FALSE(e->m_bActive);
    jObject_Effect* f = FirstOfKind(1711);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_nServerId, kMe);
    EXPECT_EQ(f->GetX(), 1000.0);
    EXPECT_EQ(f->m_nAttack, 90);
    EXPECT_EQ(f->m_nSkillId, 41001);
    EXPECT_EQ(f->m_nTargetId, kMe);
    EXPECT_EQ(f->m_byTargetKind, 0);
    EXPECT_EQ(f->m_byHitCount, 1);
    EXPECT_EQ(f->m_byHitExtra, 0);
    FreeAll(1711);
    // Kind 1712 on the local player: 1713 with the extra hit, the effect turned with it.
    jObject_Effect* g = Fresh(1712, 0, 0, 20, &art);
    g->m_byTargetKind = 4;
    g->SetTargetId(kMe);
    EXPECT_EQ(MadeAt(g, 1713, 10), (std::vector<int>{3}));
    EXPECT_EQ(g->GetX(), 820.0);
    EXPECT_EQ(g->GetY(), 470.0);
    EXPECT_EQ(g->GetDirection(), -1);
    ASSERT_NE(FirstOfKind(1713), nullptr);
    EXPECT_EQ(FirstOfKind(1713)->m_byHitExtra, 1);
    FreeAll(1713);
    // Aimed at a player: every remote holder of the id carries it on with its own cast skill;
    // the last one places the effect.
    jObject_Player* a = Remote(5, 30, 300, 200, 1);
    a->m_nSkillAttackValue = 17;
    a->m_nCastSkillId = 42002;
    a->m_byCastSkillLevel = 6;
    jObject_Player* b = Remote(8, 30, 700, 100, -1);
    b->m_nSkillAttackValue = 18;
    b->m_nCastSkillId = 42003;
    b->m_byCastSkillLevel = 7;
    jObject_Effect* r = Fresh(1711, 0, 0, 20, &art);
    r->m_byTargetKind = 1;
    r->SetTargetId(30);
    r->SetSkill(1, 1);
    EXPECT_EQ(MadeAt(r, 1712, 10), (std::vector<int>{3, 3}));
    EXPECT_EQ(r->GetX(), 540.0);
    EXPECT_EQ(r->GetY(), 100.0);
    EXPECT_EQ(r->GetDirection(), -1);
    auto made = AllOfKind(1712);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->m_nServerId, 30);
    EXPECT_EQ(made[0]->m_nAttack, 17);
    EXPECT_EQ(made[0]->m_nSkillId, 42002);
    EXPECT_EQ(made[0]->m_bySkillLevel, 6);
    EXPECT_EQ(made[1]->m_nSkillId, 42003);
    for (jObject_Effect* m : made) {
        EXPECT_EQ(m->m_byHitExtra, 1);
        EXPECT_EQ(m->m_byTargetKind, 1);
        EXPECT_EQ(m->m_nTargetId, 30);
    }
    FreeAll(1712);
    // A player target kind with the local player's id finds nobody: nothing moves or is made.
    jObject_Effect* none = Fresh(1710, 50, 60, 20, &art);
    none->m_byTargetKind = 1;
    none->SetTargetId(kMe);
    EXPECT_TRUE(MadeAt(none, 1711, 10).empty());
    EXPECT_EQ(none->GetX(), 50.0);
    EXPECT_FALSE(none->m_bActive);
}

TEST_F(HandOver, AStageThatNeverReachesItsMomentGivesItsSlotBackAtTheStallLimit) {
    // Looping on one frame of one update: frame 3 never shows and the last frame never runs out.
    // The first update is a change (the watch starts); 2,400 unchanged ones follow.
    fixture::EffectArt art = fixture::UniformEffectArt({1}, 1);
    jObject_Effect* e = Fresh(1759, 500, 300, kMe, &art);
    e->SetLoop(true);
    EXPECT_EQ(Run(e, 3000), 2401);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_TRUE(AllOfKind(1760).empty());
}

// A golden run of a three-stage combo of the local player and of a remote one through the
// stage's pass, every stage drawn into the device's back buffer where its place says.
TEST_F(HandOver, GoldenRunOfAThreeStageCombo) {
    plat::Srand(42);
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 4, 8, 0xFC00, true);
    Remote(2, 20, 100, 100, 1);
    jObject_Effect* mine = Fresh(1759, 500, 300, kMe, &art);
    mine->SetDirection(1);
    jObject_Effect* theirs = Fresh(1759, 700, 380, 20, &art);
    theirs->SetDirection(-1);
    const int left = 400, top = 200;
    // Each stage ticks on its update 13 and ends on its update 20; a follow-up gets its art
    // after the pass that made it, so its own update 1 is the next pass. A follow-up faces as
    // its caster (the remote one to the right), and the next stage steps by that facing.
    const std::vector<Made> want = {{13, 1760, 580, 300, 0, {}},
                                    {13, 1760, 620, 380, 0, {}},
                                    {26, 1761, 660, 300, 0, {}},
                                    {26, 1761, 700, 380, 0, {}}};
    std::vector<Made> made;
    for (int pass = 1; pass <= 40; ++pass) {
        stage->UpdateObjects();
        TakeNewOnes(pass, screen, art, left, top, true, &made);
        if (pass == 19) { EXPECT_EQ(screen.Draw(*mine, left, top), std::make_pair(100, 100)); }
        if (pass == 20) {
            EXPECT_FALSE(mine->m_bActive);
            EXPECT_FALSE(theirs->m_bActive);
        }
    }
    ExpectMade(made, want, left, top);
    EXPECT_EQ(LiveOfKind(1760), 0);
}
