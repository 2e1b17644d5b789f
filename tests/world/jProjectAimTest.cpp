// Aiming flying effects, the hit point of an effect on its target, and attached effects
// following their targets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "world/CollisionFixture.h"
#include "world/jProject.h"

namespace {

// A project with a local player (object index 5 at (300, 200)), remote players and monsters
// placed by the tests.
class jProjectAim : public ::testing::Test {
protected:
    // ResetWorld has to run first: m_pMyPlayer is read right after it, and a project that has not
    // been reset has no local player yet. The .04 in the x position is there to disappear.
    // FollowPlacesTheEffectOnItsTarget expects exactly 300.0, whereas a position of 700.5 comes
    // through whole.
    void SetUp() override {
        p->ResetWorld();
        me = p->m_pMyPlayer;
        me->m_nServerId = 5;
        me->SetPos(300.04, 200.0);
    }
    // The slot and the object index are separate on purpose: an effect names a player by index, so
    // slot 4 can hold the player with index 8. The slot is not reset here, so a second call for
    // the same slot moves the player or takes it out of use and leaves its other fields alone.
    jObject_Player* Player(int slot, int index, double x, double y, bool inUse = true) {
        jObject_Player* o = p->GetPlayer(slot);
        o->m_bActive = inUse;
        o->m_nServerId = index;
        o->SetPos(x, y);
        return o;
    }
    // A monster's object index is its slot number.
    jObject_Monster* Monster(int slot, double x, double y, bool inUse = true) {
        jObject_Monster* o = p->GetMonster(slot);
        o->m_bActive = inUse;
        o->SetPos(x, y);
        return o;
    }
    // Slot 0 serves every call, so a new effect overwrites the previous one and older pointers
    // show the new one. The Reset drops what an earlier case left behind. At the default position
    // (0, 0) the next point equals the step itself, which keeps the expected values short.
    jObject_Effect* Effect(uint8_t attach, int16_t target, double x = 0.0, double y = 0.0) {
        jObject_Effect* e = p->GetEffect(0);
        e->Reset();
        e->m_byTargetKind = attach;
        e->m_nTargetId = target;
        e->SetPos(x, y);
        return e;
    }
    std::unique_ptr<jProject> p = std::make_unique<jProject>();
    // Borrowed from p and taken after the reset in SetUp. Tests that reset the world again read
    // p->m_pMyPlayer afresh instead of relying on this pointer.
    jObject_MyPlayer* me = nullptr;
};

}  // namespace

TEST_F(jProjectAim, KindZeroKeepsItsOwnFormula) {
    // The horizontal part is owner x · (reach · direction − 1): (99000, −35) and (−101000, −35).
    const struct {
        int8_t direction;
        float nextX, nextY;
    } cases[] = {{1, 500.0f, -0.1768f}, {-1, -500.0f, -0.1733f}};
    for (const auto& c : cases) {
        jObject_Effect* e = Effect(0, 0, 20.04, 10.0);
        // With owner x 1000, reach 100 and direction 1 the vector is (1000 · 99, 0 − 35). Scaled
        // to the step length 500 its y is 500 · −35 / 99000 = −0.1768. Direction −1 gives 500 ·
        // −35 / 101000 = −0.1733. The step is then added to the effect's own position, whose x
        // counts as 20.0 and not 20.04.
        p->AimAtTarget(1000.0f, 0.0f, 100.0f, 35.0f, c.direction, e, 500.0f);
        EXPECT_NEAR(e->m_fNextX, 20.0f + c.nextX, 1e-2) << int(c.direction);
        EXPECT_NEAR(e->m_fNextY, 10.0f + c.nextY, 1e-3) << int(c.direction);
    }
}

