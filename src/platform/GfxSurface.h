#pragma once
// A surface or texture of the software display device: pixels in one of the device's
// formats, rows at a pitch that may be larger than width x bytes per pixel.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/GfxFormat.h"

namespace plat::gfx {

class Device;

struct Locked {
    uint8_t* bits = nullptr;
    int pitch = 0;
};

class Surface {
public:
    // Rows are padded to a multiple of rowAlign bytes.
    Surface(int width, int height, Fmt fmt, int rowAlign = 8);
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    virtual ~Surface();

    int W() const { return m_w; }
    int H() const { return m_h; }
    Fmt Format() const { return m_fmt; }
    int Pitch() const { return m_pitch; }
    int Bpp() const { return m_bpp; }
    uint8_t* Row(int y) {
        Settle();
        Touch();
        return m_bits.data() + static_cast<size_t>(y) * m_pitch;
    }
    const uint8_t* Row(int y) const {
        Settle();
        return m_bits.data() + static_cast<size_t>(y) * m_pitch;
    }
    std::vector<uint8_t>& Bytes() {
        Settle();
        Touch();
        return m_bits;
    }
    const std::vector<uint8_t>& Bytes() const {
        Settle();
        return m_bits;
    }

    // Rows as they are, without running kept draws: for the device's rasteriser, which has
    // settled every surface a draw touches before the draw starts.
    uint8_t* RowAsIs(int y) { return m_bits.data() + static_cast<size_t>(y) * m_pitch; }
    const uint8_t* RowAsIs(int y) const { return m_bits.data() + static_cast<size_t>(y) * m_pitch; }

    Locked Lock() {
        Settle();
        Touch();
        return {m_bits.data(), m_pitch};
    }
    void Unlock() { Touch(); }

    // A number that stays the same while the pixels stay the same: it changes whenever they
    // may have been written through this interface (the non-const accessors above, the
    // device's draws into the surface as a target), and no two surfaces share one, so a
    // surface made where another was freed is not taken for it.
    uint64_t Version() const;
    // The pixels may have changed: the next Version differs.
    void Touch() { m_version.store(0, std::memory_order_relaxed); }

    uint32_t GetArgb(int x, int y) const;    // 0 outside the surface
    void SetArgb(int x, int y, uint32_t argb);  // nothing outside the surface
    void Fill(uint32_t argb);

    // A device that keeps draws for its worker threads marks the surfaces they write or
    // sample: whoever then reads or writes the pixels first has the device run those draws.
    // MarkPending gives the device that had marked the surface before (null: none).
    Device* MarkPending(Device* device) const { return m_pending.exchange(device, std::memory_order_relaxed); }
    void ClearPending(Device* device) const {
        m_pending.compare_exchange_strong(device, nullptr, std::memory_order_relaxed);
    }
    Device* PendingIn() const { return m_pending.load(std::memory_order_relaxed); }

    // Runs the draws kept for this surface, if any.
    void Settle() const {
        if (m_pending.load(std::memory_order_relaxed)) RunPending();
    }

private:
    void RunPending() const;

    mutable std::atomic<Device*> m_pending{nullptr};
    mutable std::atomic<uint64_t> m_version{0};  // 0: a new one is taken when asked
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
