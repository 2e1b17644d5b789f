// A quad turned a little about its centre is drawn as the unturned rectangle: the same pixels
// as the rectangle exactly, and within a stated bound of what the turning vertex program draws.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "DisplayTestDevice.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "support/SpriteWriter.h"

namespace {

// A texel or a back-buffer pixel as 8-bit alpha, red, green, blue.
struct SmallTurnArgb {
    int c[4];
};

int SmallTurnExpand(uint32_t u, int bits) {
    const int v = static_cast<int>(u); return bits == 5 ? (v << 3) | (v >> 2) : (v << 2) | (v >> 4); }

SmallTurnArgb SmallTurnOf565(uint16_t p) {
    return {{255, SmallTurnExpand(p >> 11, 5), SmallTurnExpand((p >> 5) & 63, 6), SmallTurnExpand(p & 31, 5)}};
}

// The texture of a case: w x h texels in one of the sprite formats, with their 8-bit values.
struct SmallTurnImage {
    fixture::ImageRecord record;
    std::vector<SmallTurnArgb> texels;
};

// format 1 (A1R5G5B5), 5 (A4R4G4B4) or 4 (32-bit), at(x, y) giving each texel as stored.
SmallTurnImage SmallTurnMake(int format, int w, int h, const std::function<uint32_t(int, int)>& at) {
    std::vector<uint16_t> px16;
    std::vector<uint32_t> px32;
    SmallTurnImage img;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v = at(x, y);
            const int a = static_cast<int>(v >> 24), r = static_cast<int>((v >> 16) & 255);
            const int g = static_cast<int>((v >> 8) & 255), b = static_cast<int>(v & 255);
            if (format == 4) {
                px32.push_back(v);
                img.texels.push_back({{a, r, g, b}});
            } else if (format == 5) {
                px16.push_back(static_cast<uint16_t>(v));
                img.texels.push_back({{static_cast<int>(v >> 12 & 15) * 17, static_cast<int>(v >> 8 & 15) * 17,
                                       static_cast<int>(v >> 4 & 15) * 17, static_cast<int>(v & 15) * 17}});
            } else {
                px16.push_back(static_cast<uint16_t>(v));
                img.texels.push_back({{v & 0x8000 ? 255 : 0, SmallTurnExpand(v >> 10 & 31, 5),
                                       SmallTurnExpand(v >> 5 & 31, 5), SmallTurnExpand(v & 31, 5)}});
            }
        }
    img.record = format == 4 ? fixture::Image32(w, h, px32) : fixture::Image16(format, w, h, px16);
    return img;
}
SmallTurnImage SmallTurn1555(int w, int h, const std::function<uint32_t(int, int)>& at) { return SmallTurnMake(1, w, h, at); }
SmallTurnImage SmallTurn4444(int w, int h, const std::function<uint32_t(int, int)>& at) { return SmallTurnMake(5, w, h, at); }
SmallTurnImage SmallTurn8888(int w, int h, const std::function<uint32_t(int, int)>& at) { return SmallTurnMake(4, w, h, at); }

struct SmallTurnCase {
    const char* name;
    std::function<SmallTurnImage()> image;
    float angle;
    int8_t direction;
    int filter;  // 1 point, 2 linear
    int x, y;
    uint32_t clear;
};
void PrintTo(const SmallTurnCase& c, std::ostream* os) { *os << c.name; }

class SmallTurnDraw : public DisplayTest, public ::testing::WithParamInterface<SmallTurnCase> {};

