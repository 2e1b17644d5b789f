// Monster blows on their monster: the groups' ends, the anchor with its facing rules and the
// monster types it skips, and the slides and countdowns of the mirrored pairs.
#include "MonsterEffectFixture.h"

namespace {

using monfix::MonsterEffects;

// Steps monster attack effects update by update and checks, group by group, when they end, where
// they stand and which way they face. Mob() puts a monster with a chosen id into a slot, and
// Cast() makes an effect owned by such an id; anchored kinds look the monster up by it and take
// its place. The effects cast with the quick art have four frames of one update and show the last
// on the third, which is the number behind most of the expected ends. Other kinds move or fade by
// their side and timer and need no monster.
class MonsterAttack : public MonsterEffects {
protected:
    // Overwrites the slot's monster, so calling it again in a loop puts the same one back in
    // place. The default type is not among the five that the anchor skips.
    jObject_Monster* Mob(int slot, int id, double x, double y, int8_t dir = 1, int type = 1000100) {
        jObject_Monster* m = Monster(slot, id, x, y);
        m->m_nKind = type;
        m->SetDirection(dir);
        return m;
    }
};

TEST_F(MonsterAttack, EveryKindOfTheBodyBelongsToExactlyOneGroup) {
    int inBody = 0;
    // The comparison works both ways: a kind of this body without a group fails, and so does a
    // grouped kind that belongs to another body.
    for (int32_t kind = 3000; kind <= 7000; ++kind) {
        const bool body = EffectBodyOf(kind) == kBodyMonsterAttack;
        inBody += body;
        EXPECT_EQ(MonsterAttackGroupOf(kind) != nullptr, body) << kind;
    }
    // The total catches a kind dropped from the body and its group alike, which the comparison in
    // the loop would let pass.
    EXPECT_EQ(inBody, 432);
    const struct {
        int32_t kind;
        const char* group;
    } samples[] = {{3009, "A"},   {3116, "A"},   {6940, "A"},   {6881, "A"},   {3003, "B"}, {3105, "B"},
                   {6882, "B"},   {3145, "C15"}, {3849, "C15"}, {6428, "C35"}, {6485, "C35"}, {3147, "C25"},
                   {6483, "C25"}, {3485, "D"},   {3497, "D"},   {3491, "D"},   {3482, "E"}, {3514, "E"},
                   {3508, "E"},   {3295, "F"},   {3810, "F"},   {6421, "F"},   {3459, "G"}, {3515, "G"},
                   {6511, "G"},   {3058, "H"},   {3258, "H"},   {3498, "H"},   {6499, "H"}};
    for (const auto& s : samples) {
        ASSERT_NE(MonsterAttackGroupOf(s.kind), nullptr) << s.kind;
        EXPECT_STREQ(MonsterAttackGroupOf(s.kind), s.group) << s.kind;
    }
    // Kinds between the groups' members belong to none.
    for (int32_t kind : {3004, 3106, 3111, 6442, 6941}) EXPECT_EQ(MonsterAttackGroupOf(kind), nullptr) << kind;
}

TEST_F(MonsterAttack, GroupAIsFreedAtItsLastFrameAndStillMovedOntoItsMovingMonster) {
    jObject_Monster* m = Mob(3, 40, 500, 600, -1);
    jObject_Effect* e = Cast(3009, 100, 100, 40, &quick);
    for (int u = 1; u <= 3; ++u) {
        // The monster moves before the step, so the effect must land on its new place and not on
        // that of the update before. On the third update it stands at 521 although it has just
        // been freed.
        m->SetPos(500 + 7 * u, 600);
        Step(e);
        EXPECT_EQ(e->m_bActive, u < 3) << u;  // four frames of one update: the last shows on the third
        EXPECT_EQ(e->GetX(), 500 + 7 * u) << u;
        EXPECT_EQ(e->GetY(), 600.0) << u;
        EXPECT_EQ(e->GetDirection(), -1) << u;
    }
}

TEST_F(MonsterAttack, AnInvisibleEffectIsFreedButTheRestOfTheBodyRuns) {
    Mob(0, 40, 300, 200);
    jObject_Effect* e = Cast(3003, 100, 100, 40, &quick);
    e->m_fAlpha = 0.0f;
    Step(e);
    // Alpha 0 frees the effect at once, yet the same update still moves it from 100 to its monster
    // at 300.
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 300.0);
}

