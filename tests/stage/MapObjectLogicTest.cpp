// The map objects' behaviour frame by frame: the kind table, turning, the pendulum swing, the
// drifts that re-enter at the far edge and the shared pause of kind 3190014, the castle-war
// smoke and gate, the raid gauge, the fly-across, the theme-63 fire and the NPCs' sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/SkillRules.h"
#include "protocol/MessengerGuild.h"
#include "EffectPacks.h"
#include "StageFixture.h"
#include "core/FrameRate.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Object.h"
#include "platform/Audio.h"
#include "support/HeadlessMixer.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/MapObjectLogic.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "support/CastleWarReply.h"

namespace {

using B = MapObjectBehaviour;

// Steps map objects through stage->RunMapObjectLogic one call at a time and checks what each call
// leaves in their angle, position, alpha, action or scale. Object() takes a slot from one of the
// project's pools and makes it ready, and Run() then calls the logic for it on a given layer. Some
// kinds work through counters in g_MapObjectShared, and the castle kinds read the war state, so
// the fixture resets both before and after a test. Chance starts several behaviours, which is why
// some tests loop until something happens, up to a fixed limit. The sound tests add a headless
// mixer to the same steps.
class MapObjectLogic : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage->m_bLoaded = true;
        // The drift and burst pauses live here and not in the objects, so a count left over from
        // one test would hold still the objects of the next.
        g_MapObjectShared = MapObjectShared{};
        fixture::ResetCastleWarState();
        // Swings, sprays, bursts and sounds begin on random rolls; a fixed seed gives a test the
        // same rolls on each run.
        plat::Srand(11);
    }
    void TearDown() override {
        g_MapObjectShared = MapObjectShared{};
        fixture::ResetCastleWarState();
        // The raid test ends with the phase at 2, at which a banner fades in; 1 is the phase that
        // keeps it invisible.
        g_RaidDisplayA.m_nPhase = 1;
        plat::Srand(1);
        StageTest::TearDown();
    }
    // Sets the art, kind, position and both use flags on a free slot of the pool. The reference
    // points into the pool, so a test gives the slot back by clearing m_bActive and deletes
    // nothing.
    jObject_Object& Object(int pool, int kind, double x, double y) {
        jObject_Object* o = project->GetFreeObject(pool);
        EXPECT_NE(o, nullptr);
        fixture::Dress(*o, art);
        o->m_nKind = kind;
        o->m_bActive = o->m_bShow = true;
        o->SetPos(x, y);
        return *o;
    }
    // One call is one frame of one object. Tests with several objects interleave the calls
    // themselves, which matters where a shared pause counts calls and not frames.
    void Run(jObject_Object& o, int layer, int frames = 1) {
        for (int i = 0; i < frames; ++i) stage->RunMapObjectLogic(&o, layer);
    }
};

