// Map decorations that fade and grow, the plain Other kind, and the skill value rows.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "data/M000011Tbl.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Other.h"

namespace {
using objfix::LayerFrame;

class MapObject : public ::testing::Test {
protected:
    // The object keeps a raw pointer to the motion, so the motion is declared before it and
    // outlives it on teardown. ChangeAction comes after the pointer is set because it loads the
    // first frame's delay, 2, from that motion.
    void SetUp() override {
        o.m_pMotion = motion.get();
        o.ChangeAction(0);
        o.m_bActive = o.m_bShow = true;
    }
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {LayerFrame(2, 0), LayerFrame(2, 0)}}});
    jObject_Object o;
};

TEST(MapObjectDefaults, ConstructionAndResetGiveTheDefaults) {
    jObject_Object o;
    EXPECT_EQ(o.m_fAlpha, 255.0f);
    EXPECT_EQ(o.m_bFading, 0);
    EXPECT_EQ(o.m_fFadeStep, 0.0f);
    EXPECT_EQ(o.m_bScaling, 0);
    EXPECT_EQ(o.m_fScaleStep, 0.0f);
    o.m_fAlpha = 3.0f;
    o.m_bFading = o.m_bScaling = 1;
    o.m_fFadeStep = o.m_fScaleStep = 2.0f;
    jObject* base = &o;
    base->Reset();  // the kind's own Reset through the base
    EXPECT_EQ(o.m_fAlpha, 255.0f);
    EXPECT_EQ(o.m_bFading, 0);
    EXPECT_EQ(o.m_bScaling, 0);
    EXPECT_EQ(o.m_fFadeStep, 0.0f);
}

// Fifteen steps of 35 bring 550 down to 25. The sixteenth would give -10, so the alpha is set to
// 0, the fade switches off, and both the active and show flags drop, which makes the slot free for
// reuse.
TEST_F(MapObject, FlashFadesOutInItsSixteenthUpdateAndFreesItsSlot) {
    o.m_fAlpha = 550.0f;
    o.SetFadeOut(1);
    o.m_fFadeStep = -35.0f;
    for (int i = 1; i <= 15; ++i) {
        ASSERT_TRUE(o.Update());
        ASSERT_TRUE(o.m_bActive) << i;
        EXPECT_FLOAT_EQ(o.m_fAlpha, 550.0f - 35.0f * i);
    }
    EXPECT_TRUE(o.Update());
    EXPECT_EQ(o.m_fAlpha, 0.0f);
    EXPECT_EQ(o.m_bFading, 0);
    EXPECT_FALSE(o.m_bActive);
    EXPECT_FALSE(o.m_bShow);
}

// The end check includes zero itself: 10 goes to 5, then to exactly 0, and the slot is freed
// without the alpha having to pass below it.
TEST_F(MapObject, FadeLandingExactlyOnZeroFreesTheSlot) {
    o.m_fAlpha = 10.0f;
    o.SetFadeOut(1);
    o.m_fFadeStep = -5.0f;
    o.Update();
    EXPECT_TRUE(o.m_bActive);
    o.Update();
    EXPECT_FALSE(o.m_bActive);
}

// A rising fade has no upper stop: 100 steps of 3 reach 300 with the fade still on. The limit is
// applied when the colour is made, where the alpha is cut to a whole number and put in all four
// bytes, so 128.7 becomes 128, or 0x80.
TEST_F(MapObject, FadeInRisesPastFullWhileTheColourStopsAt255) {
    o.m_fAlpha = 0.0f;
    o.SetFadeOut(1);
    o.m_fFadeStep = 3.0f;
    for (int i = 0; i < 100; ++i) o.Update();
    EXPECT_FLOAT_EQ(o.m_fAlpha, 300.0f);
    EXPECT_EQ(o.m_bFading, 1);
    EXPECT_EQ(o.AlphaColour(), 0xFFFFFFFFu);
    o.m_fAlpha = 128.7f;
    EXPECT_EQ(o.AlphaColour(), 0x80808080u);
    o.m_fAlpha = 0.0f;
    EXPECT_EQ(o.AlphaColour(), 0u);
}

TEST_F(MapObject, StoppingTheFadeKeepsTheAlpha) {
    o.m_fAlpha = 200.0f;
    o.SetFadeOut(1);
    o.m_fFadeStep = -10.0f;
    o.Update();
    o.SetFadeOut(0);
    o.Update();
    EXPECT_FLOAT_EQ(o.m_fAlpha, 190.0f);
}