TEST_F(MonsterAttack, GroupBHoldsItsLastFrameOnItsMonster) {
    jObject_Monster* m = Mob(0, 40, 300, 200);
    jObject_Effect* e = Cast(3003, 100, 100, 40, &quick);
    // Twelve updates are far more than the animation's four frames, so the effect is holding its
    // last frame and still follows the monster to 312.
    for (int u = 1; u <= 12; ++u) {
        m->SetPos(300 + u, 200);
        Step(e);
    }
    EXPECT_TRUE(e->m_bActive);
    EXPECT_TRUE(e->IsLastFrame());
    EXPECT_EQ(e->GetX(), 312.0);
}

TEST_F(MonsterAttack, FadingGroupsLoseTheirShareOnEveryLastFrameUpdate) {
    const struct {
        int32_t kind;
        float by;
    } cases[] = {{3145, 15.0f}, {3849, 15.0f}, {6428, 35.0f}, {6484, 35.0f}, {3147, 25.0f}, {6483, 25.0f}};
    for (const auto& c : cases) {
        Mob(0, 40, 300, 200);
        jObject_Effect* e = Cast(c.kind, 100, 100, 40, &quick);
        // Two updates reach the third frame only; the fade starts with the third update, the first
        // to show the last frame.
        Run(e, 2);
        EXPECT_EQ(e->m_fAlpha, 255.0f) << c.kind;  // not yet at the last frame
        Step(e);
        // For 3145 the alpha goes 255, 240, 225: the share is taken on each update spent on the
        // last frame, not once.
        EXPECT_EQ(e->m_fAlpha, 255.0f - c.by) << c.kind;
        Step(e);
        EXPECT_EQ(e->m_fAlpha, 255.0f - 2 * c.by) << c.kind;
        // At alpha 20 a fade of 25 or 35 goes below 0 and frees it; 15 leaves 5.
        e->m_fAlpha = 20.0f;
        Step(e);
        EXPECT_EQ(e->m_fAlpha, 20.0f - c.by) << c.kind;
        EXPECT_EQ(e->m_bActive, c.by < 20.0f) << c.kind;
        // 3145 and 3849 are still alive with alpha 5 here, so they are ended by hand before the
        // next row.
        e->m_bActive = false;
    }
}

TEST_F(MonsterAttack, GroupDTakesItsScaleAndFacing) {
    const struct {
        int32_t kind;
        float scale;
        int8_t dir;
    } cases[] = {{3485, 2.0f, 1}, {3487, 2.0f, -1}, {3497, 2.0f, -1}, {3491, 1.5f, 1}};
    for (const auto& c : cases) {
        Mob(0, 40, 300, 200, 1);
        jObject_Effect* e = Cast(c.kind, 100, 100, 40, &quick);
        // A scale that no row expects, so the 2 or 1.5 must come from the step. The monster faces
        // right in all rows, yet 3487 and 3497 end up facing left.
        e->SetScale(0.5f);
        Step(e);
        EXPECT_EQ(e->GetScale(), c.scale) << c.kind;
        EXPECT_EQ(e->GetDirection(), c.dir) << c.kind;
        EXPECT_EQ(e->GetX(), 300.0) << c.kind;
        Run(e, 3);
        EXPECT_FALSE(e->m_bActive) << c.kind;
    }
}