// The plate of the war's name plates and the sizes around it, in every texel format, turned by
// the most and less than the most a rectangle may stand for, both ways, mirrored, at odd places.
const SmallTurnCase kSmallTurnCases[] = {
    {"plate 24x12 one-bit checker", [] { return SmallTurn1555(24, 12, [](int x, int y) -> uint16_t {
         return (x + y) % 3 == 0 ? 0x7C1F : static_cast<uint16_t>(0x8000 | (x * 1 << 10) | (y * 2 << 5) | 17);
     }); }, 1.0f, 1, 2, 30, 20, 0xFF000000},
    {"plate 24x12 one-bit, mirrored, turned back", [] { return SmallTurn1555(24, 12, [](int x, int y) -> uint16_t {
         return x < 3 || y > 9 ? 0x0000 : static_cast<uint16_t>(0x8000 | ((31 - x) << 10) | (y * 3 << 5) | (x & 31));
     }); }, -1.0f, -1, 2, 41, 7, 0xFF204060},
    {"plate 24x12 one-bit, point-sampled", [] { return SmallTurn1555(24, 12, [](int x, int y) -> uint16_t {
         return (x * 7 + y * 3) % 5 == 0 ? 0x0000 : static_cast<uint16_t>(0x8000 | (x << 10) | (31 - y) << 5 | 9);
     }); }, 1.0f, 1, 1, 11, 33, 0xFF000000},
    {"solid 24x12 icon", [] { return SmallTurn1555(24, 12, [](int, int) -> uint16_t { return 0x8000 | 0x2A4B; }); },
     1.0f, 1, 2, 60, 40, 0xFFFFFFFF},
    {"soft 16x16 alpha ramp", [] { return SmallTurn4444(16, 16, [](int x, int y) -> uint16_t {
         return static_cast<uint16_t>((x << 12) | (y << 8) | ((x ^ y) << 4) | 0x7);
     }); }, 0.9f, 1, 2, 40, 24, 0xFF336699},
    {"soft 17x9 odd sizes", [] { return SmallTurn4444(17, 9, [](int x, int y) -> uint16_t {
         return static_cast<uint16_t>(((x + y) % 16 << 12) | 0x0F00 | (x % 16) << 4 | (y * 2 % 16));
     }); }, -0.7f, 1, 2, 13, 45, 0xFF000000},
    {"32-bit 20x6 gradient", [] { return SmallTurn8888(20, 6, [](int x, int y) -> uint32_t {
         return static_cast<uint32_t>((40 * y + 30) << 24 | (x * 12) << 16 | (255 - x * 12) << 8 | y * 40);
     }); }, 1.2f, -1, 2, 50, 10, 0xFF102030},
    {"5x3 turned most", [] { return SmallTurn1555(5, 3, [](int x, int y) -> uint16_t {
         return static_cast<uint16_t>(0x8000 | (x * 7 << 10) | (y * 9 << 5) | 31);
     }); }, 4.9f, 1, 2, 70, 50, 0xFF000000},
};

// The turned path moves every sample at most s = 1/4 texel along each axis, so the texel under
// it keeps at least (1 - s)^2 of the bilinear weight and each channel of the sample (alpha and
// colour alike) moves at most (1 - (1 - s)^2) d = 7/16 d from the texel, d being the most any
// of the 3 x 3 texels around it (mirrored at the edges) differs from it in a channel. Blended
// over the target, a channel then moves at most 7/16 d for the colour, 7/16 d for the alpha
// and (7/16 d)^2 / 255 for both at once; the 5- and 6-bit target adds one of its steps and the
// blends' rounding one more.
int SmallTurnBound(const SmallTurnImage& img, int w, int h, int tx, int ty) {
    const SmallTurnArgb& c = img.texels[static_cast<size_t>(ty * w + tx)];
    int d = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(tx + dx, 0, w - 1), ny = std::clamp(ty + dy, 0, h - 1);
            const SmallTurnArgb& n = img.texels[static_cast<size_t>(ny * w + nx)];
            for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(n.c[k] - c.c[k]));
        }
    const double move = 7.0 / 16.0 * d;
    return static_cast<int>(std::ceil(2.0 * move + move * move / 255.0)) + 8 + 1;
}

