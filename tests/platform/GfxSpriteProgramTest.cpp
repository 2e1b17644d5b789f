// The sprite vertex program runs four vertices at once on the fast path and one at a time on
// the general path; the fans it places are the same to the bit, so their pixels are too, over
// scales, turns, places between pixels, projections whose w is 1, another value or 0, and fans
// of every vertex count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/GfxDevice.h"
#include "platform/GfxDeviceSpriteProgram.h"
#include "platform/GfxMath.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

struct SpriteProgramCase {
    const char* name;
    float angle;        // the turn, in radians
    float sx, sy;       // the quad's size (negative: mirrored)
    float w;            // the projection's w row: x * 0 + ... + w (1 for the sprites' own)
};

const SpriteProgramCase kSpriteProgramCases[] = {
    {"plain", 0.0f, 48.0f, 64.0f, 1.0f},          {"mirrored", 0.0f, -48.0f, 64.0f, 1.0f},
    {"small turn", 0.0174533f, 24.0f, 12.0f, 1.0f}, {"turned", 0.9f, 30.0f, 17.0f, 1.0f},
    {"upside down", 3.14159f, 16.0f, 16.0f, 1.0f},  {"tiny", 0.3f, 0.7f, 1.3f, 1.0f},
    {"w of two", 0.2f, 40.0f, 20.0f, 2.0f},       {"w of a third", 0.0f, 10.0f, 10.0f, 0.3333333f},
    {"w of zero", 0.5f, 20.0f, 20.0f, 0.0f},
};

TEST(GfxSpriteProgram, FourVerticesAtOnceAreOneAtATime) {
    Texture tex(32, 32, Fmt::A8R8G8B8);
    PixelRng texRng{77};
    for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(texRng.Next());
    uint32_t seed = 5100;
    for (const SpriteProgramCase& c : kSpriteProgramCases)
        for (int count : {3, 4, 5, 7, 8, 9, 13}) {
            PixelRng rng{seed++};
            PixelPair pair(97, 61, Fmt::R5G6B5, rng, 0.5f);
            // A fan of `count` corners round the unit square's centre.
            std::vector<float> fan;
            for (int i = 0; i < count; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
                fan.insert(fan.end(), {0.5f * std::cos(a), 0.5f * std::sin(a), 0.25f + 0.05f * static_cast<float>(i % 3)});
            }
            pair.Both([&](Device& d) {
                d.SetTexture(&tex);
                d.SetAlphaBlend(true);
                d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
                d.SetFilter((seed & 1) ? Filter::Linear : Filter::Point);
                const float cs = std::cos(c.angle), sn = std::sin(c.angle);
                const float rot[8] = {cs, -sn, 0, 0, sn, cs, 0, 0};
                d.SetVertexShaderConstantF(4, rot, 2);
                if (c.w != 1.0f) {
                    const float wRow[4] = {0.0f, 0.0f, 0.0f, c.w};
                    d.SetVertexShaderConstantF(11, wRow, 1);
                }
            });
            for (int i = 0; i < 6; ++i) {
                // Centres between pixels, texture places off the texel grid.
                const float x = static_cast<float>(rng.Int(-200, 1100)) / 10.0f, y = static_cast<float>(rng.Int(-100, 700)) / 10.0f;
                const float u = static_cast<float>(rng.Int(0, 100)) / 100.0f, v = static_cast<float>(rng.Int(0, 100)) / 100.0f;
                const float cst[8] = {x, y, c.sx, c.sy, u, v, 0.5f + u, 0.75f - v};
                pair.Both([&](Device& d) {
                    d.SetVertexShaderConstantF(0, cst, 2);
                    d.DrawSpriteFan(fan.data(), count);
                });
            }
            EXPECT_TRUE(pair.Same()) << c.name << ", " << count << " vertices";
        }
}

uint32_t FloatBits(float f);