TEST_F(MonsterAttack, GroupEFacingRules) {
    // 3482 faces against its monster and ends with its animation.
    Mob(0, 40, 300, 200, 1);
    jObject_Effect* e = Cast(3482, 100, 100, 40, &quick);
    Step(e);
    EXPECT_EQ(e->GetDirection(), -1);
    Run(e, 2);
    EXPECT_FALSE(e->m_bActive);
    // 3507 keeps its own facing, and ends with its animation only while on its monster.
    jObject_Effect* own = Cast(3507, 100, 100, 40, &quick);
    own->SetDirection(-1);
    // On its monster, 3507 is placed at 300 and freed by the third update, with the facing it was
    // given.
    Run(own, 3);
    EXPECT_FALSE(own->m_bActive);
    EXPECT_EQ(own->GetDirection(), -1);
    EXPECT_EQ(own->GetX(), 300.0);
    // No monster has the id 41, so after six updates, twice the usual length, the effect is still
    // there and has not moved.
    jObject_Effect* lone = Cast(3511, 100, 100, 41, &quick);
    Run(lone, 6);
    EXPECT_TRUE(lone->m_bActive);
    EXPECT_EQ(lone->GetX(), 100.0);
    lone->m_bActive = false;
    // 3508 faces right exactly at the two points, and keeps its facing anywhere else.
    const struct {
        double x, y;
        int8_t dir;
    } points[] = {{1010, 270, 1}, {1010, 665, 1}, {1010, 666, -1}, {1011, 270, -1}};
    for (const auto& p : points) {
        Mob(0, 40, p.x, p.y, -1);
        jObject_Effect* f = Cast(3508, 100, 100, 40, &quick);
        // Both the effect and the monster face left, so a right facing can only come from the rule
        // for the two points. One pixel off in x or y is enough to miss it.
        f->SetDirection(-1);
        Step(f);
        EXPECT_EQ(f->GetDirection(), p.dir) << p.x << "," << p.y;
        f->m_bActive = false;
    }
}

TEST_F(MonsterAttack, TheAnchorSkipsInactiveMonstersAndFiveTypes) {
    for (int type : {1006901, 1010203, 1013101, 1015007, 1018801}) {
        Mob(0, 40, 300, 200, 1, type);
        // The long action keeps the effect alive for both steps, so the same effect is seen first
        // without an anchor and then with one.
        jObject_Effect* e = Cast(3009, 100, 100, 40, &longAction);
        Step(e);
        // The only monster with the id 40 is of a skipped type, so the effect stays at 100 and
        // does not go to 300.
        EXPECT_EQ(e->GetX(), 100.0) << type;
        jObject_Monster* inactive = Mob(1, 40, 400, 200);
        inactive->m_bActive = false;
        // The search must go on past the skipped type in slot 0 and the inactive monster in slot 1
        // to reach this one.
        Mob(2, 40, 500, 250, -1);
        Step(e);
        EXPECT_EQ(e->GetX(), 500.0) << type;
        EXPECT_EQ(e->GetY(), 250.0) << type;
        EXPECT_EQ(e->GetDirection(), -1) << type;
        e->m_bActive = false;
        // Left active, this monster would anchor the next type's effect on its first step, where
        // it is expected to stay at 100.
        project->GetMonster(2)->m_bActive = false;
    }
}

TEST_F(MonsterAttack, GroupFEndsWithoutTheAnchor) {
    const struct {
        int32_t kind;
        int freedAt;
    } cases[] = {{3295, 12}, {3993, 12}, {6407, 9}, {6421, 9}};
    for (const auto& c : cases) {
        Mob(0, 40, 300, 200);
        jObject_Effect* e = Cast(c.kind, 100, 100, 40);  // four frames of three updates
        // Four frames of three updates last 12 updates, and the last frame first shows on the 9th.
        // 3295 and 3993 play to the end, while 6407 and 6421 are freed as the last frame appears.
        EXPECT_EQ(Run(e, 20), c.freedAt) << c.kind;
        // A live monster with the owner's id stands at 300, so staying at 100 shows that this
        // group is not anchored.
        EXPECT_EQ(e->GetX(), 100.0) << c.kind;
    }
}

TEST_F(MonsterAttack, Kind3452StandsThirtyNineUpdatesThenSlidesAndFadesFromTheHundredth) {
    for (uint8_t side : {0, 1}) {
        Mob(0, 40, 300, 200);
        jObject_Effect* e = Cast(3452, 1000, 500, 40);
        e->m_nSide = side;
        e->Timer() = 100;
        // Side 0 slides left and side 1 right; both rise.
        const int s = side == 0 ? -1 : 1;
        for (int u = 1; u <= 105; ++u) {
            Step(e);
            // Update 39 gives 0 and update 40 gives 1, a first move of 15 along each axis. By
            // update 100 it is 61 moves or 915, so the slide goes on while the effect fades.
            const int slid = u >= 40 ? u - 39 : 0;
            ASSERT_EQ(e->GetX(), 1000 + s * 15 * slid) << u;
            ASSERT_EQ(e->GetY(), 500 - 15 * slid) << u;
            // The timer of 100 runs out on update 100, and the fade stays on from there.
            ASSERT_EQ(e->m_bFade, u >= 100) << u;
            if (u >= 100) {
                EXPECT_EQ(e->m_fFadeStep, -20.0f);
                EXPECT_EQ(e->GetAction(), 1) << u;
                EXPECT_EQ(e->GetFrame(), 0) << u;  // switched again on every update
            }
        }
        e->m_bActive = false;
    }
}

