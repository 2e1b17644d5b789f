/*
 * Holds 16-bit surfaces in memory and fills, copies, blends and exports them on the CPU. Create
 * checks the mode and makes the primary and back surfaces through CreateOffScreen, which lists
 * each surface in m_Surfaces; that list owns them until ReleaseSurface or the destructor. Methods
 * that return a result code also store it in m_nLastResult. m_bRgb565, set by Create, steers
 * MakeColor16, Blend50 and SaveBitmap, while CopyRgb555Masked and CopyArgb32 write 5-6-5 whatever
 * it holds.
 */
#include "media/device/jDraw.h"

#include <algorithm>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

jDraw* g_pDraw = nullptr;

namespace {

// Fills tables that combine two channel levels from 0 to N-1, so a blend becomes a lookup. With N
// 32, levels 20 and 15 sum to 35 and are held at 31, while screening 16 with 16 gives 16 + 16 * 16
// / 32 = 24.
template <int N>
void BuildTables(uint8_t (&sum)[N][N], uint8_t (&mx)[N][N], uint8_t (&screen)[N][N]) {
    const int limit = N - 1;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            int hi = std::max(i, j), lo = std::min(i, j);
            sum[i][j] = static_cast<uint8_t>(std::min(i + j, limit));
            mx[i][j] = static_cast<uint8_t>(hi);
            screen[i][j] = static_cast<uint8_t>(std::min(limit, hi + (N - hi) * lo / N));
        }
}

// The low byte goes first, as BMP files need, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(x & 0xFF);
    v.push_back(x >> 8);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back((x >> (8 * i)) & 0xFF);
}

}  // namespace

jDraw::jDraw() {
    for (auto& slot : m_anSlots)
        for (int32_t& v : slot) v = -1;
    BuildTables(m_aSum5, m_aMax5, m_aScreen5);
    BuildTables(m_aSum6, m_aMax6, m_aScreen6);
}

// Surfaces still listed are freed here, so pointers handed out by CreateOffScreen must not outlive
// this object.
jDraw::~jDraw() {
    RestoreDisplay();
    for (jSurface16* s : m_Surfaces) delete s;
}

int jDraw::Create(void*, int width, int height, int bitsPerPixel, bool fullScreen) {
    if (width <= 0 || height <= 0 || bitsPerPixel != 16) {
        plat::dialog::MessageBox(u"System Error[100]", u"");
        return m_nLastResult = kInvalidParams;
    }
    m_nWidth = width;
    m_nHeight = height;
    m_nBitsPerPixel = bitsPerPixel;
    m_bFullScreen = fullScreen;
    m_dwCoopLevel = fullScreen ? 0x408 : 8;
    m_bRgb565 = 1;
    m_WorkBuffer.assign(kWorkPixels, 0);
    if (CreateOffScreen(&m_pPrimary, width, height, true) != kOk) return m_nLastResult;
    if (CreateOffScreen(&m_pBack, width, height, true) != kOk) return m_nLastResult;
    return m_nLastResult = kOk;
}

// The new surface starts at zero and stays owned by m_Surfaces, so callers give it back through
// ReleaseSurface and do not delete it. On a refusal *out is left as it was. anyMemory affects only
// the flag stored on the surface.
int jDraw::CreateOffScreen(jSurface16** out, int width, int height, bool anyMemory) {
    if (!out || width <= 0 || height <= 0 || width > 8192 || height > 8192) return m_nLastResult = kInvalidParams;
    auto* s = new jSurface16;
    s->width = width;
    s->height = height;
    s->pixels.assign(static_cast<size_t>(width) * height, 0);
    s->bSystemMemory = !anyMemory;
    m_Surfaces.push_back(s);
    *out = s;
    return m_nLastResult = kOk;
}

