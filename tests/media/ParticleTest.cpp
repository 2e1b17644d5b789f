// Particle manager and kinds: creation rules, updates, gates and a seeded golden run.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "core/ScreenSize.h"
#include "core/FrameRate.h"
#include "app/ScreenGeometry.h"
#include "platform/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/Crt.h"
#include "support/MotionWriter.h"
#include "world/WorldFixture.h"
#include "objects/jObject.h"
#include "media/device/MediaFile.h"
#include "support/SampleStringTable.h"
#include "support/SpriteWriter.h"

namespace {
using fixture::Frame;

// Each inner list becomes one action of the motion, so tests can pick frame timings by action
// index. The motion is read back from written bytes.
std::unique_ptr<jMotion> MakeMotion(const std::vector<std::vector<jMotionFrame>>& actions) {
    fixture::MotionRecord rec;
    rec.name = "p";
    for (const auto& frames : actions) rec.actions.push_back({0, "a", frames, -1});
    auto m = std::make_unique<jMotion>();
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    m->Read(r);
    return m;
}

class ParticleTest : public ::testing::Test {
protected:
    // The rate of 60 lets every kind through the rate gate, and Start is needed because an idle
    // manager ignores AddEffect. Action 0 has two frames of 5 steps, action 1 two of 2 and action
    // 2 one of 1.
    void SetUp() override {
        g_nRenFps = 60;
        g_pProject = nullptr;
        mgr.Start();
        motion = MakeMotion({{Frame(5, 0), Frame(5, 0)}, {Frame(2, 0), Frame(2, 0)}, {Frame(1, 0)}});
    }
    void TearDown() override {
        g_nRenFps = 0;
        g_pProject = nullptr;
    }
    // Puts the arguments tests vary most first and reorders them for AddEffect. The view test is
    // on by default, but with no current project it drops nothing here.
    void Add(int kind, int count, float x = 100, float y = 100, float vx = 0, float vy = 0, float param = 0,
             float scale = 1.0f, float gravity = 0, int action = 0, bool collide = false, uint32_t layer = 0,
             bool noViewTest = false) {
        mgr.AddEffect(kind, &sprite, motion.get(), action, x, y, count, gravity, layer, collide, 0, vx, vy, param,
                      scale, 1, noViewTest);
    }
    // Walks the list with its built-in cursor, so calling it inside another walk of the same layer
    // would upset that walk. It returns null when the layer is empty, and the pointer is good only
    // until an update or Clear removes the block.
    tagPARTICLELIST* Block(int layer = 0, int index = 0) {
        auto& list = mgr.Layer(layer);
        list.First();
        tagPARTICLELIST* b = nullptr;
        for (int i = 0; i <= index; ++i) b = list.Next();
        return b;
    }
    CParticleManager mgr;
    // Left without images, since most tests need only positions, life and speed.
    jSprite sprite;
    std::unique_ptr<jMotion> motion;
};
}  // namespace

// Nine requested particles become 6. A request for 0 still adds a block, which the next update
// removes, so Clear then reports a single block.
TEST_F(ParticleTest, CountIsCappedAndEmptyBlocksGoAtTheNextUpdate) {
    Add(1002, 9);
    ASSERT_EQ(mgr.Layer(0).Count(), 1);
    EXPECT_EQ(Block()->count, 6);
    Add(1002, 0);
    EXPECT_EQ(mgr.Layer(0).Count(), 2);
    mgr.Update(2000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 1);
    EXPECT_EQ(mgr.Clear(), 1);
    EXPECT_EQ(mgr.Layer(0).Count(), 0);
}

TEST_F(ParticleTest, RefusalsCreateNothing) {
    CParticleManager idle;
    idle.AddEffect(1002, &sprite, motion.get(), 0, 0, 0, 1, 0, 0, false, 0, 0, 0, 0, 1, 1, true);
    EXPECT_EQ(idle.Layer(0).Count(), 0);
    mgr.AddEffect(1002, nullptr, motion.get(), 0, 0, 0, 1, 0, 0, false, 0, 0, 0, 0, 1, 1, true);
    mgr.AddEffect(1002, &sprite, nullptr, 0, 0, 0, 1, 0, 0, false, 0, 0, 0, 0, 1, 1, true);
    // Valid layers are 0 to 2, so layer 3 is refused.
    Add(1002, 1, 0, 0, 0, 0, 0, 1, 0, 0, false, 3);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(mgr.Layer(l).Count(), 0);
}

