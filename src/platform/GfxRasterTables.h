#pragma once
// Row kernels of 32 pixels a step in 512-bit registers (AVX-512 BW) for RGB565 targets under
// source-alpha blending, where every pixel's alpha is one value: a one-colour fill (a screen's
// dim) and sprites of one-bit alpha under any texture factor (a card's shadow). With alpha
// fixed, each blended channel is the sum of a share that depends on the source channel alone
// and one that depends on the target channel alone, so both come from tables of 32 or 64
// entries made once a draw with the blend's own arithmetic, and a permute of words reads them.
// They compute exactly what the row kernels of GfxRaster.h compute. The same kernels in
// 256-bit registers (AVX2, byte shuffles) serve processors without AVX-512 BW.
#include <cstdint>

#include "platform/GfxRaster.h"

namespace plat::gfx::raster {

// Whether the processor has the instructions (AVX-512 F and BW).
bool HasTableVectors();

// rows RGB565 rows of n pixels from dst on, pitch bytes apart, blended with one shaded colour
// argb that passes the alpha test (UniformFn's arithmetic under source alpha).
void UniformRows565Tables(uint8_t* dst, int rows, int n, int pitch, uint32_t argb);

// DirectRowsFn of A1R5G5B5 texels into RGB565 under source-alpha blending, for any texture
// factor of st (white, modulating, fading or adding).
void A1RowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int room, const Shade& st);

// DirectRowsFn of A4R4G4B4 texels into RGB565 under source-alpha blending and a white texture
// factor: sixteen alpha levels, so each share is a small product's quotient by 15.
void A4RowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int room, const Shade& st);

// The same under a texture factor that is not white (fading, modulating or adding): the shaded
// alpha and colour of each 4-bit value from tables made once a draw, the blend in each lane.
void A4ShadedRowsTables(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int room, const Shade& st);

// LerpRowsFn into RGB565 under source-alpha blending, for any texture factor of st: 32 pixels
// a step, not by tables (the alpha differs from pixel to pixel) but with the blend's own
// arithmetic in each lane; a stretched sprite's rows are mostly 17-28 pixels, one step here.
void LerpRows565Tables(const uint16_t* planes, size_t rowWords, int stride, int rows, int n, uint8_t* dst, int pitch, int room,
                       const Shade& st);
// The same of planes of one byte a sample (rowBytes apart), widened as they are read.
void LerpByteRows565Tables(const uint8_t* planes, size_t rowBytes, int stride, int rows, int n, uint8_t* dst, int pitch, int room,
                           const Shade& st);

// The four texels of each of n bilinear taps (n <= kChunk) of a texture of at most
// kTapTableBytes bytes of 16-bit texels, read by permutes of the whole texture held in
// registers instead of a gather a tap: out holds four planes of kChunk words (the taps o00,
// o10, o01, o11), lanes from n on 0, as Sample16's gathers give them. False, with out
// unfinished, where a tap lies past the texels or at an odd byte.
constexpr int kTapTableBytes = 512;
bool TapTexelsTables(const uint8_t* texels, int readable, const Taps16& taps, int n, uint16_t* out);

// The same in 256-bit registers, for processors with AVX2.
void UniformRows565Tables256(uint8_t* dst, int rows, int n, int pitch, uint32_t argb);
void A1RowsTables256(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int room, const Shade& st);

}  // namespace plat::gfx::raster
