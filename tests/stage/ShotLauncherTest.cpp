// Shots that fly off their timer, the effects cut as their last frame comes up, the volley
// launchers, the effects glued to their caster and the timed follow-ups.
#include <vector>

#include "KindStepFixture.h"

using kindfix::Durations;
using kindfix::kMe;

namespace {

// Drives one effect at a time through its updates and checks when it moves, when it ends and which
// follow-up effects it leaves. A test makes an effect with Fresh, sets its fields before the first
// update because some kinds act in that very update, advances it with Step or Run, then collects
// the follow-ups with AllOfKind. Expected moments follow from the frame art: with frames of n
// updates, frame k comes up in update n*k and has its last tick in update n*k + n-1. Deactivated
// follow-ups drop out of AllOfKind, so tests retire them before counting that kind again.
class ShotSteps : public kindfix::KindSteps {
protected:
    // Four frames of three updates: the last comes up in the ninth update.
    fixture::EffectArt fourByThree = fixture::UniformEffectArt({4}, 3);
};

}  // namespace

// Flight and animation run side by side: the timer is a distance budget spent by the speed each
// update, and the effect is freed only when the budget is gone and the last frame has come up.
TEST_F(ShotSteps, FlightSpendsItsTimerThenEndsOnTheLastFrame) {
    jObject_Effect* e = Fresh(1784, 500, 500, kMe, &fourByThree);
    e->SetDirection(1);
    e->Timer() = 100;
    e->m_fSpeed = 32.0f;
    std::vector<int> timers;
    for (int u = 0; u < 4; ++u) {
        Step(e);
        timers.push_back(e->Timer());
    }
    // The fourth update has 4 left but still flies a whole step of 32, and the timer is held at 0
    // instead of going to -28. Four whole steps give 500 + 4 * 32 = 628.
    EXPECT_EQ(timers, (std::vector<int>{68, 36, 4, 0}));
    EXPECT_EQ(e->GetX(), 628.0);
    EXPECT_EQ(e->GetY(), 500.0);
    for (int u = 5; u <= 8; ++u) {
        Step(e);
        EXPECT_TRUE(e->m_bActive) << u;
    }
    EXPECT_EQ(e->GetX(), 628.0);
    Step(e);  // the last frame comes up
    EXPECT_FALSE(e->m_bActive);

    // Toward -x, a speed above 32 is cut to 32.
    jObject_Effect* f = Fresh(1572, 500, 500, kMe, &fourByThree);
    f->SetDirection(-1);
    f->Timer() = 10;
    f->m_fSpeed = 50.0f;
    // One update shows both rules: the speed is cut before the move, so x goes from 500 to 468 and
    // not to 450, and a budget smaller than the step does not shorten it.
    Step(f);
    EXPECT_EQ(f->GetX(), 468.0);
    EXPECT_EQ(f->m_fSpeed, 32.0f);
    EXPECT_EQ(f->Timer(), 0);  // 10 - 32 = -22
}

// The two odd inputs of a flight. No speed drops the whole budget in the first update, so the shot
// merely plays out its animation in place. A timer below zero counts neither as budget nor as
// spent.
TEST_F(ShotSteps, AShotWithoutSpeedStopsAtOnceAndANegativeTimerNeverEnds) {
    jObject_Effect* shot = Fresh(1555, 500, 500, kMe, &fourByThree);
    shot->Timer() = 300;
    Step(shot);
    EXPECT_EQ(shot->Timer(), 0);
    EXPECT_EQ(shot->GetX(), 500.0);
    EXPECT_EQ(Run(shot, 20), 8);  // out in the ninth update
    EXPECT_EQ(shot->GetX(), 500.0);

    jObject_Effect* held = Fresh(1784, 500, 500, kMe, &fourByThree);
    held->Timer() = -50;
    held->m_fSpeed = 32.0f;
    // The last frame comes up in the ninth update, so 40 updates go well past the point where a
    // spent shot would have been freed.
    EXPECT_EQ(Run(held, 40), 40);
    EXPECT_TRUE(held->m_bActive);
    EXPECT_EQ(held->GetX(), 500.0);
    EXPECT_EQ(held->Timer(), -50);
}

