/*
 * Converts single pixels between 0xAARRGGBB and the packed formats of Fmt, and answers simple
 * questions about a format's size and layout. Decoding a 16-bit pixel is a lookup in a table that
 * Decode16 filled earlier, while 8-, 24- and 32-bit pixels are worked out on the spot. Encoding
 * packs with shifts and needs no table. Compressed and unknown formats fall to the defaults:
 * decoding gives 0 and encoding writes nothing.
 */
#include "platform/GfxFormat.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace plat::gfx {

int BytesPerPixel(Fmt f) {
    switch (f) {
    case Fmt::R8G8B8: return 3;
    case Fmt::A8R8G8B8:
    case Fmt::X8R8G8B8: return 4;
    case Fmt::R5G6B5:
    case Fmt::X1R5G5B5:
    case Fmt::A1R5G5B5:
    case Fmt::A4R4G4B4:
    case Fmt::A8R3G3B2: return 2;
    case Fmt::R3G3B2: return 1;
    default: return 0;
    }
}

bool IsCompressed(Fmt f) {
    return f == Fmt::DXT1 || f == Fmt::DXT2 || f == Fmt::DXT3 || f == Fmt::DXT4 || f == Fmt::DXT5;
}

bool HasAlpha(Fmt f) {
    return f == Fmt::A8R8G8B8 || f == Fmt::A1R5G5B5 || f == Fmt::A4R4G4B4 || f == Fmt::A8R3G3B2;
}

namespace {

// Maps 0 to 0 and the largest value of that many bits to 255, and a narrowing shift gives the
// value back: the 5-bit 19 becomes 152 | 4 = 156, and 156 >> 3 is 19. Nothing is masked here, so v
// must already fit in bits.
inline uint32_t Widen(uint32_t v, int bits) {
    switch (bits) {
    case 1: return v ? 255u : 0u;
    case 2: return v * 0x55u;
    case 3: return (v << 5) | (v << 2) | (v >> 1);
    case 4: return v * 0x11u;
    case 5: return (v << 3) | (v >> 2);
    case 6: return (v << 2) | (v >> 4);
    default: return v;
    }
}

inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

uint32_t Decode16(Fmt f, uint32_t v) {
    switch (f) {
    case Fmt::R5G6B5: return Argb(255, Widen(v >> 11, 5), Widen((v >> 5) & 63, 6), Widen(v & 31, 5));
    case Fmt::X1R5G5B5: return Argb(255, Widen((v >> 10) & 31, 5), Widen((v >> 5) & 31, 5), Widen(v & 31, 5));
    case Fmt::A1R5G5B5:
        return Argb(Widen(v >> 15, 1), Widen((v >> 10) & 31, 5), Widen((v >> 5) & 31, 5), Widen(v & 31, 5));
    case Fmt::A4R4G4B4:
        return Argb(Widen(v >> 12, 4), Widen((v >> 8) & 15, 4), Widen((v >> 4) & 15, 4), Widen(v & 15, 4));
    case Fmt::A8R3G3B2: return Argb(v >> 8, Widen((v >> 5) & 7, 3), Widen((v >> 2) & 7, 3), Widen(v & 3, 2));
    default: return 0;
    }
}

}  // namespace

// The first call fills all five tables, whatever f is, and call_once holds other threads back
// until they are complete. Nothing writes them afterwards, so they are read without a lock. They
// stay owned here; callers must not free the pointer. Other formats give null.
const uint32_t* Decode16Table(Fmt f) {
    static std::once_flag once;
    static std::unique_ptr<uint32_t[]> tables[5];
    // Position t names the format of tables[t], so a new format needs both arrays and both loops
    // extended.
    static const Fmt order[5] = {Fmt::R5G6B5, Fmt::X1R5G5B5, Fmt::A1R5G5B5, Fmt::A4R4G4B4, Fmt::A8R3G3B2};
    std::call_once(once, [] {
        for (int t = 0; t < 5; ++t) {
            tables[t] = std::make_unique<uint32_t[]>(65536);
            for (uint32_t v = 0; v < 65536; ++v) tables[t][v] = Decode16(order[t], v);
        }
    });
    for (int t = 0; t < 5; ++t)
        if (order[t] == f) return tables[t].get();
    return nullptr;
}

uint32_t DecodePixel(Fmt f, const uint8_t* p) {
    switch (f) {
    case Fmt::A8R8G8B8: {
        uint32_t v;
        // Copied because p need not be aligned for a uint32_t.
        std::memcpy(&v, p, 4);
        return v;
    }
    case Fmt::X8R8G8B8: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        // The X byte may hold anything, as EncodePixel stores the caller's alpha there.
        return v | 0xFF000000u;
    }
    case Fmt::R8G8B8: return Argb(255, p[2], p[1], p[0]);
    case Fmt::R3G3B2: return Argb(255, Widen(p[0] >> 5, 3), Widen((p[0] >> 2) & 7, 3), Widen(p[0] & 3, 2));
    case Fmt::R5G6B5:
    case Fmt::X1R5G5B5:
    case Fmt::A1R5G5B5:
    case Fmt::A4R4G4B4:
    case Fmt::A8R3G3B2: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return Decode16Table(f)[v];
    }
    default: return 0;
    }
}

void EncodePixel(Fmt f, uint32_t argb, uint8_t* p) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
    uint16_t v16 = 0;
    switch (f) {
    case Fmt::A8R8G8B8:
    case Fmt::X8R8G8B8: std::memcpy(p, &argb, 4); return;
    case Fmt::R8G8B8:
        p[0] = static_cast<uint8_t>(b);
        p[1] = static_cast<uint8_t>(g);
        p[2] = static_cast<uint8_t>(r);
        return;
    case Fmt::R3G3B2: p[0] = static_cast<uint8_t>(((r >> 5) << 5) | ((g >> 5) << 2) | (b >> 6)); return;
    case Fmt::R5G6B5: v16 = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); break;
    case Fmt::X1R5G5B5: v16 = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)); break;
    case Fmt::A1R5G5B5:
        // One-bit alpha keeps only the top bit: 127 is stored as 0, and 128 as 1, which decodes to
        // 255.
        v16 = static_cast<uint16_t>(((a >> 7) << 15) | ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
        break;
    case Fmt::A4R4G4B4:
        v16 = static_cast<uint16_t>(((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
        break;
    case Fmt::A8R3G3B2: v16 = static_cast<uint16_t>((a << 8) | ((r >> 5) << 5) | ((g >> 5) << 2) | (b >> 6)); break;
    default: return;
    }
    std::memcpy(p, &v16, 2);
}

}  // namespace plat::gfx