TEST_F(MonsterAttack, SlidesByTheirPairsRows) {
    // At 61 the rows move at once, by 15 or 18 as their pair has it, while 3465 at 62 counts down
    // but stands still. With a side other than 0 or 1 the effect neither moves nor counts.
    const struct {
        int32_t kind;
        uint8_t side;
        int timer;
        double dx, dy;  // the first update's move
        int timerAfter;
    } cases[] = {{3450, 0, 61, -15, 0, 60},  {3505, 1, 61, 15, 0, 60},   {3470, 1, 61, 15, -15, 60},
                 {3461, 0, 61, -15, 15, 60}, {3501, 1, 61, 15, 15, 60},  {3460, 0, 61, -18, 0, 60},
                 {3500, 1, 61, 18, 0, 60},   {3465, 1, 62, 0, 0, 61},    {3452, 255, 10, 0, 0, 10},
                 {3450, 2, 10, 0, 0, 10}};
    for (const auto& c : cases) {
        // No monster is placed in this test, so a change of position comes from the slide alone.
        jObject_Effect* e = Cast(c.kind, 1000, 500, 40);
        e->m_nSide = c.side;
        e->Timer() = c.timer;
        Step(e);
        EXPECT_EQ(e->GetX(), 1000 + c.dx) << c.kind << " side " << int(c.side);
        EXPECT_EQ(e->GetY(), 500 + c.dy) << c.kind;
        EXPECT_EQ(e->Timer(), c.timerAfter) << c.kind;
        EXPECT_FALSE(e->m_bFade) << c.kind;
        e->m_bActive = false;
    }
    // 3450 counts down after its move: at 1 it moves once more, then fades.
    jObject_Effect* e = Cast(3450, 1000, 500, 40);
    e->m_nSide = 1;
    e->Timer() = 1;
    Step(e);
    EXPECT_EQ(e->GetX(), 1015.0);
    EXPECT_TRUE(e->m_bFade);
    EXPECT_EQ(e->GetAction(), 1);
}

TEST_F(MonsterAttack, CountdownKindsFadeWhenTheirTimerRunsOut) {
    jObject_Effect* a = Cast(3459, 100, 100, 40);
    a->Timer() = 2;
    // The count goes from 2 to 1 without a fade; the next update brings it to 0 and starts the
    // fade in that same update.
    Step(a);
    EXPECT_EQ(a->Timer(), 1);
    EXPECT_FALSE(a->m_bFade);
    Step(a);
    EXPECT_TRUE(a->m_bFade);
    EXPECT_EQ(a->m_fFadeStep, -20.0f);
    // 3489 does not count: a timer of 0 fades it at once, and it ends with its animation.
    Mob(0, 40, 300, 200);
    jObject_Effect* b = Cast(3489, 100, 100, 40, &quick);
    b->Timer() = 5;
    Step(b);
    EXPECT_EQ(b->Timer(), 5);
    EXPECT_FALSE(b->m_bFade);
    b->Timer() = 0;
    Step(b);
    EXPECT_TRUE(b->m_bFade);
    // Its monster stands at 300, so 3489 is not anchored either.
    EXPECT_EQ(b->GetX(), 100.0);
    // This is the third update, on which the quick animation shows its last frame; that frees the
    // effect, not the fade begun one update before.
    Step(b);
    EXPECT_FALSE(b->m_bActive);
    // 3510 stays where it is and ends with its animation.
    jObject_Effect* c = Cast(3510, 100, 100, 40, &quick);
    EXPECT_EQ(Run(c, 10), 3);
    EXPECT_EQ(c->GetX(), 100.0);
}

}  // namespace
