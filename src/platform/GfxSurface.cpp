/*
 * Holds the pixels of a surface whose draws a device may still be keeping back. Row, Bytes and
 * Lock run those draws first through Settle, and their writable forms also reset the version to 0,
 * so the next Version call takes a fresh number. The pixel calls and Fill reach the buffer through
 * Row and so follow the same order.
 */
#include "platform/GfxSurface.h"

#include <algorithm>
#include <cstring>

#include "platform/GfxDevice.h"

namespace plat::gfx {

Surface::Surface(int width, int height, Fmt fmt, int rowAlign)
    : m_w(std::max(width, 0)), m_h(std::max(height, 0)), m_fmt(fmt), m_bpp(BytesPerPixel(fmt)) {
    if (rowAlign < 1) rowAlign = 1;
    const int packed = m_w * m_bpp;
    // Rounds up: 6 packed bytes at rowAlign 8 give 13 / 8 * 8 = 8, while 16 stay 16.
    m_pitch = (packed + rowAlign - 1) / rowAlign * rowAlign;
    m_bits.assign(static_cast<size_t>(m_pitch) * m_h, 0);
}

// The pending device and the version are not copied; other.Bytes() runs the source's kept draws
// before its pixels are read.
Surface::Surface(const Surface& other)
    : m_w(other.m_w), m_h(other.m_h), m_fmt(other.m_fmt), m_bpp(other.m_bpp), m_pitch(other.m_pitch), m_bits(other.Bytes()) {}

Surface& Surface::operator=(const Surface& other) {
    if (this == &other) return *this;
    // Kept draws must run while the old size and buffer still stand.
    Settle();
    Touch();
    m_w = other.m_w;
    m_h = other.m_h;
    m_fmt = other.m_fmt;
    m_bpp = other.m_bpp;
    m_pitch = other.m_pitch;
    m_bits = other.Bytes();
    return *this;
}

// Draws still kept for a surface that goes away run first: they may sample it.
Surface::~Surface() { Settle(); }

namespace {
std::atomic<uint64_t> g_lastVersion{0};
}  // namespace

uint64_t Surface::Version() const {
    uint64_t v = m_version.load(std::memory_order_relaxed);
    if (v != 0) return v;
    // Adding 1 keeps 0 free to mean that no number is taken.
    const uint64_t fresh = g_lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
    // Another thread asking at once may have taken one first: both then read that one.
    return m_version.compare_exchange_strong(v, fresh, std::memory_order_relaxed) ? fresh : v;
}

void Surface::RunPending() const {
    if (Device* d = m_pending.load(std::memory_order_relaxed)) d->Flush();
}

uint32_t Surface::GetArgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_bpp == 0) return 0;
    return DecodePixel(m_fmt, Row(y) + static_cast<size_t>(x) * m_bpp);
}

void Surface::SetArgb(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_bpp == 0) return;
    EncodePixel(m_fmt, argb, Row(y) + static_cast<size_t>(x) * m_bpp);
}

void Surface::Fill(uint32_t argb) {
    if (m_bpp == 0 || m_w == 0 || m_h == 0) return;
    uint8_t px[4];
    EncodePixel(m_fmt, argb, px);
    // One row pixel by pixel, the others copied from it.
    uint8_t* first = Row(0);
    for (int x = 0; x < m_w; ++x) std::memcpy(first + static_cast<size_t>(x) * m_bpp, px, static_cast<size_t>(m_bpp));
    const size_t bytes = static_cast<size_t>(m_w) * m_bpp;
    // Copies only the pixels' bytes, so row padding keeps its content.
    for (int y = 1; y < m_h; ++y) std::memcpy(Row(y), first, bytes);
}

}  // namespace plat::gfx