TEST_F(ShotSteps, CutKindsLeaveAsTheirLastFrameComesUp) {
    for (int kind : {1771, 2271, 2613, 2627, 2671, 2672, 2673, 2674}) {
        jObject_Effect* e = Fresh(kind, 500, 500, kMe, &fourByThree);
        e->SetLoop(true);  // a looping action ends as well: it never restarts
        for (int u = 1; u <= 8; ++u) Step(e);
        EXPECT_TRUE(e->m_bActive) << kind;
        Step(e);
        EXPECT_FALSE(e->m_bActive) << kind;
    }
}

// Pins the order inside one stage pass: the effect's own update may free it, and the step of its
// kind still follows in the same pass.
TEST_F(ShotSteps, AnEffectEndedByItsUpdateStillGetsItsStep) {
    // The fade ends in this update's Update: the flight still moves it once.
    jObject_Effect* e = Fresh(1784, 500, 500, kMe, &fourByThree);
    e->SetDirection(1);
    e->Timer() = 100;
    e->m_fSpeed = 32.0f;
    e->m_bFade = 1;
    e->m_fFadeStep = -20.0f;
    e->m_fAlpha = 10.0f;
    // Alpha 10 with a step of -20 runs below zero, which frees the effect in this pass; the flight
    // nevertheless takes 32 off the timer and moves x from 500 to 532.
    stage->UpdateObjects();
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->Timer(), 68);
    EXPECT_EQ(e->GetX(), 532.0);
    // Waiting out a start delay, the step runs every update.
    jObject_Effect* w = Fresh(1784, 500, 600, kMe, &fourByThree);
    w->SetDirection(1);
    w->Timer() = 100;
    w->m_fSpeed = 32.0f;
    w->m_bDelayed = 1;
    w->m_nDelay = 5;
    Step(w);
    Step(w);
    EXPECT_EQ(w->m_bDelayed, 1);
    // Two updates of the five-update delay have passed and the budget is already down by 2 * 32,
    // so a start delay does not hold the flight back.
    EXPECT_EQ(w->Timer(), 36);
}

// Launcher and owner face opposite ways and start at different places, so each check shows which
// of the two a value comes from. Attack, hit count, skill and timer are copied from the launcher;
// the facing comes from the owner.
TEST_F(ShotSteps, Launcher1571ReleasesThreeShotsAroundItsOwner) {
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 2);
    me.SetPos(1000, 500);
    me.SetDirection(-1);
    jObject_Effect* l = Fresh(1571, 200, 200, kMe, &art);
    l->SetDirection(1);
    l->Timer() = 150;
    l->m_nAttack = 77;
    l->m_byHitCount = 3;
    l->SetSkill(13403, 4);
    l->m_byOwnerKind = 0;
    std::vector<int> releasedAt;
    for (int u = 1; u <= 10 && l->m_bActive; ++u) {
        // Comparing the count before and after each update gives the exact update of a release,
        // which a final count could not tell.
        const size_t before = AllOfKind(1572).size();
        Step(l);
        if (AllOfKind(1572).size() > before) releasedAt.push_back(u);
        if (l->m_bActive) {
            EXPECT_EQ(l->GetX(), 1000.0);
            EXPECT_EQ(l->GetY(), 500.0);
        }
    }
    EXPECT_FALSE(l->m_bActive);
    // With frames of two updates, frame 1 comes up in update 2 and has its last tick in update 3,
    // and so on by twos. Frame 4 is the last and comes up in update 8, which ends the launcher
    // before a fourth release.
    EXPECT_EQ(releasedAt, (std::vector<int>{3, 5, 7}));  // the last update of frames 1, 2 and 3
    const auto shots = AllOfKind(1572);
    ASSERT_EQ(shots.size(), 3u);
    // Offsets from the owner at (1000, 500) are (-70, +20), (-10, -10) and (+50, -40), in order of
    // release.
    const double want[3][2] = {{930, 520}, {990, 490}, {1050, 460}};
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* s = shots[i];
        EXPECT_EQ(s->GetX(), want[i][0]) << i;
        EXPECT_EQ(s->GetY(), want[i][1]) << i;
        EXPECT_EQ(s->GetDirection(), -1);  // the owner's facing
        EXPECT_EQ(s->m_nAttack, 77);
        EXPECT_EQ(s->m_byHitCount, 3);
        EXPECT_EQ(s->m_nSkillId, 13403);
        EXPECT_EQ(s->m_bySkillLevel, 4);
        EXPECT_EQ(s->Timer(), 150);
        EXPECT_EQ(s->m_nParam2, 150);
        EXPECT_EQ(s->m_byTargetKind, 0);
        EXPECT_EQ(s->m_nTargetId, -1);
        EXPECT_FALSE(s->IsLoop());
        EXPECT_EQ(s->m_nServerId, kMe);
    }
}

