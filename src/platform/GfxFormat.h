#pragma once
// Pixel formats of the software display device. The numbers are Direct3D 9's D3DFORMAT
// values, because sprite data and callers compare them.
#include <cstdint>

namespace plat::gfx {

enum class Fmt : uint32_t {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    R3G3B2 = 27,
    A8R3G3B2 = 29,
    DXT1 = 0x31545844,
    DXT2 = 0x32545844,
    DXT3 = 0x33545844,
    DXT4 = 0x34545844,
    DXT5 = 0x35545844,
};

// Bytes per pixel of an uncompressed format, 0 for compressed or unknown ones.
int BytesPerPixel(Fmt f);
bool IsCompressed(Fmt f);
bool HasAlpha(Fmt f);

// One pixel of format f at p, as 0xAARRGGBB (channels widened by bit replication;
// formats without alpha give alpha 255).
uint32_t DecodePixel(Fmt f, const uint8_t* p);
// 0xAARRGGBB packed into format f at p (channels narrowed by truncation).
void EncodePixel(Fmt f, uint32_t argb, uint8_t* p);

// Table of the ARGB value of every 16-bit pixel of a 16-bit format (65,536 entries).
const uint32_t* Decode16Table(Fmt f);

inline uint16_t Pack565(uint32_t argb) {
    return static_cast<uint16_t>(((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F));
}

}  // namespace plat::gfx
