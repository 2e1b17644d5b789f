/*
 * Paints text and rectangles into plain ARGB pixel vectors and packs such pictures into sprites.
 * The text functions share one glyph table, rasterised on first use, so measuring and drawing
 * agree. DrawTextScaled builds on DrawText and Fill, Frame on Fill, and Looks on LooksAt, so
 * clipping and sprite layout are each settled in one place.
 */
#include "support/SamplePainter.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "support/IniWriter.h"
#include "support/SampleFonts.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

// The glyphs of the first font slot (the standard text font), once per process.
const std::map<uint16_t, FntGlyph>& Glyphs() {
    static std::once_flag once;
    static std::map<uint16_t, FntGlyph> glyphs;
    std::call_once(once, [] {
        for (FntGlyph& g : RasteriseGlyphs(129, SampleFontSizes()[0], SampleFontCodes(1252))) glyphs[g.code] = std::move(g);
    });
    return glyphs;
}

}  // namespace

// A character without a glyph adds nothing, just as DrawText skips it without moving on, so
// centring by this width stays exact.
int TextWidth(const std::string& text) {
    int w = 0;
    for (unsigned char c : text)
        if (auto it = Glyphs().find(c); it != Glyphs().end()) w += it->second.width;
    return w;
}

// Takes the height of the glyph with the lowest code as that of the whole font, or 0 when there
// are no glyphs.
int TextHeight() { return Glyphs().empty() ? 0 : Glyphs().begin()->second.height; }

void DrawText(std::vector<uint32_t>& px, int w, int h, int x, int y, const std::string& text, uint32_t rgb) {
    for (unsigned char c : text) {
        auto it = Glyphs().find(c);
        if (it == Glyphs().end()) continue;
        const FntGlyph& g = it->second;
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const int X = x + gx, Y = y + gy;
                const int level = g.levels[static_cast<size_t>(gy) * g.width + gx];
                // Clipping is done for each pixel, so text may start outside the picture. Unlit
                // pixels are left alone, which keeps a clear ground clear around the letters.
                if (X < 0 || Y < 0 || X >= w || Y >= h || level == 0) continue;
                uint32_t& d = px[static_cast<size_t>(Y) * w + X];
                // Over a clear pixel the text stands alone, opaque.
                uint32_t out = 0xFF000000u;
                const uint32_t under = (d >> 24) == 0 ? 0u : d;
                for (int shift : {0, 8, 16}) {
                    const uint32_t a = (under >> shift) & 0xFF, b = (rgb >> shift) & 0xFF;
                    // Levels run from 0 to 15: at level 5, a channel of 32 under a text channel of
                    // 224 becomes (32 * 10 + 224 * 5) / 15 = 96.
                    out |= ((a * (15 - level) + b * level) / 15) << shift;
                }
                d = out;
            }
        x += g.width;
    }
}

void Fill(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb) {
    // The height is worked out from the vector's size, so px must hold whole rows of w pixels; a
    // width of 0 paints nothing.
    const int h = w > 0 ? static_cast<int>(px.size()) / w : 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x) px[static_cast<size_t>(y) * w + x] = argb;
}

void DrawTextScaled(std::vector<uint32_t>& px, int w, int left, int top, int scale, const std::string& text,
                    uint32_t rgb) {
    const int tw = TextWidth(text), th = TextHeight();
    std::vector<uint32_t> glyphs(static_cast<size_t>(tw) * th, 0);
    // The text is first drawn at its own size on a clear ground, so that alpha tells letters from
    // background. At scale 3, glyph pixel (2, 1) then covers x from left + 6 to left + 8 and y
    // from top + 3 to top + 5.
    DrawText(glyphs, tw, th, 0, 0, text, rgb);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const uint32_t g = glyphs[static_cast<size_t>(y) * tw + x];
            if ((g >> 24) < 0x80) continue;
            Fill(px, w, left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale,
                 0xFF000000u | (g & 0xFFFFFF));
        }
}

// The far edges are drawn at x1 - 1 and y1 - 1 because x1 and y1 lie just outside the rectangle.
void Frame(std::vector<uint32_t>& px, int w, int x0, int y0, int x1, int y1, uint32_t argb) {
    Fill(px, w, x0, y0, x1, y0 + 1, argb);
    Fill(px, w, x0, y1 - 1, x1, y1, argb);
    Fill(px, w, x0, y0, x0 + 1, y1, argb);
    Fill(px, w, x1 - 1, y0, x1, y1, argb);
}

// At 140 percent a channel of 200 would be 280 and is held at 255. The top byte comes back as 0,
// so a caller that needs an opaque pixel must add the alpha.
uint32_t Shade(uint32_t rgb, int percent) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16})
        out |= std::min<uint32_t>(255, ((rgb >> shift) & 0xFF) * static_cast<uint32_t>(percent) / 100) << shift;
    return out;
}

// Calls look once for each frame, in order; it has to return w * h pixels.
std::vector<uint8_t> LooksAt(const std::string& name, int looks, int left, int top, int w, int h,
                             const std::function<std::vector<uint32_t>(int)>& look) {
    std::vector<FrameRecord> frames;
    for (int n = 0; n < looks; ++n) {
        FrameRecord f;
        f.hasImage = true;
        f.body = {std::array<int32_t, 4>{left, top, left + w, top + h}};
        f.image = Image32(w, h, look(n));
        frames.push_back(std::move(f));
    }
    return WriteSprite(name, "sample", frames);
}

std::vector<uint8_t> Looks(const std::string& name, int looks, int w, int h, bool centred,
                           const std::function<std::vector<uint32_t>(int)>& look) {
    // With an odd size the extra pixel falls right and below: a width of 15 spans -7 to 8.
    return centred ? LooksAt(name, looks, -w / 2, -h / 2, w, h, look) : LooksAt(name, looks, 0, 0, w, h, look);
}

}  // namespace fixture
