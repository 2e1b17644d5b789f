// The pool of effect objects: how each kind moves and fades per frame, and how the processing
// windows draw the glow, emitter 0 and the objects into the device's back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "core/FrameRate.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/DisplayTestDevice.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"
#include "support/ProcessArt.h"
#include "ui/ItemProcessWindow.h"

namespace {


// Spawns effect objects into the pool of a MyInfoState, steps them with UpdateEffectObjects and
// checks position, speed, scale and fade fields after a known number of frames. The later tests
// run the DrawProcessEffects family through Drawn and compare the bounds or a pixel of what
// appeared. SetUp loads the shared sprite and motion first, then makes the state and resets it for
// the stage, which the spawns and emitters rely on. The frame rate and g_ItemProcessWindow are
// globals, so they are set before and put back after each test.
class EffectObjects : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // The per-frame amounts expected in these tests are all taken at this rate.
        g_nRenFps = 60;
        Read(m_sprite, fixture::SimpleSprite(1, 0xFFFF, 4, 4));
        Read(m_holder, fixture::SimpleSprite(2, 0xFFFF, 4, 4));
        const auto bytes = fixture::SimpleMotion({fixture::Frame(50, 0)});
        vd::ByteReader r(bytes);
        ASSERT_TRUE(m_motion.Read(r));
        art = std::make_unique<fixture::ProcessArt>();
        s = std::make_unique<MyInfoState>();
        s->ResetForStage();
        g_ItemProcessWindow = {};
    }
    void TearDown() override {
        // The global can still point at m_holder, a member of this fixture, so it is emptied
        // before the fixture goes away.
        g_ItemProcessWindow = {};
        s.reset();
        art.reset();
        g_nRenFps = 0;
        DisplayTest::TearDown();
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    static void Read(jSprite& sprite, std::vector<uint8_t> bytes) {
        MediaFile file(std::move(bytes), u"p.spr");
        ASSERT_TRUE(sprite.Read(file, true));
    }
    jObject* Spawn(int kind, double x, double y, int v) {
        return s->SpawnEffectObject(&m_sprite, &m_motion, kind, 0, x, y, v, 1, 1.0f);
    }
    jSprite m_sprite, m_holder;
    jMotion m_motion;
    std::unique_ptr<MyInfoState> s;
    std::unique_ptr<fixture::ProcessArt> art;
};

TEST_F(EffectObjects, SpawnStartsAPoolObjectAndRefusesWhenItCannot) {
    jObject* o = s->SpawnEffectObject(&m_sprite, &m_motion, 6, 0, 95, 220, 50, -1, 0.5f);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->m_bActive);
    EXPECT_EQ(o->m_nKind, 6);
    EXPECT_EQ(o->m_nValue, 50);
    EXPECT_EQ(o->GetDirection(), -1);
    EXPECT_EQ(o->GetScale(), 0.5f);
    EXPECT_TRUE(o->IsLoop());
    EXPECT_EQ(o->m_fSpeed, 0.0f);
    EXPECT_EQ(o->GetX(), 95.0);
    EXPECT_EQ(o->GetY(), 220.0);
    EXPECT_TRUE(o->m_bShow && o->m_bFlag);
    EXPECT_EQ(s->SpawnEffectObject(nullptr, &m_motion, 6, 0, 0, 0, 0, 1, 1.0f), nullptr);
    EXPECT_EQ(s->SpawnEffectObject(&m_sprite, nullptr, 6, 0, 0, 0, 0, 1, 1.0f), nullptr);
    // Starts at 1 because the object spawned above already holds a place. The two refused spawns
    // must not have used one up, or this loop would run out before its end.
    for (int i = 1; i < MyInfoState::kEffectObjects; ++i) ASSERT_NE(Spawn(2, 0, 0, 0), nullptr) << i;
    EXPECT_EQ(Spawn(2, 0, 0, 0), nullptr) << "all twenty in use";
}