// The first shot starts on the owner and the second at a distance that depends on the kind: 100
// for 1554, 50 for the other two. Both take the owner's facing, here +1 against the launcher's -1.
TEST_F(ShotSteps, TwoShotLaunchersReleaseOnFramesZeroAndTwo) {
    struct Case {
        int kind, shot;
        double ahead;
    } cases[] = {{1554, 1555, 100}, {1556, 1557, 50}, {1564, 1565, 50}};
    fixture::EffectArt art = fixture::UniformEffectArt({4}, 2);
    for (const Case& c : cases) {
        me.SetPos(400, 300);
        me.SetDirection(1);
        jObject_Effect* l = Fresh(c.kind, 0, 0, kMe, &art);
        l->SetDirection(-1);
        l->Timer() = 100;
        Run(l, 10);
        EXPECT_FALSE(l->m_bActive);
        const auto shots = AllOfKind(c.shot);
        ASSERT_EQ(shots.size(), 2u) << c.kind;
        EXPECT_EQ(shots[0]->GetX(), 400.0);
        EXPECT_EQ(shots[1]->GetX(), 400.0 - c.ahead) << c.kind;
        EXPECT_EQ(shots[1]->GetY(), 300.0);
        EXPECT_EQ(shots[1]->GetDirection(), 1);
        // Retired here because the last part of the test counts 1555 again; the two from the first
        // case would turn its 1 into 3.
        for (jObject_Effect* s : shots) s->m_bActive = false;
    }
    // A first frame of one update has no release moment.
    fixture::EffectArt short0 = fixture::MakeEffectArt({Durations({1, 2, 2, 2})});
    jObject_Effect* l = Fresh(1554, 0, 0, kMe, &short0);
    Run(l, 10);
    // A release needs the frame to be showing with one update left. Frame 0 of one update has
    // already given way to frame 1 after the first update, so only the shot of frame 2 is made.
    EXPECT_EQ(AllOfKind(1555).size(), 1u);
}

// Both launchers belong to the shadow and both place their shots by it, but only the 1555 shots
// carry owner kind 1; the 1572 shots get 0.
TEST_F(ShotSteps, OnlyTheTwoShotLaunchersHandTheShadowOn) {
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 2);
    Shadow(0, kMe, 300, 200, -1);
    jObject_Effect* a = Fresh(1554, 0, 0, kMe, &art);
    a->m_byOwnerKind = 1;
    a->SetDirection(1);
    jObject_Effect* b = Fresh(1571, 0, 0, kMe, &art);
    b->m_byOwnerKind = 1;
    b->SetDirection(1);
    Run(a, 12);
    Run(b, 12);
    const auto volley = AllOfKind(1555);
    ASSERT_EQ(volley.size(), 2u);
    EXPECT_EQ(volley[0]->GetX(), 300.0);  // on the shadow
    EXPECT_EQ(volley[1]->GetX(), 400.0);
    EXPECT_EQ(volley[0]->GetDirection(), -1);
    for (jObject_Effect* s : volley) EXPECT_EQ(s->m_byOwnerKind, 1);
    const auto triple = AllOfKind(1572);
    ASSERT_EQ(triple.size(), 3u);
    // 300 - 70: the shadow at x 300 is the base here too, even though the shot is not marked as
    // the shadow's.
    EXPECT_EQ(triple[0]->GetX(), 230.0);
    for (jObject_Effect* s : triple) EXPECT_EQ(s->m_byOwnerKind, 0);
}