TEST_F(ParticleTest, FrameRateGateKeepsSixKinds) {
    g_nRenFps = 29;
    // Tries all 68 kinds at 29 frames per second; the blocks come back in the order they were
    // added.
    for (int kind = 1000; kind <= 1067; ++kind) Add(kind, 1);
    std::vector<int> made;
    auto& list = mgr.Layer(0);
    list.First();
    while (tagPARTICLELIST* b = list.Next()) made.push_back(b->particles[0].kind);
    EXPECT_EQ(made, (std::vector<int>{1002, 1010, 1035, 1051, 1058, 1059}));
}

TEST_F(ParticleTest, ViewTestDropsFarEffectsUnlessAskedNotTo) {
    jMap map;
    map.SetBounds({0, 0, 100000, 100000});
    map.SetCameraPos(1000, 500);
    worldfix::CurrentProject project(&map);
    const float W = static_cast<float>(GetScreenWidth()), H = static_cast<float>(GetScreenHeight());
    struct Case {
        float x, y;
        bool noTest, made;
    };
    // The camera is at (1000, 500) and the margin is 300 pixels on each side, with the limit
    // itself included: x 700 passes and 699 fails, while on the right 1000 + W + 300 passes and
    // one more fails. The third case shows that noTest skips the check.
    const Case cases[] = {{699, 600, false, false}, {700, 600, false, true},  {699, 600, true, true},
                          {1000 + W + 300, 600, false, true}, {1000 + W + 301, 600, false, false},
                          {1200, 199, false, false}, {1200, 500 + H + 300, false, true}};
    for (const Case& c : cases) {
        mgr.Clear();
        Add(1003, 1, c.x, c.y, 0, 0, 0, 1, 0, 0, false, 0, c.noTest);
        EXPECT_EQ(mgr.Layer(0).Count(), c.made ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(ParticleTest, BlockValuesByKind) {
    struct Case {
        int kind;
        float dt, e, drag;
    };
    // Kinds differ in time step, bounce and drag; a restitution of 0 means the particle does not
    // bounce at all.
    const Case cases[] = {{1002, 0.6f, 0.6f, 0.01f}, {1021, 0.8f, 0.6f, 0.03f}, {1003, 0.4f, 0.0f, 0.01f},
                          {1006, 0.4f, 0.6f, 0.0f},  {1040, 0.4f, 0.0f, 0.01f}, {1037, 0.4f, 0.6f, 2.0f}};
    for (const Case& c : cases) {
        mgr.Clear();
        Add(c.kind, 1);
        ASSERT_NE(Block(), nullptr) << c.kind;
        EXPECT_FLOAT_EQ(Block()->timeStep, c.dt) << c.kind;
        EXPECT_FLOAT_EQ(Block()->restitution, c.e) << c.kind;
        EXPECT_FLOAT_EQ(Block()->drag, c.drag) << c.kind;
    }
}

TEST_F(ParticleTest, EveryKindIsCreatedAndUpdatedWithoutFault) {
    jSprite empty;
    for (int kind = 1000; kind <= 1067; ++kind) {
        mgr.Clear();
        // Seeding by kind makes a failure repeatable for that kind alone.
        plat::Srand(static_cast<uint32_t>(kind));
        Add(kind, 6, 300, 300, 2, -3, 10, 1.5f, 1.0f);
        ASSERT_EQ(mgr.Layer(0).Count(), 1) << kind;
        for (int step = 0; step < 30; ++step) mgr.Update(2000, 2000);
        tagPARTICLELIST* b = Block();
        // Some kinds end within 30 updates, so the block may already be gone.
        for (int i = 0; b && i < b->count; ++i) {
            const tagPARTICLE& p = b->particles[i];
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << kind;
        }
    }
}

TEST_F(ParticleTest, Kind1000FliesAlongTheDirectionTable) {
    Add(1000, 4, 100, 100, 9, 9);
    // The table holds a speed of about 7 in steps of 22.5 degrees starting straight up: 7 * sin
    // 22.5 is 2.68, stored as 2.7. The passed velocity (9, 9) is not used.
    const float want[4][2] = {{0.0f, -7.0f}, {2.7f, -6.5f}, {5.0f, -5.0f}, {6.5f, -2.7f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Block()->particles[i].vx, want[i][0]);
        EXPECT_FLOAT_EQ(Block()->particles[i].vy, want[i][1]);
        EXPECT_FLOAT_EQ(Block()->particles[i].mass, 2.0f);
        EXPECT_EQ(Block()->particles[i].life, 400);
    }
}

// Even particles get the velocity negated and odd ones get it as given, so (3, -2) starts as (-3,
// 2) for particle 0.
TEST_F(ParticleTest, Kind1033AlternatesItsVelocity) {
    Add(1033, 6, 100, 100, 3, -2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Block()->particles[i].vx, i % 2 ? 3.0f : -3.0f);
        EXPECT_FLOAT_EQ(Block()->particles[i].vy, i % 2 ? -2.0f : 2.0f);
    }
}

TEST_F(ParticleTest, Kind1034LeavesAroundACircle) {
    plat::Srand(99);
    Add(1034, 4, 100, 100, 0, 14);  // u = 0, w = rand() % 28
    // Seeding again replays the numbers the manager drew. The calls must follow its order for each
    // particle: speed, angle, start frame. The last is thrown away only to stay in step.
    plat::Srand(99);
    for (int i = 0; i < 4; ++i) {
        const float w = static_cast<float>(plat::Rand() % 28);
        // Particles leave a quarter turn apart with 0 to 4 degrees of jitter, so particle 1 heads
        // almost straight along x at speed w.
        const float theta = (static_cast<float>(plat::Rand() % 5) + 90.0f * i) * 3.14159265f / 180.0f;
        plat::Rand();  // the start frame
        const tagPARTICLE& p = Block()->particles[i];
        EXPECT_NEAR(p.vx, w * std::sin(theta), 1e-3) << i;
        EXPECT_NEAR(p.vy, w * std::cos(theta), 1e-3) << i;
        EXPECT_FALSE(p.animate);
    }
}

TEST_F(ParticleTest, Kind1022LivesShorterForTheSpriteNamedByItsText) {
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    struct Case {
        const char16_t* secondName;
        // The match is exact and case-sensitive: only the lower-case name shortens life from 200
        // to 100.
        int life;
    } cases[] = {{u"snowflake", 100}, {u"Snowflake", 200}, {u"", 200}};
    for (const Case& c : cases) {
        mgr.Clear();
        sprite.m_szName2 = c.secondName;
        Add(1022, 1);
        ASSERT_NE(Block(), nullptr);
        EXPECT_EQ(Block()->particles[0].life, c.life) << "case " << (&c - cases);
    }
}

TEST_F(ParticleTest, LifeRulesForMovingFrozenAndEndlessParticles) {
    Add(1047, 1);  // life 80, moves
    mgr.Update(2000, 2000);
    EXPECT_EQ(Block()->particles[0].life, 78);
    // A moving particle loses 2 points of life per update, so 80 lasts 40 updates, counting the
    // one above, and the emptied block goes in that same update.
    for (int i = 1; i < 40; ++i) mgr.Update(2000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 0);

    Add(1066, 1);  // life 100, frozen by its rule: one point per update
    for (int i = 0; i < 99; ++i) mgr.Update(2000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 1);
    mgr.Update(2000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 0);

    Add(1006, 1, 100, 100);  // life -1, flies right at 32-33 px per time unit
    // The area is made very wide so that leaving it cannot end the particle; 50 updates at 0.4
    // time units move it about 660 pixels.
    for (int i = 0; i < 50; ++i) mgr.Update(100000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 1);

    mgr.Clear();
    // Kind 1041 does not outlast its first update.
    Add(1041, 1);
    mgr.Update(2000, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 0);
}

TEST_F(ParticleTest, LeavingTheAreaEndsAParticle) {
    Add(1006, 1, 100, 100);
    // At 32 pixels per time unit and a step of 0.4, twenty updates carry it from 100 to at least
    // 356, well past the width of 200.
    for (int i = 0; i < 20; ++i) mgr.Update(200, 2000);
    EXPECT_EQ(mgr.Layer(0).Count(), 0);
}

TEST_F(ParticleTest, Kind1007EndsWithItsAnimation) {
    Add(1007, 1, 100, 100, 0, 0);
    // Frames of 5 and 5 steps: the last frame is done after ten updates.
    int updates = 0;
    // The cap of 100 ends the loop if the particle never dies.
    while (mgr.Layer(0).Count() > 0 && updates < 100) {
        mgr.Update(2000, 2000);
        ++updates;
    }
    // Ten updates play the two frames and the eleventh removes the particle.
    EXPECT_EQ(updates, 11);
}

TEST_F(ParticleTest, Kind1004PulsesBetween200And255) {
    Add(1004, 1);
    tagPARTICLE& p = Block()->particles[0];
    // Starts the pulse at its lower end and rising. One update gives 201, another 54 reach 255,
    // and the next turns back to 254.
    p.alpha = 200;
    p.flag = 0;
    mgr.Update(2000, 2000);
    EXPECT_FLOAT_EQ(p.alpha, 201);
    for (int i = 0; i < 54; ++i) mgr.Update(2000, 2000);
    EXPECT_FLOAT_EQ(p.alpha, 255);
    mgr.Update(2000, 2000);
    EXPECT_FLOAT_EQ(p.alpha, 254);
}

TEST_F(ParticleTest, Kind1039ChainSpawnsIntoTheWorldManager) {
    // Chained effects go to the manager behind g_pParticleManager, not to the one being updated,
    // so a second manager makes them countable on their own.
    CParticleManager world;
    world.Start();
    g_pParticleManager = &world;
    struct Case {
        int action;
        bool spawns;
        float dx, dy;
    };
    const Case cases[] = {{3, true, 25, 0}, {4, false, 0, 0}, {5, true, 22, -10}, {8, false, 0, 0}};
    // Ten actions are supplied so that the spawned effect's action, one above its parent's, exists
    // for every case.
    auto m = MakeMotion({{Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)},
                         {Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)}, {Frame(9, 0)}});
    for (const Case& c : cases) {
        world.Clear();
        mgr.Clear();
        mgr.AddEffect(1039, &sprite, m.get(), c.action, 100, 100, 1, 0, 1, false, 0, 0, 0, 0, 1, 1, false);
        // The spawn happens at this point of the particle's life, so it is set by hand instead of
        // running updates up to it.
        Block(1)->particles[0].life = 78;
        mgr.Update(2000, 2000);
        ASSERT_EQ(world.Layer(1).Count(), c.spawns ? 1 : 0) << c.action;
        if (!c.spawns) continue;
        world.Layer(1).First();
        const tagPARTICLE& q = world.Layer(1).Next()->particles[0];
        EXPECT_EQ(q.action, c.action + 1);
        EXPECT_FLOAT_EQ(q.x, 100 + c.dx);
        EXPECT_FLOAT_EQ(q.y, 100 + c.dy);
        EXPECT_FLOAT_EQ(q.scale, 0.5f);
    }
    // Cleared before the local manager it points to is destroyed.
    g_pParticleManager = nullptr;
}