// The rows sit mostly on the edges of ranges: 3031017 swings and 3031018 does nothing, 3900020 is
// smoke and 3900021 is not. The last rows check that 0, a negative kind and the largest int32_t
// fall through to kNone.
TEST_F(MapObjectLogic, TheKindTableGivesEachListedRangeItsBehaviour) {
    const struct {
        int32_t kind;
        B behaviour;
    } cases[] = {
        {102, B::kTurn},           {107, B::kTurnBack},        {101, B::kNone},         {3031015, B::kPatrol},
        {3031017, B::kSwing},      {3031018, B::kNone},        {3136018, B::kSwing},    {3136019, B::kNone},
        {3109006, B::kDriftLeft},  {3109008, B::kNone},        {3109012, B::kDriftLeft}, {3190014, B::kDriftLeft},
        {3213002, B::kSpinDrift},  {3251005, B::kNone},        {3251006, B::kScroll},   {3251011, B::kScroll},
        {3103019, B::kScene},      {3103025, B::kScene},       {3105029, B::kNone},     {3105030, B::kCastleGate},
        {3900000, B::kWarSmoke},   {3900001, B::kNone},        {3900004, B::kFlySlow},  {3900006, B::kFlyFast},
        {3900007, B::kNone},       {3900020, B::kWarSmoke},    {3900021, B::kNone},     {3800118, B::kWakeUp},
        {3219301, B::kRaidGauge},  {3219109, B::kRaidFadeIn},  {3677111, B::kWaterfall}, {3085008, B::kWaterfallAt},
        {3130302, B::kSprays},     {3203001, B::kBursts},      {3105027, B::kSparkles}, {0, B::kNone},
        {-1, B::kNone},            {2147483647, B::kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(MapObjectBehaviourOf(c.kind), c.behaviour) << c.kind;
}

// Kind 102 turns by one degree a call, so an angle still at 0 shows that the call returned early.
// The last run, with both flags set again, reaches 1 and proves that the object would have turned
// before.
TEST_F(MapObjectLogic, NothingRunsBeforeTheStageIsLoadedOrForAnObjectOutOfUse) {
    jObject_Object& o = Object(6, 102, 300, 300);
    stage->m_bLoaded = false;
    Run(o, 6);
    EXPECT_FLOAT_EQ(o.GetAngle(), 0.0f);
    stage->m_bLoaded = true;
    o.m_bActive = false;
    Run(o, 6);
    EXPECT_FLOAT_EQ(o.GetAngle(), 0.0f);
    // A null object must simply be passed over; there is no result to check beyond the call
    // returning.
    stage->RunMapObjectLogic(nullptr, 6);
    o.m_bActive = true;
    Run(o, 6);
    EXPECT_FLOAT_EQ(o.GetAngle(), 1.0f);
}

// The wrap takes a call of its own: a forward turn at 360 goes to 0 and not to 1, and a backward
// turn at 0 goes to 360 and not to 359. Ten further backward calls then give 350.
TEST_F(MapObjectLogic, TurnsWrapAtTheFullCircle) {
    jObject_Object& forward = Object(4, 104, 300, 300);
    forward.SetAngle(360.0f);
    Run(forward, 4);
    EXPECT_FLOAT_EQ(forward.GetAngle(), 0.0f);
    jObject_Object& back = Object(4, 105, 300, 300);
    back.SetAngle(0.0f);
    Run(back, 4);
    EXPECT_FLOAT_EQ(back.GetAngle(), 360.0f);
    Run(back, 4, 10);
    EXPECT_FLOAT_EQ(back.GetAngle(), 350.0f);
}

TEST_F(MapObjectLogic, SwingsStayWithinTwoDegreesAndReverseFromRest) {
    constexpr int kCount = 30;
    jObject_Object* swings[kCount];
    // The remainder spreads the thirty objects over the seventeen kinds 3146001 to 3146017, so the
    // first thirteen kinds appear twice.
    for (int i = 0; i < kCount; ++i) swings[i] = &Object(5, 3146001 + i % 17, 100.0 + i * 40, 300);
    int reversals = 0;
    for (int frame = 0; frame < 6000; ++frame)
        for (jObject_Object* o : swings) {
            const int before = o->m_nSwingDirection;
            Run(*o, 5);
            // The bound leaves 0.2 above the two degrees, as a swing may overshoot a little before
            // it turns round.
            ASSERT_LE(std::fabs(o->GetAngle()), 2.2f) << frame;
            if (o->m_nSwingDirection != before) {
                // The turn starts from rest: the speed was 0 and has taken one step since.
                EXPECT_FLOAT_EQ(o->m_fAccel, 0.01f);
                ++reversals;
            }
        }
    for (jObject_Object* o : swings) EXPECT_TRUE(o->m_bFlag) << "each started by its 1 in 100";
    // More than 120 turns among thirty objects means over four each on average, so the swings keep
    // going and do not stop after their first turn.
    EXPECT_GT(reversals, kCount * 4);
}

TEST_F(MapObjectLogic, ADriftOutsideItsAreaReentersAtTheRightEdge) {
    // The art's frame is 64 wide: the object comes back half a frame (scaled) past the edge.
    jObject_Object& o = Object(1, 3084203, -500, 100);
    // The area tested on layer 1 is this rectangle and not the map's size, so the object at x -500
    // lies outside it and must come back at the edge at 900.
    project->m_rcLayer1 = {0, 0, 900, 400};
    o.SetScale(1.5f);
    Run(o, 1);
    EXPECT_GE(o.m_fSpeed, 1.0f);
    EXPECT_LE(o.m_fSpeed, 2.0f);
    // Half the frame is 32, or 48 at scale 1.5, which gives 900 + 48 - 1 = 947. The height is
    // kept.
    EXPECT_DOUBLE_EQ(o.GetX(), 900 + 32 * 1.5 - 1);
    EXPECT_DOUBLE_EQ(o.GetY(), 100.0);
    // Inside, it only moves left by its speed.
    const double x = o.m_dX.Get();
    Run(o, 1);
    EXPECT_NEAR(o.m_dX.Get(), x - o.m_fSpeed, 0.05);  // positions keep a tenth of a pixel
}

// Re-entry starts a pause that both objects spend: a call made during it takes one off the count
// and moves nothing. With two objects called in each frame, 400 calls last only 200 frames.
TEST_F(MapObjectLogic, TwoObjectsOf3190014ShareOnePauseOf400) {
    jObject_Object& leaving = Object(6, 3190014, -200, 300);
    jObject_Object& waiting = Object(6, 3190014, 1000, 300);
    Run(leaving, 6);
    EXPECT_EQ(g_MapObjectShared.nDriftPause, 400);
    const double leftAt = leaving.m_dX.Get(), waitAt = waiting.m_dX.Get();
    // At scale 1 the object comes back at 2031: the map's width of 2000 plus half the 64 wide
    // frame, less 1.
    EXPECT_DOUBLE_EQ(leftAt, 2000 + 32 - 1);
    Run(waiting, 6);
    EXPECT_EQ(g_MapObjectShared.nDriftPause, 399);
    // The leaving object's own call set the count to 400 and took nothing off it; this second
    // object's call makes it 399.
    EXPECT_DOUBLE_EQ(waiting.m_dX.Get(), waitAt) << "its first call was spent on the pause";
    // One decrement per object and frame: 199 more frames leave 1.
    for (int frame = 0; frame < 199; ++frame) {
        Run(leaving, 6);
        Run(waiting, 6);
    }
    // 199 frames of two calls take 398 from 399. Neither object may have moved in that time.
    EXPECT_EQ(g_MapObjectShared.nDriftPause, 1);
    EXPECT_DOUBLE_EQ(leaving.m_dX.Get(), leftAt);
    EXPECT_DOUBLE_EQ(waiting.m_dX.Get(), waitAt);
    Run(leaving, 6);  // uses the last one
    EXPECT_EQ(g_MapObjectShared.nDriftPause, 0);
    EXPECT_DOUBLE_EQ(leaving.m_dX.Get(), leftAt);
    Run(waiting, 6);
    // The call that finds the count at 0 is the first to move an object again.
    EXPECT_LT(waiting.m_dX.Get(), waitAt);
}

TEST_F(MapObjectLogic, SpinningDriftsGoRightAndComeBackFromTheLeft) {
    jObject_Object& o = Object(7, 3213002, 500, 300);
    Run(o, 7);
    EXPECT_FLOAT_EQ(o.GetAngle(), 4.5f);
    // The speed is taken away from x, so a negative one moves the object right: 500 becomes 502.5.
    EXPECT_FLOAT_EQ(o.m_fSpeed, -2.5f);
    EXPECT_DOUBLE_EQ(o.GetX(), 502.5);
    o.SetPos(2061, 300);  // the map is 2000 wide, the frame 64
    Run(o, 7);
    // 2063.5 is still short of 2064, where a whole frame lies beyond the edge, so the object
    // stays. The next step of 2.5 would pass that point and sends it to -64, a whole frame left of
    // the map.
    EXPECT_DOUBLE_EQ(o.GetX(), 2063.5);
    Run(o, 7);
    EXPECT_DOUBLE_EQ(o.GetX(), -64.0);
}

// The result depends on which side the stage's castle key matches. For the first side the smoke is
// hidden from phase 2 and shown from phase 10; the second side has it hidden at 2 and still at 25.
// In phase 1, or for a key that matches neither side, the alpha is left alone.
TEST_F(MapObjectLogic, CastleWarSmoke3900019ShowsBySideAndPhase) {
    constexpr int kFirst = 7, kSecond = 9, kNeither = 4;
    const struct {
        int phase, side;
        float alpha;
    } cases[] = {
        {1, kFirst, 128.0f},  {2, kFirst, 0.0f},      {9, kFirst, 0.0f},     {10, kFirst, 255.0f},
        {40, kFirst, 255.0f}, {2, kSecond, 0.0f},     {25, kSecond, 0.0f},   {1, kSecond, 128.0f},
        {5, kNeither, 128.0f},
    };
    for (const auto& c : cases) {
        jObject_Object& o = Object(6, 3900019, 300, 300);
        // 128 is neither of the values the logic writes, so a row expecting 128 proves that the
        // alpha was not touched.
        o.m_fAlpha = 128.0f;
        fixture::SendCastleWarState(77, c.phase, kFirst, kSecond);
        stage->m_nCastleKey = c.side;
        Run(o, 6);
        EXPECT_FLOAT_EQ(o.m_fAlpha, c.alpha) << c.phase << " " << c.side;
        // Gives the slot back, so the rows do not use up the pool.
        o.m_bActive = false;
    }
    // 3900020 waits for phase 20; 3900010 never shows to the first side.
    fixture::SendCastleWarState(77, 15, kFirst, kSecond);
    // At phase 15 kind 3900019 would already show to this side, so an alpha of 0 here sets 3900020
    // apart from it.
    stage->m_nCastleKey = kFirst;
    jObject_Object& later = Object(6, 3900020, 300, 300);
    Run(later, 6);
    EXPECT_FLOAT_EQ(later.m_fAlpha, 0.0f);
    jObject_Object& own = Object(6, 3900010, 300, 300);
    Run(own, 6);
    EXPECT_FLOAT_EQ(own.m_fAlpha, 0.0f);
    stage->m_nCastleKey = kSecond;
    Run(own, 6);
    EXPECT_FLOAT_EQ(own.m_fAlpha, 255.0f);
}

TEST_F(MapObjectLogic, TheCastleGateFollowsTheWarPhase) {
    // Four actions of three frames: the gate switches as far as action 3, so art with fewer would
    // not do.
    art = fixture::UniformEffectArt({3, 3, 3, 3}, 1);
    jObject_Object& gate = Object(6, 3105030, 300, 300);
    // A gate that has not run yet goes straight to action 3 at phase 20, without playing action 2.
    // The sides are -1 since the gate's action depends on the phase.
    fixture::SendCastleWarState(77, 20, -1, -1);
    Run(gate, 6);
    EXPECT_EQ(gate.GetAction(), 3);
    fixture::SendCastleWarState(77, 5, -1, -1);
    Run(gate, 6);
    EXPECT_EQ(gate.GetAction(), 1);
    EXPECT_TRUE(gate.IsLoop());
    // Coming from action 1, the same kind of phase leads through action 2, which must play once.
    // The loop is off by the next call, as a looping action would not come to an end.
    fixture::SendCastleWarState(77, 21, -1, -1);
    Run(gate, 6);
    EXPECT_EQ(gate.GetAction(), 2);
    Run(gate, 6);
    EXPECT_FALSE(gate.IsLoop());
    EXPECT_EQ(gate.GetAction(), 2) << "the gate opens through its frames first";
    // Jumps to the end of action 2 in place of playing it; with no delay left on the last frame,
    // the next call may move on to action 3.
    gate.SetLastFrame();
    gate.SetFrameDelay(0);
    Run(gate, 6);
    EXPECT_EQ(gate.GetAction(), 3);
    fixture::SendCastleWarState(77, 0, -1, -1);
    jObject_Object& idle = Object(6, 3105030, 400, 300);
    Run(idle, 6);
    EXPECT_EQ(idle.GetAction(), 1);
}

TEST_F(MapObjectLogic, TheRaidObjectsFollowTheCounterAndThePhase) {
    jObject_Object& gauge = Object(7, 3219301, 300, 300);
    stage->m_nBloodRoomCountdown = -5;
    Run(gauge, 7);
    // A countdown below 0 gives scale 0 and not a negative scale, while 38400 is the value that
    // gives the full size.
    EXPECT_FLOAT_EQ(gauge.GetScale(), 0.0f);
    stage->m_nBloodRoomCountdown = 38400;
    Run(gauge, 7);
    EXPECT_FLOAT_EQ(gauge.GetScale(), 1.0f);

    jObject_Object& banner = Object(7, 3219109, 300, 300);
    g_RaidDisplayA.m_nPhase = 1;
    Run(banner, 7);
    EXPECT_FLOAT_EQ(banner.m_fAlpha, 0.0f);
    g_RaidDisplayA.m_nPhase = 2;
    Run(banner, 7, 2);
    // Two calls give 12.75, which is 6.375 a call. At that rate 62 calls would reach 395.25, so
    // the later 255 shows that the alpha is capped.
    EXPECT_FLOAT_EQ(banner.m_fAlpha, 12.75f);
    Run(banner, 7, 60);
    EXPECT_FLOAT_EQ(banner.m_fAlpha, 255.0f);
}

TEST_F(MapObjectLogic, AFlyAcrossGoesToTheRightEdgeAndStartsAgainFromTheLeft) {
    jObject_Object& bird = Object(5, 3900004, 1990, 500);
    Run(bird, 5);
    EXPECT_FLOAT_EQ(bird.m_fSpeed, 4.0f);
    EXPECT_TRUE(bird.m_bHasTarget);
    EXPECT_FLOAT_EQ(bird.m_fTargetX, 2000.0f);
    // The target lies at the map's right edge, 30 above the bird's own height.
    EXPECT_FLOAT_EQ(bird.m_fTargetY, 470.0f);
    // The way is about 32 long, from (1990, 500) to (2000, 470), and takes some eight steps at
    // speed 4, so twenty are ample. Arrival clears the target and puts the bird at x 0 and height
    // 500 again.
    for (int i = 0; i < 20 && bird.m_bHasTarget; ++i) Run(bird, 5);
    EXPECT_FALSE(bird.m_bHasTarget);
    EXPECT_DOUBLE_EQ(bird.GetX(), 0.0);
    EXPECT_DOUBLE_EQ(bird.GetY(), 500.0);
    // The fast kinds take no target on layer 6.
    jObject_Object& fast = Object(6, 3900006, 300, 500);
    Run(fast, 6, 3);
    EXPECT_FALSE(fast.m_bHasTarget);
    EXPECT_FLOAT_EQ(fast.m_fSpeed, 8.0f);
}

TEST_F(MapObjectLogic, TheSceneRidersLeaveTogetherOnArrival) {
    // The leader stands next to its point, so one call takes it there. Its companion is in another
    // pool and is never run here: the leader's call is what frees it.
    jObject_Object& a = Object(6, 3103020, 1349, 680);
    jObject_Object& b = Object(5, 3103022, 100, 100);
    jObject_Object& figure = Object(6, 3103019, 300, 300);
    figure.m_fAlpha = 100.0f;
    Run(figure, 6);
    // The alpha goes into all four bytes of the colour: 100 is 0x64, and the follower's 16 further
    // down is 0x10.
    EXPECT_EQ(figure.m_dwColor, 0x64646464u);
    Run(a, 6);  // reaches the point
    EXPECT_TRUE(b.m_bActive);
    Run(a, 6);  // and finds itself there
    EXPECT_FALSE(a.m_bActive);
    EXPECT_FALSE(b.m_bActive);
    EXPECT_TRUE(figure.m_bActive);
    // A follower without its leader does nothing but take its colour.
    jObject_Object& follower = Object(6, 3103025, 500, 500);
    follower.m_fAlpha = 16.0f;
    Run(follower, 6);
    EXPECT_DOUBLE_EQ(follower.GetX(), 500.0);
    EXPECT_EQ(follower.m_dwColor, 0x10101010u);
    EXPECT_EQ(g_MapObjectShared.nFollowStep, 0);
}

TEST_F(MapObjectLogic, BoxSpraysRiseFromTheFrameOnTheirLayerAndBurstsPause) {
    // The particles need the effect packs; without sprite 114 a loop that waits for one would run
    // to its limit and tell nothing.
    packfix::ScopedPacks packs;
    packs.AddEffectRanges();
    ASSERT_NE(GetEffectSprite(114), nullptr);
    CParticleManager particles;
    particles.Start();
    g_pParticleManager = &particles;
    g_nRenFps = 60;  // below 30 frames a second these kinds make no particles
    map.SetCameraPos(0, 0);
    // Layer 4's particles go to the manager's layer 2; nothing comes of layer 6 or out of view.
    jObject_Object& spray = Object(4, 3130302, 300, 300);
    jObject_Object& off = Object(6, 3130302, 300, 300);
    jObject_Object& far = Object(4, 3130302, 1900, 950);
    // Sprays come by chance, so the loop runs until the first one. The other two objects take the
    // same number of calls, and a particle from either would spoil the counts below.
    for (int frame = 0; frame < 20000 && particles.Layer(2).Count() == 0; ++frame) {
        Run(spray, 4);
        Run(off, 6);
        Run(far, 4);
    }
    EXPECT_EQ(particles.Layer(2).Count(), 1);
    EXPECT_EQ(particles.Layer(0).Count() + particles.Layer(1).Count(), 0);
    particles.Clear();
    for (int frame = 0; frame < 3000; ++frame) {
        Run(off, 6);
        Run(far, 4);
    }
    EXPECT_EQ(particles.Layer(2).Count(), 0);

    // A burst on layer 7 (the manager's layer 0) holds every burst object for 400 calls.
    jObject_Object& burst = Object(7, 3203001, 300, 300);
    for (int frame = 0; frame < 20000 && g_MapObjectShared.nBurstPause == 0; ++frame) Run(burst, 7);
    ASSERT_EQ(g_MapObjectShared.nBurstPause, 400);
    EXPECT_EQ(particles.Layer(0).Count(), 1);
    // These 400 calls use up the pause exactly, and the count of 1 shows that none of them made a
    // second burst.
    Run(burst, 7, 400);
    EXPECT_EQ(g_MapObjectShared.nBurstPause, 0);
    EXPECT_EQ(particles.Layer(0).Count(), 1);
    // The manager is local to this test, so the global pointer must be cleared before it goes out
    // of scope.
    g_pParticleManager = nullptr;
    g_nRenFps = 0;
}

// A headless mixer with the stage's sound files written into a folder of the test's own.
class MapObjectSounds : public MapObjectLogic {
protected:
    void SetUp() override {
        MapObjectLogic::SetUp();
        const auto wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 22050, 9000));
        for (const char* f : {"sound/ETC/ES_Burning_Ruins.wav", "sound/ETC/chungumgwan_effect1.wav",
                              "sound/ETC/busy.wav"})
            cwd.Dir().Write(f, wav);
        // The files were written just now; file lookups cached before that would not know of them
        // when the sounds are loaded.
        plat::fs::InvalidateCache();
        mixer = std::make_unique<fixture::HeadlessMixer>();
        ASSERT_TRUE(mixer->Ready());
        sound = &mixer->Sound();
    }
    void TearDown() override {
        // The mixer goes before the stage is torn down and before the folder with its sound files,
        // which lives until the fixture is destroyed.
        mixer.reset();
        MapObjectLogic::TearDown();
    }
    fixture::ScopedCwd cwd{"map_object_sounds"};
    std::unique_ptr<fixture::HeadlessMixer> mixer;
    // Borrowed from the mixer, so it is valid from the end of SetUp until TearDown resets the
    // mixer.
    CMSound* sound = nullptr;
};