TEST_F(jProjectAim, PlayersAndMonstersAreAimedAtAboveTheirFeet) {
    // Both players match index 5, and the numbers tell them apart: aiming at this one would give a
    // next x of about 7.21, while the local player gives about 8.76.
    Player(3, 5, 900, 900);  // a remote player with the local player's index loses
    jObject_Effect* e = Effect(1, 5);
    p->AimAtTarget(0, 0, 100, 35, 1, e, 10.0f);
    // Toward (300, 165): a vector of length 10.
    EXPECT_NEAR(e->m_fNextX, 10.0f * 300.0f / std::hypot(300.0f, 165.0f), 1e-3);
    EXPECT_NEAR(e->m_fNextY, 10.0f * 165.0f / std::hypot(300.0f, 165.0f), 1e-3);

    // The aim point is 35 above the feet, so y 135 becomes 100, straight below the effect, and the
    // whole step of 50 goes into y.
    Player(4, 8, 0, 135);
    e = Effect(1, 8);
    p->AimAtTarget(0, 0, 100, 35, 1, e, 50.0f);
    EXPECT_NEAR(e->m_fNextX, 0.0f, 1e-4);
    EXPECT_NEAR(e->m_fNextY, 50.0f, 1e-4);

    Monster(4, 0, 35);  // straight at the effect's own point: no direction, nothing set
    e = Effect(2, 4);
    // Seven is a marker: a step of 50 from the origin in the directions used here would not
    // produce it, so finding it again proves that the field was not written.
    e->m_fNextX = e->m_fNextY = 7.0f;
    p->AimAtTarget(0, 0, 100, 35, 1, e, 50.0f);
    EXPECT_EQ(e->m_fNextX, 7.0f);
    // The same effect now has a direction, since the aim point moves to (40, 0). The step keeps
    // its full length of 50 although the target is only 40 away, so the next point may lie beyond
    // the target.
    Monster(4, 40, 35);
    p->AimAtTarget(0, 0, 100, 35, 1, e, 50.0f);
    EXPECT_NEAR(e->m_fNextX, 50.0f, 1e-4);
    EXPECT_NEAR(e->m_fNextY, 0.0f, 1e-4);
}

TEST_F(jProjectAim, MissingTargetsAndOtherKindsChangeNothing) {
    Player(3, 9, 100, 100, false);  // out of use
    Monster(6, 100, 100, false);
    const struct {
        uint8_t attach;
        int16_t target;
    } cases[] = {{1, 9}, {2, 6}, {4, 6}, {3, 5}, {7, 5}};
    // The first two cases name objects that exist but are out of use. Kind 4 with target 6 finds
    // neither a monster in that slot nor a player with that index. Kinds 3 and 7 name index 5,
    // which the local player does have, so there it is the kind that rules the aim out.
    for (const auto& c : cases) {
        jObject_Effect* e = Effect(c.attach, c.target);
        e->m_fNextX = e->m_fNextY = 7.0f;
        p->AimAtTarget(0, 0, 100, 35, 1, e, 50.0f);
        EXPECT_EQ(e->m_fNextX, 7.0f) << int(c.attach);
        EXPECT_EQ(e->m_fNextY, 7.0f) << int(c.attach);
    }
}

// Monsters stand at y 100 and players at y 300, so the vertical part shows which one was chosen
// even when both share an x.
TEST_F(jProjectAim, NearestAheadOfTheCaster) {
    // Caster at 500 facing +1; the monster in slot 7 and the player with index 7 are candidates.
    const struct {
        double monsterX, playerX;
        bool monster, player;
        double aimedX;
    } cases[] = {
        {520, 510, true, true, 510},   // the player is nearer ahead
        {510, 520, true, true, 510},   // the monster is
        {600, 600, true, true, 600},   // equal: the monster, at y 100
        {480, 470, true, true, 480},   // neither ahead: the monster
        {0, 470, false, true, 470},    // no monster: the player
        {520, 0, true, false, 520},
    };
    for (const auto& c : cases) {
        // Without a reset in each round, a monster or player placed by an earlier case would still
        // be a candidate in a case that leaves it out.
        p->ResetWorld();
        if (c.monster) Monster(7, c.monsterX, 100);
        if (c.player) Player(2, 7, c.playerX, 300);
        jObject_Effect* e = Effect(4, 7, 500, 100);
        p->AimAtTarget(500, 100, 100, 35, 1, e, 1.0f);
        // The monster's height applies when it is the only candidate or when the aimed x is its
        // own, which also covers the tie at 600. For the first case, 510 is not the monster's 520,
        // so y is 300 and the vector is (10, 300 − 35 − 100) = (10, 165), shortened to length 1.
        const double aimedY = c.monster && (!c.player || c.aimedX == c.monsterX) ? 100 : 300;
        const float dx = float(c.aimedX - 500), dy = float(aimedY - 35 - 100);
        const float len = std::hypot(dx, dy);
        EXPECT_NEAR(e->m_fNextX, 500.0f + dx / len, 1e-4) << c.monsterX << " " << c.playerX;
        EXPECT_NEAR(e->m_fNextY, 100.0f + dy / len, 1e-4) << c.monsterX << " " << c.playerX;
    }
}