TEST_F(ParticleTest, FlatFloorBounceKeepsSixTenthsOfTheFall) {
    // Ground of layer 1 at y 201 (row 6, 9 pixels down) under x 0-351.
    std::vector<fixture::GridCellSpec> floor;
    for (int column = 0; column < 11; ++column) floor.push_back({1, column, 6, -1, 1, 9, {}});
    worldfix::GridMap ground(11, 8, floor);
    worldfix::CurrentProject project(&ground.map);
    struct Case {
        int kind;
        float wantVy;
    };
    // Kind 1027 has a bounce of 0.6, turning a fall of 10 into -6. Kind 1003 has 0 and stops
    // falling. In both cases the speed along the flat floor stays 3.
    for (const Case c : {Case{1027, -6.0f}, Case{1003, 0.0f}}) {
        mgr.Clear();
        // Starts 1.5 pixels above the ground and falls at 10, so a single update crosses the
        // surface.
        Add(c.kind, 1, 100, 199.5f, 3, 10, 0, 1, 0, 0, true, 1, true);
        tagPARTICLE& p = Block(1)->particles[0];
        p.mass = 1e9f;  // no drag or gravity worth noting
        mgr.Update(2000, 2000);
        EXPECT_NEAR(p.vy, c.wantVy, 1e-3) << c.kind;
        EXPECT_NEAR(p.vx, 3.0f, 1e-3) << c.kind;
    }
    // A particle of layer 0 never meets the ground.
    mgr.Clear();
    Add(1027, 1, 100, 199.5f, 3, 10, 0, 1, 0, 0, true, 0, true);
    Block()->particles[0].mass = 1e9f;
    mgr.Update(2000, 2000);
    EXPECT_NEAR(Block()->particles[0].vy, 10.0f, 1e-3);
}