TEST_F(ShotSteps, FollowUpsGoThroughTheOwnerOrNotAtAll) {
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 2);
    // A remote owner: its shots are its own.
    jObject_Player* p = Remote(3, 20, 600, 300, -1);
    jObject_Effect* l = Fresh(1571, 0, 0, 20, &art);
    l->SetDirection(1);
    Run(l, 12);
    auto shots = AllOfKind(1572);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->m_nServerId, 20);
    EXPECT_EQ(shots[0]->GetX(), 530.0);
    // Cleared so that the zero counts below speak only of the launchers made after this point.
    for (jObject_Effect* s : shots) s->m_bActive = false;
    // The owner left: the launcher stays where it is, releases nothing and still ends.
    p->m_bActive = false;
    jObject_Effect* gone = Fresh(1571, 50, 60, 20, &art);
    EXPECT_EQ(Run(gone, 12), 8);
    EXPECT_EQ(gone->GetX(), 50.0);
    EXPECT_EQ(AllOfKind(1572).size(), 0u);
    // The local player's launcher while the local player is not active: the owner is looked
    // for among the world's players, where the local player never is.
    me.m_bActive = false;
    jObject_Effect* mine = Fresh(1571, 50, 60, kMe, &art);
    Run(mine, 12);
    EXPECT_EQ(AllOfKind(1572).size(), 0u);
    // A player in a world slot that carries the local player's id. The search by id now succeeds
    // and the volley is released, while the launcher itself stays put.
    Remote(4, kMe, 700, 300);
    jObject_Effect* found = Fresh(1571, 50, 60, kMe, &art);
    Run(found, 12);
    EXPECT_EQ(AllOfKind(1572).size(), 3u);
    EXPECT_EQ(found->GetX(), 50.0);  // the owner place still wants an active local player
}

// The follow-up copies the effect's hit data and timer, but takes place and facing from the owner.
TEST_F(ShotSteps, Glued1560StartsOne1561OnTheLastTickOfFrameZero) {
    fixture::EffectArt art = fixture::UniformEffectArt({4}, 2);
    me.SetPos(800, 400);
    me.SetDirection(-1);
    jObject_Effect* e = Fresh(1560, 0, 0, kMe, &art);
    e->SetDirection(1);
    e->m_nAttack = 50;
    e->m_byHitCount = 2;
    e->SetSkill(13107, 3);
    e->m_byHitExtra = 7;
    e->m_fHitExtraValue = 1.5f;
    e->Timer() = 90;
    // Frame 0 lasts two updates, so its last tick is already the first update; every field to be
    // handed on has to be set before this call.
    Step(e);  // frame 0, delay 1
    const auto made = AllOfKind(1561);
    ASSERT_EQ(made.size(), 1u);
    jObject_Effect* n = made[0];
    EXPECT_EQ(n->GetX(), 800.0);
    EXPECT_EQ(n->GetY(), 400.0);
    EXPECT_EQ(n->GetDirection(), -1);
    EXPECT_EQ(n->m_nAttack, 50);
    EXPECT_EQ(n->m_byHitCount, 2);
    EXPECT_EQ(n->m_nSkillId, 13107);
    EXPECT_EQ(n->m_byHitExtra, 7);
    EXPECT_EQ(n->m_fHitExtraValue, 1.5f);
    EXPECT_EQ(n->Timer(), 90);
    EXPECT_EQ(n->m_nParam2, 90);
    EXPECT_EQ(e->GetX(), 800.0);
    // Retired so that the zero count at the end proves no second 1561 was made during the
    // remaining updates.
    n->m_bActive = false;
    // Ends as the last frame comes up (the sixth update), making no other.
    me.SetPos(820, 410);
    const int lived = 1 + Run(e, 10);
    EXPECT_EQ(lived, 6);
    EXPECT_EQ(e->GetX(), 820.0);
    EXPECT_EQ(AllOfKind(1561).size(), 0u);
}

