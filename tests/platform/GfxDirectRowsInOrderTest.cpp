// Rectangles drawn one texel a column whose rows take texel rows one after another (a sprite
// drawn 1:1) find each row's texels a pitch on from the first row's; rows that do not (flipped,
// stretched, shrunk, clamped past the picture's edge) find them row by row. Both give the
// pixels of the device's general per-pixel path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;

struct DirectRowsCase {
    const char* name;
    float h;     // the quad's height in pixels (negative: flipped down the rows)
    float rows;  // the texel rows it spans
    int v0;      // the first texel row
};

// Rows in order from the top, from inside, up to the last row of the picture; flipped; stretched
// and shrunk down the rows; and spans that reach past the picture's last row (the sampler's
// clamp repeats it).
const DirectRowsCase kDirectRowsCases[] = {
    {"whole picture", 23, 23, 0},        {"one row", 1, 1, 0},           {"from inside", 9, 9, 7},
    {"to the last row", 6, 6, 17},       {"the last row alone", 1, 1, 22}, {"flipped", -23, 23, 0},
    {"flipped from inside", -9, 9, 5},   {"stretched", 40, 20, 0},       {"shrunk", 11, 22, 0},
    {"past the last row", 12, 12, 18},
};

TEST(GfxDirectRows, RowsInOrderAndOutOfOrderMatchTheGeneralPath) {
    const Fmt formats[] = {Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::X1R5G5B5, Fmt::A8R8G8B8, Fmt::X8R8G8B8};
    const uint32_t factors[] = {0xFFFFFFFFu, 0x80FFFFFFu, 0xFF806040u};
    const int widths[] = {1, 16, 31, 48, 64, 77};
    const int places[][2] = {{0, 0}, {5, 3}, {-7, 2}, {60, -4}, {30, 28}};
    ForEachVectorWidth([&] {
        uint32_t seed = 4100;
        for (Fmt fmt : formats)
            for (uint32_t factor : factors)
                for (bool blend : {true, false})
                    for (const DirectRowsCase& c : kDirectRowsCases) {
                        PixelRng rng{seed++};
                        Texture tex(80, 23, fmt);
                        for (auto& b : tex.Bytes()) b = static_cast<uint8_t>(rng.Next());
                        PixelPair pair(97, 41, Fmt::R5G6B5, rng, 0.5f);
                        pair.Both([&](Device& d) {
                            d.SetTexture(&tex);
                            d.SetTextureFactor(factor);
                            d.SetAlphaBlend(blend);
                            d.SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
                            d.SetAlphaTest(true, 0);
                            d.SetFilter(Filter::Point);
                        });
                        const float tw = static_cast<float>(tex.W()), th = static_cast<float>(tex.H());
                        for (int w : widths) {
                            const int* at = places[(w + static_cast<int>(seed)) % std::size(places)];
                            const int u0 = rng.Int(0, tex.W() - w);
                            const float x = static_cast<float>(at[0]), y = static_cast<float>(at[1]);
                            const float fw = static_cast<float>(w);
                            const float cst[8] = {x + fw * 0.5f, y + std::abs(c.h) * 0.5f, fw, c.h,
                                                  (static_cast<float>(u0) + fw * 0.5f) / tw,
                                                  (static_cast<float>(c.v0) + c.rows * 0.5f) / th, fw / tw,
                                                  c.rows / th};
                            const float q[12] = {-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
                            pair.Both([&](Device& d) {
                                d.SetVertexShaderConstantF(0, cst, 2);
                                d.DrawSpriteFan(q, 4);
                            });
                        }
                        ASSERT_TRUE(pair.Same()) << "format " << static_cast<int>(fmt) << ", factor " << std::hex << factor
                                                 << std::dec << ", blend " << blend << ", " << c.name;
                    }
    });
}

}  // namespace