TEST_F(jProjectAim, FollowPlacesTheEffectOnItsTarget) {
    Player(3, 5, 900, 900);  // the local player's index wins over a remote player's
    jObject_Effect* e = Effect(1, 5);
    // Following uses the target's own position, without the 35 pixels that aiming takes off the
    // height.
    EXPECT_EQ(p->FollowTarget(0, 0, e), 1);
    EXPECT_DOUBLE_EQ(e->m_dX.Get(), 300.0);
    EXPECT_DOUBLE_EQ(e->m_dY.Get(), 200.0);
    EXPECT_FLOAT_EQ(e->m_fFollowX, 300.0f);

    Player(4, 8, 700.5, 20);
    e = Effect(1, 8);
    EXPECT_EQ(p->FollowTarget(0, 0, e), 1);
    EXPECT_DOUBLE_EQ(e->m_dX.Get(), 700.5);
    // Taking the player in slot 4 out of use is enough for the lookup to fail, although its index
    // still matches.
    Player(4, 8, 700.5, 20, false);
    EXPECT_EQ(p->FollowTarget(0, 0, e), 0);

    Monster(9, 44, 55);
    e = Effect(2, 9);
    EXPECT_EQ(p->FollowTarget(0, 0, e), 1);
    EXPECT_DOUBLE_EQ(e->m_dX.Get(), 44.0);
    EXPECT_FLOAT_EQ(e->m_fFollowY, 55.0f);
    // Nothing has put slot 10 in use since the world reset, so there is no monster to follow.
    e = Effect(2, 10);
    EXPECT_EQ(p->FollowTarget(0, 0, e), 0);
}

