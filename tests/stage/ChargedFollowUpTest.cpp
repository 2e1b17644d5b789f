// Effects that cast one follow-up at a fixed moment of their animation and end: the launcher of
// a jump at the caster's target (2638), charge and release, drops at the caster's feet and the
// slow follow-up at the owner's place.
#include <cmath>
#include <tuple>
#include <vector>

#include "SpawnerFixture.h"

using spawnfix::kMe;
using spawnfix::kOther;

namespace {

class Charged : public spawnfix::Spawners {
protected:
    void SetUp() override {
        Spawners::SetUp();
        me.SetPos(1000, 500);
        me.SetDirection(1);
        me.m_nAttackDamage = 321;
        me.m_byChargeLevel = 3;
    }
    // A launcher whose last frame (frame 3) lasts `last` updates, first showing in update 9.
    jObject_Effect* Launcher(int owner, int16_t last, fixture::EffectArt* keep) {
        *keep = fixture::MakeEffectArt({{{3, 0}, {3, 0}, {3, 0}, {last, 0}}});
        jObject_Effect* e = Fresh(2638, 500, 300, owner, keep);
        e->SetDirection(-1);
        e->SetSkill(41707, 2);
        e->m_byHitCount = 4;
        return e;
    }
    fixture::EffectArt art;
    fixture::EffectArt sixByThree = fixture::UniformEffectArt({6}, 3);
};

}  // namespace

TEST_F(Charged, TheLauncherCastsOnlyOnItsLastFrameAtDelayThree) {
    const struct {
        int16_t last;
        int castAt;  // 0: never
    } cases[] = {{2, 0}, {3, 9}, {4, 10}, {6, 12}};
    for (const auto& c : cases) {
        jObject_Effect* e = Launcher(kMe, c.last, &art);
        int castAt = 0;
        for (int u = 1; u <= 30 && e->m_bActive; ++u) {
            Step(e);
            if (LiveOfKind(1789) && !castAt) castAt = u;
        }
        EXPECT_EQ(castAt, c.castAt) << c.last;
        // It frees itself with its cast; without one it is not freed by its body.
        EXPECT_EQ(e->m_bActive, c.castAt == 0) << c.last;
        EXPECT_LE(LiveOfKind(1789), 1) << c.last;
        for (jObject_Effect* f : AllOfKind(1789)) f->m_bActive = false;
        e->m_bActive = false;
    }
}

// A launcher whose last frame never shows delay 3 never casts; like every effect that can
// never end it gives its slot back once nothing about it has changed for 2400 updates.
TEST_F(Charged, ALauncherThatNeverCastsGivesItsSlotBack) {
    jObject_Effect* e = Launcher(kMe, 2, &art);
    EXPECT_EQ(Run(e, 2000), 2000);
    EXPECT_LT(Run(e, 1000), 1000);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(LiveOfKind(1789), 0);
}

// With no target the jump goes straight ahead as far as the charge reaches: charge 3 facing
// left is 100 pixels left of the caster.
TEST_F(Charged, WithoutATargetTheJumpAimsAheadByTheCharge) {
    Records({{41707, 1, 1, {0, 0, 0, 18.0f}}});
    jObject_Player* other = Remote(0, kOther, 300, 200, 1);
    other->m_byChargeLevel = 5;
    other->m_nSkillAttackValue = 654;
    const struct {
        int owner;
        double x, y;
        float targetX;
        int life, attack;
    } cases[] = {{kMe, 1000, 500, 900, 100, 321}, {kOther, 300, 200, 100, 200, 654}};
    for (const auto& c : cases) {
        jObject_Effect* e = Launcher(c.owner, 3, &art);
        Run(e, 20);
        EXPECT_FALSE(e->m_bActive);
        jObject_Effect* f = Only(1789);
        ASSERT_NE(f, nullptr) << c.owner;
        EXPECT_EQ(f->GetX(), c.x);
        EXPECT_EQ(f->GetY(), c.y);
        EXPECT_EQ(f->m_fTargetX, c.targetX);
        EXPECT_EQ(f->m_fTargetY, static_cast<float>(c.y));
        EXPECT_EQ(f->m_fStartX, static_cast<float>(c.x));
        EXPECT_EQ(f->m_fStartY, static_cast<float>(c.y));
        EXPECT_EQ(f->m_nLife, c.life);
        EXPECT_EQ(f->Timer(), c.life);
        EXPECT_EQ(f->m_nParam2, c.life);
        EXPECT_EQ(f->m_fDirX, -1.0f);
        EXPECT_EQ(f->m_fDirY, 0.0f);
        EXPECT_EQ(f->GetDirection(), -1);
        EXPECT_EQ(f->m_fSpeed, 18.0f) << "row 3";
        EXPECT_EQ(f->m_byHitCount, 4);
        EXPECT_EQ(f->m_nSkillId, 41707);
        EXPECT_EQ(f->m_bySkillLevel, 2);
        EXPECT_EQ(f->m_nAttack, c.attack);
        EXPECT_EQ(f->m_nServerId, c.owner);
        f->m_bActive = false;
    }
}

