// The object base: defaults, Reset, the pools' free-slot rule, the pulse and frame stepping.
#include <gtest/gtest.h>

#include <cstring>

#include "ObjectFixture.h"
#include "objects/jObject.h"
#include "platform/Clock.h"

namespace {
using objfix::LayerFrame;

// The clock setting is shared by the whole process, so TearDown must switch the real clock back on
// or later tests would run on frozen time.
class VirtualClock : public ::testing::Test {
protected:
    void SetUp() override { plat::clock::UseVirtualClock(true, 5000); }
    void TearDown() override { plat::clock::UseVirtualClock(false); }
};

TEST(jObjectBase, NewObjectHasTheDefaults) {
    jObject o;
    EXPECT_FALSE(o.m_bActive);
    EXPECT_FALSE(o.m_bShow);
    EXPECT_TRUE(o.m_bLoop);
    EXPECT_EQ(o.m_nDirection, 1);
    EXPECT_EQ(o.m_fScale, 1.0f);
    EXPECT_EQ(o.m_fAngle, 0.0f);
    EXPECT_EQ(o.m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(o.m_nCoordMode, 1);
    EXPECT_EQ(o.m_nVelDivisor, 100);
    EXPECT_EQ(o.m_nServerId, -1);
    EXPECT_EQ(o.m_nOwnerId, -1);
    EXPECT_EQ(o.m_nLinkId, -1);
    EXPECT_EQ(o.GetSprite(), nullptr);
    EXPECT_EQ(o.m_pMotion, nullptr);
    EXPECT_TRUE(o.m_bFlag2);
    EXPECT_EQ(o.m_fColor1, 255.0f);
    EXPECT_EQ(o.m_fColor4, 255.0f);
    EXPECT_EQ(o.GetAction(), 0);
    EXPECT_EQ(o.GetFrame(), 0);
}

// The raw byte is read with memcpy because GetDirection returns -1 and does not show how it is
// stored; as a signed byte, -1 has the bit pattern 0xFF.
TEST(jObjectBase, FacingLeftIsStoredAsTheByte255) {
    jObject o;
    o.SetDirection(-1);
    uint8_t raw = 0;
    std::memcpy(&raw, &o.m_nDirection, 1);
    EXPECT_EQ(raw, 255);
    EXPECT_EQ(o.GetDirection(), -1);
}

// Each member gets a value other than its default first, so the checks can tell what Reset clears
// from what it leaves. The action, frame, velocities, previous position, pulse and a few others
// survive, so code that reuses a slot has to set those itself.
TEST(jObjectBase, ResetClearsTheMotionButKeepsTheIndicesAndTheKeptMembers) {
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(1, 0)}}, {"b", {LayerFrame(1, 0)}}, {"c", {LayerFrame(1, 0)}},
                                      {"d", std::vector<jMotionFrame>(6, LayerFrame(2, 0))}});
    jObject o;
    o.m_pMotion = motion.get();
    // SetFrame checks against the current action, so the action goes first: frame 5 exists in the
    // six frames of action 3, but not in the single frame of action 0.
    ASSERT_TRUE(o.SetAction(3));
    ASSERT_TRUE(o.SetFrame(5));
    o.m_nFrameLayer = 2;
    o.m_nVelX.Set(40);
    o.m_nVelY.Set(-30);
    o.m_dPrevX.Set(7.5);
    o.m_dPrevY.Set(8.5);
    o.m_nPulse = 170;
    o.m_bPulseDown = true;
    o.m_dwParam = 9;
    o.m_nVelDivisor = 50;
    o.m_bActive = o.m_bShow = true;
    o.m_nKind = 12;
    o.m_nServerId = 4;
    o.m_szName = u"name";
    o.m_fSpeed = 3.0f;
    o.m_fAccel = 1.0f;
    o.m_nCountdown = 5;
    o.m_byLayer = 2;
    o.SetScale(2.0f);
    o.SetDirection(-1);
    o.SetLoop(false);
    o.SetFrameDelay(3);
    o.SetPos(10, 20);
    o.Reset();
    EXPECT_EQ(o.m_pMotion, nullptr);
    EXPECT_EQ(o.GetAction(), 3);
    EXPECT_EQ(o.GetFrame(), 5);
    // Indices 3 and 5 are still stored, yet without a motion there is nothing for them to select,
    // so the lookup gives null.
    EXPECT_EQ(o.GetFrameData(), nullptr);
    EXPECT_EQ(o.m_nFrameLayer, 2);
    EXPECT_EQ(o.m_nVelX.Get(), 40);
    EXPECT_EQ(o.m_nVelY.Get(), -30);
    EXPECT_EQ(o.m_dPrevX.Get(), 7.5);
    EXPECT_EQ(o.m_dPrevY.Get(), 8.5);
    EXPECT_EQ(o.m_nPulse, 170);
    EXPECT_TRUE(o.m_bPulseDown);
    EXPECT_EQ(o.m_dwParam, 9u);
    EXPECT_EQ(o.m_nVelDivisor, 50);
    EXPECT_FALSE(o.m_bActive);
    EXPECT_FALSE(o.m_bShow);
    EXPECT_EQ(o.m_nKind, 0);
    EXPECT_EQ(o.m_nServerId, -1);
    EXPECT_TRUE(o.m_szName.IsEmpty());
    EXPECT_EQ(o.m_fSpeed, 0.0f);
    EXPECT_EQ(o.m_fAccel, 0.0f);
    EXPECT_EQ(o.m_nCountdown, 0);
    EXPECT_EQ(o.m_byLayer, 0);
    EXPECT_EQ(o.GetScale(), 1.0f);
    EXPECT_EQ(o.GetDirection(), 1);
    EXPECT_TRUE(o.IsLoop());
    EXPECT_EQ(o.GetFrameDelay(), 0);
    EXPECT_EQ(o.m_dX.Get(), 0.0);
    EXPECT_EQ(o.m_dY.Get(), 0.0);
}