// Null or an unlisted pointer is ignored. The primary and back pointers are cleared first, so
// neither is left pointing at freed memory.
void jDraw::ReleaseSurface(jSurface16* surface) {
    auto it = std::find(m_Surfaces.begin(), m_Surfaces.end(), surface);
    if (it == m_Surfaces.end()) return;
    if (surface == m_pPrimary) m_pPrimary = nullptr;
    if (surface == m_pBack) m_pBack = nullptr;
    delete surface;
    m_Surfaces.erase(it);
}

void jDraw::RestoreDisplay() {
    m_WorkBuffer.clear();
    // clear alone keeps the capacity; this asks for the memory to be given back.
    m_WorkBuffer.shrink_to_fit();
}

// Channels must lie in 0 to 255, as a larger one would spill into its neighbour. 255, 128, 64
// gives 0xFC08 in 5-6-5 and 0x7E08 in 5-5-5, whose top bit stays 0.
uint16_t jDraw::MakeColor16(int r, int g, int b) const {
    if (m_bRgb565) return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    return static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

// Right and bottom are exclusive. The rectangle is clipped to the surface, so one wholly outside
// fills nothing and still returns kOk.
int jDraw::FillColor(jSurface16* s, uint16_t color, const jRect* rect) {
    if (!s) return m_nLastResult = kInvalidParams;
    jRect r = rect ? *rect : jRect{0, 0, s->width, s->height};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, s->width);
    r.bottom = std::min(r.bottom, s->height);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) s->At(x, y) = color;
    return m_nLastResult = kOk;
}

// Storing a key changes no pixels; Blt honours it only when called with useColorKey.
int jDraw::SetColorKey(jSurface16* s, uint16_t color) {
    if (!s) return m_nLastResult = kInvalidParams;
    s->bColorKey = true;
    s->wColorKey = color;
    return m_nLastResult = kOk;
}

// Copies without scaling. The source rectangle is clipped first and x, y then refer to its clipped
// corner: with left -5 and x 10, source column 0 lands on 10. The destination is clipped pixel by
// pixel, so negative positions are allowed.
int jDraw::Blt(jSurface16* dst, int x, int y, jSurface16* src, const jRect* srcRect, bool useColorKey) {
    if (!dst || !src) return m_nLastResult = kInvalidParams;
    jRect r = srcRect ? *srcRect : jRect{0, 0, src->width, src->height};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, src->width);
    r.bottom = std::min(r.bottom, src->height);
    for (int sy = r.top; sy < r.bottom; ++sy) {
        int dy = y + sy - r.top;
        if (dy < 0 || dy >= dst->height) continue;
        for (int sx = r.left; sx < r.right; ++sx) {
            int dx = x + sx - r.left;
            if (dx < 0 || dx >= dst->width) continue;
            uint16_t p = src->At(sx, sy);
            if (useColorKey && src->bColorKey && p == src->wColorKey) continue;
            dst->At(dx, dy) = p;
        }
    }
    return m_nLastResult = kOk;
}

int jDraw::InitPalette() {
    if (m_nBitsPerPixel != 8) {
        plat::dialog::MessageBox(u"InitPal fail", u"Error");
        return m_nLastResult = kInvalidParams;
    }
    return m_nLastResult = kOk;
}

// Copies raw pixels with no key, so the image must already be in the surface's layout. Source rows
// stay width apart even when the surface is narrower.
void jDraw::CopyImage16(jSurface16* dst, const uint16_t* image, int width, int height) {
    if (!dst || !image) return;
    for (int y = 0; y < std::min(height, dst->height); ++y)
        std::memcpy(&dst->At(0, y), image + static_cast<size_t>(y) * width,
                    sizeof(uint16_t) * std::min(width, dst->width));
}

void jDraw::CopyRgb555Masked(jSurface16* dst, const uint16_t* image, int width, int height) {
    if (!dst || !image) return;
    for (int y = 0; y < std::min(height, dst->height); ++y)
        for (int x = 0; x < std::min(width, dst->width); ++x) {
            uint16_t p = image[static_cast<size_t>(y) * width + x];
            // The top bit marks a pixel as present; without it the surface keeps what it had.
            if (!(p & 0x8000)) continue;
            // 5-5-5 to 5-6-5: green gains its low bit from its top bit.
            uint16_t g = (p >> 5) & 31;
            // For example 0xFE10, with red 31, green 16 and blue 16, becomes 0xFC30: green 16
            // widens to 33.
            dst->At(x, y) = static_cast<uint16_t>(((p & 0x7C00) << 1) | (((g << 1) | (g >> 4)) << 5) | (p & 31));
        }
}