// Render moves particles by the shift and back, rounding to a tenth each time: 10.26 becomes 10.3,
// then 13.3, then 10.3 again. Drawing therefore changes the stored position slightly.
TEST_F(ParticleTest, RenderShiftLeavesPositionsRoundedToATenth) {
    Add(1003, 1, 10.26f, 20.0f);
    Block()->particles[0].x = 10.26f;
    mgr.Render({0, 0, 800, 600}, 0, 255, 255, 255, 3, 0);
    EXPECT_NEAR(Block()->particles[0].x, 10.3f, 1e-5);
    EXPECT_EQ(ParticleRound1(13.3f), ParticleRound1(ParticleRound1(10.26f) + 3));
}

TEST_F(ParticleTest, ZeroDurationsAndWidthsAreGuarded) {
    // Both frames last 0 steps, so the total length is 0 and a start frame cannot be picked from
    // it; frame 0 is expected.
    auto zero = MakeMotion({{Frame(0, 0), Frame(0, 0)}});
    mgr.AddEffect(1043, &sprite, zero.get(), 0, 100, 100, 2, 0, 0, false, 0, 1, 1, 0, 1, 1, true);
    EXPECT_EQ(Block()->particles[0].frame, 0);
    mgr.AddEffect(1000, &sprite, zero.get(), 0, 100, 100, 1, 0, 0, false, 0, 0, 0, 0, 1, 1, true);
    mgr.Update(2000, 2000);  // no frame image: the angle stays
    // Index 1 is the second block, as the one made from kind 1043 is still in the list.
    EXPECT_FLOAT_EQ(Block(0, 1)->particles[0].angle, 0.0f);
}