// The constants are copied a float at a time into rows the program reads whole: every row a
// call names within the sixteen holds the caller's bits as they are (signalling and quiet values
// that are not numbers with their payloads, denormals, negative zeros), rows outside are left
// out, and the rows it does not name keep theirs.
TEST(GfxSpriteProgram, ConstantsAreKeptBitForBit) {
    const uint32_t special[] = {0x7F800001u, 0xFFBFFFFFu, 0x7FC01234u, 0x00000001u, 0x80000000u, 0x7F800000u, 0x3F800000u};
    PixelRng rng{4242};
    auto bits = [&] { return rng.Next() % 3 == 0 ? special[rng.Next() % std::size(special)] : rng.Next() * 2654435761u; };
    Device d(8, 8, true);
    uint32_t want[16][4] = {};
    for (int start = -3; start <= 16; ++start)
        for (int count = 0; count <= 5; ++count) {
            uint32_t data[5][4];
            for (auto& row : data)
                for (uint32_t& b : row) b = bits();
            float given[5][4];
            std::memcpy(given, data, sizeof given);
            d.SetVertexShaderConstantF(start, &given[0][0], count);
            for (int i = 0; i < count; ++i)
                if (start + i >= 0 && start + i < 16) std::memcpy(want[start + i], data[i], sizeof want[0]);
            float got[16][4];
            d.GetVertexShaderConstantF(0, &got[0][0], 16);
            for (int r = 0; r < 16; ++r)
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(FloatBits(got[r][k]), want[r][k]) << "start " << start << ", count " << count << ", row " << r;
        }
}

struct ProgramVertex {
    float x, y, z, u, v;
};

uint32_t FloatBits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

#if defined(__SSE2__)
// Every output of the four-lane program against the one-vertex program, bit for bit, over
// constants drawn from values that round, sizes far apart, signed zeros and the values that are
// not numbers, for one to four vertices a call.
TEST(GfxSpriteProgram, EachLaneGivesTheBitsOfTheOneVertexProgram) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float special[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 1e-30f, 3e38f, nan, inf, -inf, 0.1f, 1.0f / 3.0f};
    PixelRng rng{9100};
    auto value = [&](bool wild) {
        if (wild && rng.Next() % 4 == 0) return special[rng.Next() % std::size(special)];
        return (static_cast<float>(rng.Next() % 2000001u) - 1000000.0f) / static_cast<float>(1u + rng.Next() % 4096u);
    };
    for (int round = 0; round < 20000; ++round) {
        const bool wild = round % 2 == 1;
        float c[16][4];
        for (auto& row : c)
            for (float& f : row) f = value(wild);
        // Half the rounds keep the sprites' own projection w of 1.
        if (round % 4 < 2) c[11][0] = c[11][1] = c[11][2] = 0.0f, c[11][3] = c[2][3] = 1.0f;
        const int n = 1 + round % 4;
        float xyz[12];
        for (float& f : xyz) f = value(wild);
        const float vw = static_cast<float>(1 + rng.Next() % 2048), vh = static_cast<float>(1 + rng.Next() % 2048);
        ProgramVertex four[4], one[4];
        plat::gfx::SpriteProgramFour(c, vw, vh, xyz, n, four);
        for (int i = 0; i < n; ++i) {
            plat::gfx::SpriteProgramOne(c, vw, vh, xyz + 3 * i, one[i]);
            const float a[5] = {four[i].x, four[i].y, four[i].z, four[i].u, four[i].v};
            const float b[5] = {one[i].x, one[i].y, one[i].z, one[i].u, one[i].v};
            for (int k = 0; k < 5; ++k) {
                // Values that are not numbers are the same whatever their payload.
                if (std::isnan(a[k]) && std::isnan(b[k])) continue;
                ASSERT_EQ(FloatBits(a[k]), FloatBits(b[k])) << "round " << round << ", vertex " << i << ", output " << k;
            }
        }
    }
}
#endif

}  // namespace