TEST_F(EffectObjects, SwirlsStepTheirFadeValueEachFrameAndEnd) {
    struct Case {
        int kind;
        // A pointer to member lets one loop check four different fade fields.
        int32_t MyInfoState::*fade;
        int32_t start;
        int v;
        std::vector<int32_t> after;  // the fade after each frame
    };
    // Each row has as many expected values as its V has frames. Kinds 6, 7 and 8 lose 4 a frame
    // and kind 12 gains 4. A value past the range stands for one frame and is set to the limit on
    // the next: 2 goes to -2 and then 0, while 250 goes to 254, 258 and then 255.
    const Case cases[] = {
        {6, &MyInfoState::m_nPendSlot11, 2, 2, {-2, 0}},
        {7, &MyInfoState::m_nPendSlot12, 9, 2, {5, 1}},
        {8, &MyInfoState::m_nPendSlot18, 0, 2, {-4, 0}},
        {12, &MyInfoState::m_nPendSlot20, 250, 3, {254, 258, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        (*s).*c.fade = c.start;
        jObject* o = Spawn(c.kind, 40, 40, c.v);
        ASSERT_NE(o, nullptr);
        for (int32_t want : c.after) {
            s->UpdateEffectObjects();
            EXPECT_EQ((*s).*c.fade, want);
        }
        EXPECT_TRUE(o->m_bActive);
        // V frames of fading take V + 1 updates: this extra one finds V at 0 and only ends the
        // object.
        s->UpdateEffectObjects();
        EXPECT_FALSE(o->m_bActive) << "V is 0: the swirl ends";
        EXPECT_EQ((*s).*c.fade, c.after.back()) << "an ended swirl leaves its fade alone";
    }
}

TEST_F(EffectObjects, AKind6SwirlOf50FramesTakesTheFadeFrom255To55) {
    // 50 frames of 4 take off 200, so 255 ends at 55 without touching the lower limit.
    s->m_nPendSlot11 = 255;
    jObject* o = Spawn(6, 95, 220, 50);
    for (int i = 0; i < 50; ++i) s->UpdateEffectObjects();
    EXPECT_EQ(s->m_nPendSlot11, 55);
    EXPECT_TRUE(o->m_bActive);
    s->UpdateEffectObjects();
    EXPECT_FALSE(o->m_bActive);
    EXPECT_EQ(s->m_nPendSlot11, 55);
}

TEST_F(EffectObjects, AKind1IconAtStep19GoesOnWithStep5) {
    // Step 19 aims at the last point of path B: (130, 138) from the window origin (24, 10).
    jObject* o = Spawn(1, 154, 148, 19);
    // The icon was spawned at 24 + 130 = 154 and 10 + 138 = 148, on the point itself, so a single
    // update is enough to change its step. That update also adds 0.5 to the speed and 0.05 to the
    // scale.
    o->m_fSpeed = 3.0f;
    s->UpdateEffectObjects();
    EXPECT_EQ(o->m_nValue, 5);
    EXPECT_FLOAT_EQ(o->m_fSpeed, 3.5f);
    EXPECT_FLOAT_EQ(o->GetScale(), 1.05f);
    EXPECT_TRUE(o->m_bActive);
    EXPECT_EQ(s->Emitter(0)->Layer(0).Count(), 1) << "one trail particle per frame";
    // With a move target the icon shrinks and ends where the target is.
    o->SetTarget(154, 148, 0);
    // The target is where the icon was spawned, so one update ends it. The scale still drops by
    // 0.1 in that update, from 1.05 to 0.95.
    s->UpdateEffectObjects();
    EXPECT_FALSE(o->m_bActive);
    EXPECT_FLOAT_EQ(o->GetScale(), 0.95f);
}

TEST_F(EffectObjects, FlyingIconsSpeedUpAndEndAtTheirTarget) {
    jObject* o = Spawn(2, 33, 206, 0);
    o->SetScale(0.5f);
    o->SetTarget(173, 206, 0);
    s->UpdateEffectObjects();
    EXPECT_FLOAT_EQ(o->m_fSpeed, 0.3f);
    EXPECT_FLOAT_EQ(o->GetScale(), 0.7f);
    // With the update above this makes 21 frames. At 0.3 each the speed would be 6.3 and is held
    // at 6; the scale passes 1 on its third step of 0.2 and is held there.
    for (int i = 0; i < 20; ++i) s->UpdateEffectObjects();
    EXPECT_FLOAT_EQ(o->m_fSpeed, 6.0f) << "at most 6";
    EXPECT_FLOAT_EQ(o->GetScale(), 1.0f) << "at most 1";
    // The count of 40 keeps a failing object from looping for ever.
    for (int i = 0; i < 40 && o->m_bActive; ++i) s->UpdateEffectObjects();
    EXPECT_FALSE(o->m_bActive);
    EXPECT_EQ(o->GetX(), 173.0);
}

TEST_F(EffectObjects, TheDrawsPlaceTheGlowAndTheObjectsAtTheWindowOffset) {
    g_ItemProcessWindow.apGlowHolder[0] = &m_holder;
    s->m_nField179 = 255;
    // Holder A's frame 1 centred at (x + 102 .. 104, y + 221 .. 223): with the offset (-80, -200)
    // the four 4 x 4 frames cover (20, 19) to (25, 24).
    EXPECT_EQ(Drawn([&] { s->DrawProcessEffects(-80, -200); }), (std::array<int, 4>{20, 19, 25, 24}));
    // An object at (10, 10) is drawn moved by the offset, and put back afterwards.
    g_ItemProcessWindow.apGlowHolder[0] = nullptr;
    jObject* o = Spawn(6, 10, 10, 50);
    const auto at = Drawn([&] { s->DrawProcessEffects(0, 0); });
    // Drawn gives -1 when nothing was drawn. Without this check, two empty draws could not be told
    // from a wrong offset.
    ASSERT_GE(at[0], 0);
    EXPECT_EQ(Drawn([&] { s->DrawProcessEffects(30, 12); }), (std::array<int, 4>{at[0] + 30, at[1] + 12, at[2] + 30, at[3] + 12}));
    // A draw that kept the offset would move the object further on every frame.
    EXPECT_EQ(o->GetX(), 10.0);
    EXPECT_EQ(o->GetY(), 10.0);
}

TEST_F(EffectObjects, TheGlowIsTintedGreyByItsValue) {
    g_ItemProcessWindow.apGlowHolder[3] = &m_holder;
    auto pixel = [&](int glow) {
        s->m_nField179 = glow;
        Drawn([&] { s->DrawProcessEffectsE(-80, -200); });
        return Px(23, 27);  // inside the frames centred at (22 .. 24, 26 .. 28)
    };
    // Kept in a variable because the draws below replace the back buffer.
    const uint16_t full = pixel(255);
    // The top left corner (21, 25) belongs to the 4 x 4 frame centred at (23, 27), which covers
    // the pixel that is compared.
    Drawn([&] { m_holder.Draw(1, 21, 25); });
    EXPECT_EQ(full, Px(23, 27)) << "glow 255 is the frame untinted";
    EXPECT_NE(pixel(50), full);
    // The mask keeps the lowest five bits, one colour channel, since whole 16-bit pixels do not
    // compare by brightness.
    EXPECT_LT(pixel(50) & 0x1F, full & 0x1F) << "a lower glow is darker";
}

TEST_F(EffectObjects, EachDrawRunsOnlyWhenItsConditionHolds) {
    Spawn(6, 10, 10, 50);
    EXPECT_EQ(Drawn([&] { s->DrawProcessEffectsD(0, 0); })[0], -1) << "D waits for process 301";
    s->m_byPendFlag01 = 1;
    EXPECT_GE(Drawn([&] { s->DrawProcessEffectsD(0, 0); })[0], 0);
    EXPECT_GE(Drawn([&] { s->DrawProcessEffectsB(0, 0); })[0], 0);
    delete s->m_apEmitter[0];
    // The pointer is cleared after the delete so that the state neither draws nor frees the
    // emitter again.
    s->m_apEmitter[0] = nullptr;
    EXPECT_EQ(Drawn([&] { s->DrawProcessEffects(0, 0); })[0], -1) << "no emitter 0, no draw";
    EXPECT_EQ(Drawn([&] { s->DrawProcessEffectsB(0, 0); })[0], -1);
    EXPECT_GE(Drawn([&] { s->DrawProcessEffectsE(0, 0); })[0], 0);
}

}  // namespace
