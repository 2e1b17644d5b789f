// The effect object: reset values, accessors, the update step (delay, fade, grow, frames,
// child) and its draw into the device's back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "media/sound/EffectSound.h"
#include "media/DisplayTestDevice.h"
#include "media/jMotion.h"
#include "media/sound/CMSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "platform/Audio.h"
#include "support/EffectArt.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using fixture::EffectArt;
using fixture::MakeEffectArt;
using fixture::UniformEffectArt;

// Prepares an active, visible, non-looping effect at action 0. Reset comes first because it clears
// the active flag, and it lets a test use the same object twice. The effect takes raw pointers
// into the art, which must outlive it.
void Place(jObject_Effect& e, EffectArt& art, int kind = 1101) {
    e.Reset();
    e.m_nKind = kind;
    e.SetSprite(art.sprite.get());
    e.m_pMotion = art.motion.get();
    e.SetAction(0);
    e.ResetFrameDelay();
    e.SetLoop(false);
    e.m_bActive = true;
    e.m_bShow = true;
}

}  // namespace

// Reset returns the slot to its unused state: -1 stands for no target, caster or parameter, alpha
// is full and the child is let go. A few fields keep their old value, so whoever starts the effect
// again has to set them.
TEST(EffectObject, ResetGivesTheFreeState) {
    jObject_Effect e;
    e.m_bActive = true;
    e.m_byCasterWarSide = 2;
    e.m_fAimAngle = 33.0f;
    e.m_nTargetId = 5;
    e.m_pChild = new jObject;
    e.Reset();
    EXPECT_FALSE(e.m_bActive);
    EXPECT_EQ(e.m_byLayer, 255);
    EXPECT_EQ(e.m_fAlpha, 255.0f);
    EXPECT_EQ(e.m_nTargetId, -1);
    EXPECT_EQ(e.m_nSavedTargetId, -1);
    EXPECT_EQ(e.m_bySkillLevel, 1);
    EXPECT_EQ(e.m_nCasterGuildId, -1);
    EXPECT_EQ(e.m_nCasterPartyId, -1);
    EXPECT_EQ(e.m_nCasterTeamId, -1);
    EXPECT_EQ(e.m_byCasterSnapA, 255);
    EXPECT_EQ(e.m_byCasterMatchTeam, -1);
    EXPECT_EQ(e.m_bHitsMarked, 1);
    EXPECT_EQ(e.m_byVariant, -1);
    EXPECT_EQ(e.m_nHitMarkB, -1);
    EXPECT_EQ(e.m_nCastSerial, -1);
    EXPECT_EQ(e.m_nLinkValue, -1);
    EXPECT_EQ(e.m_bOffsetMode, 1);
    EXPECT_EQ(e.m_nCasterSnapC, -1);
    EXPECT_EQ(e.GetParameter(), -1);
    EXPECT_EQ(e.GetParameter2(), -1);
    EXPECT_EQ(e.m_pChild, nullptr);
    EXPECT_EQ(e.GetMapLayer(), 1);
    // The three target lists have six slots, 0 to 5.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(e.GetStruckMonster(i), -1);
        EXPECT_EQ(e.GetStruckPlayer(i), -1);
        EXPECT_EQ(e.GetTargetIdAt(i), -1);
    }
    // Kept by the reset.
    EXPECT_EQ(e.m_byCasterWarSide, 2);
    EXPECT_EQ(e.m_fAimAngle, 33.0f);
}

// Getters and setters guard their ranges without reporting an error. Alpha reads at most 255, and
// a bonus count above 10 is refused, leaving the old 10 in place.
TEST(EffectObject, AccessorsKeepTheirBounds) {
    jObject_Effect e;
    e.m_fAlpha = 300.0f;
    EXPECT_EQ(e.GetAlpha(), 255.0f);
    e.m_fAlpha = 200.0f;
    EXPECT_EQ(e.GetAlpha(), 200.0f);
    e.SetBonusCount(10);
    EXPECT_EQ(e.m_byBonusCount, 10);
    e.SetBonusCount(11);
    EXPECT_EQ(e.m_byBonusCount, 10);
    e.SetStruckMonster(5, 42);
    // Slots 6 and -1 are outside the list: writes there are dropped and reads give -1.
    e.SetStruckMonster(6, 43);
    e.SetStruckMonster(-1, 44);
    EXPECT_EQ(e.GetStruckMonster(5), 42);
    EXPECT_EQ(e.GetStruckMonster(6), -1);
    EXPECT_EQ(e.GetStruckMonster(-1), -1);
    e.SetStruckPlayer(0, 9);
    EXPECT_EQ(e.GetStruckPlayer(0), 9);
    EXPECT_EQ(e.GetStruckPlayer(6), -1);
    e.SetSkill(32508, 7);
    EXPECT_EQ(e.m_nSkillId, 32508);
    EXPECT_EQ(e.m_bySkillLevel, 7);
    e.m_pChild = new jObject;
    e.ReleaseChild();
    EXPECT_EQ(e.m_pChild, nullptr);
    // Releasing twice is allowed, because the first call leaves the pointer null.
    e.ReleaseChild();
    EXPECT_EQ(e.m_pChild, nullptr);
}