// A reused slot's name ends all zero, also when an empty name still holds an older one's units
// behind its terminator (a fixed-width copy of the name would show them).
TEST(jObjectBase, ResetLeavesEveryUnitOfTheNameZero) {
    // Both assignments leave a shorter name over a longer one; the empty string is the case where
    // the name already looks cleared although old units may remain.
    for (const char16_t* before : {u"", u"a name"}) {
        jObject o;
        o.m_szName = u"an older, longer name";
        o.m_szName = before;
        o.Reset();
        for (size_t i = 0; i < jString::kCapacity; ++i) ASSERT_EQ(o.m_szName.m_szText[i], 0) << "unit " << i;
    }
    // One unit left anywhere behind the terminator, the buffer's last one included, is found.
    for (size_t at : {size_t(1), size_t(4), size_t(15), size_t(16), size_t(100), jString::kCapacity - 1}) {
        jObject o;
        o.m_szName.m_szText[at] = u'x';
        o.Reset();
        for (size_t i = 0; i < jString::kCapacity; ++i) ASSERT_EQ(o.m_szName.m_szText[i], 0) << at << " " << i;
    }
}

// A kind whose Reset counts calls, to see the free-slot search reset the slot it returns.
struct Counted : jObject {
    int resets = 0;
    void Reset() override {
        // The base Reset has to be called here, or the leftover kind 77 in the next test would not
        // return to 0.
        jObject::Reset();
        ++resets;
    }
};

// Slots 0 and 1 are taken, so slot 2 is returned after exactly one Reset, and slot 3 is not
// touched. The returned slot is still inactive: the caller must set m_bActive, or the next search
// will hand out the same slot again.
TEST(jObjectBase, FreeSlotIsTheFirstInactiveOneAfterItsReset) {
    Counted pool[4];
    pool[0].m_bActive = pool[1].m_bActive = true;
    pool[2].m_nKind = 77;
    Counted* got = FindFreeSlot(pool, 4);
    ASSERT_EQ(got, &pool[2]);
    EXPECT_EQ(got->resets, 1);
    EXPECT_EQ(got->m_nKind, 0);
    EXPECT_FALSE(got->m_bActive);
    EXPECT_EQ(pool[3].resets, 0);
    // Slot 0 kept for a fixed use.
    pool[0].m_bActive = false;
    // The third argument is the index where the search starts. Slot 0 is free now but is passed
    // over, and slot 1 is still active, so the result is slot 2 again.
    EXPECT_EQ(FindFreeSlot(pool, 4, 1), &pool[2]);
    for (auto& s : pool) s.m_bActive = true;
    EXPECT_EQ(FindFreeSlot(pool, 4), nullptr);
}

