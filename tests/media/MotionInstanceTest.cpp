// Motion instances: playback through frames and the drawing of their layers.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "DisplayTestDevice.h"
#include "platform/ByteReader.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jMotionInstance.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace {
using fixture::Frame;
// The top bit is alpha, followed by five bits each of red, green and blue, so 0xFC00 is 1 11111
// 00000 00000. The still-picture buffer keeps this layout, while the screen probes below expect
// 0xF800 and 0x07E0, which carry no alpha bit.
constexpr uint16_t kRed = 0xFC00, kGreen = 0x83E0;  // A1R5G5B5 image pixels

// Serialises the frames and parses the bytes again, so the motion is filled by Read and not by
// hand. Instances are given a raw pointer to the result, so the returned owner must outlive them.
std::unique_ptr<jMotion> MakeMotion(const std::vector<jMotionFrame>& frames) {
    auto m = std::make_unique<jMotion>();
    const auto bytes = fixture::SimpleMotion(frames);
    vd::ByteReader r(bytes);
    m->Read(r);
    return m;
}

// The state expected after one Advance call: the frame index and the value of m_bFrameChanged.
struct Step {
    int frame;
    int changed;
};
struct PlayCase {
    const char* name;
    std::vector<int16_t> durations;
    bool loop;
    std::vector<Step> steps;
};

class MotionInstancePlay : public ::testing::TestWithParam<PlayCase> {};
}  // namespace