// A slot of m_apSoundData is filled once its sound is first loaded for playing, so a null entry
// 545 means that no roll has led to the sound yet. The three rounds run in this order because the
// entry would stay filled afterwards.
TEST_F(MapObjectSounds, TheBurningRuinsWaitForAFreeChannelZero) {
    jObject_Object* objects[20];
    for (int i = 0; i < 20; ++i) objects[i] = &Object(4, 5000 + i, 100.0 + i * 10, 300);
    project->m_nTheme = 62;
    for (int frame = 0; frame < 100; ++frame)
        for (jObject_Object* o : objects) Run(*o, 4);
    EXPECT_EQ(sound->m_apSoundData[545], nullptr) << "another theme never plays it";
    project->m_nTheme = 63;
    // The other sound must really hold channel 0, or the null entry after the next round would
    // prove nothing.
    ASSERT_EQ(PlayChannelSound(0, 12, u"sound/ETC/busy.wav", 0, 1), 0);
    for (int frame = 0; frame < 100; ++frame)
        for (jObject_Object* o : objects) Run(*o, 4);
    EXPECT_EQ(sound->m_apSoundData[545], nullptr) << "the busy channel refuses every roll";
    sound->m_ahChannelVoice[0]->Stop();
    for (int frame = 0; frame < 100 && !sound->m_apSoundData[545]; ++frame)
        for (jObject_Object* o : objects) Run(*o, 4);
    EXPECT_NE(sound->m_apSoundData[545], nullptr);
    // The sound must also be playing on channel 0 itself, not merely be loaded.
    EXPECT_EQ(sound->m_ahChannelVoice[0]->GetStatus(), plat::audio::kPlaying);
}

// The far position comes first: 20000 calls without a sound there give the silence its weight, and
// entry 450 would stay filled once the NPC had sounded in view.
TEST_F(MapObjectSounds, AnNpcInViewSoundsNowAndThenAndOutOfViewNever) {
    jObject_NPC* far = project->GetFreeNPC();
    ASSERT_NE(far, nullptr);
    fixture::Dress(*far, art);
    far->m_nKind = 4910001;
    far->m_bActive = far->m_bShow = true;
    far->SetPos(1900, 900);
    map.SetCameraPos(0, 0);
    for (int frame = 0; frame < 20000; ++frame) stage->PlayNpcAmbientSound(far);
    EXPECT_EQ(sound->m_apSoundData[450], nullptr);
    far->SetPos(300, 300);
    for (int frame = 0; frame < 20000 && !sound->m_apSoundData[450]; ++frame) stage->PlayNpcAmbientSound(far);
    EXPECT_NE(sound->m_apSoundData[450], nullptr);
}

}  // namespace