// The climb reaches 250 after 25 steps; the next would give 260, so it is held at 255 and turns
// downward. Thirteen steps of 8 then lead to 151, and the next, which would give 143, is held at
// 150 and turns upward.
TEST(jObjectBase, PulseClimbsByTenAndFallsByEight) {
    jObject o;
    for (int i = 1; i <= 25; ++i) {
        o.UpdatePulse();
        ASSERT_EQ(o.m_nPulse, 10 * i);
        ASSERT_FALSE(o.m_bPulseDown);
    }
    o.UpdatePulse();
    EXPECT_EQ(o.m_nPulse, 255);
    EXPECT_TRUE(o.m_bPulseDown);
    int expect = 255;
    // The loop ends before the step that would reach or pass 150, because that one is clamped and
    // flips the direction, which is checked separately below.
    while (expect - 8 > 150) {
        o.UpdatePulse();
        expect -= 8;
        ASSERT_EQ(o.m_nPulse, expect);
        ASSERT_TRUE(o.m_bPulseDown);
    }
    EXPECT_EQ(o.m_nPulse, 151);
    o.UpdatePulse();
    EXPECT_EQ(o.m_nPulse, 150);
    EXPECT_FALSE(o.m_bPulseDown);
}

// --- frame stepping ---------------------------------------------------------------------------

struct Tick {
    int frame, delay;
    bool changed;
};

// Action 0 has three frames with delays 2, 1 and 3. Action 2 repeats its name for the lookup test,
// and action 3 has no frames at all.
class FrameStep : public VirtualClock {
protected:
    void SetUp() override {
        // This override hides the parent's SetUp, so the call is needed to start the virtual clock
        // at 5000.
        VirtualClock::SetUp();
        motion = objfix::MakeMotion({{"walk", {LayerFrame(2, 0), LayerFrame(1, 0), LayerFrame(3, 0)}},
                                     {"Hit", {LayerFrame(4, 0)}},
                                     {"walk", {LayerFrame(1, 0)}},
                                     {"none", {}}});
        o.m_pMotion = motion.get();
    }
    std::unique_ptr<jMotion> motion;
    jObject o;
};

// Each update takes one from the delay, and when it reaches zero the next frame comes in with its
// own full delay. Delay 2 therefore lasts two updates, delay 1 a single one, and after the three
// updates of frame 2 the action restarts at frame 0 on tick 6.
TEST_F(FrameStep, LoopingActionStepsAndRestarts) {
    ASSERT_TRUE(o.ChangeAction(0));
    EXPECT_EQ(o.GetFrameDelay(), 2);
    const Tick ticks[] = {{0, 1, false}, {1, 1, true}, {2, 3, true}, {2, 2, false},
                          {2, 1, false}, {0, 2, true}, {0, 1, false}, {1, 1, true}};
    for (size_t i = 0; i < std::size(ticks); ++i) {
        EXPECT_TRUE(o.Update());
        EXPECT_EQ(o.GetFrame(), ticks[i].frame) << "tick " << i + 1;
        EXPECT_EQ(o.GetFrameDelay(), ticks[i].delay) << "tick " << i + 1;
        EXPECT_EQ(o.IsFrameChanged(), ticks[i].changed) << "tick " << i + 1;
    }
}

// An object that steps through its accessors, as an object whose class gives them fields of its
// own does.
struct StepsThroughAccessors : jObject {
    // This flag sends Update down the path that uses the accessors; no accessor is overridden, so
    // both paths work on the same fields and can be compared.
    StepsThroughAccessors() { m_bOwnMotionFields = true; }
};

