// The software device's line primitives.
#include <algorithm>
#include <cmath>

#include "platform/GfxDevice.h"

namespace plat::gfx {
namespace {

// Gives x / 255 rounded down, without a division, for products of two 8-bit values: 255 * 255 =
// 65025 gives 65280 >> 8 = 255, and 254 gives 0.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The factor of one channel of a blend (source colour sc, its alpha sa).
uint32_t Factor(BlendFactor f, uint32_t s, uint32_t sa, int ch) {
    // ch is the channel's bit shift, not an index: 24 stands for alpha, where the colour factors
    // use sa.
    switch (f) {
    case BlendFactor::Zero: return 0;
    case BlendFactor::One: return 255;
    case BlendFactor::SrcColor: return ch == 24 ? sa : (s >> ch) & 255;
    case BlendFactor::InvSrcColor: return 255 - (ch == 24 ? sa : (s >> ch) & 255);
    case BlendFactor::SrcAlpha: return sa;
    case BlendFactor::InvSrcAlpha: return 255 - sa;
    }
    return 0;
}

// Clips each pixel itself, so callers may walk past the target's edges.
void Blend(Surface& rt, int x, int y, uint32_t s, bool blend, BlendFactor src, BlendFactor dst) {
    if (x < 0 || y < 0 || x >= rt.W() || y >= rt.H()) return;
    if (!blend) {
        rt.SetArgb(x, y, s);
        return;
    }
    const uint32_t d = rt.GetArgb(x, y), a = s >> 24;
    uint32_t out = 0;
    for (int ch = 0; ch < 32; ch += 8) {
        // Both products are rounded down before they are added, so 200 over 200 at alpha 128 gives
        // 100 + 99 = 199. Alpha is blended by the same rule as the colours.
        const uint32_t v = Div255(((s >> ch) & 255) * Factor(src, s, a, ch)) + Div255(((d >> ch) & 255) * Factor(dst, s, a, ch));
        // Without the limit, a sum such as 200 + 100 under One and One would carry into the next
        // channel.
        out |= std::min<uint32_t>(v, 255) << ch;
    }
    rt.SetArgb(x, y, out);
}

bool Finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Lines far outside any target are clipped to this box before they are walked.
constexpr float kReach = 16384.0f;

}  // namespace

// Takes the vertices in pairs, ignoring an odd last one, and draws each line in its first vertex's
// colour.
void Device::DrawLineList(const LineVertex* v, int count) {
    std::lock_guard lk(m_mutex);
    // Lines are not among the calls a repeated frame is told by.
    BreakRepeat();
    Flush();
    if (!v || count < 2) return;
    ++m_draws;
    Surface& rt = *m_target;
    for (int i = 0; i + 1 < count; i += 2) {
        const LineVertex& a = v[i];
        const LineVertex& b = v[i + 1];
        // One endpoint outside the box drops the whole line. This also keeps n at 32768 or less.
        if (!Finite(a.x, a.y, b.x, b.y) || std::fabs(a.x) > kReach || std::fabs(a.y) > kReach ||
            std::fabs(b.x) > kReach || std::fabs(b.y) > kReach)
            continue;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const int n = static_cast<int>(std::lround(std::max(std::fabs(dx), std::fabs(dy))));
        // One step per pixel of the longer axis, with the end point left out: (0,0) to (4,2)
        // writes (0,0), (1,0), (2,1) and (3,1). A line of no length has n = 0 and draws nothing.
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n);
            // floor, because a plain cast would turn -0.5 into 0 and pull pixels from outside onto
            // the edge.
            const int px = static_cast<int>(std::floor(a.x + dx * t)), py = static_cast<int>(std::floor(a.y + dy * t));
            Blend(rt, px, py, a.argb, m_st.blend, m_st.src, m_st.dst);
        }
    }
}

// Tests each pixel centre near the line for its distance to the segment. It blends by source alpha
// whatever m_st holds.
void Device::DrawAaLine(float x1, float y1, float x2, float y2, float width, uint32_t argb) {
    std::lock_guard lk(m_mutex);
    // Lines are not among the calls a repeated frame is told by.
    BreakRepeat();
    Flush();
    if (!Finite(x1, y1, x2, y2) || !std::isfinite(width) || width <= 0.0f || width > 64.0f) return;
    Surface& rt = *m_target;
    ++m_draws;
    const float half = width * 0.5f;
    // The box reaches beyond the half pixel of falloff and is cut to the target; the empty-box
    // return comes before the casts to int, which far-off coordinates could overflow.
    const float lox = std::max(std::min(x1, x2) - half - 1.0f, 0.0f);
    const float hix = std::min(std::max(x1, x2) + half + 1.0f, static_cast<float>(rt.W()));
    const float loy = std::max(std::min(y1, y2) - half - 1.0f, 0.0f);
    const float hiy = std::min(std::max(y1, y2) + half + 1.0f, static_cast<float>(rt.H()));
    if (lox >= hix || loy >= hiy) return;
    const float dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    const uint32_t alpha = argb >> 24;
    for (int y = static_cast<int>(loy); y < static_cast<int>(std::ceil(hiy)); ++y) {
        for (int x = static_cast<int>(lox); x < static_cast<int>(std::ceil(hix)); ++x) {
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            // t is the nearest point's place along the segment. Clamping it rounds the ends, and a
            // line of no length becomes a dot.
            float t = len2 > 0.0f ? ((cx - x1) * dx + (cy - y1) * dy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = cx - (x1 + dx * t), ey = cy - (y1 + dy * t);
            // Coverage falls off over the pixel that the line's edge crosses.
            const float cover = std::clamp(half + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            // Coverage scales alpha only: at width 2, a centre 1 pixel from the line has cover
            // 0.5, so alpha 200 becomes 100.
            const uint32_t a = static_cast<uint32_t>(std::lround(static_cast<float>(alpha) * cover));
            Blend(rt, x, y, (a << 24) | (argb & 0xFFFFFFu), true, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
        }
    }
}

}  // namespace plat::gfx
