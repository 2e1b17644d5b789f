#pragma once
// Row kernels of the software display device: texels of a row are decoded into channel
// planes, shaded with the texture factor and blended into the target, eight pixels at a
// time with 16-bit lanes (sixteen where the processor has AVX2). They compute exactly what the device's per-pixel path computes.
#include <cstdint>
#include <vector>

#include "platform/GfxDevice.h"

namespace plat::gfx::raster {

// Whether the kernels that have them take their 256-bit (AVX2) forms; on by default where
// the processor has AVX2. Off gives the SSE2 forms, which compute the same (tests compare).
bool WideVectors();
void SetWideVectors(bool on);  // on only takes where the processor has AVX2
// The width in bits of the table kernels of GfxRasterTables.h: 512 by default where the
// processor has AVX-512 BW, else 256 where it has AVX2, else 0 (none). They take their draws
// only with wide vectors; 0 gives the 256-bit row kernels (tests compare).
int TableBits();
void SetTableBits(int bits);  // takes only a width the processor has; any other gives 0
// Whether table kernels are on; on sets the widest the processor has.
bool TableVectors();
void SetTableVectors(bool on);

// Pixels handled per call; rows are cut into chunks of this size.
constexpr int kChunk = 64;

// Room past a chunk's pixels for the last block of pixels blended from inside it.
constexpr int kChunkSpare = 16;

// One chunk of pixels as 8-bit channel values in 16-bit slots.
struct alignas(16) Chunk {
    uint16_t a[kChunk + kChunkSpare], r[kChunk + kChunkSpare], g[kChunk + kChunkSpare], b[kChunk + kChunkSpare];
    // Splits n ARGB values into the planes.
    void FromArgb(const uint32_t* argb, int n);
};

// The texture stage, alpha test and blend state of one draw.
struct Shade {
    uint32_t factor = 0xFFFFFFFF;
    bool colorAdd = false, alphaTest = true, blend = true;
    uint8_t ref = 0;
    BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::InvSrcAlpha;
};

// Texel formats the decoders read directly; others go through Chunk::FromArgb.
bool CanDecode(Fmt f);
// The 16-bit formats among them, which the bilinear samplers below read.
bool CanSample16(Fmt f);

// Bilinear taps of up to kChunk pixels: byte offsets of each pixel's four texels (first and
// second column, first and second row) and the weights of the second column and row in 1/256.
struct alignas(16) Taps16 {
    int32_t o00[kChunk], o10[kChunk], o01[kChunk], o11[kChunk];
    uint16_t wx[kChunk], wy[kChunk];
};
// Samples n pixels (n <= kChunk) from 16-bit texels of format f at texels into c, exactly as
// the per-pixel path's bilinear filter does (a weight of 0 gives the first texel). readable:
// the bytes from texels on that may be read.
void Sample16(Fmt f, const uint8_t* texels, int readable, const Taps16& t, int n, Chunk& c);
// Stretched and shrunk rectangles filter each texture row they read along x once, into
// channel planes: a, r, g and b of `stride` pixels each (stride a multiple of kRowBlock at
// least n, the planes clear black past the n pixels). A target row is then the lerp of its two
// filtered rows, which are the per-pixel bilinear filter's lerps in its order.
constexpr int kRowBlock = 16;
// The texels of a stretched row's places, eight places at a time, as one read of eight
// texels in a row and a shuffle: a picture stretched to at least its own width (a background
// on a larger screen) reads at most eight texels for every eight places. Each window holds the
// byte offset of its first texel (-1: its places read their texels one by one) and, for each
// of its places, the first and second texel's place in it. The same for every row of a draw.
struct ColumnWindows {
    static constexpr int kPlaces = 8;
    std::vector<int32_t> first;
    std::vector<int32_t> i0, i1;  // kPlaces for each window
    // From the byte offsets c0 and c1 of n places' texels of texelBytes bytes.
    void Make(const int32_t* c0, const int32_t* c1, int n, int texelBytes);
};
// Filters n places of one texture row of format f (CanDecode) into planes: the texels at byte
// offsets c0 and c1 in the row, weighted wx of the second in 1/256 (wx null: the first as it is).
// readable: the bytes from row on that may be read; reach: the largest offset in c0 and c1.
// c0, c1 and wx hold `stride` entries: those past n are offsets and weights of the row too
// (the last place's again), which the wide kernels read in the last block.
// windows (may be null): made from `stride` places of c0 and c1, read where the kernels can.
void FilterRow(Fmt f, const uint8_t* row, int readable, const int32_t* c0, const int32_t* c1, int reach, const uint16_t* wx, int n,
               uint16_t* planes, int stride, const ColumnWindows* windows = nullptr);
// n pixels (n <= kChunk) of two filtered rows from the same pixel on, weighted wy of bottom
// in 1/256 (bottom null: top as it is), into c.
void LerpRows(const uint16_t* top, const uint16_t* bottom, int stride, uint32_t wy, int n, Chunk& c);
// Decodes n texels (n <= kChunk) of format f, read one after another from src.
void Decode(Fmt f, const uint8_t* src, int n, Chunk& c);

// A run of shaded chunk pixels from pixel first on, n of them, blended into the target row at
// dst; room (at least n): the pixels of the row from dst on that may be read and written back
// unchanged.
struct BlendRun {
    uint8_t* dst;
    int first, n, room;
};

// Shades chunks and blends them into rows of one target format.
class RowWriter {
public:
    // texels: the format of rows that may be written with WriteDirect (Unknown: none).
    RowWriter(const Shade& s, Fmt target, Fmt texels = Fmt::Unknown);
    // The same writer, from the few made last on this thread: a line of text and its outline
    // passes ask for two writers in turn, draw after draw, and particles fading out one of
    // another factor each time (a writer made for a shade of the same kind and blend mode
    // takes the same kernels, given this shade).
    // The shade comes by value, in registers: callers build it field by field just before,
    // and a copy of it read back from memory whole waited for those narrow stores.
    static RowWriter Of(Shade s, Fmt target, Fmt texels = Fmt::Unknown);
    bool Usable() const { return m_blend != nullptr; }
    // A shaded pixel of alpha 0 leaves the target pixel as it is (RGB565 under source-alpha or
    // additive-alpha blending): the clear pixels of a picture need not be blended at all.
    bool ClearLeavesTarget() const { return m_clearLeaves; }
    // Rows of texels of the constructor's format can skip the chunk planes, into RGB565: the
    // 16- and 32-bit formats under a white factor, A4R4G4B4 and A1R5G5B5 under the others
    // (shaded in the same pass) where the blend is none, source alpha or additive alpha.
    bool Direct() const { return m_direct != nullptr; }
    // Writes n texels read one after another from texels into the target row at dst.
    void WriteDirect(const uint8_t* texels, int n, uint8_t* dst) const;
    // WriteDirect for `rows` target rows from dst on, pitch bytes apart: row k from rowTexels[k].
    // room (at least n): the texels that may be read from each row's first and the pixels of
    // each target row from its first that may be read and written back unchanged.
    void WriteDirectRows(const uint8_t* const* rowTexels, int rows, int n, uint8_t* dst, int pitch, int room) const {
        m_directRows(rowTexels, rows, n, dst, pitch, room, m_s);
    }
    // Shades c in place and writes its first n pixels (n <= kChunk) into the target row at dst.
    void Write(Chunk& c, int n, uint8_t* dst) const;
    // The two halves of Write, for callers that test the shaded pixels further (depth) before
    // they are written: Blend writes only the pixels whose keep lane (kChunk of them, all
    // ones or zero) is set, besides the alpha test.
    void ShadeOnly(Chunk& c, int n) const { m_shade(c, n, m_s.factor); }
    void Blend(const Chunk& c, int n, uint8_t* dst, const uint16_t* keep) const { m_blend(c, 0, n, n, dst, m_s, keep); }
    // Blend of the n shaded pixels of c from pixel first on (the runs of several short rows
    // shaded together), all of them but for the alpha test. room (at least n): the pixels of
    // the row from dst on, which a short run may read and write back unchanged.
    void BlendFrom(const Chunk& c, int first, int n, int room, uint8_t* dst) const { m_blend(c, first, n, room, dst, m_s, nullptr); }
    // BlendFrom of `count` runs of c in one call.
    void BlendRuns(const Chunk& c, const BlendRun* runs, int count) const { m_blendRuns(c, runs, count, m_s); }
    // Where there is a kernel for the state (every target for a white texture factor, RGB565
    // for the others): a whole target row of n pixels at dst lerped from two filtered rows (as
    // LerpRows), shaded and blended in one pass.
    bool Lerped() const { return m_lerp[0] != nullptr; }
    void WriteLerped(const uint16_t* top, const uint16_t* bottom, int stride, uint32_t wy, int n, uint8_t* dst) const {
        m_lerp[bottom != nullptr](top, bottom, stride, wy, n, dst, m_s);
    }
    // WriteLerped of top rows alone for `rows` target rows of n pixels from dst on, pitch bytes
    // apart, row k from planes + k * rowWords. room (at least n): the pixels of each target row
    // from its first that may be read and written back unchanged.
    void WriteLerpedRows(const uint16_t* planes, size_t rowWords, int stride, int rows, int n, uint8_t* dst, int pitch,
                         int room) const {
        m_lerpRows(planes, rowWords, stride, rows, n, dst, pitch, room, m_s);
    }
    // WriteLerpedRows of planes of one byte a sample, rowBytes apart, where a kernel reads them
    // so (the 512-bit tables); the others take 16-bit planes.
    bool LerpedBytes() const { return m_lerpByteRows != nullptr; }
    void WriteLerpedByteRows(const uint8_t* planes, size_t rowBytes, int stride, int rows, int n, uint8_t* dst, int pitch,
                             int room) const {
        m_lerpByteRows(planes, rowBytes, stride, rows, n, dst, pitch, room, m_s);
    }

