// The particles' places as drawing leaves them: each place is rounded to one decimal, shifted
// by the view offset, rounded again, and shifted back and rounded twice more; the rounding is
// floor((v + 0.05) x 10) / 10 in floats. Whatever way the manager takes, every place comes out
// bit for bit as those steps leave it: places of every size and sign, the halves between
// decimals, places past where a rounded value rounds again to another, and offsets of none and
// some. Also the rounding itself against the library's floor, and the blocks that end while
// the list of blocks is walked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/MotionWriter.h"

namespace {

float PlaceRoundRef(float v) { return std::floor((v + 0.05f) * 10.0f) / 10.0f; }

uint32_t PlaceRoundBits(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Places a test walks: a table of chosen ones and bit patterns spread over every float.
std::vector<float> PlaceRoundValues() {
    std::vector<float> out = {0.0f, -0.0f, 0.05f, -0.05f, 0.04999f, 0.15f, -0.15f, 1.25f, -1.25f, 99.95f, 100.0f,
                              -100.0f, 333.35f, 1023.95f, 1124.0f, -0.5f, -0.99f, 8388607.5f, 8388608.0f, -8388609.0f,
                              262143.9f, 262144.0f, 262144.1f, -262144.1f, 419430.7f, 419430.72f, 419431.0f, -419431.0f,
                              1e7f, -1e9f, 3e38f, std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (uint64_t u = 0; u < (uint64_t{1} << 32); u += 99991) {
        const uint32_t b = static_cast<uint32_t>(u);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (!std::isnan(f)) out.push_back(f);
    }
    // Dense near the screen's places, where particles are.
    for (float f = -150.0f; f < 1200.0f; f += 0.0137f) out.push_back(f);
    return out;
}

TEST(ParticlePlaceRound, RoundingIsTheLibrarysFloorOfTheScaledPlace) {
    for (float v : PlaceRoundValues()) ASSERT_EQ(PlaceRoundBits(ParticleRound1(v)), PlaceRoundBits(PlaceRoundRef(v))) << v;
    EXPECT_TRUE(std::isnan(ParticleRound1(std::numeric_limits<float>::quiet_NaN())));
}

class ParticlePlaceRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nRenFps = 60;
        fixture::MotionRecord rec;
        rec.name = "p";
        rec.actions.push_back({0, "a", {fixture::Frame(5, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        motion.Read(r);
        mgr.Start();
    }
    void TearDown() override { g_nRenFps = 0; }
    // One block of six particles of a kind that keeps its place, on layer 0.
    tagPARTICLELIST* Block() {
        mgr.AddEffect(1046, &sprite, &motion, 0, 0.0f, 0.0f, 6, 0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
        auto& list = mgr.Layer(0);
        list.First();
        tagPARTICLELIST* b = nullptr;
        while (tagPARTICLELIST* n = list.Next()) b = n;
        return b;
    }
    CParticleManager mgr;
    jSprite sprite;  // no frames: nothing is drawn, the places are rounded all the same
    jMotion motion;
};

TEST_F(ParticlePlaceRoundTest, DrawingLeavesEachPlaceAsTheFourRoundingsLeaveIt) {
    const std::vector<float> values = PlaceRoundValues();
    const RECT view{0, 0, 1024, 768};
    const struct {
        int dx, dy;
    } offsets[] = {{0, 0}, {3, -2}, {0, 7}, {-5, 0}};
    tagPARTICLELIST* block = Block();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->count, 6);
    for (const auto& o : offsets)
        for (size_t i = 0; i < values.size(); i += 6) {
            float want[6][2];
            for (int k = 0; k < 6; ++k) {
                tagPARTICLE& p = block->particles[k];
                p.alive = true;
                p.x = values[(i + k) % values.size()];
                p.y = values[(i + k * 7 + 3) % values.size()];
                const float x1 = PlaceRoundRef(PlaceRoundRef(p.x) + static_cast<float>(o.dx));
                const float y1 = PlaceRoundRef(PlaceRoundRef(p.y) + static_cast<float>(o.dy));
                want[k][0] = PlaceRoundRef(PlaceRoundRef(x1) - static_cast<float>(o.dx));
                want[k][1] = PlaceRoundRef(PlaceRoundRef(y1) - static_cast<float>(o.dy));
            }
            mgr.Render(view, 0, 255, 255, 255, o.dx, o.dy);
            for (int k = 0; k < 6; ++k) {
                const tagPARTICLE& p = block->particles[k];
                ASSERT_EQ(PlaceRoundBits(p.x), PlaceRoundBits(want[k][0]))
                    << "x " << values[(i + k) % values.size()] << ", offset " << o.dx << "," << o.dy;
                ASSERT_EQ(PlaceRoundBits(p.y), PlaceRoundBits(want[k][1]))
                    << "y " << values[(i + k * 7 + 3) % values.size()] << ", offset " << o.dx << "," << o.dy;
            }
        }
}

TEST_F(ParticlePlaceRoundTest, BlocksThatEndWhileTheListIsWalkedGoAndTheOthersKeepTheirOrder) {
    // Eight blocks; those whose particles all end go at the update, wherever they lie.
    const struct {
        const char* name;
        std::vector<int> ending;
    } cases[] = {{"the first", {0}}, {"the last", {7}}, {"one in the middle", {3}}, {"neighbours", {2, 3, 4}},
                 {"every other", {0, 2, 4, 6}}, {"all", {0, 1, 2, 3, 4, 5, 6, 7}}, {"none", {}}};
    // The particles end before the update, or in it (their last frame of life).
    for (const bool inUpdate : {false, true}) {
        for (const auto& c : cases) {
            mgr.Clear();
            std::vector<tagPARTICLELIST*> blocks;
            for (int b = 0; b < 8; ++b) blocks.push_back(Block());
            for (int b : c.ending)
                for (tagPARTICLE& p : blocks[static_cast<size_t>(b)]->particles) {
                    if (inUpdate)
                        p.life = 1;
                    else
                        p.alive = false;
                }
            mgr.Update(1024, 768);
            for (int b = 0; b < 8; ++b) {
                bool ends = false;
                for (int e : c.ending) ends = ends || e == b;
                // A block that is left still has its particles alive.
                if (!ends) EXPECT_TRUE(blocks[static_cast<size_t>(b)]->particles[0].alive) << c.name << (inUpdate ? ", in the update" : "");
            }
            std::vector<tagPARTICLELIST*> left;
            auto& list = mgr.Layer(0);
            list.First();
            // The walks fetch the block after the cursor's: it is the one the walk takes next.
            std::vector<tagPARTICLELIST*> ahead;
            while (tagPARTICLELIST* n = list.Next()) {
                EXPECT_EQ(list.Cursor()->m_Data, n) << c.name;
                if (!left.empty()) EXPECT_EQ(ahead.back(), n) << c.name;
                left.push_back(n);
                ahead.push_back(list.Cursor()->m_pNext ? list.Cursor()->m_pNext->m_Data : nullptr);
            }
            if (!ahead.empty()) EXPECT_EQ(ahead.back(), nullptr) << c.name;
            std::vector<tagPARTICLELIST*> want;
            for (int b = 0; b < 8; ++b) {
                bool ends = false;
                for (int e : c.ending) ends = ends || e == b;
                if (!ends) want.push_back(blocks[static_cast<size_t>(b)]);
            }
            EXPECT_EQ(left, want) << c.name;
            EXPECT_EQ(list.Count(), static_cast<int>(want.size())) << c.name;
            // A block added after the removals goes at the end.
            tagPARTICLELIST* added = Block();
            list.First();
            tagPARTICLELIST* last = nullptr;
            while (tagPARTICLELIST* n = list.Next()) last = n;
            EXPECT_EQ(last, added) << c.name;
            EXPECT_EQ(list.Count(), static_cast<int>(want.size()) + 1) << c.name;
        }
    }
}

}  // namespace
