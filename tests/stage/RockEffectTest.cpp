// Falling rocks, rolling boulders, dropping objects and map sweeps on the effect tile map (the
// layer-1 floor's surface at y 640, the layer-2 ledge at y 512 over x 128-415, the layer-2 deep
// floor at y 768, the wall at x 1280-1311 on rows 12-19).
#include <string>

#include "MonsterEffectFixture.h"
#include "core/CLog.h"
#include "media/device/jSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "support/FixtureDir.h"

namespace {

using monfix::MonsterEffects;
using monfix::Tiles;

// Drives single effects through their updates and compares position, layer, timer and flags with
// exact numbers. Each test casts an effect, overrides the fields that decide its path, calls Step
// or Run, and reads the state back. Kinds 3058 and 3250 fall before anything rolls: 3058 is freed
// on landing and a separate 3258 takes its place, while 3250 goes on as the same object. The later
// tests cover drops that burst on the ground and sweeps that cross the map and return. Cases that
// share a map switch off their effect before the next one, so a lookup or count by kind does not
// meet leftovers.
class Rocks : public MonsterEffects {
protected:
    void SetUp() override {
        MonsterEffects::SetUp();
        // The image is removed before any test casts with this art, so the effects that use it
        // have a frame but no width to measure.
        bare.sprite->GetFrame(0)->m_pImage.reset();
        mob = Monster(0, 40, 600, 300);
    }
    // The fields are written after Cast, so these values are the ones the first update sees. For
    // kind 3258 the timer is the rolling count; for kind 3250 its range also selects falling,
    // waiting or rolling.
    jObject_Effect* Boulder(int kind, double x, double y, int8_t dir, float v, int timer, uint8_t layer = 1,
                            fixture::EffectArt* a = nullptr) {
        jObject_Effect* e = Cast(kind, x, y, 40, a);
        e->SetDirection(dir);
        e->m_fSpeed = v;
        e->Timer() = timer;
        e->SetMapLayer(layer);
        return e;
    }
    // The attack, target and bonus get distinct values, 77, 9 and 3, so the landing test can tell
    // that each one reached its own field in the boulder.
    jObject_Effect* Rock(double x, double y, float fallStep) {
        jObject_Effect* e = Cast(3058, x, y, 40);
        e->SetSpeed(fallStep);
        e->m_nAttack = 77;
        e->m_nTargetId = 9;
        e->m_byAttackBonus = 3;
        return e;
    }
    // Four frames of three updates whose frame has no image.
    fixture::EffectArt bare = fixture::UniformEffectArt({4, 4}, 3);
    jObject_Monster* mob = nullptr;
};

TEST_F(Rocks, ABoulderOnTheSurfaceLineIsLiftedByOneThenRolls) {
    jObject_Effect* e = Boulder(3258, 600, Tiles::kFloorY, 1, 2.0f, 100);
    Step(e);
    EXPECT_EQ(e->GetX(), 602.0);
    EXPECT_EQ(e->GetY(), Tiles::kFloorY - 1.0);
    EXPECT_EQ(e->Timer(), 99);
    EXPECT_TRUE(e->IsLoop());
    // The second update shows that the lift happens once: at y 639 the boulder is already clear of
    // the surface line and keeps its height.
    Step(e);
    EXPECT_EQ(e->GetX(), 604.0);
    EXPECT_EQ(e->GetY(), Tiles::kFloorY - 1.0);
    EXPECT_EQ(e->Timer(), 98);
}

TEST_F(Rocks, AWallAtTheBouldersFrontBlocksItAndItFadesInPlace) {
    // The 64-pixel frame puts the front 32 pixels ahead of the boulder's x.
    const struct {
        double x;
        int8_t dir;
        double wantX;
        bool blocked;
    } cases[] = {{1244, 1, 1246, false}, {1246, 1, 1246, true}, {1346, -1, 1344, false}, {1344, -1, 1344, true}};
    // The front is tested where the step would end. From 1244 it reaches 1246 + 32 = 1278, short
    // of the wall at 1280; from 1246 it would reach 1280, so x stays. Facing left, 1344 - 32 =
    // 1312 is just past the wall's last pixel, 1311, but 1342 - 32 = 1310 is inside it.
    for (const auto& c : cases) {
        jObject_Effect* e = Boulder(3258, c.x, Tiles::kFloorY - 1, c.dir, 2.0f, 100);
        Step(e);
        EXPECT_EQ(e->GetX(), c.wantX) << c.x;
        EXPECT_EQ(e->GetY(), Tiles::kFloorY - 1.0) << c.x;
        EXPECT_EQ(e->Timer(), c.blocked ? 0 : 99) << c.x;
        EXPECT_EQ(e->m_bFade, c.blocked) << c.x;
        if (c.blocked) { EXPECT_EQ(e->m_fFadeStep, -20.0f); }
        e->m_bActive = false;
    }
}

TEST_F(Rocks, ABoulderWithARollingCountBelowZeroEndsAsAtZero) {
    // Counting down from below 0 would never reach 0: it fades on its first update.
    jObject_Effect* e = Boulder(3258, 600, Tiles::kFloorY - 1, 1, 2.0f, -5);
    // The last step is still taken, 600 to 602, and the count is left at -5 rather than reset to
    // 0.
    Step(e);
    EXPECT_TRUE(e->m_bFade);
    EXPECT_EQ(e->GetX(), 602.0);
    EXPECT_EQ(e->Timer(), -5);
}

TEST_F(Rocks, TheColumnTestKeepsTheSignOfANegativeX) {
    // At x -40 the column is -7 (not 25): the step crosses into the next column, whose front
    // lies outside the map with nothing above or below, so the boulder is blocked either way.
    const struct {
        double x;
        int8_t dir;
        double wantX;
        bool blocked;
    } cases[] = {{-40, -1, -40, true}, {-40, 1, -40, true}, {40, -1, 38, false}};
    // The art without an image makes the front the boulder's own x. The third case is the
    // contrast: 40 to 38 stays within the 32-pixel column 32-63, so nothing blocks it.
    for (const auto& c : cases) {
        jObject_Effect* e = Boulder(3258, c.x, Tiles::kFloorY - 1, c.dir, 2.0f, 100, 1, &bare);
        Step(e);
        EXPECT_EQ(e->GetX(), c.wantX) << c.x << " " << int(c.dir);
        EXPECT_EQ(e->m_bFade, c.blocked) << c.x << " " << int(c.dir);
        e->m_bActive = false;
    }
}

TEST_F(Rocks, AFallingRockLandsAsARollingBoulderOnTheLayerOfItsCell) {
    const struct {
        double x, y;
        int updates;
        uint8_t layer;
        double landY;
    } cases[] = {{600, 600, 4, 1, Tiles::kFloorY}, {200, 470, 5, 2, Tiles::kLedgeY}};
    // At 10 pixels an update, the first rock goes 610, 620, 630 and meets the floor at 640 on its
    // fourth. The second stands at 510 after four and would pass the ledge on its fifth, at 520,
    // so its boulder is set back to the surface, 512, on layer 2.
    for (const auto& c : cases) {
        jObject_Effect* rock = Rock(c.x, c.y, 10.0f);
        for (int u = 1; u < c.updates; ++u) {
            Step(rock);
            ASSERT_TRUE(rock->m_bActive) << u;
            EXPECT_EQ(rock->GetY(), c.y + 10 * u);
        }
        // No boulder may exist before the landing update; otherwise the lookup below could find
        // one that this landing did not make.
        EXPECT_EQ(LiveOfKind(3258), 0);
        Step(rock);
        EXPECT_FALSE(rock->m_bActive);
        jObject_Effect* b = FirstOfKind(3258);
        ASSERT_NE(b, nullptr) << c.x;
        EXPECT_NE(b, rock);
        EXPECT_EQ(b->GetX(), c.x);
        EXPECT_EQ(b->GetY(), c.landY);
        EXPECT_EQ(b->GetMapLayer(), c.layer);
        EXPECT_EQ(b->m_byTargetKind, 1);
        EXPECT_EQ(b->m_nTargetId, 9);
        EXPECT_EQ(b->m_byAttackBonus, 3);
        EXPECT_EQ(b->m_nAttack, 77);
        EXPECT_EQ(b->m_nServerId, 40);
        EXPECT_TRUE(b->IsLoop());
        EXPECT_EQ(b->m_fSpeed, 2.0f);
        EXPECT_EQ(b->Timer(), 100);
        // FirstOfKind must find the next case's boulder, not this one.
        b->m_bActive = false;
    }
}

TEST_F(Rocks, AThrownRockFallsFasterWhileItsThrowLasts) {
    jObject_Effect* rock = Rock(600, 300, 10.0f);
    rock->m_fSpeed = 1.0f;
    // Both speeds change before the move uses them: the throw drops from 1.0 to 0.9 and x gains
    // 0.9, while the fall grows from 10 to 10.5 and y gains 10.5.
    Step(rock);
    EXPECT_EQ(rock->m_fSpeed, 0.9f);
    EXPECT_EQ(rock->m_fMaxSpeed, 10.5f);
    EXPECT_EQ(rock->GetX(), 600.9);
    EXPECT_EQ(rock->GetY(), 310.5);
    // A rock whose hit flag is off is freed, and still takes its step.
    jObject_Effect* off = Rock(700, 300, 10.0f);
    off->m_bShow = false;
    Step(off);
    EXPECT_FALSE(off->m_bActive);
    EXPECT_EQ(off->GetY(), 310.0);
}

TEST_F(Rocks, ARockWhoseNextFallCellIsAWallFadesWhereItIs) {
    jObject_Effect* rock = Rock(1290, 380, 10.0f);
    // The step from 380 would end at 390, in row 12 (y 384-415), where the wall begins. The rock
    // keeps its height and leaves no boulder behind.
    Step(rock);
    EXPECT_TRUE(rock->m_bFade);
    EXPECT_EQ(rock->m_fFadeStep, -20.0f);
    EXPECT_EQ(rock->GetY(), 380.0);
    EXPECT_EQ(LiveOfKind(3258), 0);
}

TEST_F(Rocks, AThrownBoulderFallsAboveOneHundredWaitsDownToFiftyOneThenRolls) {
    // A timer of 80 lies in the waiting range, 51 to 100: the boulder neither falls nor rolls
    // although both speeds are set, and the timer does not count by itself.
    jObject_Effect* waiting = Boulder(3250, 600, 600, 1, 4.0f, 80);
    waiting->SetSpeed(10.0f);
    Run(waiting, 5);
    EXPECT_TRUE(waiting->m_bActive);
    EXPECT_EQ(waiting->GetX(), 600.0);
    EXPECT_EQ(waiting->GetY(), 600.0);
    EXPECT_EQ(waiting->Timer(), 80);
    EXPECT_EQ(waiting->m_fSpeed, 4.0f);
    waiting->m_bActive = false;

    // Starting with no rolling speed and on layer 2 makes the landing visible: the 4.0, the layer
    // 1 and the timer of 50 must all come from it.
    jObject_Effect* e = Boulder(3250, 600, 600, 1, 0.0f, 150, 2);
    e->SetSpeed(10.0f);
    Run(e, 3);
    EXPECT_EQ(e->GetY(), 630.0);
    Step(e);  // lands
    EXPECT_EQ(e->GetY(), Tiles::kFloorY);
    EXPECT_EQ(e->GetMapLayer(), 1);
    EXPECT_EQ(e->m_fSpeed, 4.0f);
    EXPECT_EQ(e->m_fMaxSpeed, 0.0f);
    EXPECT_EQ(e->Timer(), 50);
    EXPECT_EQ(e->GetX(), 600.0);
    Step(e);  // rolls
    EXPECT_EQ(e->GetX(), 604.0);
    EXPECT_EQ(e->GetY(), Tiles::kFloorY - 1.0);
    EXPECT_EQ(e->Timer(), 49);
}

TEST_F(Rocks, AThrownBoulderWithoutAFrameImageHasNoHalfWidth) {
    // With no image the front is the boulder's own x; with the 64-pixel frame it is 32 ahead,
    // in the wall; blocked, it fades and stops looping.
    const struct {
        fixture::EffectArt* art;
        double wantX;
        bool blocked;
    } cases[] = {{&bare, 1254, false}, {&art, 1250, true}};
    // Both boulders try to step from 1250 to 1254. That x is free, but 1254 + 32 = 1286 lies in
    // the wall, so only the one with an image is stopped.
    for (const auto& c : cases) {
        jObject_Effect* e = Boulder(3250, 1250, Tiles::kFloorY - 1, 1, 4.0f, 50, 1, c.art);
        e->SetLoop(true);
        Step(e);
        EXPECT_EQ(e->GetX(), c.wantX);
        EXPECT_EQ(e->m_bFade, c.blocked);
        EXPECT_EQ(e->IsLoop(), !c.blocked);
        EXPECT_EQ(e->Timer(), c.blocked ? 0 : 49);
        e->m_bActive = false;
    }
}

TEST_F(Rocks, WithoutAMapAThrownBoulderDriftsAndARollingOneStays) {
    project->m_pMap = nullptr;
    jObject_Effect* thrown = Boulder(3250, 600, 639, -1, 4.0f, 50);
    jObject_Effect* rolling = Boulder(3258, 800, 639, 1, 2.0f, 100);
    // The thrown boulder still moves its 4 pixels left, but neither timer counts down without a
    // map.
    Step(thrown);
    Step(rolling);
    EXPECT_EQ(thrown->GetX(), 596.0);
    EXPECT_EQ(thrown->Timer(), 50);
    EXPECT_EQ(rolling->GetX(), 800.0);
    EXPECT_EQ(rolling->Timer(), 100);
}

TEST_F(Rocks, ABoulderOffTheMapsTwoLayersIsRefusedWithALogLine) {
    // The log is opened before the update so that the refusal is written to the file read back
    // below.
    g_Log.Open();
    jObject_Effect* e = Boulder(3258, 600, 639, 1, 2.0f, 100, 7);
    Step(e);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 600.0);
    const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    EXPECT_NE(std::string(log.begin(), log.end()).find("boulder kind 3258 on layer 7 refused, effect dropped"),
              std::string::npos);
}