void jDraw::CopyArgb32(jSurface16* dst, const uint32_t* image, int width, int height) {
    if (!dst || !image) return;
    for (int y = 0; y < std::min(height, dst->height); ++y)
        for (int x = 0; x < std::min(width, dst->width); ++x) {
            uint32_t p = image[static_cast<size_t>(y) * width + x];
            // Alpha is only a yes or no here: 0 skips the pixel, and any other value copies it in
            // full without blending.
            if (!(p >> 24)) continue;
            // Keeps the top 5, 6 and 5 bits, so 0xFFFF8040 becomes 0xFC08, as MakeColor16 gives
            // for 255, 128, 64.
            dst->At(x, y) = static_cast<uint16_t>((((p >> 19) & 31) << 11) | (((p >> 10) & 63) << 5) | ((p >> 3) & 31));
        }
}

void jDraw::Blend50(jSurface16* dst, const jSurface16* src) {
    if (!dst || !src) return;
    // Clearing the low bits stops the shift from moving one channel's bit into the next, and two
    // halves then cannot overflow. The cost is a little brightness: white over white gives 0xF7DE.
    const uint16_t mask = m_bRgb565 ? 0xF7DE : 0x7BDE;  // every channel without its low bit
    for (int y = 0; y < std::min(dst->height, src->height); ++y)
        for (int x = 0; x < std::min(dst->width, src->width); ++x) {
            uint16_t s = src->pixels[static_cast<size_t>(y) * src->width + x];
            if (s == kTransparent) continue;
            uint16_t& d = dst->At(x, y);
            d = static_cast<uint16_t>(((s & mask) >> 1) + ((d & mask) >> 1));
        }
}

// Pixels are compared with kTransparent, not with the key set by SetColorKey, so the shape stays
// and its colours become one.
void jDraw::FillNonKey(jSurface16* s, uint16_t color) {
    if (!s) return;
    for (uint16_t& p : s->pixels)
        if (p != kTransparent) p = color;
}

bool jDraw::SaveBitmap(const jSurface16& s, const std::string& file) const {
    if (s.width <= 0 || s.height <= 0) return false;
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as
    // 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(s.width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(s.height);
    std::vector<uint8_t> out;
    Put16(out, 19778);  // "BM"
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    Put32(out, 54 + imageBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(s.width));
    Put32(out, static_cast<uint32_t>(s.height));
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    // A positive height in the header means the bottom row comes first. Pixels are stored blue,
    // green, red.
    for (int y = s.height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < s.width; ++x) {
            uint16_t p = s.pixels[static_cast<size_t>(y) * s.width + x];
            int r, g, b;
            if (m_bRgb565) {
                r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
                // Repeating the top bits in the low ones stretches the range fully: 31 becomes 255
                // and 16 becomes 132.
                out.push_back(static_cast<uint8_t>((b << 3) | (b >> 2)));
                out.push_back(static_cast<uint8_t>((g << 2) | (g >> 4)));
            } else {
                r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
                out.push_back(static_cast<uint8_t>((b << 3) | (b >> 2)));
                out.push_back(static_cast<uint8_t>((g << 3) | (g >> 2)));
            }
            out.push_back(static_cast<uint8_t>((r << 3) | (r >> 2)));
        }
        out.resize(start + rowBytes, 0);
    }
    // The file is opened only once the whole image is built, and a short write counts as failure.
    plat::fs::File f;
    if (!f.Open(std::string_view(file), plat::fs::Mode::TruncateBin)) return false;
    return f.Write(out.data(), out.size()) == static_cast<int>(out.size());
}