TEST_F(Charged, TheLauncherHandsItsTargetOn) {
    Remote(0, kOther, 700, 480, 1);
    Monster(0, 40, 1300, 560);
    const float len = std::sqrt(300.0f * 300.0f + 20.0f * 20.0f);
    const struct {
        uint8_t kind;
        int16_t id;
        uint8_t wantKind;
        int16_t wantId;
        float tx, ty;  // where the jump aims
    } cases[] = {
        {4, 10007, 4, 7, 900, 500},  {4, 7, 4, 7, 900, 500},   {4, -1, 0, -1, 900, 500},
        {0, 33, 0, -1, 900, 500},    {1, kOther, 1, kOther, 700, 480}, {2, 40, 2, 40, 1300, 560},
    };
    for (const auto& c : cases) {
        // Nearest-target aims at nobody here: the local player is not in the world.
        project->m_pMyPlayer = c.kind == 4 ? nullptr : &me;
        jObject_Effect* e = Launcher(kMe, 3, &art);
        e->m_byTargetKind = c.kind;
        e->m_nTargetId = c.id;
        Run(e, 20);
        jObject_Effect* f = Only(1789);
        ASSERT_NE(f, nullptr) << int(c.kind) << " " << c.id;
        EXPECT_EQ(f->m_byTargetKind, c.wantKind) << int(c.kind) << " " << c.id;
        EXPECT_EQ(f->m_nTargetId, c.wantId) << int(c.kind) << " " << c.id;
        EXPECT_EQ(f->m_fTargetX, c.tx) << int(c.kind) << " " << c.id;
        EXPECT_EQ(f->m_fTargetY, c.ty) << int(c.kind) << " " << c.id;
        EXPECT_EQ(f->GetX(), 1000.0) << "on the caster whatever it aims at";
        EXPECT_EQ(f->Timer(), static_cast<int>(std::fabs(1000 - c.tx)));
        if (c.kind == 1) {
            EXPECT_FLOAT_EQ(f->m_fDirX, -300.0f / len);
            EXPECT_FLOAT_EQ(f->m_fDirY, -20.0f / len);
        }
        f->m_bActive = false;
    }
}

// A target on the caster itself gives no direction: the jump keeps the launcher's facing
// rather than a direction of NaN.
TEST_F(Charged, ATargetOnTheCasterKeepsTheFacing) {
    jObject_Effect* e = Launcher(kMe, 3, &art);
    e->m_byTargetKind = 1;
    e->m_nTargetId = kMe;
    Run(e, 20);
    jObject_Effect* f = Only(1789);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_fTargetX, 1000.0f);
    EXPECT_EQ(f->Timer(), 0);
    EXPECT_EQ(f->m_fDirX, -1.0f);
    EXPECT_EQ(f->m_fDirY, 0.0f);
    EXPECT_EQ(f->m_fDirZ, 0.0f);
}

TEST_F(Charged, ALauncherWithoutItsCasterIsFreedWithoutACast) {
    ForEachMissingOwner([this](int owner, const char* what) {
        jObject_Effect* e = Launcher(owner, 3, &art);
        EXPECT_EQ(Run(e, 20), 9) << what;
        EXPECT_EQ(LiveOfKind(1789), 0) << what;
    });
}

