// The state's emitters drawn into the device's back buffer.
#include <gtest/gtest.h>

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

namespace {

// Puts a single particle into one numbered emitter of a MyInfoState, calls the draw methods and
// looks for the first pixel that differs from the cleared back buffer. A draw that uses another
// emitter, or one that does not exist, must leave the buffer empty. The tests rely on
// ResetForStage in SetUp, which makes the emitters that Put fills.
constexpr uint32_t kBackground = 0xFF000000;

class MyInfoStateEmitters : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_nRenFps = 60;
        MediaFile file(fixture::SimpleSprite(1, 0xFFFF, 4, 4), u"p.spr");
        ASSERT_TRUE(m_sprite.Read(file, true));
        const auto bytes = fixture::SimpleMotion({fixture::Frame(50, 0)});
        vd::ByteReader r(bytes);
        ASSERT_TRUE(m_motion.Read(r));
        m_state = std::make_unique<MyInfoState>();
        m_state->ResetForStage();
    }
    void TearDown() override {
        // The state goes first, while the sprite, the motion and the display that its particles
        // were made with still exist.
        m_state.reset();
        g_nRenFps = 0;
        DisplayTest::TearDown();
    }
    // One particle on layer 0 of emitter i at (x, y).
    void Put(int i, float x, float y) {
        m_state->Emitter(i)->AddEffect(1002, &m_sprite, &m_motion, 0, x, y, 1, 0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f,
                                       1.0f, 1, true);
        ASSERT_EQ(m_state->Emitter(i)->Layer(0).Count(), 1);
    }
    // Draws on a cleared back buffer; the first drawn pixel in row order, (-1, -1) for none.
    template <typename Draw>
    std::pair<int, int> FirstDrawn(Draw draw) {
        m_device->Clear(kBackground, 1.0f);
        // Read after the clear and before the draw: the background is given as a 32-bit colour but
        // pixels come back as 16 bits, so the cleared value is sampled, not computed.
        const uint16_t empty = Px(0, 0);
        m_device->BeginScene();
        draw();
        m_device->EndScene();
        // Rows are the outer loop, so the same picture drawn at two offsets gives the same pixel
        // of its shape, and the difference between the results is the offset.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) != empty) return {x, y};
        return {-1, -1};
    }
    template <typename Draw>
    bool DrawsSomething(Draw draw) {
        return FirstDrawn(draw).first >= 0;
    }
    jSprite m_sprite;
    jMotion m_motion;
    std::unique_ptr<MyInfoState> m_state;
};

}  // namespace

TEST_F(MyInfoStateEmitters, PositionedDrawTakesEmitterOneOrTwo) {
    Put(1, 10.0f, 10.0f);
    const auto whole = FirstDrawn([&] { m_state->DrawEmitter(0, 0, false, false); });
    ASSERT_GE(whole.first, 0);
    // The last argument picks emitter 1 here; with the third argument false, as above, emitter 1
    // is drawn as well.
    const auto moved = FirstDrawn([&] { m_state->DrawEmitter(20, 12, true, true); });
    EXPECT_EQ(moved.first, whole.first + 20);
    EXPECT_EQ(moved.second, whole.second + 12);
    // Not alternate: emitter 2, which holds nothing.
    EXPECT_FALSE(DrawsSomething([&] { m_state->DrawEmitter(20, 20, true, false); }));
    // Shows that the particle is still there, so the empty draw before it came from the choice of
    // emitter.
    EXPECT_TRUE(DrawsSomething([&] { m_state->DrawEmitter(0, 0, false, false); }));
}

TEST_F(MyInfoStateEmitters, EachNumberedDrawUsesItsOwnEmitter) {
    Put(5, 10.0f, 10.0f);
    EXPECT_FALSE(DrawsSomething([&] { m_state->DrawEmitterAt3(0, 0); }));
    EXPECT_TRUE(DrawsSomething([&] { m_state->DrawEmitterAt5(0, 0); }));
    EXPECT_FALSE(DrawsSomething([&] { m_state->DrawEmitterAt6(0, 0); }));
}

TEST_F(MyInfoStateEmitters, MissingEmittersAreSkipped) {
    // Emitter 4 belongs to another part of the client and is not made by the reset.
    EXPECT_EQ(m_state->Emitter(4), nullptr);
    EXPECT_FALSE(DrawsSomething([&] { m_state->DrawEmitter4(); }));
    // This state has had no ResetForStage, so the draws run before any emitter was made.
    auto fresh = std::make_unique<MyInfoState>();
    EXPECT_FALSE(DrawsSomething([&] {
        fresh->DrawEmitter(0, 0, true, true);
        fresh->DrawEmitterAt3(0, 0);
    }));
}