// Unlike aiming, following has no fallback when neither candidate is ahead: monster 480 and player
// 470 with a caster at 500 give result 0. For kind 1727 the effect stands 100 against its
// direction, so target 300 with direction −1 gives 400, while the follow point remains on the
// target.
TEST_F(jProjectAim, FollowNearestAhead) {
    const struct {
        int kind;
        int8_t direction;
        double monsterX, playerX;  // 0: absent
        int result;
        double effectX, followX;
    } cases[] = {
        {1, 1, 520, 510, 1, 510, 510},   // the player is nearer ahead
        {1, 1, 520, 480, 1, 520, 520},   // the player is behind
        {1, 1, 600, 600, 1, 600, 600},   // equal: the monster
        {1, 1, 480, 470, 0, 0, 0},       // nothing ahead
        {1727, -1, 300, 0, 1, 400, 300},  // 100 pixels behind its target
        {1727, 1, 600, 0, 1, 500, 600},
        {1, -1, 520.7, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        p->ResetWorld();
        // Index 5 keeps the local player out of these cases, because the effect looks for target
        // 7.
        p->m_pMyPlayer->m_nServerId = 5;
        if (c.monsterX) Monster(7, c.monsterX, 100);
        if (c.playerX) Player(2, 7, c.playerX, 100);
        jObject_Effect* e = Effect(4, 7);
        e->m_nKind = c.kind;
        e->SetDirection(c.direction);
        EXPECT_EQ(p->FollowTarget(500, 0, e), c.result) << c.kind << " " << c.monsterX << " " << c.playerX;
        // The position is compared only on success, because a result of 0 does not promise an
        // unmoved effect, as the next test shows.
        if (c.result) {
            EXPECT_DOUBLE_EQ(e->m_dX.Get(), c.effectX) << c.kind << " " << c.monsterX;
            EXPECT_FLOAT_EQ(e->m_fFollowX, float(c.followX)) << c.kind << " " << c.monsterX;
        }
    }
}

TEST_F(jProjectAim, FollowNearestAheadMovesOntoTheLocalPlayerFirst) {
    me->SetPos(450.0, 120.0);  // behind a caster at 500 facing +1: does not count
    jObject_Effect* e = Effect(4, 5);
    EXPECT_EQ(p->FollowTarget(500, 0, e), 0);
    EXPECT_DOUBLE_EQ(e->m_dX.Get(), 450.0);  // already moved when nothing counts
    // Now ahead of the caster, the local player counts. This path cuts 650.7 to 650.0, whereas
    // following a player by kind 1 keeps a fraction such as 700.5.
    me->SetPos(650.7, 120.0);
    EXPECT_EQ(p->FollowTarget(500, 0, e), 1);
    EXPECT_DOUBLE_EQ(e->m_dX.Get(), 650.0);  // truncated
}

TEST_F(jProjectAim, FollowWithoutAttachmentDoesNothing) {
    // Target 5 is the local player in each round, so a match by index alone would move the effect
    // away from x 1.
    for (uint8_t attach : {0, 3, 5}) {
        jObject_Effect* e = Effect(attach, 5, 1, 2);
        EXPECT_EQ(p->FollowTarget(0, 0, e), 0) << int(attach);
        EXPECT_DOUBLE_EQ(e->m_dX.Get(), 1.0) << int(attach);
    }
    EXPECT_EQ(p->FollowTarget(0, 0, nullptr), 0);
}

namespace {

using worldfix::Box;
using worldfix::BoxedPiece;

// An effect showing the frame of a boxed piece, at its position.
struct BoxedEffect {
    // The boxes go into the piece's first list, the body boxes. The effect only borrows the sprite
    // and motion, and both are set before the action is chosen.
    BoxedEffect(const std::vector<Box>& body, double x, double y) : piece(body, {}, x, y) {
        effect.SetSprite(piece.sprite.get());
        effect.m_pMotion = piece.motion.get();
        effect.SetAction(0);
        effect.SetPos(x, y);
    }
    // Declared before the effect so that it is built first and destroyed last: the effect points
    // into its sprite and motion.
    BoxedPiece piece;
    jObject_Effect effect;
};

}  // namespace

// The effect's body boxes are tested against the target's attack boxes, the second list of a
// BoxedPiece. On an overlap from the left or above, the point lies on the target's near edge, and
// from the right or below on its far edge. An effect inside gives its middle, rounded down: (5 +
// 16) / 2 = 10. Boxes that merely touch count as a hit.
TEST(jProjectHitPoint, TheHitPointFollowsTheBoxes) {
    const struct {
        const char* what;
        Box effect, target;
        int hit, dx, dy;  // offsets from the shown rectangle's top left
    } cases[] = {
        {"effect left of and above the target", {0, 0, 20, 20}, {10, 5, 30, 30}, 1, 10, 5},
        {"effect right of and below", {10, 10, 30, 30}, {0, 0, 20, 20}, 1, 20, 20},
        {"effect inside: its middle", {5, 5, 15, 16}, {0, 0, 40, 40}, 1, 10, 10},
        {"touching corners", {0, 0, 10, 10}, {10, 10, 20, 20}, 1, 10, 10},
        {"apart", {0, 0, 5, 5}, {10, 10, 20, 20}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        worldfix::ProjectWithMap w(100.0f, 50.0f);
        w.project->ResetWorld();
        w.project->m_pMyPlayer->SetPos(300, 300);
        BoxedEffect e({c.effect}, 300, 300);
        BoxedPiece target({}, {c.target}, 300, 300);
        // A miss must leave the hit point alone, and −1 makes a write visible.
        target.obj.m_sHitX = target.obj.m_sHitY = -1;
        EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), c.hit) << c.what;
        RECT r{};
        ASSERT_TRUE(target.obj.GetScreenRect(w.map.GetViewRect(), &r));
        if (c.hit) {
            EXPECT_EQ(target.obj.m_sHitX, r.left + c.dx + 100) << c.what;
            EXPECT_EQ(target.obj.m_sHitY, r.top + c.dy + 50) << c.what;
        } else {
            EXPECT_EQ(target.obj.m_sHitX, -1) << c.what;
        }
    }
}

