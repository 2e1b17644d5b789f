#pragma once
// Image files in and out of memory: BMP (our own reader and writer), PNG through libpng,
// JPEG through libjpeg, TGA written by us, and DDS containers of DXT1-DXT5 blocks decoded
// in software. Decoders check every size against the bytes they were given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::gfx {
class Surface;
}

namespace plat::image {

enum class Kind { Bmp = 0, Jpg = 1, Tga = 2, Png = 3 };

// Pixels as 0xAARRGGBB, rows top to bottom.
struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * w + x]; }
};

// Largest side accepted from a file; larger claims are refused before any allocation.
constexpr int kMaxImageSide = 16384;

bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out);
bool DecodePng(const uint8_t* data, size_t size, Bitmap& out);
bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap& out);
// Any of the three, told apart by their signatures.
bool Decode(const uint8_t* data, size_t size, Bitmap& out);
// DDS with DXT1-DXT5 (FourCC) blocks. Pixels equal to colorKey (all 32 bits) become 0.
bool DecodeDds(const uint8_t* data, size_t size, uint32_t colorKey, Bitmap& out);

bool EncodeBmp24(const Bitmap& bmp, std::vector<uint8_t>& out);
bool EncodePng(const Bitmap& bmp, std::vector<uint8_t>& out);
bool EncodeJpeg(const Bitmap& bmp, int quality, std::vector<uint8_t>& out);
bool EncodeTga24(const Bitmap& bmp, std::vector<uint8_t>& out);
bool Encode(const Bitmap& bmp, Kind kind, std::vector<uint8_t>& out);

Bitmap FromSurface(const gfx::Surface& s);

}  // namespace plat::image