// The charge counts its timer down in action 0, then takes the owner's charge x 50 and turns
// to action 1, which releases the follow-up on its frame and delay.
TEST_F(Charged, ChargeAndReleaseHandsTheChargeTimeToItsFollowUp) {
    Records({{41800, 1, 17, {0, 0, 2.25f, 3.5f, 24.0f}}});
    me.m_byChargeLevel = 4;
    jObject_Player* other = Remote(0, kOther, 300, 200, 1);
    other->m_byChargeLevel = 2;
    // Action 0 two long frames (a last frame would end 2583 and 2585 while they charge); action 1
    // eight frames of two updates: frame n's delay 1 shows in update 2n + 1 of action 1.
    fixture::EffectArt two =
        fixture::MakeEffectArt({{{20, 0}, {20, 0}}, std::vector<fixture::EffectFrameSpec>(8, {2, 0})});
    const struct {
        int kind, followUp, owner, startTimer;
        double x, y;
        float value;
        int timer, releasedAt;
    } cases[] = {
        {2654, 1847, kMe, 1, 600 - 150, 450 - 32, 2.25f, 200, 11},
        {2654, 1847, kOther, 3, 600 - 150, 450 - 32, 2.25f, 100, 11},
        {2583, 1533, kMe, 1, 600 - 50, 450, 3.5f, 200, 5},
        {2585, 1534, kOther, 2, 600 - 50, 450, 3.5f, 100, 5},
    };
    for (const auto& c : cases) {
        jObject_Effect* e = Fresh(c.kind, 600, 450, c.owner, &two);
        e->SetDirection(-1);
        e->SetSkill(41800, 6);
        e->m_byTargetKind = 2;
        e->m_nTargetId = 40;
        e->m_byHitCount = 3;
        e->Timer() = c.startTimer;
        for (int u = 1; u < c.startTimer; ++u) {
            Step(e);
            EXPECT_EQ(e->GetAction(), 0) << c.kind;
            EXPECT_EQ(e->Timer(), c.startTimer - u) << c.kind;
        }
        Step(e);
        EXPECT_EQ(e->GetAction(), 1) << c.kind << " switches as the timer runs out";
        EXPECT_EQ(e->Timer(), c.timer) << c.kind;
        int releasedAt = 0;
        for (int u = 1; u <= 30 && e->m_bActive; ++u) {
            Step(e);
            if (LiveOfKind(c.followUp) && !releasedAt) releasedAt = u;
        }
        EXPECT_FALSE(e->m_bActive) << c.kind;
        EXPECT_EQ(releasedAt, c.releasedAt) << c.kind;
        jObject_Effect* f = Only(c.followUp);
        ASSERT_NE(f, nullptr) << c.kind;
        EXPECT_EQ(f->GetX(), c.x) << c.kind;
        EXPECT_EQ(f->GetY(), c.y) << c.kind;
        EXPECT_EQ(f->Timer(), c.timer) << c.kind << " the charge time";
        EXPECT_EQ(f->m_fSpeed, 24.0f) << c.kind << " row 4";
        EXPECT_EQ(f->m_fHitExtraValue, c.value) << c.kind;
        EXPECT_EQ(f->m_byHitExtra, 17) << c.kind;
        EXPECT_EQ(f->m_byTargetKind, 2) << c.kind;
        EXPECT_EQ(f->m_nTargetId, 40) << c.kind;
        EXPECT_EQ(f->m_byHitCount, 3) << c.kind;
        EXPECT_EQ(f->m_nSkillId, 41800) << c.kind;
        EXPECT_EQ(f->GetDirection(), -1) << c.kind;
        f->m_bActive = false;
    }
}

