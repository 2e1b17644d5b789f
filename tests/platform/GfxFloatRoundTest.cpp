// The roundings the sprites' set-up makes without the library's calls, against those calls,
// bit for bit over the ranges their callers give them: every float near the screen's places and
// the grid's products, the halves and ties between whole numbers, the edges of each range, and
// bit patterns spread over the whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/GfxMath.h"

namespace {

using namespace plat::gfx;

uint32_t RoundBits(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Floats of [lo, hi]: the chosen ones, steps of 1/64 (ties among them), and bit patterns one
// prime apart between the two ends (of either sign where lo is negative).
std::vector<float> RoundValues(float lo, float hi) {
    std::vector<float> out;
    for (float f : {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, 2.5f, -1.5f, -2.5f, 0.49999997f, 1.0000001f, -1.0000001f, 8388607.5f, 4194303.5f,
                    4194304.0f, 15615.998f, 15616.0f, 2147483520.0f, -2147483648.0f})
        if (f >= lo && f <= hi) out.push_back(f);
    for (float f = std::fmax(lo, -2000.0f); f <= std::fmin(hi, 20000.0f); f += 1.0f / 64.0f) out.push_back(f);
    for (uint64_t u = 0; u < (uint64_t{1} << 31); u += 7919) {
        float f;
        const uint32_t b = static_cast<uint32_t>(u);
        std::memcpy(&f, &b, sizeof f);
        if (f >= lo && f <= hi) out.push_back(f);
        if (-f >= lo && -f <= hi) out.push_back(-f);
    }
    out.push_back(lo);
    out.push_back(hi);
    return out;
}

TEST(GfxFloatRound, EachRoundingIsTheLibrarysOverItsRange) {
    const struct {
        const char* name;
        float lo, hi;
    } ranges[] = {{"ceil", -2147483520.0f, 2147483520.0f}, {"whole", -8388607.5f, 8388607.5f}, {"nearest", 0.0f, 4194304.0f}};
    for (const auto& r : ranges) {
        const std::vector<float> values = RoundValues(r.lo, r.hi);
        ASSERT_GT(values.size(), 100000u) << r.name;
        for (float v : values) {
            // The nearest is asked only of differences from below, never -0.
            if (r.name[0] == 'n' && std::signbit(v)) continue;
            if (r.name[0] == 'c') {
                ASSERT_EQ(CeilOfFloat(v), static_cast<int>(std::ceil(v))) << v;
            } else if (r.name[0] == 'w') {
                ASSERT_EQ(IsWholeFloat(v), std::floor(v) == v) << v;
            } else {
                ASSERT_EQ(RoundBits(NearestOfSmall(v)), RoundBits(std::nearbyint(v))) << v;
            }
        }
    }
}

}  // namespace