// The boxes are those of the first case above, so the raw point is (10, 5). Theme 100, stage 41,
// kind 1090005 expects r.left + 60 and r.top + 75; where theme, stage and kind do not fit together
// it is r.left + 110 and r.top + 55. Kind 1090009 still gets the shifted pair in stage 41, 1090010
// no longer does, and stage 42 has its own kinds.
TEST(jProjectHitPoint, TwoStagesShiftTheOffsets) {
    const struct {
        int theme, stage, kind;
        int ox, oy;
    } cases[] = {{100, 41, 1090005, 50, 70}, {100, 41, 1090009, 50, 70}, {100, 41, 1090010, 100, 50},
                 {100, 42, 1090013, 50, 70}, {100, 42, 1090005, 100, 50}, {1, 41, 1090005, 100, 50}};
    for (const auto& c : cases) {
        worldfix::ProjectWithMap w(100.0f, 50.0f);
        w.project->ResetWorld();
        w.project->m_pMyPlayer->SetPos(300, 300);
        w.project->m_nTheme = c.theme;
        w.project->m_nStage = c.stage;
        BoxedEffect e({{0, 0, 20, 20}}, 300, 300);
        BoxedPiece target({}, {{10, 5, 30, 30}}, 300, 300);
        target.obj.m_nKind = c.kind;
        ASSERT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), 1);
        RECT r{};
        ASSERT_TRUE(target.obj.GetScreenRect(w.map.GetViewRect(), &r));
        EXPECT_EQ(target.obj.m_sHitX, r.left + 10 + c.ox) << c.theme << " " << c.stage << " " << c.kind;
        EXPECT_EQ(target.obj.m_sHitY, r.top + 5 + c.oy) << c.theme << " " << c.stage << " " << c.kind;
    }
}

TEST(jProjectHitPoint, NoHitFarFromTheLocalPlayerOrWithoutAttackBoxes) {
    worldfix::ProjectWithMap w;
    BoxedEffect e({{0, 0, 20, 20}}, 300, 300);
    BoxedPiece target({}, {{0, 0, 20, 20}}, 300, 300);
    // This check must come before ResetWorld, which supplies the local player.
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), 0);  // no local player
    w.project->ResetWorld();
    // The limit is inclusive: at a horizontal distance of 1600 the hit counts, at 1601 it does
    // not, with the boxes unchanged.
    w.project->m_pMyPlayer->SetPos(300 + 1601, 300);
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), 0);
    w.project->m_pMyPlayer->SetPos(300 + 1600, 300);
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), 1);
    BoxedPiece bodyOnly({{0, 0, 20, 20}}, {}, 300, 300);
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &bodyOnly.obj), 0);
    EXPECT_EQ(w.project->TestEffectHitPoint(nullptr, &target.obj), 0);
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, nullptr), 0);
    // Kept for last, since the project has no map from here on.
    w.project->m_pMap = nullptr;  // the fixture's map; no map, no hit
    EXPECT_EQ(w.project->TestEffectHitPoint(&e.effect, &target.obj), 0);
}
