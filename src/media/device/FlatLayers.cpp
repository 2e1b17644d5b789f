#include "media/device/FlatLayers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "platform/GfxDevice.h"
#include "platform/GfxSurface.h"

namespace {
// Enough for every variant of a few stacks drawn in one frame.
constexpr size_t kFlatLayersKept = 32;
constexpr uint16_t kFlatLayersOpaque = 0x8000;
}  // namespace

struct FlatLayers::Flat {
    struct Source {
        const jDib16* dib;
        const plat::gfx::Texture* tex;
        uint64_t version;
        int dx, dy, w, h;
        bool operator==(const Source&) const = default;
    };
    std::vector<Source> sources;
    int left = 0, top = 0;  // the picture's corner from the anchor
    jDib16 picture;
};

FlatLayers::FlatLayers() = default;
FlatLayers::~FlatLayers() = default;

FlatLayers::Flat* FlatLayers::Find(const Layer* layers, int count) {
    std::vector<Flat::Source> sources;
    sources.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const jDib16& d = *layers[i].dib;
        sources.push_back({&d, d.m_pTexture.get(), d.m_pTexture->Version(), layers[i].dx, layers[i].dy, d.m_nWidth,
                           d.m_nHeight});
    }
    for (size_t k = m_kept.size(); k-- > 0;)
        if (m_kept[k]->sources == sources) {
            // Most recently drawn last: the variants of a frame stay, the old ones go first.
            if (k + 1 != m_kept.size()) std::rotate(m_kept.begin() + static_cast<std::ptrdiff_t>(k),
                                                    m_kept.begin() + static_cast<std::ptrdiff_t>(k) + 1, m_kept.end());
            return m_kept.back().get();
        }
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Flat::Source& s : sources) {
        left = std::min(left, s.dx), top = std::min(top, s.dy);
        right = std::max(right, s.dx + s.w), bottom = std::max(bottom, s.dy + s.h);
    }
    auto flat = std::make_unique<Flat>();
    flat->left = left, flat->top = top;
    const int w = right - left, h = bottom - top;
    if (!CreateDibTexture(flat->picture.m_pTexture, w, h, plat::gfx::Fmt::A1R5G5B5, nullptr, 0)) return nullptr;
    plat::gfx::Texture& out = *flat->picture.m_pTexture;
    const plat::gfx::Locked to = out.Lock();
    for (int y = 0; y < h; ++y) std::memset(to.bits + static_cast<size_t>(y) * to.pitch, 0, 2u * w);
    // Each opaque texel of a layer covers what lies below it; a clear one leaves it.
    for (const Flat::Source& s : sources)
        for (int y = 0; y < s.h; ++y) {
            const uint8_t* from = s.tex->Row(y);
            uint8_t* row = to.bits + static_cast<size_t>(y + s.dy - top) * to.pitch + 2u * (s.dx - left);
            for (int x = 0; x < s.w; ++x) {
                uint16_t v;
                std::memcpy(&v, from + 2 * x, 2);
                if (v & kFlatLayersOpaque) std::memcpy(row + 2 * x, &v, 2);
            }
        }
    out.Unlock();
    flat->picture.m_nWidth = flat->picture.m_nDrawWidth = static_cast<uint16_t>(w);
    flat->picture.m_nHeight = flat->picture.m_nDrawHeight = static_cast<uint16_t>(h);
    flat->sources = std::move(sources);
    if (m_kept.size() >= kFlatLayersKept) m_kept.erase(m_kept.begin());
    m_kept.push_back(std::move(flat));
    return m_kept.back().get();
}

bool FlatLayers::Draw(const Layer* layers, int count, int x, int y, float angle, uint32_t colour) {
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice() || count <= 0 || g_bNoRotateDraw || colour != 0xFFFFFFFF)
        return false;
    for (int i = 0; i < count; ++i) {
        const jDib16* d = layers[i].dib;
        if (!d || !d->m_pTexture || d->m_pTexture->Format() != plat::gfx::Fmt::A1R5G5B5 || d->m_nBlend != 0 ||
            d->m_nWidth == 0 || d->m_nHeight == 0 || d->m_nDrawWidth != d->m_nWidth ||
            d->m_nDrawHeight != d->m_nHeight || d->m_pTexture->W() != d->m_nWidth ||
            d->m_pTexture->H() != d->m_nHeight)
            return false;
        // Turned ones only where they are drawn as rectangles; unturned ones are culled by the
        // clip rectangle one by one, so they are not taken here.
        if (!TurnsAsRect(angle, 0.0f, 0.0f, d->m_nWidth, d->m_nHeight, d->m_nWidth, d->m_nHeight)) return false;
    }
    plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
    std::lock_guard lk(dev->Mutex());
    // The blend each layer's draw sets first.
    g_pD3DDevice->SetBlendMode(0);
    if (!dev->BlendsOverWithoutDepth()) return false;
    Flat* flat = Find(layers, count);
    if (!flat) return false;
    jDib16& pic = flat->picture;
    dev->SetTexture(pic.m_pTexture.get());
    pic.DrawQuad(x + flat->left, y + flat->top, pic.m_nWidth, pic.m_nHeight, 0, 0, 1, 1, colour);
    // The state the layers' draws leave: the last one's texture.
    dev->SetTexture(layers[count - 1].dib->m_pTexture.get());
    return true;
}