// (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0). A zero vector has no length to divide by and
// is left as it is, so callers get zeros and not NaN.
TEST(EffectObject, Vec3NormalizesAndLeavesAZeroVector) {
    Vec3 v{3, 4, 0};
    Vec3Normalize(&v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    EXPECT_EQ(v.z, 0.0f);
    Vec3 z{0, 0, 0};
    Vec3Normalize(&z);
    EXPECT_EQ(z.x, 0.0f);
    EXPECT_EQ(z.y, 0.0f);
    Vec3 a{5, 1, 2}, b{1, 2, 3}, out;
    Vec3Subtract(&out, &a, &b);
    EXPECT_EQ(out.x, 4.0f);
    EXPECT_EQ(out.y, -1.0f);
    EXPECT_EQ(out.z, -1.0f);
}

// A fade adds its step to alpha on an update and ends at either bound, with different results: at
// 0 the whole effect ends, at 255 the fade alone stops.
TEST(EffectObject, FadeEndsAtZeroAndStopsAt255) {
    EffectArt art = UniformEffectArt({4}, 5);
    jObject_Effect e;
    Place(e, art);
    e.m_bFade = 1;
    e.m_fAlpha = 20.0f;
    e.m_fFadeStep = -20.0f;
    e.m_fAngle = 30.0f;
    // An effect in state 19 has to clear the global show flag when it fades out, so the flag is
    // raised first to make the change visible.
    e.m_nState = 19;
    g_bEffectShowActive = true;
    // The update in which the effect ends still returns true; the active flag is what tells that
    // it is over.
    EXPECT_TRUE(e.Update());
    EXPECT_EQ(e.m_fAlpha, 0.0f);
    EXPECT_FALSE(e.m_bActive);
    EXPECT_FALSE(e.m_bShow);
    EXPECT_EQ(e.m_fAngle, 0.0f);
    EXPECT_FALSE(g_bEffectShowActive);

    Place(e, art);
    e.m_bFade = 1;
    // 250 + 10 would be 260; alpha is held at 255 and the effect stays active.
    e.m_fAlpha = 250.0f;
    e.m_fFadeStep = 10.0f;
    e.Update();
    EXPECT_EQ(e.m_fAlpha, 255.0f);
    EXPECT_EQ(e.m_bFade, 0);
    EXPECT_TRUE(e.m_bActive);
}

TEST(EffectObject, GrowPastABoundSetsScaleZero) {
    EffectArt art = UniformEffectArt({4}, 5);
    struct Case {
        // 8.5 + 0.5 = 9 is past the upper bound and 0.5 - 0.5 = 0 has reached the lower one. Both
        // give scale 0, so an effect that grows too far vanishes instead of staying at its largest
        // size. 1.25 lies between and is kept.
        float scale, step, want;
    } cases[] = {{8.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {1.0f, 0.25f, 1.25f}};
    for (const Case& c : cases) {
        jObject_Effect e;
        Place(e, art);
        e.m_bGrow = 1;
        e.m_fScale = c.scale;
        e.m_fGrowStep = c.step;
        e.Update();
        EXPECT_EQ(e.m_fScale, c.want) << c.scale << " + " << c.step;
    }
}

TEST(EffectObject, NonLoopingActionHoldsItsLastFrame) {
    EffectArt art = UniformEffectArt({2}, 2);
    jObject_Effect e;
    Place(e, art);
    std::vector<int> frames, changed;
    for (int i = 0; i < 6; ++i) {
        e.Update();
        frames.push_back(e.GetFrame());
        changed.push_back(e.IsFrameChanged());
    }
    // Two frames of two updates: the second update moves to frame 1, where the action stays.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    // The changed flag does not mean that the frame number moved. From the fourth update on, frame
    // 1 has run out its time and the flag is set on each update while the frame stays 1.
    EXPECT_EQ(changed, (std::vector<int>{0, 1, 0, 1, 1, 1}));
}

// Without sprite and motion, Update returns false before the fade is applied; otherwise alpha
// would drop from 255 to 155.
TEST(EffectObject, WithoutAFrameNothingAdvances) {
    jObject_Effect e;
    e.m_bActive = true;
    e.m_bFade = 1;
    e.m_fFadeStep = -100.0f;
    EXPECT_FALSE(e.Update());
    EXPECT_EQ(e.m_fAlpha, 255.0f);
}

// Update turns looping on for an ordinary child, and Draw gives it the parent's position and
// angle. A child of the fixed kind keeps its own loop flag, place and angle. Kind 5 stands for the
// ordinary ones.
TEST(EffectObject, ChildOfTheFixedKindIsNeitherLoopedNorPlaced) {
    EffectArt art = UniformEffectArt({2}, 3);
    for (int kind : {kFixedChildKind, 5}) {
        jObject_Effect e;
        Place(e, art);
        e.SetPos(300, 200);
        e.m_fAngle = 15.0f;
        auto* child = new jObject;
        child->m_nKind = kind;
        child->SetSprite(art.sprite.get());
        child->m_pMotion = art.motion.get();
        child->SetLoop(false);
        child->m_bActive = true;
        e.m_pChild = child;
        e.Update();
        EXPECT_EQ(child->IsLoop(), kind != kFixedChildKind) << kind;
        e.Draw(RECT{0, 0, 800, 600}, 0);
        EXPECT_EQ(child->GetX(), kind == kFixedChildKind ? 0.0 : 300.0) << kind;
        EXPECT_EQ(child->GetAngle(), kind == kFixedChildKind ? 0.0f : 15.0f) << kind;
        // A child that ended is deleted with the next update.
        child->m_bActive = false;
        // The effect owns the child and deletes it here, so the local pointer must not be used
        // afterwards.
        e.Update();
        EXPECT_EQ(e.m_pChild, nullptr);
    }
}

// The totals guard the two kind lists against a lost or added entry among kinds 0 to 9999. The
// lists overlap, and the kinds named in the loop belong to both.
TEST(EffectObject, LingeringListsHoldTheirKinds) {
    int skill = 0, monster = 0, both = 0;
    for (int k = 0; k < 10000; ++k) {
        skill += jObject_Effect::IsLingeringSkillKind(k);
        monster += jObject_Effect::IsLingeringMonsterKind(k);
        both += jObject_Effect::IsLingeringSkillKind(k) && jObject_Effect::IsLingeringMonsterKind(k);
    }
    EXPECT_EQ(skill, 230);
    EXPECT_EQ(monster, 125);
    for (int k : {2596, 2597, 1720, 1736, 1777, 1784, 1849}) {
        EXPECT_TRUE(jObject_Effect::IsLingeringSkillKind(k)) << k;
        EXPECT_TRUE(jObject_Effect::IsLingeringMonsterKind(k)) << k;
    }
    // 1221 and 1222 are neighbours on either side of an edge in the skill list.
    EXPECT_FALSE(jObject_Effect::IsLingeringSkillKind(1101));
    EXPECT_FALSE(jObject_Effect::IsLingeringSkillKind(1221));
    EXPECT_TRUE(jObject_Effect::IsLingeringSkillKind(1222));
    EXPECT_FALSE(jObject_Effect::IsLingeringMonsterKind(6536));
    EXPECT_GT(both, 0);
}

// With no map to follow, the call returns false and the speed of 5 must not move x.
TEST(EffectObject, FollowGroundWithoutAMapDoesNotMove) {
    jObject_Effect e;
    e.SetPos(10, 10);
    e.m_fSpeed = 5.0f;
    EXPECT_FALSE(e.FollowGround());
    EXPECT_EQ(e.GetX(), 10.0);
}

// --- the delayed start and its sound ---------------------------------------------------------

namespace {
// Runs the sound code on a headless backend, so no audio device is needed. The wave file is
// written under the working directory before CMSound starts, and the global pointer lends the
// object to the effect code.
class EffectDelaySound : public ::testing::Test {
protected:
    void SetUp() override {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        cwd.Dir().Write("Sound/Mob_Effect/201_Attack3.wav",
                        fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 40000, 16000)));
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        // The global is cleared before the object goes, so it does not point at a destroyed
        // CMSound.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }
    // The slot's sound was loaded and a voice plays it.
    bool Playing(int slot) const {
        if (!sound->m_apSoundData[slot]) return false;
        for (HSAMPLE v : sound->m_ahEffectVoice)
            if (v && v->GetStatus() == plat::audio::kPlaying) return true;
        return false;
    }
    fixture::ScopedCwd cwd{"effectdelay"};
    std::unique_ptr<CMSound> sound;
};
}  // namespace

// Updates 1 to 3 count the delay from 3 down to 0 with the effect still held. Update 4 finds 0,
// lifts the hold and plays the sound, but returns false and leaves the frame at 0. Update 5 is the
// first to advance the animation, to frame 1, as a frame lasts one update.
TEST_F(EffectDelaySound, Kind3404WaitsThreeUpdatesThenPlaysAndStartsOnTheFifth) {
    EffectArt art = UniformEffectArt({3}, 1);
    jObject_Effect e;
    Place(e, art, 3404);
    e.m_bDelayed = 1;
    e.m_nDelay = 3;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(e.Update()) << i;
        EXPECT_EQ(e.m_nDelay, 3 - i);
        EXPECT_EQ(e.m_bDelayed, 1);
        EXPECT_FALSE(Playing(288));
    }
    EXPECT_FALSE(e.Update());
    EXPECT_EQ(e.m_bDelayed, 0);
    EXPECT_TRUE(Playing(288));
    EXPECT_EQ(e.GetFrame(), 0);
    EXPECT_TRUE(e.Update());
    EXPECT_EQ(e.GetFrame(), 1);
}