// Each Advance uses up one tick of the current frame. With durations {2, 1} and looping, the first
// call stays on frame 0, the second moves to frame 1 and the third wraps to 0. Without looping the
// last frame is held, yet m_bFrameChanged is 1 again whenever its duration runs out. A duration of
// 0 runs out on every call.
TEST_P(MotionInstancePlay, StepsThroughFrames) {
    const PlayCase& c = GetParam();
    std::vector<jMotionFrame> frames;
    for (int16_t d : c.durations) frames.push_back(Frame(d, 0));
    auto motion = MakeMotion(frames);
    jMotionInstance inst;
    inst.Reset();
    inst.m_pMotion = motion.get();
    inst.m_bLoop = c.loop;
    // The motion pointer has to be set first: without a motion this call returns false and there
    // is no duration to count down.
    inst.LoadFrameDuration();
    for (size_t i = 0; i < c.steps.size(); ++i) {
        ASSERT_TRUE(inst.Advance());
        EXPECT_EQ(inst.m_nFrame, c.steps[i].frame) << "step " << i;
        EXPECT_EQ(inst.m_bFrameChanged, c.steps[i].changed) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionInstancePlay,
    ::testing::Values(PlayCase{"loop", {2, 1}, true, {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 1}}},
                      PlayCase{"hold", {2, 1}, false, {{0, 0}, {1, 1}, {1, 1}, {1, 1}}},
                      PlayCase{"zero_loop", {0}, true, {{0, 1}, {0, 1}, {0, 1}}},
                      PlayCase{"zero_hold", {0}, false, {{0, 1}, {0, 1}}},
                      PlayCase{"three", {1, 3, 1}, true, {{1, 1}, {1, 0}, {1, 0}, {2, 1}, {0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MotionInstanceState, ConstructionResetAndSetters) {
    jMotionInstance inst;
    EXPECT_EQ(inst.m_dwColor, 0x64FFFFFFu);
    EXPECT_EQ(inst.GetParticles(), nullptr);
    inst.m_fScale = 2.0f;
    inst.m_nAction = 3;
    inst.m_dX = 5;
    inst.m_cDirection = -1;
    inst.Reset();
    EXPECT_NE(inst.GetParticles(), nullptr);
    EXPECT_TRUE(inst.GetParticles()->IsActive());
    EXPECT_EQ(inst.m_dwColor, 0xFFFFFFFFu);
    // Scale survives Reset, unlike the action, offset and direction set above, which go back to 0,
    // 0 and 1.
    EXPECT_FLOAT_EQ(inst.m_fScale, 2.0f);
    EXPECT_EQ(inst.m_nAction, 0);
    EXPECT_EQ(inst.m_dX, 0.0);
    EXPECT_EQ(inst.m_cDirection, 1);
    auto motion = MakeMotion({Frame(1, 0), Frame(1, 0)});
    inst.m_pMotion = motion.get();
    EXPECT_FALSE(inst.SetAction(1));  // equal to the action count
    EXPECT_TRUE(inst.SetAction(0));
    EXPECT_FALSE(inst.SetFrame(-1));
    EXPECT_FALSE(inst.SetFrame(2));
    EXPECT_TRUE(inst.SetFrame(1));
    EXPECT_TRUE(inst.IsLastFrame());
    // On the last frame NextFrame refuses and leaves the index at 1; going back to the start takes
    // ResetFrame.
    EXPECT_FALSE(inst.NextFrame());
    EXPECT_EQ(inst.m_nFrame, 1);
    EXPECT_TRUE(inst.ResetFrame());
    EXPECT_EQ(inst.m_nFrame, 0);
    EXPECT_EQ(inst.GetSpriteFrameIndex(), 0);
    // GetSpriteFrameIndex answers for the layer held in m_nLayer, so the test puts 0 back before
    // going on.
    inst.m_nLayer = 1;
    EXPECT_EQ(inst.GetSpriteFrameIndex(), -1);  // the default of layers 1 and 2
    inst.m_nLayer = 0;
    inst.ReleaseParticles();
    EXPECT_EQ(inst.GetParticles(), nullptr);
    // An instance that was never given a motion reports failure from each of these calls.
    jMotionInstance none;
    EXPECT_FALSE(none.Advance());
    EXPECT_FALSE(none.LoadFrameDuration());
    int x = 0, y = 0;
    EXPECT_FALSE(none.GetLayerOffset(x, y));
}

namespace {
// Scene for the drawing tests: image 0 is solid red and image 1 solid green, both 4 x 4. The
// single motion frame shows image 0 on layer 0 at no offset in pass 0, and image 1 on layer 1, 10
// pixels to the right, in pass 1. Colour therefore tells which layer was drawn, and position tells
// where.
class MotionInstanceDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        std::vector<fixture::FrameRecord> fr(2);
        const uint16_t colours[2] = {kRed, kGreen};
        for (int i = 0; i < 2; ++i) {
            fr[i].body = {{0, 0, 4, 4}};
            fr[i].hasImage = true;
            fr[i].image = fixture::Image16(1, 4, 4, std::vector<uint16_t>(16, colours[i]));
        }
        MediaFile file(fixture::WriteSprite("s", "s2", fr), u"s.spr");
        ASSERT_TRUE(sprite.Read(file, true));
        jMotionFrame f = Frame(1, 0, 0, 0, 0);
        f.sSprite1 = 1;
        f.sX1 = 10;
        f.sPass1 = 1;
        motion = MakeMotion({f});
        inst.Reset();
        inst.m_pSprite = &sprite;
        inst.m_pMotion = motion.get();
        // In this mode the tests pass an empty view rectangle and still expect layer 0 centred on
        // (20, 20); in mode 1 the view decides whether the instance is visible.
        inst.m_nPosMode = 2;
        inst.m_dX = 20;
        inst.m_dY = 20;
    }
    // The instance points at the sprite and the motion, so it is declared after them and destroyed
    // before them.
    jSprite sprite;
    std::unique_ptr<jMotion> motion;
    jMotionInstance inst;
    const RECT zero{0, 0, 0, 0};
};

struct DrawCase {
    const char* name;
    int op;  // 0 DrawLayers, 1 DrawLayer, 2 DrawLayer preferring layer 1
    int pass;
    int8_t direction;
    std::vector<std::array<int, 3>> probes;  // x, y, 1 red / 2 green / 0 untouched
};
class MotionInstanceDrawCases : public MotionInstanceDraw, public ::testing::WithParamInterface<DrawCase> {};
}  // namespace

TEST_P(MotionInstanceDrawCases, DrawsTheSelectedLayers) {
    const DrawCase& c = GetParam();
    inst.m_cDirection = c.direction;
    if (c.op == 0) inst.DrawLayers(&zero, c.pass, 0xFFFFFFFF, 0.0f);
    else inst.DrawLayer(&zero, c.pass, c.op == 2 ? 1 : 0, 0xFFFFFFFF);
    // Drawing other layers must leave m_nLayer at 0, because later queries such as
    // GetSpriteFrameIndex depend on it.
    EXPECT_EQ(inst.m_nLayer, 0);
    for (const auto& p : c.probes) {
        const uint16_t want = p[2] == 1 ? 0xF800 : p[2] == 2 ? 0x07E0 : 0x0000;
        EXPECT_EQ(Px(p[0], p[1]), want) << p[0] << "," << p[1];
    }
}

// Layer 0 covers x 18 to 21, so 19 probes it; layer 1 covers 28 to 31, so 29 probes it. Mirroring
// negates the offset: 20 - 10 gives x 8 to 11, probed at 9. DrawLayer asked for layer 1 draws it
// with pass 0 and nothing with pass 1, although that layer itself is marked pass 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotionInstanceDrawCases,
    ::testing::Values(DrawCase{"pass0", 0, 0, 1, {{19, 19, 1}, {29, 19, 0}}},
                      DrawCase{"pass1", 0, 1, 1, {{19, 19, 0}, {29, 19, 2}}},
                      DrawCase{"mirrored", 0, 1, -1, {{9, 19, 2}, {29, 19, 0}}},
                      DrawCase{"none", 0, 5, 1, {{19, 19, 0}, {29, 19, 0}}},
                      DrawCase{"single", 1, 0, 1, {{19, 19, 1}, {29, 19, 0}}},
                      DrawCase{"second", 2, 0, 1, {{19, 19, 0}, {29, 19, 2}}},
                      DrawCase{"second_wrong_pass", 2, 1, 1, {{19, 19, 0}, {29, 19, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionInstanceDraw, QueriesAndView) {
    RECT r{};
    // The 4 x 4 box is centred on (20, 20), which gives 18 to 22 with the right and bottom edges
    // one past the last pixel.
    ASSERT_TRUE(inst.GetLayerRect(zero, r));
    EXPECT_EQ(r.left, 18);
    EXPECT_EQ(r.top, 18);
    EXPECT_EQ(r.right, 22);
    EXPECT_EQ(r.bottom, 22);
    EXPECT_TRUE(inst.IsInView(zero));
    inst.m_nPosMode = 1;
    const RECT far{5000, 5000, 5096, 5064};
    EXPECT_FALSE(inst.IsInView(far));
    // Loads the frame's duration of 1, so the tick count checked after Process shows whether a
    // tick was used.
    inst.LoadFrameDuration();
    EXPECT_FALSE(inst.Process(far));  // off screen: nothing advances
    EXPECT_EQ(inst.m_nFrameTicks, 1);
    // No layer has pass 7, so this checks that m_nLayer is also left at 0 when nothing matches.
    inst.DrawLayerRotated(&zero, 7, 30.0f);
    EXPECT_EQ(inst.m_nLayer, 0);
}

// The buffer is 256 pixels wide, so pixel (x, y) is at y * 256 + x. An image without an offset is
// centred on (128, 216).
TEST_F(MotionInstanceDraw, LayersGoIntoTheStillPictureUnrotated) {
    std::vector<uint16_t> buffer(256 * 256, 0);
    inst.DrawLayerToBuffer(&zero, 0, 0, buffer.data(), 0, 0);
    // A 4 x 4 image lands with its top-left at (126, 214).
    EXPECT_EQ(buffer[214 * 256 + 126], kRed);
    EXPECT_EQ(buffer[217 * 256 + 129], kRed);
    EXPECT_EQ(buffer[213 * 256 + 126], 0);
    std::fill(buffer.begin(), buffer.end(), 0);
    // The 45 degree angle must have no effect: layer 1 still fills x 136 to 139, and 140 is the
    // first clear pixel.
    inst.DrawLayerRotatedToBuffer(1, 45.0f, buffer.data(), 0, 0);
    EXPECT_EQ(buffer[214 * 256 + 136], kGreen);  // layer 1, 10 px to the right, at its own size
    EXPECT_EQ(buffer[214 * 256 + 140], 0);
    std::fill(buffer.begin(), buffer.end(), 0);
    // The last two arguments are subtracted from the position: 126 - 3 = 123 and 214 - 4 = 210.
    inst.DrawLayersToBuffer(&zero, 0, buffer.data(), 3, 4);
    EXPECT_EQ(buffer[210 * 256 + 123], kRed);
}

TEST_F(MotionInstanceDraw, ThirtyTwoBitLayersArePackedWithTheAlphaBit) {
    std::vector<fixture::FrameRecord> fr(1);
    fr[0].hasImage = true;
    fr[0].image = fixture::Image32(2, 2, {0xFFFF0000, 0x00000000, 0xFF00FF00, 0xFF0000FF});
    fr[0].image.keep = 4;
    MediaFile file(fixture::WriteSprite("t", "t2", fr), u"t.spr");
    jSprite s32;
    ASSERT_TRUE(s32.Read(file, true));
    // This sprite has one image, while layer 1 of the motion asks for image 1, so only pass 0 is
    // drawn.
    inst.m_pSprite = &s32;
    std::vector<uint16_t> buffer(256 * 256, 0);
    inst.DrawLayersToBuffer(&zero, 0, buffer.data(), 0, 0);
    EXPECT_EQ(buffer[215 * 256 + 127], 0xFC00);  // red
    EXPECT_EQ(buffer[215 * 256 + 128], 0);       // alpha 0 stays clear
    EXPECT_EQ(buffer[216 * 256 + 127], 0x83E0);  // green
    // Blue 0xFF keeps its upper five bits, 0x1F, and the alpha bit adds 0x8000.
    EXPECT_EQ(buffer[216 * 256 + 128], 0x801F);  // blue
}