// The expected value is built by the same repeated float addition, so it can be compared exactly.
// Step 41 would pass 9 and puts the scale at 0 instead of 1, with scaling still on, so step 42
// gives 0.2.
TEST_F(MapObject, GrowthRestartsFromZeroOnTheFortyFirstUpdate) {
    // 1.0f plus forty steps of 0.2f is 8.9999962 in single precision, still under 9.
    o.m_bScaling = 1;
    o.m_fScaleStep = 0.2f;
    float expect = 1.0f;
    for (int i = 1; i <= 40; ++i) {
        o.Update();
        expect += 0.2f;
        ASSERT_EQ(o.GetScale(), expect) << i;
    }
    EXPECT_LT(o.GetScale(), 9.0f);
    EXPECT_NEAR(o.GetScale(), 8.9999962f, 1e-6f);
    o.Update();
    EXPECT_EQ(o.GetScale(), 0.0f);
    EXPECT_EQ(o.m_bScaling, 1);
    o.Update();
    EXPECT_FLOAT_EQ(o.GetScale(), 0.2f);
}

// From 1.0, two steps of -0.5 reach 0. The third would give -0.5 but is held at 0, so the scale
// does not turn negative.
TEST_F(MapObject, ShrinkingToZeroStaysAtZero) {
    o.m_bScaling = 1;
    o.m_fScaleStep = -0.5f;
    o.Update();
    EXPECT_FLOAT_EQ(o.GetScale(), 0.5f);
    o.Update();
    EXPECT_EQ(o.GetScale(), 0.0f);
    o.Update();
    EXPECT_EQ(o.GetScale(), 0.0f);
}

TEST_F(MapObject, UpdateStepsFramesAndCountdownsLikeTheBase) {
    o.m_nCountdown = 2;
    o.Update();
    EXPECT_EQ(o.GetFrame(), 0);
    EXPECT_EQ(o.GetFrameDelay(), 1);
    o.Update();
    EXPECT_EQ(o.GetFrame(), 1);
    EXPECT_TRUE(o.IsFrameChanged());
    EXPECT_EQ(o.m_nCountdown, 0);
}

// With no motion there is no current frame, and Update answers false before it touches the fade or
// the growth, even though both are switched on here.
TEST(MapObjectNoFrame, UpdateWithoutAFrameChangesNeitherAlphaNorScale) {
    jObject_Object o;
    o.m_fAlpha = 100.0f;
    o.SetFadeOut(1);
    o.m_fFadeStep = -50.0f;
    o.m_bScaling = 1;
    o.m_fScaleStep = 1.0f;
    EXPECT_FALSE(o.Update());
    EXPECT_EQ(o.m_fAlpha, 100.0f);
    EXPECT_EQ(o.GetScale(), 1.0f);
}

// The first call finds (100, 100) in view and runs the derived Update, so 255 drops by 5 to 250.
// The second view starts at 1000, so the step is skipped and the alpha stays at 250.
TEST(MapObjectProcess, ProcessRunsTheKindsUpdateInView) {
    auto motion = objfix::MakeMotion({{"a", {LayerFrame(5, 0)}}});
    jObject_Object o;
    o.m_pMotion = motion.get();
    o.SetAction(0);
    o.SetFadeOut(1);
    o.m_fFadeStep = -5.0f;
    o.SetPos(100, 100);
    EXPECT_TRUE(o.ProcessBounds(0, 0, 800, 600));
    EXPECT_FLOAT_EQ(o.m_fAlpha, 250.0f);
    EXPECT_FALSE(o.Process(RECT{1000, 1000, 1800, 1600}));
    EXPECT_FLOAT_EQ(o.m_fAlpha, 250.0f);
}

// The call goes through the base type to show that Reset is virtual. The kind returning to 0 shows
// that the base part of the reset runs as well.
TEST(OtherObject, ResetClearsItsTwoIntegers) {
    jObject_Other o;
    EXPECT_EQ(o.m_nOther1, 0);
    EXPECT_EQ(o.m_nOther2, 0);
    o.m_nOther1 = 4;
    o.m_nOther2 = 5;
    o.m_nKind = 8;
    static_cast<jObject&>(o).Reset();
    EXPECT_EQ(o.m_nOther1, 0);
    EXPECT_EQ(o.m_nOther2, 0);
    EXPECT_EQ(o.m_nKind, 0);
}

// With three rows the valid indices are 0 to 2. The result points into the record's own vector, so
// resizing that vector can leave it dangling. A null record, an empty one and a bad index each
// give null, which callers must check.
TEST(SkillValueRow, RowsOutsideTheRecordGiveNone) {
    SkillDataRec rec;
    rec.effects.resize(3);
    rec.effects[2].kind = 25;
    rec.effects[2].values[4] = 1.5f;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(M000011Tbl::GetValueRow(&rec, i), &rec.effects[static_cast<size_t>(i)]);
    EXPECT_EQ(M000011Tbl::GetValueRow(&rec, 2)->values[4], 1.5f);
    for (int bad : {-1, 3, 1000}) EXPECT_EQ(M000011Tbl::GetValueRow(&rec, bad), nullptr) << bad;
    EXPECT_EQ(M000011Tbl::GetValueRow(nullptr, 0), nullptr);
    SkillDataRec empty;
    EXPECT_EQ(M000011Tbl::GetValueRow(&empty, 0), nullptr);
}

}  // namespace