// --- drawing into the back buffer ---------------------------------------------------------------

namespace {
class EffectDraw : public DisplayTest {};
}  // namespace

TEST_F(EffectDraw, OffsetModeKeepsTheFrameOffsetOutOnlyWhenUnturned) {
    // A 4 x 4 red frame whose layer offset is (6, 0): only offset mode at angle 0 leaves the
    // offset out of the draw point, so every other case lands 6 pixels further left. The draw
    // offsets move it in every case.
    EffectArt art = MakeEffectArt({{fixture::EffectFrameSpec{5, 0}}}, 4, 0xFC00, true);
    auto leftmostRed = [&](int row) {
        for (int x = 0; x < kW; ++x)
            if (Px(x, row) == 0xF800) return x;
        return -1;
    };
    // A width of 4 shows that the square was drawn whole, so its left edge is a true measure of
    // position.
    auto widthRed = [&](int row) {
        int n = 0;
        for (int x = 0; x < kW; ++x) n += Px(x, row) == 0xF800;
        return n;
    };
    struct Case {
        uint8_t mode;
        int offsetX;
        int shift;  // expected left edge relative to mode 1, no offset
    } cases[] = {{1, 0, 0}, {0, 0, -6}, {1, 3, 3}, {0, 3, -3}};
    // The first case, mode 1 without an offset, sets the edge that the later cases are measured
    // from, so it has to stay first.
    int reference = -1;
    for (const Case& c : cases) {
        m_device->Clear(0, 1.0f);
        jObject_Effect e;
        Place(e, art);
        ASSERT_NE(e.GetFrameData(), nullptr);
        // The frame data belongs to the shared art, so this write outlasts the effect; each round
        // stores the same 6.
        e.GetFrameData()->sX0 = 6;
        e.SetPos(40, 30);
        e.m_bOffsetMode = c.mode;
        e.m_nOffsetX = c.offsetX;
        e.Draw(RECT{0, 0, 800, 600}, 0);
        const int left = leftmostRed(30);
        ASSERT_GE(left, 0) << int(c.mode);
        EXPECT_EQ(widthRed(30), 4) << int(c.mode);
        if (reference < 0) reference = left;
        EXPECT_EQ(left - reference, c.shift) << "mode " << int(c.mode) << " offset " << c.offsetX;
    }
}

// The hold stops the draw before anything reaches the device. Clearing the flag on the same object
// then draws it, which shows that the hold, and not the art or the position, kept the screen
// black.
TEST_F(EffectDraw, DelayedEffectDrawsNothing) {
    EffectArt art = UniformEffectArt({1}, 5, 4, 0xFC00, true);
    m_device->Clear(0, 1.0f);
    jObject_Effect e;
    Place(e, art);
    e.SetPos(20, 20);
    e.m_bDelayed = 1;
    const uint64_t before = m_device->GetDevice()->DrawCount();
    e.Draw(RECT{0, 0, 800, 600}, 0);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), before);
    EXPECT_EQ(Px(20, 20), 0x0000);
    e.m_bDelayed = 0;
    e.Draw(RECT{0, 0, 800, 600}, 0);
    EXPECT_EQ(Px(20, 20), 0xF800);
}