TEST_F(Charged, ChargeWithoutOwnerHoldsAndReleaseWithoutRecordHasNoSpeed) {
    fixture::EffectArt two =
        fixture::MakeEffectArt({{{20, 0}, {20, 0}}, std::vector<fixture::EffectFrameSpec>(8, {2, 0})});
    jObject_Effect* held = Fresh(2654, 600, 450, kOther, &two);
    held->Timer() = 1;
    for (int u = 0; u < 5; ++u) Step(held);
    EXPECT_EQ(held->GetAction(), 0);
    EXPECT_EQ(held->Timer(), -4);
    held->m_bActive = false;
    // The follow-up keeps the hit values it was made with; its speed becomes 0.
    jObject_Effect* e = Fresh(2583, 600, 450, kMe, &two);
    e->SetSkill(99999, 1);
    e->m_fHitExtraValue = 8.0f;
    e->Timer() = 1;
    Run(e, 40);
    jObject_Effect* f = Only(1533);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_fSpeed, 0.0f);
    EXPECT_EQ(f->m_fHitExtraValue, 0.0f);
    EXPECT_EQ(f->m_byHitExtra, 0);
}

TEST_F(Charged, DropsFallFromAboveTheCastersFeetForWholeStepsOf50) {
    jObject_Player* other = Remote(0, kOther, 300, 200, 1);
    other->m_nSkillAttackValue = 654;
    const struct {
        int kind, followUp, owner;
        float row3;
        int timer;
        int castAt;
    } cases[] = {
        {2632, 1782, kMe, 2.7f, 100, 6},     {2633, 1783, kOther, 2.7f, 100, 12},
        {2632, 1782, kMe, 200.0f, -2800, 6},  // the count is a signed byte
        {2632, 1782, kMe, -1.9f, -50, 6},
    };
    for (const auto& c : cases) {
        Records({{41900, 1, 1, {0, 0, 0, c.row3, 12.0f}}});
        jObject* owner = c.owner == kMe ? static_cast<jObject*>(&me) : other;
        jObject_Effect* e = Fresh(c.kind, 0, 0, c.owner, &sixByThree);
        e->SetDirection(-1);
        e->SetSkill(41900, 3);
        e->m_byTargetKind = 1;
        e->m_nTargetId = 12;
        e->m_byHitCount = 2;
        int castAt = 0;
        for (int u = 1; u <= 30 && e->m_bActive; ++u) {
            owner->SetPos(owner->GetX() + 1, owner->GetY());
            Step(e);
            if (e->m_bActive) {
                EXPECT_EQ(e->GetX(), owner->GetX()) << c.kind << " rides on its owner";
                EXPECT_EQ(e->GetY(), owner->GetY()) << c.kind;
                EXPECT_EQ(e->IsLoop(), c.kind == 2632) << c.kind;
            }
            if (!castAt && LiveOfKind(c.followUp)) {
                castAt = u;
                jObject_Effect* f = Only(c.followUp);
                EXPECT_EQ(f->GetX(), owner->GetX()) << c.kind;
                EXPECT_EQ(f->GetY(), owner->GetY() - 20) << c.kind;
            }
        }
        EXPECT_FALSE(e->m_bActive) << c.kind;
        EXPECT_EQ(castAt, c.castAt) << c.kind;
        jObject_Effect* f = Only(c.followUp);
        ASSERT_NE(f, nullptr) << c.kind;
        EXPECT_EQ(f->Timer(), c.timer) << c.kind << " " << c.row3;
        EXPECT_EQ(f->m_nParam2, c.timer) << c.kind;
        EXPECT_EQ(f->m_fSpeed, 12.0f) << c.kind;
        EXPECT_EQ(f->m_nAttack, c.owner == kMe ? 321 : 654) << c.kind;
        EXPECT_EQ(f->GetScale(), 1.0f);
        EXPECT_EQ(f->m_bFade, 0);
        EXPECT_EQ(f->GetDirection(), -1);
        EXPECT_EQ(f->m_byTargetKind, 1);
        EXPECT_EQ(f->m_nTargetId, 12);
        EXPECT_EQ(f->m_byHitCount, 2);
        EXPECT_EQ(f->m_nSkillId, 41900);
        f->m_bActive = false;
    }
}