// A plain object steps its frame reading its fields; through the accessors it steps the same:
// from every action (one without frames and one past the motion's among them), frame (past the
// action's too), delay and loop, with and without a motion, each step gives the same frame, delay,
// change and answer.
TEST_F(FrameStep, StepsOfTheFieldsAreThoseThroughTheAccessors) {
    struct Start {
        int action, frame, delay;
        bool loop, withMotion;
    };
    // Besides ordinary starts there are frames 5 and -1 outside the three of action 0, actions 9
    // and -2 outside the motion's four, and a delay already below zero.
    const Start starts[] = {{0, 0, 2, true, true},  {0, 2, 1, true, true},   {0, 2, 1, false, true}, {0, 1, -3, true, true},
                            {1, 0, 4, true, true},  {1, 0, 0, false, true},  {2, 0, 1, true, true},  {3, 0, 1, true, true},
                            {9, 0, 1, true, true},  {0, 5, 2, true, true},   {0, -1, 0, true, true}, {0, 0, 7, false, true},
                            {0, 0, 1, true, false}, {-2, 1, 1, false, true}};
    for (size_t k = 0; k < std::size(starts); ++k) {
        const Start& st = starts[k];
        jObject plain;
        StepsThroughAccessors through;
        // The fields are written directly because the setters refuse out-of-range indices, and
        // those are among the starts to be compared.
        for (jObject* x : {&plain, static_cast<jObject*>(&through)}) {
            x->m_pMotion = st.withMotion ? motion.get() : nullptr;
            x->m_nAction = st.action, x->m_nFrame = st.frame, x->m_nFrameDelay = st.delay, x->m_bLoop = st.loop;
        }
        // One round of action 0 takes 2 + 1 + 3 = 6 updates, so twelve steps cover the wrap back
        // to frame 0 as well as the hold on the last frame.
        for (int step = 0; step < 12; ++step) {
            const bool a = plain.Update(), b = through.Update();
            EXPECT_EQ(a, b) << "start " << k << ", step " << step;
            EXPECT_EQ(plain.m_nFrame, through.m_nFrame) << "start " << k << ", step " << step;
            EXPECT_EQ(plain.m_nFrameDelay, through.m_nFrameDelay) << "start " << k << ", step " << step;
            EXPECT_EQ(plain.m_bFrameChanged, through.m_bFrameChanged) << "start " << k << ", step " << step;
            EXPECT_EQ(plain.m_nAction, through.m_nAction) << "start " << k << ", step " << step;
        }
    }
}

// Five updates leave frame 2 with a delay of 1. From the sixth on the delay stays at 0 and the
// frame counts as changed on every update, so code waiting for a changed last frame sees it again
// and again, not once.
TEST_F(FrameStep, ActionWithoutLoopHoldsItsLastFrame) {
    o.SetLoop(false);
    o.ChangeAction(0);
    for (int i = 0; i < 5; ++i) o.Update();
    for (int i = 0; i < 4; ++i) {
        o.Update();
        EXPECT_EQ(o.GetFrame(), 2);
        EXPECT_EQ(o.GetFrameDelay(), 0);
        EXPECT_TRUE(o.IsFrameChanged());
        EXPECT_TRUE(o.IsLastFrame());
    }
}

// A true answer does not mean that the requested action was taken. The motion has actions 0 to 3;
// for 4, 99 and -1 action 1 stays and starts over, with its delay back at 4 after the update had
// lowered it.
TEST_F(FrameStep, ChangeActionToAMissingActionRestartsTheCurrentOne) {
    o.ChangeAction(1);
    o.Update();
    for (int bad : {4, 99, -1}) {
        EXPECT_TRUE(o.ChangeAction(bad));
        EXPECT_EQ(o.GetAction(), 1);
        EXPECT_EQ(o.GetFrame(), 0);
        EXPECT_EQ(o.GetFrameDelay(), 4);
    }
}

// Actions 0 and 2 are both called walk and the lower index wins. A name that is not found leaves
// the current action as it was, and an object without a motion finds none.
TEST_F(FrameStep, ActionByNameIsCaseSensitiveAndTakesTheFirstMatch) {
    o.SetAction(1);
    EXPECT_TRUE(o.SetActionByName(u"walk"));
    EXPECT_EQ(o.GetAction(), 0);
    EXPECT_FALSE(o.SetActionByName(u"hit"));
    EXPECT_EQ(o.GetAction(), 0);
    EXPECT_TRUE(o.SetActionByName(u"Hit"));
    EXPECT_EQ(o.GetAction(), 1);
    jObject bare;
    EXPECT_FALSE(bare.SetActionByName(u"walk"));
}

