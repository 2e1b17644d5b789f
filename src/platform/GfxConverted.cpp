/*
 * Keeps RGB565 conversions of large 32-bit textures, two per thread, found by texture version. For
 * picks or assigns an entry and Take only prepares it; Row then converts each row when it is first
 * asked for. Being thread-local, the entries need no lock.
 */
#include "platform/GfxConverted.h"

#include <cstring>

namespace plat::gfx {

namespace {

// Two pictures per thread: a screen may hold a background and a second large picture.
constexpr int kEntries = 2;

struct Entries {
    ConvertedPicture slot[kEntries];
    uint64_t seen[kEntries] = {};  // versions drawn lately without a conversion
    uint64_t clock = 0;
};
thread_local Entries g_entries;

}  // namespace

ConvertedPicture* ConvertedPicture::For(const Texture& tex) {
    if (tex.Format() != Fmt::A8R8G8B8 && tex.Format() != Fmt::X8R8G8B8) return nullptr;
    // The product is taken in 64 bits so that large sides cannot overflow.
    if (static_cast<int64_t>(tex.W()) * tex.H() < kMinTexels) return nullptr;
    Entries& e = g_entries;
    // Versions are never shared between surfaces, so a version names these texels.
    const uint64_t version = tex.Version();
    ++e.clock;
    ConvertedPicture* oldest = &e.slot[0];
    for (ConvertedPicture& c : e.slot) {
        if (c.m_version == version) {
            // Rows are still converted later through this pointer, so it must name the texture the
            // caller holds now.
            c.m_tex = &tex;
            c.m_used = e.clock;
            return &c;
        }
        if (c.m_used < oldest->m_used) oldest = &c;
    }
    bool seen = false;
    for (uint64_t v : e.seen) seen = seen || v == version;
    if (!seen) {
        // The first draw of a version only notes it; the second gets an entry. Three new pictures
        // drawn in turn overwrite each other's notes and never push out a kept conversion.
        e.seen[e.clock % kEntries] = version;
        return nullptr;
    }
    oldest->Take(tex, version);
    oldest->m_used = e.clock;
    return oldest;
}

void ConvertedPicture::Take(const Texture& tex, uint64_t version) {
    m_tex = &tex;
    m_version = version;
    m_w = tex.W();
    m_h = tex.H();
    m_fmt = tex.Format();
    m_px.resize(static_cast<size_t>(m_w) * m_h);
    m_runs.resize(static_cast<size_t>(m_h));
    // Old pixels and runs may remain in the buffers; clearing these flags is what keeps them from
    // being used.
    m_done.assign(static_cast<size_t>(m_h), 0);
}

const uint16_t* ConvertedPicture::Row(int y, const std::vector<Run>*& runs) {
    uint16_t* out = m_px.data() + static_cast<size_t>(y) * m_w;
    std::vector<Run>& list = m_runs[static_cast<size_t>(y)];
    runs = &list;
    if (m_done[static_cast<size_t>(y)]) return out;
    list.clear();
    const uint8_t* row = m_tex->RowAsIs(y);
    const bool opaqueFormat = m_fmt == Fmt::X8R8G8B8;
    for (int x0 = 0; x0 < m_w; x0 += kBlock) {
        const int x1 = x0 + kBlock < m_w ? x0 + kBlock : m_w;
        // The AND of the alphas stays 0xFF only if all are opaque, the OR stays 0 only if all are
        // clear.
        uint32_t all = 0xFFu, any = 0;
        for (int x = x0; x < x1; ++x) {
            uint32_t w;
            std::memcpy(&w, row + static_cast<size_t>(x) * 4, 4);
            const uint32_t a = w >> 24;
            all &= a;
            any |= a;
            // The top bits of each channel, as the blend's conversion of an opaque texel.
            out[x] = static_cast<uint16_t>(((w >> 8) & 0xF800) | ((w >> 5) & 0x07E0) | ((w >> 3) & 0x001F));
        }
        const Class cls = opaqueFormat || all == 0xFFu ? kOpaque : any == 0 ? kClear : kMixed;
        // Equal neighbours merge: a 40-texel row with two opaque blocks and a clear rest gives [0,
        // 32) and [32, 40).
        if (!list.empty() && list.back().cls == cls)
            list.back().end = x1;
        else
            list.push_back({x0, x1, cls});
    }
    m_done[static_cast<size_t>(y)] = 1;
    return out;
}

}  // namespace plat::gfx
