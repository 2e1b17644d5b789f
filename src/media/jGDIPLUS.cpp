/*
 * Holds images in memory as 32-bit ARGB pixels and loads, creates, edits, scales and saves them.
 * An object owns at most one bitmap, which LoadFromFile and Create replace; both return nothing,
 * so a failure shows only in the bitmap's lastStatus. SetPixel, Create and the scaled draw pass
 * colours through Quantise, so stored pixels hold only what the bitmap's format can keep. A mutex
 * guards the counters shared by all objects, not the bitmaps.
 */
#include "media/jGDIPLUS.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/FileSystem.h"

namespace {
std::mutex g_mutex;
int g_nLive = 0;
int g_nStartups = 0;
bool g_bStarted = false;

// Values for a bitmap's lastStatus, where 0 means success.
constexpr int kStatusInvalidParameter = 2;
constexpr int kStatusOutOfMemory = 3;
constexpr int kStatusFileNotFound = 10;
constexpr int kStatusUnknownImageFormat = 13;
constexpr int kStatusWin32Error = 7;
constexpr int kMaxSide = 16384;

// A pixel as the bitmap's format keeps it.
uint32_t Quantise(int format, uint32_t argb) {
    const uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    if (format == PixelFormat16bppRGB565) {
        // The top bits are repeated in the low ones so that full intensity survives: red 255
        // becomes 31 and returns as 255, while red 133 becomes 16 and returns as 132.
        const uint32_t r5 = r >> 3, g6 = g >> 2, b5 = b >> 3;
        return 0xFF000000u | (((r5 << 3) | (r5 >> 2)) << 16) | (((g6 << 2) | (g6 >> 4)) << 8) | ((b5 << 3) | (b5 >> 2));
    }
    // Formats without alpha always read back as opaque.
    if (format == PixelFormat24bppRGB) return 0xFF000000u | (argb & 0xFFFFFFu);
    return argb;
}

// The position in this table is the number GetEncoderClsid hands out, so reordering changes its
// results.
const char16_t* const kEncoders[] = {u"image/bmp", u"image/jpeg", u"image/gif", u"image/tiff", u"image/png"};
}  // namespace

jGDIPLUS::jGDIPLUS() {
    std::lock_guard lk(g_mutex);
    // Only the first live object counts as a startup. Creating, destroying and creating one again
    // gives two.
    if (g_nLive == 0 && !g_bStarted) {
        g_bStarted = true;
        ++g_nStartups;
    }
    ++g_nLive;
}

jGDIPLUS::~jGDIPLUS() {
    std::lock_guard lk(g_mutex);
    --g_nLive;
    m_pBitmap.reset();
    if (g_nLive == 0) g_bStarted = false;
}

int jGDIPLUS::LiveCount() {
    std::lock_guard lk(g_mutex);
    return g_bStarted ? g_nLive : 0;
}

int jGDIPLUS::Startups() {
    std::lock_guard lk(g_mutex);
    return g_nStartups;
}

void jGDIPLUS::LoadFromFile(const std::u16string& path) {
    // The old image is dropped before the file is read, so a failed load leaves an empty bitmap
    // carrying the error.
    m_pBitmap = std::make_unique<VdGdiBitmap>();
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(path, bytes)) {
        m_pBitmap->lastStatus = kStatusFileNotFound;
        return;
    }
    if (!plat::image::Decode(bytes.data(), bytes.size(), m_pBitmap->pixels)) {
        // Discards whatever the decoder may have left, so that GetPixel and SetPixel fail their
        // range checks.
        m_pBitmap->pixels = {};
        m_pBitmap->lastStatus = kStatusUnknownImageFormat;
        return;
    }
    m_pBitmap->format = PixelFormat32bppARGB;
}

void jGDIPLUS::Create(int width, int height, int pixelFormat) {
    Release();
    m_pBitmap = std::make_unique<VdGdiBitmap>();
    // A refused size still leaves a bitmap, with no pixels, to carry the status.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        m_pBitmap->lastStatus = kStatusInvalidParameter;
        return;
    }
    m_pBitmap->format = pixelFormat;
    m_pBitmap->pixels.w = width;
    m_pBitmap->pixels.h = height;
    // Filling with quantised 0 gives opaque black for the two RGB formats and fully transparent
    // pixels for other formats.
    m_pBitmap->pixels.argb.assign(static_cast<size_t>(width) * height, Quantise(pixelFormat, 0));
}