TEST_P(SmallTurnDraw, TheRectangleIsTheTurnedQuadWithinTheBound) {
    const SmallTurnCase& c = GetParam();
    const SmallTurnImage img = c.image();
    std::vector<fixture::FrameRecord> frames(1);
    frames[0].hasImage = true;
    frames[0].image = img.record;
    MediaFile file(fixture::WriteSprite("test", "second", frames), u"turn.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    jDib16& dib = *spr.GetFrame(0)->m_pImage;
    const int w = dib.m_nWidth, h = dib.m_nHeight;
    ASSERT_TRUE(TurnsAsRect(c.angle, 0.0f, 0.0f, w, h, w, h));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    m_device->SetTextureFilter(c.filter);
    auto Draw = [&](const std::function<void()>& draw) {
        m_device->Clear(c.clear, 1.0f);
        m_device->BeginScene();
        draw();
        m_device->EndScene();
        return Picture();
    };
    const std::vector<uint16_t> drawn =
        Draw([&] { spr.GetFrame(0)->DrawEx(c.x, c.y, c.direction, 1.0f, c.angle, 0xFFFFFFFF, 0.0f, 0.0f); });
    const std::vector<uint16_t> rect =
        Draw([&] { dib.DrawTurned(c.x, c.y, c.direction, fw, fw, fh, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f); });
    const std::vector<uint16_t> turned =
        Draw([&] { dib.DrawTurned(c.x, c.y, c.direction, fw, fw, fh, c.angle, 0xFFFFFFFF, 0.0f, 0.0f); });
    ASSERT_EQ(drawn, rect) << "a small turn draws the unturned rectangle";
    const uint16_t background = turned[0];
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = static_cast<size_t>(y * kW + x);
            const bool inside = x >= c.x && x < c.x + w && y >= c.y && y < c.y + h;
            if (!inside) {
                // The edges move less than to the nearest pixel centre: no pixel outside changes.
                ASSERT_EQ(turned[i], background) << x << "," << y;
                ASSERT_EQ(rect[i], background) << x << "," << y;
                continue;
            }
            const int tx = c.direction == -1 ? w - 1 - (x - c.x) : x - c.x, ty = y - c.y;
            // A point sample stays on its texel: the same pixel.
            const int bound = c.filter == 1 ? 0 : SmallTurnBound(img, w, h, tx, ty);
            const SmallTurnArgb a = SmallTurnOf565(rect[i]), b = SmallTurnOf565(turned[i]);
            for (int k = 1; k < 4; ++k)
                ASSERT_LE(std::abs(a.c[k] - b.c[k]), bound) << x << "," << y << " channel " << k;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallTurnDraw, ::testing::ValuesIn(kSmallTurnCases),
                         [](const ::testing::TestParamInfo<SmallTurnCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(SmallTurn, OnlyTurnsAboutTheCentreThatMoveAQuarterPixelOrLessAreRectangles) {
    struct Case {
        float angle, px, py;
        int quadW, quadH, texW, texH;
        bool rect;
    } const cases[] = {
        {1.0f, 0, 0, 24, 12, 24, 12, true},     // the war's plate: 0.234 px
        {-1.0f, 0, 0, -24, 12, 24, 12, true},   // mirrored, turned back
        {0.0f, 0, 0, 24, 12, 24, 12, false},    // not turned at all: the plain path already
        {1.0f, 0, 0, 24, 18, 24, 18, false},    // 0.262 px
        {1.0f, 0, 0, 64, 64, 64, 64, false},
        {1.0f, 5.0f, 0, 24, 12, 24, 12, false},  // about another point: the quad moves
        {1.0f, 0, 10000.0f, 24, 12, 24, 12, false},
        {1.0f, 0, 0, 24, 12, 48, 24, false},    // shrunk by half: the samples move 0.47 texels
        {1.0f, 0, 0, 24, 12, 12, 6, true},      // stretched: 0.117 texels
        {359.0f, 0, 0, 24, 12, 24, 12, false},  // a whole turn less one degree is not small here
        {1.0f, 0, 0, 0, 12, 24, 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnsAsRect(c.angle, c.px, c.py, c.quadW, c.quadH, c.texW, c.texH), c.rect)
            << c.angle << " " << c.quadW << "x" << c.quadH << " over " << c.texW << "x" << c.texH;
}

using SmallTurnLarge = DisplayTest;

TEST_F(SmallTurnLarge, AQuadThatMovesFurtherIsStillTurned) {
    // 40 x 40 turned by a degree: its corners move 0.49 px.
    std::vector<uint16_t> px;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px.push_back(static_cast<uint16_t>(0x8000 | (x % 32) << 10 | (y % 32) << 5 | 12));
    std::vector<fixture::FrameRecord> frames(1);
    frames[0].hasImage = true;
    frames[0].image = fixture::Image16(1, 40, 40, px);
    MediaFile file(fixture::WriteSprite("test", "second", frames), u"big.spr");
    jSprite spr;
    ASSERT_TRUE(spr.Read(file, true));
    jDib16& dib = *spr.GetFrame(0)->m_pImage;
    m_device->SetTextureFilter(2);
    auto Draw = [&](const std::function<void()>& draw) {
        m_device->Clear(0xFF000000, 1.0f);
        draw();
        return Picture();
    };
    const auto drawn = Draw([&] { spr.GetFrame(0)->DrawEx(20, 10, 1, 1.0f, 1.0f, 0xFFFFFFFF, 0.0f, 0.0f); });
    const auto turned = Draw([&] { dib.DrawTurned(20, 10, 1, 40.0f, 40.0f, 40.0f, 1.0f, 0xFFFFFFFF, 0.0f, 0.0f); });
    const auto rect = Draw([&] { dib.DrawTurned(20, 10, 1, 40.0f, 40.0f, 40.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f); });
    EXPECT_EQ(drawn, turned);
    EXPECT_NE(drawn, rect);
}

}  // namespace