// The slow follow-up is cast without damage of its own and then takes the parent's, so its
// damage base is the parent's and not the caster's value of now.
TEST_F(Charged, TheSlowFollowUpTakesTheParentsAttack) {
    jObject_Player* other = Remote(0, kOther, 300, 200, -1);
    other->m_nSkillAttackValue = 654;
    for (auto [kind, followUp, owner] : {std::tuple{2566, 1483, kMe}, std::tuple{2567, 1485, kOther}}) {
        jObject* o = owner == kMe ? static_cast<jObject*>(&me) : other;
        jObject_Effect* e = Fresh(kind, 0, 0, owner, &sixByThree);
        e->SetDirection(1);
        e->SetSkill(41950, 2);
        e->m_nAttack = 55;
        e->m_byTargetKind = 2;
        e->m_nTargetId = 40;
        e->m_byHitCount = 6;
        int castAt = 0;
        for (int u = 1; u <= 30 && e->m_bActive; ++u) {
            Step(e);
            if (e->m_bActive) { EXPECT_EQ(e->GetX(), o->GetX()) << kind; }
            if (!castAt && LiveOfKind(followUp)) castAt = u;
        }
        EXPECT_EQ(castAt, 14) << kind << ": frame 4, delay 1";
        jObject_Effect* f = Only(followUp);
        ASSERT_NE(f, nullptr) << kind;
        EXPECT_EQ(f->m_nAttack, 55) << kind;
        EXPECT_EQ(f->m_byTargetKind, 0) << kind;
        EXPECT_EQ(f->m_nTargetId, -1) << kind;
        EXPECT_EQ(f->m_byHitCount, 6) << kind;
        EXPECT_EQ(f->m_nSkillId, 41950) << kind;
        EXPECT_EQ(f->GetX(), o->GetX()) << kind;
        EXPECT_EQ(f->GetY(), o->GetY()) << kind;
        EXPECT_EQ(f->GetDirection(), o->GetDirection()) << kind << " the owner's facing";
        EXPECT_FALSE(f->IsLoop()) << kind;
        EXPECT_EQ(f->m_fSpeed, 5.0f) << kind;
        EXPECT_EQ(f->Timer(), 80) << kind;
        f->m_bActive = false;
    }
}

// A golden run of the launcher in the real pool: it shows where it was put until its last
// frame's delay 3, then it is gone and its jump stands on the caster aiming 100 pixels ahead,
// drawn there in the device's back buffer. The launcher sits above a free slot, so that the
// jump it makes first runs in the next pass.
TEST_F(Charged, GoldenRunOfTheLauncher) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    ASSERT_TRUE(packOk);
    Records({{41707, 1, 1, {0, 0, 0, 18.0f}}});
    me.SetDirection(1);
    fixture::EffectArt drawn = fixture::MakeEffectArt({{{3, 0}, {3, 0}, {3, 0}, {4, 0}}}, 8, 0xFC00, true);
    jObject_Effect* l = Above(1, 2638, 920, 460, kMe, &drawn);
    ASSERT_EQ(l, project->GetEffect(1));
    l->SetDirection(1);
    l->SetSkill(41707, 2);
    l->m_byHitCount = 4;
    const int left = 850, top = 380;
    for (int u = 1; u <= 10; ++u) {
        stage->UpdateObjects();
        if (u < 10) {
            ASSERT_TRUE(l->m_bActive) << u;
            EXPECT_EQ(LiveOfKind(1789), 0) << u;
            const auto [x, y] = screen.Draw(*l, left, top);
            EXPECT_EQ(x, 920 - left) << u;
            EXPECT_EQ(y, 460 - top) << u;
        }
    }
    EXPECT_FALSE(l->m_bActive);
    jObject_Effect* f = Only(1789);
    ASSERT_EQ(f, project->GetEffect(0));
    EXPECT_EQ(f->GetX(), 1000.0);
    EXPECT_EQ(f->GetY(), 500.0);
    EXPECT_EQ(f->m_fTargetX, 1100.0f);
    EXPECT_EQ(f->Timer(), 100);
    EXPECT_EQ(f->m_fDirX, 1.0f);
    EXPECT_EQ(f->m_fSpeed, 18.0f);
    const auto [x, y] = screen.Draw(*f, left, top);
    EXPECT_EQ(x, 1000 - left);
    EXPECT_EQ(y, 500 - top);
}