// The place is worked out anew each update, 30 ahead in the owner's facing: 500 + 30, then 500 -
// 30 once the owner turns. The effect's own facing stays +1.
TEST_F(ShotSteps, Glued1952StandsAheadOfItsOwnerUntilItsLastFrameRunsOut) {
    fixture::EffectArt art = fixture::UniformEffectArt({2}, 2);
    me.SetPos(500, 300);
    me.SetDirection(1);
    jObject_Effect* e = Fresh(1952, 0, 0, kMe, &art);
    e->SetLoop(true);
    e->SetDirection(1);
    Step(e);
    EXPECT_FALSE(e->IsLoop());
    EXPECT_EQ(e->GetX(), 530.0);
    me.SetDirection(-1);
    Step(e);
    EXPECT_EQ(e->GetX(), 470.0);
    EXPECT_EQ(e->GetDirection(), 1);
    // Frame 1 comes up in update 2 and holds two updates more.
    Step(e);
    EXPECT_TRUE(e->m_bActive);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

// Unlike 1560, the follow-up keeps the effect's facing: the owner faces -1 and the 1657 still gets
// +1.
TEST_F(ShotSteps, Bound1656MakesOne1657AtTheEndOfFrameFour) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1, 1, 1, 1, 3, 1, 1})});
    me.SetPos(640, 320);
    me.SetDirection(-1);
    jObject_Effect* e = Fresh(1656, 0, 0, kMe, &art);
    e->SetDirection(1);
    e->m_nAttack = 9;
    e->m_byHitCount = 4;
    e->SetSkill(2046, 2);
    std::vector<int> madeAt;
    for (int u = 1; u <= 12 && e->m_bActive; ++u) {
        const size_t before = AllOfKind(1657).size();
        Step(e);
        if (AllOfKind(1657).size() > before) madeAt.push_back(u);
    }
    // Frame 4 shows in updates 4-6; the last frame comes up in update 8.
    EXPECT_EQ(madeAt, (std::vector<int>{6}));
    EXPECT_FALSE(e->m_bActive);
    const auto made = AllOfKind(1657);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetX(), 640.0);
    EXPECT_EQ(made[0]->GetDirection(), 1);
    EXPECT_EQ(made[0]->m_nAttack, 9);
    EXPECT_EQ(made[0]->m_byHitCount, 4);
    EXPECT_EQ(made[0]->m_nSkillId, 2046);
    EXPECT_FALSE(made[0]->IsLoop());
}

// The shadow faces +1 and the effect -1, so the follow-up's -1 shows that only the place comes
// from the shadow.
TEST_F(ShotSteps, AShadowOwned1656FollowsTheShadowAndPutsItsFollowUpThere) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1, 1, 1, 1, 2, 1, 1})});
    Shadow(0, kMe, 250, 150, 1);
    jObject_Effect* e = Fresh(1656, 0, 0, kMe, &art);
    e->m_byOwnerKind = 1;
    e->SetDirection(-1);
    Run(e, 12);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 250.0);
    const auto made = AllOfKind(1657);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetX(), 250.0);
    EXPECT_EQ(made[0]->GetY(), 150.0);
    EXPECT_EQ(made[0]->GetDirection(), -1);
}