TEST_F(Rocks, DroppingObjectsBurstOnTheGroundAnd6499PassesItAboveY766) {
    const struct {
        int32_t kind;
        int burstAt;
        double burstY;
    } cases[] = {{6450, 4, 633.0}, {6451, 4, 633.0}, {6499, 14, 775.5}};
    for (const auto& c : cases) {
        jObject_Effect* e = Cast(c.kind, 600, 600);
        e->SetSpeed(10.0f);
        // The sideways speed is set only to show that the first update clears it: x must still be
        // 600 at the burst.
        e->m_fSpeed = 5.0f;
        int burst = -1;
        // The limit of 30 updates ends the loop for a drop that never bursts; burst then stays -1
        // and the comparison fails. Kind 6499 goes on past the floor at 640, where the other two
        // burst on update 4.
        for (int u = 1; u <= 30 && burst < 0; ++u) {
            Step(e);
            EXPECT_EQ(e->m_fSpeed, 0.0f);
            if (e->GetAction() == 1) burst = u;
        }
        EXPECT_EQ(burst, c.burstAt) << c.kind;
        EXPECT_EQ(e->GetY(), c.burstY) << c.kind;
        EXPECT_EQ(e->GetX(), 600.0) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Rocks, DropsPlayTheirBurstSoundWhenFreedAtTheLastFrame) {
    const struct {
        int32_t kind;
        int sounds;
    } cases[] = {{6450, 1}, {6499, 1}, {6451, 0}};
    for (const auto& c : cases) {
        jObject_Effect* e = Cast(c.kind, 1000, 600, 40, &quick);
        // Entering action 1 directly skips the fall, so the three updates cover just the burst:
        // two silent ones, then the one that frees the drop.
        e->ChangeAction(1);
        Run(e, 2);
        EXPECT_EQ(Playing(1051), 0) << c.kind;
        Step(e);
        EXPECT_FALSE(e->m_bActive) << c.kind;
        EXPECT_EQ(Playing(1051), c.sounds) << c.kind;
        // Sounds are stopped between kinds because Playing would still count the previous one, and
        // 6451 expects none.
        StopSounds();
    }
}

TEST_F(Rocks, WithoutTheLocalPlayerADropIsHeardWhereItBursts) {
    // 1,000 pixels from the local player: heard only when the listener is the drop itself.
    for (int32_t kind : {6450, 6499})
        for (bool player : {true, false}) {
            g_pMyPlayer = player ? &me : nullptr;
            jObject_Effect* e = Cast(kind, 100, 100, 40, &quick);
            e->ChangeAction(1);
            Run(e, 3);
            EXPECT_FALSE(e->m_bActive);
            EXPECT_EQ(Playing(1051), player ? 0 : 1) << kind << " " << player;
            StopSounds();
        }
}

TEST_F(Rocks, SweepsRunToTheirLimitPastTheMapAndBackAtHeight551) {
    const struct {
        int32_t kind;
        float angleAfter10;
        bool clears;
    } cases[] = {{3493, 0.0f, false}, {3494, 100.0f, true}, {3495, 0.0f, false}, {3496, 100.0f, true},
                 {3498, 100.0f, false}};
    for (const auto& c : cases) {
        // Set again for each kind, since 3494 and 3496 leave it at 0. Kind 3498 turns 10 degrees
        // an update as they do but leaves the flag alone, so turning and clearing are separate.
        g_bEffect6422Active = 1;
        jObject_Effect* e = Cast(c.kind, 100, 300, 40, &quick);
        for (int u = 1; u <= 58; ++u) {
            Step(e);
            ASSERT_EQ(e->GetX(), 100 + 40 * u) << c.kind << " " << u;
            ASSERT_EQ(e->GetY(), 300.0);
            if (u == 10) { EXPECT_EQ(e->GetAngle(), c.angleAfter10) << c.kind; }
        }
        // After 58 updates x is 100 + 58 * 40 = 2420. The 59th step reaches 2460, beyond either
        // limit, and the step back in the same update returns it to 2420.
        Step(e);  // past the limit (2,448 or 2,458): turns and comes back on the same update
        EXPECT_EQ(e->GetDirection(), -1) << c.kind;
        EXPECT_EQ(e->GetX(), 2420.0) << c.kind;
        EXPECT_EQ(e->GetY(), 551.0) << c.kind;
        // Counting resumes at 59, the turning update. The way back takes 71 more, 2420 - 71 * 40 =
        // -420, which gives 130; the bound of 200 stops a sweep that is never freed.
        int u = 59;
        while (e->m_bActive && u < 200) Step(e), ++u;
        EXPECT_EQ(u, 130) << c.kind;
        EXPECT_EQ(e->GetX(), -420.0) << c.kind;
        EXPECT_EQ(g_bEffect6422Active, c.clears ? 0 : 1) << c.kind;
    }
}

TEST_F(Rocks, ASweepFacingLeftNeverMovesRightAndWithoutAMapNeverMoves) {
    jObject_Effect* e = Cast(3493, 500, 300, 40, &quick);
    e->SetDirection(-1);
    // Facing left from the start, it takes height 551 on its first update, without having reached
    // the right limit.
    Step(e);
    EXPECT_EQ(e->GetX(), 460.0);
    EXPECT_EQ(e->GetY(), 551.0);
    project->m_pMap = nullptr;
    // Kind 3494 is used here because it normally turns 10 degrees an update, so an angle of 0
    // shows that the missing map stops the turning too.
    jObject_Effect* f = Cast(3494, 500, 300, 40, &quick);
    Step(f);
    EXPECT_EQ(f->GetX(), 500.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->GetAngle(), 0.0f);
}

}  // namespace
