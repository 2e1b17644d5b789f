// Large 32-bit pictures drawn 1:1 again and again take their opaque runs from a conversion
// kept per version of the texels: every draw gives exactly the general per-pixel path's
// pixels, the first (not converted) as the later ones, after the texels change, clipped, from
// a part of the picture, and over worker threads.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/GfxConverted.h"
#include "platform/GfxDevice.h"
#include "GfxPixelDevice.h"

namespace {

using namespace plat::gfx;
using B = BlendFactor;

uint32_t Next(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s;
}

// Runs of opaque, clear and translucent texels whose ends fall anywhere in a block, a few
// lone texels of another alpha inside opaque runs, and whole clear and opaque rows.
void FillPicture(Texture& t, uint32_t seed) {
    for (int y = 0; y < t.H(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(t.Row(y));
        const uint32_t rowKind = Next(seed) >> 29;
        for (int x = 0; x < t.W();) {
            const int len = 1 + static_cast<int>(Next(seed) >> 26);  // 1..64
            const uint32_t kind = rowKind == 0 ? 0 : rowKind == 1 ? 1 : (Next(seed) >> 30);
            for (int k = 0; k < len && x < t.W(); ++k, ++x) {
                uint32_t v = Next(seed) & 0x00FFFFFFu;
                if (kind == 1 || kind == 3) v |= 0xFF000000u;                   // opaque
                else if (kind == 2) v |= (Next(seed) & 0xFF000000u);            // any alpha
                if (kind == 3 && (Next(seed) >> 28) == 0) v &= 0x7FFFFFFFu;     // a lone translucent texel
                row[x] = v;
            }
        }
    }
}

void FillTarget(Surface& s, uint32_t seed) {
    for (auto& b : s.Bytes()) b = static_cast<uint8_t>(Next(seed) >> 24);
}

struct Target {
    std::unique_ptr<Device> fast, general;
    Target(int w, int h, int workers, uint32_t seed) : fast(PixelDevice(w, h)), general(PixelDevice(w, h)) {
        general->SetGeneralPath(true);
        fast->SetWorkerThreads(workers, 7);
        FillTarget(*fast->BackBuffer(), seed);
        general->BackBuffer()->Bytes() = fast->BackBuffer()->Bytes();
    }
    std::vector<Device*> Both() const { return {fast.get(), general.get()}; }
    // Texels [ox, ox + w) x [oy, oy + h) of tex at their own size with the top left at (x, y).
    void Draw(const Texture& tex, float x, float y, int ox, int oy, int w, int h) {
        const float tw = static_cast<float>(tex.W()), th = static_cast<float>(tex.H());
        const float c[8] = {x + w * 0.5f, y + h * 0.5f, static_cast<float>(w), static_cast<float>(h), (ox + w * 0.5f) / tw,
                            (oy + h * 0.5f) / th, w / tw, h / th};
        static const float q[12] = {-0.5f, -0.5f, 1, 0.5f, -0.5f, 1, 0.5f, 0.5f, 1, -0.5f, 0.5f, 1};
        for (Device* d : Both()) {
            d->SetTexture(&tex);
            d->SetVertexShaderConstantF(0, c, 2);
            d->DrawSpriteFan(q, 4);
        }
    }
    bool Same() const { return fast->BackBuffer()->Bytes() == general->BackBuffer()->Bytes(); }
};

TEST(GfxConvertedPicture, RepeatedDrawsMatchTheGeneralPath) {
    struct Case {
        const char* name;
        Fmt fmt;
        int tw, th;         // the picture: rows that end inside a block
        int ox, oy, w, h;   // the part drawn
        float x, y;         // where its top left lands
        bool alphaTest;
        uint8_t ref;
        int workers;
    } cases[] = {
        {"whole picture", Fmt::A8R8G8B8, 300, 230, 0, 0, 300, 230, 0, 0, true, 0, 0},
        {"whole picture, X8R8G8B8", Fmt::X8R8G8B8, 300, 230, 0, 0, 300, 230, 0, 0, true, 0, 0},
        {"part of the picture, odd start", Fmt::A8R8G8B8, 300, 230, 37, 11, 181, 150, 5, 9, true, 0, 0},
        {"clipped left and top", Fmt::A8R8G8B8, 300, 230, 0, 0, 300, 230, -23, -17, true, 0, 0},
        {"clipped right and bottom", Fmt::A8R8G8B8, 300, 230, 0, 0, 300, 230, 101, 77, true, 0, 0},
        {"alpha test off", Fmt::A8R8G8B8, 300, 230, 3, 0, 290, 230, 1, 2, false, 0, 0},
        {"alpha reference 17", Fmt::A8R8G8B8, 300, 230, 0, 5, 300, 200, 2, 0, true, 17, 0},
        {"alpha reference 255", Fmt::A8R8G8B8, 300, 230, 0, 0, 300, 230, 0, 0, true, 255, 0},
        {"worker threads", Fmt::A8R8G8B8, 300, 230, 16, 0, 270, 230, 0, 3, true, 0, 3},
        {"one row, one texel wide", Fmt::A8R8G8B8, 300, 230, 299, 229, 1, 1, 40, 40, true, 0, 0},
    };
    uint32_t seed = 31;
    for (const Case& c : cases) {
        ASSERT_GE(static_cast<int64_t>(c.tw) * c.th, ConvertedPicture::kMinTexels) << "the conversion is kept";
        Target t(311, 241, c.workers, seed++);
        Texture tex(c.tw, c.th, c.fmt);
        FillPicture(tex, seed++);
        for (Device* d : t.Both()) d->SetAlphaTest(c.alphaTest, c.ref);
        // The first draw of a version goes without a conversion, the later ones with it; a
        // translucent picture in between changes what the next draw blends over.
        Texture veil(40, 30, Fmt::A8R8G8B8);
        FillPicture(veil, seed++);
        for (int round = 0; round < 4; ++round) {
            t.Draw(tex, c.x, c.y, c.ox, c.oy, c.w, c.h);
            ASSERT_TRUE(t.Same()) << c.name << ", draw " << round;
            t.Draw(veil, static_cast<float>(10 + 20 * round), 12, 0, 0, 40, 30);
        }
        // Texels written after the conversion are drawn as written, on their first draw.
        auto* row = reinterpret_cast<uint32_t*>(tex.Row(c.oy));
        for (int x = 0; x < c.tw; ++x) row[x] = 0xFF00FF00u ^ static_cast<uint32_t>(x);
        std::memset(tex.Row(c.oy + c.h - 1), 0, static_cast<size_t>(c.tw) * 4);
        for (int round = 0; round < 2; ++round) {
            t.Draw(tex, c.x, c.y, c.ox, c.oy, c.w, c.h);
            EXPECT_TRUE(t.Same()) << c.name << ", draw " << round << " after a write";
        }
    }
}

// Two pictures drawn in turn (a background and a panel) are each converted once and both kept.
TEST(GfxConvertedPicture, TwoPicturesInTurnMatchTheGeneralPath) {
    Target t(300, 260, 0, 5);
    Texture a(300, 260, Fmt::A8R8G8B8), b(260, 300, Fmt::X8R8G8B8);
    FillPicture(a, 6);
    FillPicture(b, 7);
    for (int round = 0; round < 5; ++round) {
        t.Draw(a, 0, 0, 0, 0, 300, 260);
        t.Draw(b, static_cast<float>(round * 9), 3, 0, 20, 260, 250);
        ASSERT_TRUE(t.Same()) << "round " << round;
    }
}

// A conversion is kept from the second draw of a version on, of large 32-bit pictures only,
// and its rows are the texels' top bits with runs of one alpha class.
TEST(GfxConvertedPicture, KeptFromTheSecondDrawOfAVersion) {
    Texture big(256, 256, Fmt::A8R8G8B8), small(255, 256, Fmt::A8R8G8B8), sixteen(512, 512, Fmt::A4R4G4B4);
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(big.Row(y));
        for (int x = 0; x < 256; ++x) row[x] = x < 20 ? 0x00123456u : x < 40 ? 0x80FFFFFFu : 0xFF10A0F8u;
    }
    EXPECT_EQ(ConvertedPicture::For(small), nullptr);
    EXPECT_EQ(ConvertedPicture::For(small), nullptr);
    EXPECT_EQ(ConvertedPicture::For(sixteen), nullptr);
    EXPECT_EQ(ConvertedPicture::For(sixteen), nullptr);
    EXPECT_EQ(ConvertedPicture::For(big), nullptr) << "the first draw of a version";
    ConvertedPicture* pic = ConvertedPicture::For(big);
    ASSERT_NE(pic, nullptr);
    const std::vector<ConvertedPicture::Run>* runs = nullptr;
    const uint16_t* row = pic->Row(7, runs);
    ASSERT_EQ(runs->size(), 3u);
    // Texel 20 starts the translucent run inside the second block: that block is mixed.
    EXPECT_EQ((*runs)[0].begin, 0);
    EXPECT_EQ((*runs)[0].end, 16);
    EXPECT_EQ((*runs)[0].cls, ConvertedPicture::kClear);
    EXPECT_EQ((*runs)[1].begin, 16);
    EXPECT_EQ((*runs)[1].end, 48);
    EXPECT_EQ((*runs)[1].cls, ConvertedPicture::kMixed);
    EXPECT_EQ((*runs)[2].begin, 48);
    EXPECT_EQ((*runs)[2].end, 256);
    EXPECT_EQ((*runs)[2].cls, ConvertedPicture::kOpaque);
    EXPECT_EQ(row[100], 0x151Fu);  // 0x10, 0xA0, 0xF8 by their top 5, 6 and 5 bits
    EXPECT_EQ(ConvertedPicture::For(big), pic);
    big.Row(0)[0] = 1;  // a write gives a new version
    EXPECT_EQ(ConvertedPicture::For(big), nullptr);
    EXPECT_NE(ConvertedPicture::For(big), nullptr);
}

}  // namespace