void jGDIPLUS::Release() { m_pBitmap.reset(); }

bool jGDIPLUS::GetPixel(int x, int y, uint32_t* argb) {
    // Without a bitmap there is nowhere to store a status, so only the return value tells.
    if (!m_pBitmap) return false;
    auto& p = m_pBitmap->pixels;
    if (!argb || x < 0 || y < 0 || x >= p.w || y >= p.h) {
        m_pBitmap->lastStatus = kStatusInvalidParameter;
        return false;
    }
    *argb = p.At(x, y);
    m_pBitmap->lastStatus = 0;
    return true;
}

bool jGDIPLUS::SetPixel(int x, int y, uint32_t argb) {
    if (!m_pBitmap) return false;
    auto& p = m_pBitmap->pixels;
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) {
        m_pBitmap->lastStatus = kStatusInvalidParameter;
        return false;
    }
    p.argb[static_cast<size_t>(y) * p.w + x] = Quantise(m_pBitmap->format, argb);
    m_pBitmap->lastStatus = 0;
    return true;
}

bool jGDIPLUS::SaveBmp(const std::u16string& path) {
    if (!m_pBitmap) return false;
    int clsid = 0;
    if (GetEncoderClsid(u"image/bmp", &clsid) < 0) return false;
    std::vector<uint8_t> bytes;
    if (!plat::image::EncodeBmp24(m_pBitmap->pixels, bytes)) {
        m_pBitmap->lastStatus = kStatusInvalidParameter;
        return false;
    }
    if (!plat::fs::WriteAll(path, bytes)) {
        m_pBitmap->lastStatus = kStatusWin32Error;
        return false;
    }
    m_pBitmap->lastStatus = 0;
    return true;
}

int GetEncoderClsid(const char16_t* mimeType, int* clsid) {
    if (!mimeType) return -1;
    const std::u16string want(mimeType);
    for (int i = 0; i < static_cast<int>(std::size(kEncoders)); ++i)
        if (want == kEncoders[i]) {
            // The output pointer is optional; the index is returned as well, or -1 for an unknown
            // type.
            if (clsid) *clsid = i;
            return i;
        }
    return -1;
}

// Overwrites the target rectangle with the stretched source; alpha is interpolated like the
// colours, not used for blending. Parts outside the target are skipped.
bool DrawGdiplusScaled(jGDIPLUS* source, jGDIPLUS* target, int x, int y, int width, int height) {
    if (!source || !target || !source->Bitmap() || !target->Bitmap()) return false;
    const auto& s = source->Bitmap()->pixels;
    auto& t = target->Bitmap()->pixels;
    if (s.w <= 0 || s.h <= 0 || width <= 0 || height <= 0) {
        target->Bitmap()->lastStatus = kStatusInvalidParameter;
        return false;
    }
    // Bilinear: each target pixel centre maps into the source; edges clamp.
    const float sx = static_cast<float>(s.w) / width, sy = static_cast<float>(s.h) / height;
    for (int j = 0; j < height; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= t.h) continue;
        // Half-pixel offsets line up the pixel centres. Stretching 2 rows to 4 gives source
        // positions -0.25, 0.25, 0.75 and 1.25, and the clamp turns the outer two into 0 and 1.
        const float fy = std::clamp((j + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(s.h - 1));
        // On the last row both neighbours are the same row, which keeps the read in range.
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, s.h - 1);
        const float wy = fy - y0;
        for (int i = 0; i < width; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= t.w) continue;
            const float fx = std::clamp((i + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(s.w - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, s.w - 1);
            const float wx = fx - x0;
            uint32_t out = 0;
            // Blue, green, red and alpha are each mixed from the four neighbouring pixels, first
            // across, then down.
            for (int ch = 0; ch < 32; ch += 8) {
                auto c = [&](int px, int py) { return static_cast<float>((s.At(px, py) >> ch) & 255); };
                const float top = c(x0, y0) * (1 - wx) + c(x1, y0) * wx;
                const float bot = c(x0, y1) * (1 - wx) + c(x1, y1) * wx;
                const int v = static_cast<int>(std::lround(top * (1 - wy) + bot * wy));
                out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << ch;
            }
            t.argb[static_cast<size_t>(ty) * t.w + tx] = Quantise(target->Bitmap()->format, out);
        }
    }
    target->Bitmap()->lastStatus = 0;
    return true;
}