// The distance is measured from the effect, not from the caster: from x 500 facing -1, a local
// caster gives 500 - 40 and a remote one 500 - 20, though the remote player stands at x 0.
TEST_F(ShotSteps, Timed1767Makes1768OnFrameFiveAtItsCastersDistance) {
    fixture::EffectArt art = fixture::MakeEffectArt({Durations({1, 1, 1, 1, 1, 4, 1})});
    // The two damage values differ from each other and from the effect's own attack of 1, so the
    // result tells which field was read: m_nAttackDamage for the local player, m_nSkillAttackValue
    // for a remote one.
    me.m_nAttackDamage = 345;
    jObject_Player* p = Remote(2, 30, 0, 0);
    p->m_nSkillAttackValue = 222;
    struct Case {
        int owner;
        double x;
        int damage;
    } cases[] = {{kMe, 460.0, 345}, {30, 480.0, 222}};
    for (const Case& c : cases) {
        jObject_Effect* e = Fresh(1767, 500, 300, c.owner, &art);
        e->SetDirection(-1);
        e->m_nAttack = 1;
        e->SetSkill(33211, 5);
        e->Timer() = 66;
        Run(e, 20);
        EXPECT_FALSE(e->m_bActive);
        const auto made = AllOfKind(1768);
        ASSERT_EQ(made.size(), 1u) << c.owner;
        jObject_Effect* n = made[0];
        EXPECT_EQ(n->GetX(), c.x);
        EXPECT_EQ(n->GetY(), 300.0);
        EXPECT_EQ(n->GetDirection(), -1);
        EXPECT_EQ(n->m_byHitCount, 2);
        EXPECT_EQ(n->m_nAttack, c.damage);  // the caster's now, not the effect's
        EXPECT_EQ(n->m_nSkillId, 33211);
        EXPECT_EQ(n->Timer(), 66);
        EXPECT_EQ(n->m_bFade, 0);
        EXPECT_EQ(n->m_fSpeed, 0.0f);
        EXPECT_EQ(n->GetScale(), 1.0f);
        n->m_bActive = false;
    }
    // A frame 5 shorter than four updates makes none.
    fixture::EffectArt shortFive = fixture::MakeEffectArt({Durations({1, 1, 1, 1, 1, 3, 1})});
    jObject_Effect* e = Fresh(1767, 500, 300, kMe, &shortFive);
    Run(e, 20);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(AllOfKind(1768).size(), 0u);
}

// The follow-up mixes two sources: x is the caster's 900 + 40, while y is the effect's 300 - 20
// and ignores the caster's 100.
TEST_F(ShotSteps, Timed1757PlacesItsFollowUpBesideTheCaster) {
    fixture::EffectArt art = fixture::UniformEffectArt({4}, 2);
    me.SetPos(900, 100);
    jObject_Effect* e = Fresh(1757, 500, 300, kMe, &art);
    e->SetDirection(1);
    e->SetLoop(true);
    Run(e, 20);
    EXPECT_FALSE(e->m_bActive);
    const auto made = AllOfKind(1756);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetX(), 940.0);
    EXPECT_EQ(made[0]->GetY(), 280.0);
    EXPECT_EQ(made[0]->m_byHitCount, 1);
}

TEST_F(ShotSteps, Timed1755Makes1757AsItsLastFrameRunsOutAndEnds) {
    fixture::EffectArt art = fixture::UniformEffectArt({2}, 2);
    jObject_Effect* e = Fresh(1755, 500, 300, kMe, &art);
    e->SetDirection(-1);
    // Frame 1 comes up in update 2 with a delay of 2; it runs out in update 4.
    EXPECT_EQ(Run(e, 3), 3);
    EXPECT_EQ(AllOfKind(1757).size(), 0u);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    const auto made = AllOfKind(1757);
    ASSERT_EQ(made.size(), 1u);
    // 200 from the effect's x of 500 in its facing of -1, and 20 less than its y of 300.
    EXPECT_EQ(made[0]->GetX(), 300.0);
    EXPECT_EQ(made[0]->GetY(), 280.0);
    // Without its caster it still ends at the same moment.
    jObject_Effect* lone = Fresh(1755, 500, 300, 99, &art);
    EXPECT_EQ(Run(lone, 10), 4);
    // Still the single 1757 from the first half, which was left active on purpose of this count:
    // the effect without a caster added none.
    EXPECT_EQ(AllOfKind(1757).size(), 1u);
}
