#pragma once
// A surface or texture of the software display device: pixels in one of the device's
// formats, rows at a pitch that may be larger than width x bytes per pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/GfxFormat.h"

namespace plat::gfx {

struct Locked {
    uint8_t* bits = nullptr;
    int pitch = 0;
};

class Surface {
public:
    // Rows are padded to a multiple of rowAlign bytes.
    Surface(int width, int height, Fmt fmt, int rowAlign = 8);
    virtual ~Surface() = default;

    int W() const { return m_w; }
    int H() const { return m_h; }
    Fmt Format() const { return m_fmt; }
    int Pitch() const { return m_pitch; }
    int Bpp() const { return m_bpp; }
    uint8_t* Row(int y) { return m_bits.data() + static_cast<size_t>(y) * m_pitch; }
    const uint8_t* Row(int y) const { return m_bits.data() + static_cast<size_t>(y) * m_pitch; }
    std::vector<uint8_t>& Bytes() { return m_bits; }
    const std::vector<uint8_t>& Bytes() const { return m_bits; }

    Locked Lock() { return {m_bits.data(), m_pitch}; }
    void Unlock() {}

    uint32_t GetArgb(int x, int y) const;    // 0 outside the surface
    void SetArgb(int x, int y, uint32_t argb);  // nothing outside the surface
    void Fill(uint32_t argb);

private:
    int m_w, m_h;
    Fmt m_fmt;
    int m_bpp;
    int m_pitch;
    std::vector<uint8_t> m_bits;
};

// Textures live in the managed pool: they survive a device reset untouched.
class Texture : public Surface {
public:
    using Surface::Surface;
};

}  // namespace plat::gfx
