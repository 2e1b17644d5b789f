/*
 * Copies, mirrors, blends and scales 16-bit images in memory. The blits first run ClipCopy, which
 * cuts the source to the target, and then move rows, leaving target pixels alone where the source
 * holds the key. The scaled variants share Scaled, which samples the source into a temporary image
 * and hands that to the plain or mirrored blit. Target rows are dstW pixels long with no padding,
 * and the caller's buffers must hold the sizes it passes.
 */
#include "media/device/PixelRoutines16.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Keeps the top five bits of each channel and leaves bit 15 clear: white becomes 0x7FFF.
uint16_t MakeRGB555(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

uint16_t MakeRGB565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

int PutPixel16(int x, int y, uint16_t* image, int width, int height, uint16_t value) {
    if (!image || x < 0 || y < 0 || x >= width || y >= height) return 0;
    image[static_cast<size_t>(y) * width + x] = value;
    return 1;
}

uint16_t GetPixel16(const uint16_t* image, int rowLength, int, int x0, int y0, int, int, int x, int y) {
    // The corner x0, y0 is added to the position: with rows of 10, corner (2, 1) and point (3, 0)
    // give index 15. The unnamed parameters take no part.
    const long long index = static_cast<long long>(y0 + y) * rowLength + (x0 + x);
    if (!image || index < 0) return 0;
    return image[index];
}

namespace {

// The clipped span of one copy: source start, destination start and counts.
struct Clip {
    int srcX, srcY, dstX, dstY, cols, rows;
};

// With a target 10 wide and a source 4 wide, x = -1 gives srcX 1, dstX 0, cols 3, and x = 8 gives
// cols 2. A source that ends exactly at the left or top edge passes with a count of 0, so nothing
// is copied though the blit returns 1.
bool ClipCopy(int dstW, int dstH, int srcW, int srcH, int x, int y, Clip& c) {
    if (dstW <= 0 || dstH <= 0 || srcW < 0 || srcH < 0) return false;
    if (x >= dstW || x + srcW < 0 || y >= dstH || y + srcH < 0) return false;
    c.srcX = 0;
    c.dstX = x;
    c.cols = srcW;
    if (x < 0) {
        c.srcX = -x;
        c.cols = x + srcW;
        c.dstX = 0;
    }
    if (c.dstX + c.cols > dstW) c.cols = dstW - c.dstX;
    c.srcY = 0;
    c.dstY = y;
    c.rows = srcH;
    if (y < 0) {
        c.srcY = -y;
        c.rows = y + srcH;
        c.dstY = 0;
    }
    if (c.dstY + c.rows > dstH) c.rows = dstH - c.dstY;
    return true;
}

void CopyKeyed(uint16_t* dst, int dstW, const uint16_t* src, int srcRowLength, const Clip& c, uint16_t key) {
    for (int r = 0; r < c.rows; ++r) {
        const uint16_t* s = src + static_cast<size_t>(c.srcY + r) * srcRowLength + c.srcX;
        uint16_t* d = dst + static_cast<size_t>(c.dstY + r) * dstW + c.dstX;
        int i = 0;
        // Eight pixels a step where the two rows do not overlap: the key's lanes keep what the
        // target held, the others take the source's.
        const uintptr_t sa = reinterpret_cast<uintptr_t>(s), da = reinterpret_cast<uintptr_t>(d);
        const uintptr_t bytes = static_cast<uintptr_t>(c.cols > 0 ? c.cols : 0) * sizeof(uint16_t);
        // Overlapping rows go one pixel at a time, because a pixel written early may be read again
        // later in the same row, and a block of eight would load it before that write.
        if (sa + bytes <= da || da + bytes <= sa) {
            typedef uint16_t Keyed8 __attribute__((vector_size(16)));
            const Keyed8 k = Keyed8{} + key;
            for (; i + 8 <= c.cols; i += 8) {
                Keyed8 sv, dv;
                std::memcpy(&sv, s + i, sizeof sv);
                std::memcpy(&dv, d + i, sizeof dv);
                // The comparison yields 0xFFFF in lanes that differ from the key and 0 in those
                // that equal it.
                const Keyed8 take = reinterpret_cast<Keyed8>(sv != k);
                dv = (sv & take) | (dv & ~take);
                std::memcpy(d + i, &dv, sizeof dv);
            }
        }
        // Handles the rest: of 19 columns, 16 go in two steps and 3 here.
        for (; i < c.cols; ++i)
            if (s[i] != key) d[i] = s[i];
    }
}

uint16_t ColourToRgb565(uint32_t colour) {
    // Red sits in the low byte, so 0x000000FF gives 0xF800.
    const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

}  // namespace

int BltKey16(uint16_t* dst, int srcRowLength, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, int x,
             int y, uint32_t keyColour) {
    Clip c;
    if (!dst || !src || !ClipCopy(dstW, dstH, srcW, srcH, x, y, c)) return 0;
    CopyKeyed(dst, dstW, src, srcRowLength, c, ColourToRgb565(keyColour));
    return 1;
}

int BltMirrorKey16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, int x, int y,
                   uint16_t keyPixel) {
    Clip c;
    if (!dst || !src || !ClipCopy(dstW, dstH, srcW, srcH, x, y, c)) return 0;
    // The whole source is mirrored before the clip is applied, so x = -1 drops the source's
    // rightmost column.
    std::vector<uint16_t> flipped(static_cast<size_t>(srcW) * srcH);
    for (int r = 0; r < srcH; ++r)
        for (int i = 0; i < srcW; ++i)
            flipped[static_cast<size_t>(r) * srcW + i] = src[static_cast<size_t>(r) * srcW + (srcW - 1 - i)];
    CopyKeyed(dst, dstW, flipped.data(), srcW, c, keyPixel);
    return 1;
}

int BltAlpha32To16(uint16_t* dst, int dstW, int dstH, const uint8_t* src, int srcW, int srcH, int x, int y,
                   uint16_t keyPixel) {
    Clip c;
    if (!dst || !src || !ClipCopy(dstW, dstH, srcW, srcH, x, y, c)) return 0;
    for (int r = 0; r < c.rows; ++r) {
        const uint8_t* s = src + (static_cast<size_t>(c.srcY + r) * srcW + c.srcX) * 4;
        uint16_t* d = dst + static_cast<size_t>(c.dstY + r) * dstW + c.dstX;
        for (int i = 0; i < c.cols; ++i, s += 4) {
            // Source bytes are blue, green, red, alpha. The key is compared after the reduction to
            // 565, so every colour that reduces to it is left out.
            const uint16_t p = MakeRGB565(s[2], s[1], s[0]);
            const int alpha = s[3];
            if (p == keyPixel) continue;
            // Full alpha needs its own case: the shift divides by 256, so 31 over 0 at 255 would
            // reach only 30.
            if (alpha == 255) {
                d[i] = p;
                continue;
            }
            const int dr = d[i] >> 11, dg = (d[i] >> 5) & 63, db = d[i] & 31;
            const int sr = p >> 11, sg = (p >> 5) & 63, sb = p & 31;
            // Arithmetic shift: rounds towards minus infinity for negative differences.
            const int nr = dr + (((sr - dr) * alpha) >> 8);
            const int ng = dg + (((sg - dg) * alpha) >> 8);
            const int nb = db + (((sb - db) * alpha) >> 8);
            // Each result lies between target and source, so no channel spills into its neighbour:
            // 20 towards 10 at alpha 100 is 20 + (-1000 >> 8) = 16.
            d[i] = static_cast<uint16_t>((nr << 11) | (ng << 5) | nb);
        }
    }
    return 1;
}

namespace {

// Largest scaled side we build; anything larger (or a negative or non-finite scale)
// cannot come from a real caller and is refused instead of allocated.
constexpr int kMaxScaledSide = 16384;

bool ScaledSize(int n, float scale, int& out) {
    const float v = static_cast<float>(n) * scale;
    // Checked before the cast, as converting a float that int cannot hold is undefined.
    if (!std::isfinite(v) || v < 0.0f || v > static_cast<float>(kMaxScaledSide)) return false;
    // The 2 extra pixels give a border and keep the size above zero for the later divisions: 10 at
    // 1.5 becomes 17, and scale 0 becomes 2.
    out = static_cast<int>(v) + 2;
    return true;
}

// Samples the source into a (w' x h') image; over = replace key samples by the destination.
bool BuildScaled(std::vector<uint16_t>& tmp, int& tw, int& th, const uint16_t* dst, int dstW, int dstH,
                 const uint16_t* src, int srcW, int srcH, float sx, float sy, int x, int y, bool over, uint16_t key) {
    if (!dst || !src || dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return false;
    if (!ScaledSize(srcW, sx, tw) || !ScaledSize(srcH, sy, th)) return false;
    tmp.assign(static_cast<size_t>(tw) * th, 0);
    // A 16.16 fixed-point step, rounded down so the last sample stays inside the source: 10 into
    // 17 steps by 38550, and 16 steps reach index 9.
    const uint32_t stepX = static_cast<uint32_t>((static_cast<uint64_t>(srcW) * 65536u) / tw);
    const uint32_t stepY = static_cast<uint32_t>((static_cast<uint64_t>(srcH) * 65536u) / th);
    uint64_t rowPos = 0;
    for (int i = 0; i < th; ++i) {
        const int sr = static_cast<int>(rowPos >> 16);
        const uint16_t* srow = src + static_cast<size_t>(sr) * srcW;
        uint64_t colPos = 0;
        for (int j = 0; j < tw; ++j, colPos += stepX) {
            uint16_t v = srow[colPos >> 16];
            if (over && v == key) {
                // Uses the same corner that Scaled blits to; a key sample with no target pixel
                // there keeps the 0 of the fill.
                const int dy = y - 1 + i, dx = x - 1 + j;
                if (dy >= 0 && dy < dstH && dx >= 0 && dx < dstW) v = dst[static_cast<size_t>(dy) * dstW + dx];
                else continue;
            }
            tmp[static_cast<size_t>(i) * tw + j] = v;
        }
        rowPos += stepY;
    }
    return true;
}

void Scaled(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float sx, float sy, int x,
            int y, uint32_t key, bool mirror, bool over) {
    std::vector<uint16_t> tmp;
    int tw = 0, th = 0;
    const uint16_t key16 = static_cast<uint16_t>(key & 0xFFFF);
    if (!BuildScaled(tmp, tw, th, dst, dstW, dstH, src, srcW, srcH, sx, sy, x, y, over, key16)) return;
    // The image is placed one pixel up and left, so the 2 extra pixels fall one on each side: 10
    // wide at 1.5 and x = 20 covers 19 to 35.
    if (mirror)
        BltMirrorKey16(dst, dstW, dstH, tmp.data(), tw, th, x - 1, y - 1, key16);
    else
        BltKey16(dst, tw, dstW, dstH, tmp.data(), tw, th, x - 1, y - 1, key16);
}

}  // namespace

void BltScaled16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                 float scaleY, int x, int y, uint32_t key) {
    Scaled(dst, dstW, dstH, src, srcW, srcH, scaleX, scaleY, x, y, key, false, false);
}
void BltScaledMirror16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                       float scaleY, int x, int y, uint32_t key) {
    Scaled(dst, dstW, dstH, src, srcW, srcH, scaleX, scaleY, x, y, key, true, false);
}
void BltScaledOver16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                     float scaleY, int x, int y, uint32_t key) {
    Scaled(dst, dstW, dstH, src, srcW, srcH, scaleX, scaleY, x, y, key, false, true);
}
void BltScaledMirrorOver16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH,
                           float scaleX, float scaleY, int x, int y, uint32_t key) {
    Scaled(dst, dstW, dstH, src, srcW, srcH, scaleX, scaleY, x, y, key, true, true);
}