    // Where there is a kernel for the state (an RGB565 target under source-alpha blending or
    // none): n pixels at dst blended with one shaded colour argb that passes the alpha test,
    // as Blend of a chunk holding it in every pixel.
    bool Uniform() const { return m_uniform != nullptr; }
    void WriteUniform(uint8_t* dst, int n, uint32_t argb) const { m_uniform(dst, n, argb); }
    // WriteUniform for `rows` rows of n pixels from dst on, pitch bytes apart.
    void WriteUniformRows(uint8_t* dst, int rows, int n, int pitch, uint32_t argb) const;

    using ShadeFn = void (*)(Chunk&, int, uint32_t);
    using UniformFn = void (*)(uint8_t*, int, uint32_t);
    using UniformRowsFn = void (*)(uint8_t*, int, int, int, uint32_t);
    using BlendFn = void (*)(const Chunk&, int, int, int, uint8_t*, const Shade&, const uint16_t*);
    using BlendRunsFn = void (*)(const Chunk&, const BlendRun*, int, const Shade&);
    using DirectFn = void (*)(const uint8_t*, int, uint8_t*, const Shade&);
    using DirectRowsFn = void (*)(const uint8_t* const*, int, int, uint8_t*, int, int, const Shade&);
    using LerpFn = void (*)(const uint16_t*, const uint16_t*, int, uint32_t, int, uint8_t*, const Shade&);
    using LerpRowsFn = void (*)(const uint16_t*, size_t, int, int, int, uint8_t*, int, int, const Shade&);
    using LerpByteRowsFn = void (*)(const uint8_t*, size_t, int, int, int, uint8_t*, int, int, const Shade&);

private:
    Shade m_s;
    ShadeFn m_shade = nullptr;
    BlendFn m_blend = nullptr;
    BlendRunsFn m_blendRuns = nullptr;
    DirectFn m_direct = nullptr;
    DirectRowsFn m_directRows = nullptr;
    LerpFn m_lerp[2] = {};  // top only, and top lerped with bottom
    LerpRowsFn m_lerpRows = nullptr;  // set where m_lerp is
    LerpByteRowsFn m_lerpByteRows = nullptr;  // set where m_lerpRows is the 512-bit tables' kernel
    UniformFn m_uniform = nullptr;
    UniformRowsFn m_uniformRows = nullptr;  // null: row by row through m_uniform
    bool m_clearLeaves = false;
};

}  // namespace plat::gfx::raster
