// TODO(media): replaced by the display device.
#include "media/jD3DDevicePending.h"

int jD3DDevice::CreatePoolTexture(int width, int height) {
    // Takes the lowest free slot. Slot 0 is never handed out, since 0 is the return value for a
    // full pool.
    for (int s = 1; s <= 255 && s <= m_nPoolLimit; ++s) {
        if (m_Pool[s]) continue;
        m_Pool[s] = std::make_unique<PoolTex>();
        m_Pool[s]->w = width;
        m_Pool[s]->h = height;
        m_Pool[s]->texels.assign(static_cast<size_t>(width) * height, 0);
        return s;
    }
    return 0;
}

void jD3DDevice::ReleasePoolTexture(int slot) {
    if (slot > 0 && slot < 256) m_Pool[slot].reset();
}

// Copies a block of pixels into a texture, clipped at its right and bottom edges. With a palette
// each source byte is an index to a 3-byte entry; without one the source holds 3 bytes per pixel.
void jD3DDevice::WritePoolPixels(int slot, const uint8_t* src, int x, int row, int width, int height,
                                 int srcPitch, const uint8_t* palette) {
    if (slot <= 0 || slot > 255 || !m_Pool[slot]) return;
    PoolTex& t = *m_Pool[slot];
    int x0 = x / 2;  // x is a byte offset; two bytes per texel
    for (int r = 0; r < height && row + r < t.h; ++r) {
        const uint8_t* s = src + static_cast<size_t>(r) * srcPitch;
        for (int c = 0; c < width && x0 + c < t.w; ++c) {
            const uint8_t* p = palette ? palette + 3 * s[c] : s + 3 * c;
            // The third byte doubles as coverage: below 255 it becomes the alpha of a white texel,
            // at 255 the texel is opaque and takes its own colour. Bytes 0,0,128 give 0x8FFF;
            // bytes 0,128,255 give 0xFF80.
            uint8_t a = p[2] < 255 ? p[2] : 255, r8 = p[2] < 255 ? 255 : p[2], g8 = p[2] < 255 ? 255 : p[1],
                    b8 = p[2] < 255 ? 255 : p[0];
            t.texels[static_cast<size_t>(row + r) * t.w + x0 + c] =
                static_cast<uint16_t>(((a >> 4) << 12) | ((r8 >> 4) << 8) | ((g8 >> 4) << 4) | (b8 >> 4));
        }
    }
}

void jD3DDevice::SetPoolTexture(int slot) { m_nCurrentSlot = slot; }

void jD3DDevice::DrawPolygon(const jRhwVertex* v, int count, uint32_t mode, uint32_t colour) {
    // Only quads are recorded, each with the slot selected at that moment, so SetPoolTexture must
    // come first.
    if (count != 4) return;
    Polygon p{m_nCurrentSlot, {v[0], v[1], v[2], v[3]}, mode, colour};
    m_Polygons.push_back(p);
}

uint16_t jD3DDevice::PoolTexel(int slot, int x, int y) const {
    if (slot <= 0 || slot > 255 || !m_Pool[slot]) return 0;
    const PoolTex& t = *m_Pool[slot];
    if (x < 0 || y < 0 || x >= t.w || y >= t.h) return 0;
    return t.texels[static_cast<size_t>(y) * t.w + x];
}

int jD3DDevice::PoolTextureCount() const {
    int n = 0;
    for (int s = 1; s <= 255; ++s) n += m_Pool[s] ? 1 : 0;
    return n;
}