// NextFrame on the last frame and PrevFrame on the first both answer true although the index
// stays, so their result says that a frame exists, not that the object moved.
TEST_F(FrameStep, FrameIndicesOutsideTheActionAreRefused) {
    o.ChangeAction(0);
    for (int bad : {-1, 3}) EXPECT_FALSE(o.SetFrame(bad)) << bad;
    EXPECT_TRUE(o.SetFrame(2));
    EXPECT_TRUE(o.NextFrame());  // the base SetFrame refuses 3, so the last frame stays
    EXPECT_EQ(o.GetFrame(), 2);
    EXPECT_TRUE(o.SetFrame(0));
    EXPECT_TRUE(o.PrevFrame());
    EXPECT_EQ(o.GetFrame(), 0);
    EXPECT_TRUE(o.IsFirstFrame());
    EXPECT_TRUE(o.SetLastFrame());
    EXPECT_EQ(o.GetFrame(), 2);
    // An action without frames gives no frame at all.
    EXPECT_TRUE(o.SetAction(3));
    EXPECT_EQ(o.GetFrameData(), nullptr);
    EXPECT_FALSE(o.ResetFrame());
    EXPECT_FALSE(o.NextFrame());
    EXPECT_FALSE(o.IsLastFrame());
    EXPECT_FALSE(o.ResetFrameDelay());
    EXPECT_EQ(o.GetFrameDelay(), 0);
    EXPECT_EQ(o.GetFrameSpriteIndex(), -1);
    EXPECT_EQ(o.GetFrameEffectId(), -1);
}

// The old time 1234 moves to the previous time before the clock's 5000 is stored. Update then
// gives up for lack of a frame, so the countdowns keep their values.
TEST_F(FrameStep, UpdateWithoutAMotionStampsTheTimesOnly) {
    jObject bare;
    bare.m_nCountdown = 5;
    bare.m_nCountdown2 = 3;
    bare.m_dwTime = 1234;
    EXPECT_FALSE(bare.Update());
    EXPECT_EQ(bare.m_dwPrevTime, 1234u);
    EXPECT_EQ(bare.m_dwTime, 5000u);
    EXPECT_EQ(bare.m_nCountdown, 5);
    EXPECT_EQ(bare.m_nCountdown2, 3);
}

TEST_F(FrameStep, CountdownsDropByOneAndStopAtZero) {
    o.ChangeAction(0);
    o.m_nCountdown = 5;
    // A countdown that starts at zero must stay there; stepping it to -1 would break checks that
    // compare with zero.
    o.m_nCountdown2 = 0;
    o.Update();
    EXPECT_EQ(o.GetCountdown(), 4);
    EXPECT_EQ(o.m_nCountdown2, 0);
}

TEST_F(FrameStep, ResetTimeStampsAllThree) {
    plat::clock::AdvanceVirtual(250);
    o.ResetTime();
    EXPECT_EQ(o.m_dwStartTime, 5250u);
    EXPECT_EQ(o.m_dwPrevTime, 5250u);
    EXPECT_EQ(o.m_dwTime, 5250u);
}

// The delay shows whether Update ran: it stays at 2 while the object is outside the view, and
// drops to 1 once it has been moved inside.
TEST_F(FrameStep, ProcessStepsOnlyObjectsInView) {
    o.ChangeAction(0);
    o.SetPos(2000, 2000);  // no sprite: the 10 x 10 box around the position
    const RECT view{0, 0, 800, 600};
    EXPECT_FALSE(o.Process(view));
    EXPECT_EQ(o.GetFrameDelay(), 2);
    o.SetPos(400, 300);
    EXPECT_TRUE(o.ProcessBounds(0, 0, 800, 600));
    EXPECT_EQ(o.GetFrameDelay(), 1);
}

// Layer 0 takes the frame's main sprite index, 3, and layers 1 and 2 take the two extra ones.
// Layer 3 has no sprite of its own and falls back to the main one. The effect id does not depend
// on the layer.
TEST_F(FrameStep, FrameDataFollowsTheLayerAndTheEffectId) {
    jMotionFrame f = LayerFrame(1, 3);
    f.sSprite1 = 7;
    f.sSprite2 = 9;
    f.sEffect = 42;
    auto m = objfix::MakeMotion({{"a", {f}}});
    jObject p;
    p.m_pMotion = m.get();
    p.SetAction(0);
    const int want[] = {3, 7, 9, 3};
    for (int layer = 0; layer < 4; ++layer) {
        p.SetFrameLayer(layer);
        EXPECT_EQ(p.GetFrameSpriteIndex(), want[layer]) << layer;
    }
    EXPECT_EQ(p.GetFrameEffectId(), 42);
}

}  // namespace