TEST_F(ParticleTest, SeededEmissionFollowsTheGoldenPath) {
    // Kind 1011: x shifted by rand() % 200 - 100; mass 2, v (2, -5), gravity 1, dt 0.4, drag 0.01.
    plat::Srand(12345);
    Add(1011, 3, 500, 300, 2, -5, 0, 1, 1.0f);
    for (int i = 0; i < 10; ++i) mgr.Update(4000, 4000);
    // The shared fraction shows that the three paths differ only in their whole-number start
    // shift. Ten steps of 0.4 at speed 2 move a particle nearly 8 pixels, 7.9126 after drag, so
    // the first started at 584.
    const float golden[3][2] = {{591.9126f, 284.5924f}, {571.9126f, 284.5924f}, {602.9126f, 284.5924f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Block()->particles[i].x, golden[i][0], 2e-3) << i;
        EXPECT_NEAR(Block()->particles[i].y, golden[i][1], 2e-3) << i;
    }
}

TEST_F(ParticleTest, HitTestFindsTouchingParticlesOfTheKind) {
    std::vector<fixture::FrameRecord> fr(1);
    fr[0].body = {{0, 0, 4, 4}};
    fr[0].hasImage = true;
    fr[0].image = fixture::Image16(1, 4, 4, std::vector<uint16_t>(16, 0xFC00));
    MediaFile file(fixture::WriteSprite("h", "h2", fr), u"h.spr");
    jSprite boxed;
    ASSERT_TRUE(boxed.Read(file, false));
    mgr.AddEffect(1003, &boxed, motion.get(), 0, 50, 50, 1, 0, 1, false, 0, 0, 0, 0, 1, 1, true);
    // The object shows frame 0 of the boxed sprite: its 4 x 4 box is centred on its position.
    jObject obj;
    // The object must be on the particle's layer to meet it.
    obj.m_byLayer = 1;
    obj.SetSprite(&boxed);
    obj.m_pMotion = motion.get();
    ASSERT_TRUE(obj.SetAction(0));
    const RECT view{0, 0, 800, 600};
    int32_t at[2];
    struct Case {
        double x, y;  // box (x - 2, y - 2, x + 2, y + 2)
        int kind;
        bool hit;
    };
    // The particle's box spans 48 to 52 on each axis. An object at 53 spans 51 to 55 and overlaps
    // it, while one at 102 starts at 100. The hit comes last because it sets the particle's life
    // to 0.
    const Case cases[] = {{102, 102, 1003, false}, {53, 53, 1002, false}, {53, 53, 1003, true}};
    for (const Case& c : cases) {
        obj.SetPos(c.x, c.y);
        // On a hit the particle's position is written to the array, otherwise -1 in both places.
        mgr.HitTest(at, view, c.kind, &obj);
        EXPECT_EQ(at[0], c.hit ? 50 : -1);
        EXPECT_EQ(at[1], c.hit ? 50 : -1);
    }
    // The hit particle stays alive with life 0 until the next update removes it.
    mgr.HitTest(at, view, 1003, &obj);
    EXPECT_EQ(at[0], 50);
    mgr.Update(2000, 2000);
    mgr.HitTest(at, view, 1003, &obj);
    EXPECT_EQ(at[0], -1);
    // There is no particle layer 3, so the search must end with -1 for an object placed there.
    obj.m_byLayer = 3;
    mgr.HitTest(at, view, 1003, &obj);
    EXPECT_EQ(at[0], -1);
}
