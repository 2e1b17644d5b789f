/*
 * Turns BMP, PNG, JPEG and DXT-compressed DDS bytes into a Bitmap of 32-bit ARGB pixels, top row
 * first, and writes such a Bitmap as BMP, TGA, PNG or JPEG. Decode picks the reader from the
 * leading bytes and Encode the writer from the kind asked for; DDS is read through DecodeDds
 * alone, which also takes a colour key. The readers hold the claimed size against SizeOk before
 * they allocate pixels, and the writers refuse a Bitmap whose pixel count is not w * h. JPEG
 * errors come back out of the library by longjmp.
 */
#include "platform/ImageFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/ByteReader.h"
#include "platform/GfxSurface.h"

namespace plat::image {

namespace {

// Takes 64 bits so that a header's unsigned 32-bit side, or the negated height of a BMP, arrives
// unchanged. Zero and negative sides are refused.
bool SizeOk(int64_t w, int64_t h) { return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide; }

// Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Bitmap& out) {
    vd::ByteReader r(data, size);
    if (r.U8() != 'B' || r.U8() != 'M') return false;
    r.Skip(8);
    const uint32_t pixOffset = r.U32();
    const uint32_t headerSize = r.U32();
    if (!r.Ok() || headerSize < 40) return false;
    const int32_t w = r.I32();
    const int32_t hRaw = r.I32();
    const uint16_t planes = r.U16();
    const uint16_t bpp = r.U16();
    const uint32_t compression = r.U32();
    r.Skip(12);
    uint32_t colours = r.U32();
    if (!r.Ok() || planes != 1) return false;
    const bool topDown = hRaw < 0;
    // A negative height marks rows stored top first. It is widened before the sign is turned,
    // since -2147483648 has no positive counterpart in 32 bits.
    const int64_t h = topDown ? -static_cast<int64_t>(hRaw) : hRaw;
    if (!SizeOk(w, h)) return false;
    if (compression != 0 && !(compression == 3 && (bpp == 16 || bpp == 32))) return false;
    if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    // Masks for files that bring none: five bits a channel at 16 bits a pixel, eight at 32.
    // Compression 3 replaces them with the file's own.
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bpp == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (compression == 3) {
        vd::ByteReader m(data, size);
        // The masks follow the 14-byte file header and the 40 basic bytes of the info header. In a
        // longer info header they lie at the same place inside it, so headerSize plays no part
        // here.
        m.Seek(14 + 40);
        for (uint32_t& mk : masks) mk = m.U32();
        if (!m.Ok()) return false;
    }
    std::vector<uint32_t> palette;
    if (bpp == 8) {
        // A count of 0 stands for the full palette, and a byte index cannot reach past 256
        // entries.
        if (colours == 0 || colours > 256) colours = 256;
        vd::ByteReader p(data, size);
        if (!p.Seek(14 + headerSize) || !p.NeedItems(colours, 4)) return false;
        for (uint32_t i = 0; i < colours; ++i) {
            const uint8_t b = p.U8(), g = p.U8(), rr = p.U8();
            p.U8();
            palette.push_back(0xFF000000u | (rr << 16) | (g << 8) | b);
        }
    }
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which (72 + 31) / 32
    // = 3 units turn into 12 bytes.
    const uint64_t stride = ((static_cast<uint64_t>(w) * bpp + 31) / 32) * 4;
    // The first test keeps size - pixOffset from wrapping below zero. The row loop reads through
    // plain pointers and relies on this check alone.
    if (pixOffset > size || stride * static_cast<uint64_t>(h) > size - pixOffset) return false;
    out.w = w;
    out.h = static_cast<int>(h);
    out.argb.assign(static_cast<size_t>(w) * h, 0);
    // Cuts one channel out of a pixel by its mask and scales it to 8 bits. An empty mask gives 0,
    // and a channel wider than 8 bits keeps its top 8.
    auto chan = [](uint32_t v, uint32_t mask) -> uint32_t {
        if (!mask) return 0;
        int shift = 0;
        while (!(mask & 1)) mask >>= 1, v >>= 1, ++shift;
        int bits = 0;
        while (mask & 1) mask >>= 1, ++bits;
        if (bits < 32) v &= (1u << bits) - 1;  // a full-width mask keeps every bit
        if (bits >= 8) return v >> (bits - 8);
        uint32_t r = 0;
        // Repeats the channel's bits downwards until 8 are filled, so full scale stays full:
        // five-bit 31 gives 248 | 7 = 255, and 16 gives 16 << 3 = 128 with 16 >> 2 = 4, together
        // 132.
        for (int s = 8 - bits; s > -bits; s -= bits) r |= s >= 0 ? v << s : v >> -s;
        return r & 255;
    };
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* row = data + pixOffset + stride * static_cast<uint64_t>(y);
        // Bottom-up files are turned over here: of 10 rows, the file's row 0 lands in row 9.
        const int64_t dy = topDown ? y : h - 1 - y;
        uint32_t* dst = out.argb.data() + dy * w;
        for (int32_t x = 0; x < w; ++x) {
            uint32_t px = 0;
            switch (bpp) {
            case 8: {
                const uint8_t i = row[x];
                // A palette may hold fewer than 256 colours; an index past its end becomes opaque
                // black.
                px = i < palette.size() ? palette[i] : 0xFF000000u;
                break;
            }
            case 16: {
                const uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
                px = 0xFF000000u | (chan(v, masks[0]) << 16) | (chan(v, masks[1]) << 8) | chan(v, masks[2]);
                break;
            }
            case 24: px = 0xFF000000u | (row[3 * x + 2] << 16) | (row[3 * x + 1] << 8) | row[3 * x]; break;
            case 32: {
                uint32_t v;
                std::memcpy(&v, row + 4 * x, 4);
                px = 0xFF000000u | (chan(v, masks[0]) << 16) | (chan(v, masks[1]) << 8) | chan(v, masks[2]);
                break;
            }
            }
            dst[x] = px;
        }
    }
    return true;
}

bool EncodeBmp24(const Bitmap& bmp, std::vector<uint8_t>& out) {
    if (!SizeOk(bmp.w, bmp.h) || bmp.argb.size() != static_cast<size_t>(bmp.w) * bmp.h) return false;
    // The same 4-byte row rule as in DecodeBmp: 5 pixels take 15 bytes and one of padding.
    const uint32_t stride = (static_cast<uint32_t>(bmp.w) * 3 + 3) & ~3u;
    const uint32_t pixBytes = stride * bmp.h;
    out.clear();
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + pixBytes);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, bmp.w);
    Put32(out, bmp.h);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, pixBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // The height was written positive, which means bottom row first, so the rows go out in
    // reverse. Alpha is dropped.
    for (int y = bmp.h - 1; y >= 0; --y) {
        for (int x = 0; x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        for (uint32_t pad = bmp.w * 3; pad < stride; ++pad) out.push_back(0);
    }
    return true;
}

bool EncodeTga24(const Bitmap& bmp, std::vector<uint8_t>& out) {
    if (!SizeOk(bmp.w, bmp.h) || bmp.argb.size() != static_cast<size_t>(bmp.w) * bmp.h) return false;
    out.assign(18, 0);
    out[2] = 2;  // uncompressed true colour
    out[12] = static_cast<uint8_t>(bmp.w);
    out[13] = static_cast<uint8_t>(bmp.w >> 8);
    out[14] = static_cast<uint8_t>(bmp.h);
    out[15] = static_cast<uint8_t>(bmp.h >> 8);
    out[16] = 24;
    out[17] = 0x20;  // top-left origin
    // TGA rows have no padding, and with the origin at the top left the pixels can go out in the
    // order they are held.
    for (uint32_t p : bmp.argb) {
        out.push_back(static_cast<uint8_t>(p));
        out.push_back(static_cast<uint8_t>(p >> 8));
        out.push_back(static_cast<uint8_t>(p >> 16));
    }
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, Bitmap& out) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) return false;
    // The size is known from the header alone, so it is refused before the pixels are allocated;
    // the reader's state must then be freed by hand.
    if (!SizeOk(img.width, img.height)) {
        png_image_free(&img);
        return false;
    }
    // Bytes in the order B, G, R, A read as 0xAARRGGBB in a little-endian uint32_t, the layout of
    // argb, so the library can write straight into it. The row stride 0 passed below means rows
    // without gaps.
    img.format = PNG_FORMAT_BGRA;
    out.w = static_cast<int>(img.width);
    out.h = static_cast<int>(img.height);
    out.argb.assign(static_cast<size_t>(out.w) * out.h, 0);
    if (!png_image_finish_read(&img, nullptr, out.argb.data(), 0, nullptr)) {
        png_image_free(&img);
        out = Bitmap{};
        return false;
    }
    return true;
}

bool EncodePng(const Bitmap& bmp, std::vector<uint8_t>& out) {
    if (!SizeOk(bmp.w, bmp.h) || bmp.argb.size() != static_cast<size_t>(bmp.w) * bmp.h) return false;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = bmp.w;
    img.height = bmp.h;
    img.format = PNG_FORMAT_BGRA;
    // Speed over size: the pictures written are frame dumps and screenshots, written while
    // the client runs. The buffer is sized for the worst case, so the picture is compressed
    // once (asked for its size first, the library compresses it twice).
    img.flags = PNG_IMAGE_FLAG_FAST;
    // Goes in as the room in the buffer and comes back as the bytes written, to which the buffer
    // is then cut.
    png_alloc_size_t len = PNG_IMAGE_PNG_SIZE_MAX(img);
    out.resize(len);
    if (!png_image_write_to_memory(&img, out.data(), &len, 0, bmp.argb.data(), 0, nullptr)) return out.clear(), false;
    out.resize(len);
    return true;
}

namespace {

// The library knows only the jpeg_error_mgr, and JpegFail casts that pointer back to the whole
// struct to find the jump buffer, so mgr must stay the first member.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
void JpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
// Warnings stay quiet, except the two that say the coded data ended before the last row: the
// library would make up the rest, row after row of a picture as large as its header claims.
void JpegQuiet(j_common_ptr cinfo, int level) {
    // Warnings come with a negative level, plain trace messages with 0 or more. Other warnings
    // pass, and the decoding goes on.
    const int code = cinfo->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) JpegFail(cinfo);
}

// What the library may take for a picture's work: a progressive or multi-scan file keeps every
// coefficient of the whole picture (two bytes a pixel and channel) before any row comes out, and
// a few hundred bytes may claim that for 16384 x 16384. Pictures of the game stay far below it;
// the library refuses what would need more, having no backing store.
constexpr long kJpegWorkLimit = 64L << 20;

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap& out) {
    if (!data || size < 4) return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    std::vector<uint8_t> row;
    // Reached a second time, with 1, when JpegFail jumps. A longjmp runs no destructors, so
    // nothing that has one may be created between here and the library calls; row is declared
    // above for that reason.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out = Bitmap{};
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Must follow the create call, which sets up the memory manager this field belongs to.
    cinfo.mem->max_memory_to_use = kJpegWorkLimit;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !SizeOk(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Reading the header sets a default here, so the choice comes after it and before the start,
    // which fixes the conversion. A colour space the library cannot turn into RGB ends in
    // JpegFail.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.w = static_cast<int>(cinfo.output_width);
    out.h = static_cast<int>(cinfo.output_height);
    // The picture grows by the rows actually decoded: a few hundred bytes may claim 11565 x
    // 11565 pixels and end after the first rows, and the whole size up front cost half a
    // gigabyte and seconds of page faults before the cut was seen.
    out.argb.clear();
    row.resize(static_cast<size_t>(out.w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, which moves output_scanline on by one.
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rp = row.data();
        jpeg_read_scanlines(&cinfo, &rp, 1);
        out.argb.resize(static_cast<size_t>(y + 1) * out.w);
        for (int x = 0; x < out.w; ++x)
            out.argb[static_cast<size_t>(y) * out.w + x] =
                0xFF000000u | (row[3 * x] << 16) | (row[3 * x + 1] << 8) | row[3 * x + 2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool EncodeJpeg(const Bitmap& bmp, int quality, std::vector<uint8_t>& out) {
    if (!SizeOk(bmp.w, bmp.h) || bmp.argb.size() != static_cast<size_t>(bmp.w) * bmp.h) return false;
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    std::vector<uint8_t> row(static_cast<size_t>(bmp.w) * 3);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(mem);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = bmp.w;
    cinfo.image_height = bmp.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            row[3 * x] = static_cast<uint8_t>(p >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(p);
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    // Writes out what is still held back and sets mem and memSize to the finished data, so they
    // are read only after it. The library allocated mem with malloc, hence the free below.
    jpeg_finish_compress(&cinfo);
    out.assign(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return true;
}

// Four bytes are the least that lets the longest signature tested here be read. The name or
// extension of a file plays no part, and data with none of these signatures returns false.
bool Decode(const uint8_t* data, size_t size, Bitmap& out) {
    if (!data || size < 4) return false;
    if (data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
    if (data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') return DecodePng(data, size, out);
    if (data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size, out);
    return false;
}

bool Encode(const Bitmap& bmp, Kind kind, std::vector<uint8_t>& out) {
    switch (kind) {
    case Kind::Bmp: return EncodeBmp24(bmp, out);
    case Kind::Jpg: return EncodeJpeg(bmp, 90, out);
    case Kind::Tga: return EncodeTga24(bmp, out);
    case Kind::Png: return EncodePng(bmp, out);
    }
    return false;
}

Bitmap FromSurface(const gfx::Surface& s) {
    Bitmap b;
    b.w = s.W();
    b.h = s.H();
    b.argb.resize(static_cast<size_t>(b.w) * b.h);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) b.argb[static_cast<size_t>(y) * b.w + x] = s.GetArgb(x, y);
    return b;
}

// --- DDS / DXT ----------------------------------------------------------------------------

namespace {

// Fills the low bits with the channel's own top bits, so that 31 and 63 both become 255 and 0
// stays 0.
inline uint32_t Expand565(uint16_t c) {
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Weighs two colours channel by channel, rounding down: 255 and 0 with weights 2 and 1 over 3 give
// 170. wa + wb must equal div, or a channel could spill into the next. The top byte stays 0 and
// the caller adds the alpha.
inline uint32_t Mix(uint32_t a, uint32_t b, int wa, int wb, int div) {
    uint32_t r = 0;
    for (int s = 0; s < 24; s += 8)
        r |= ((((a >> s) & 255) * wa + ((b >> s) & 255) * wb) / div) << s;
    return r;
}

// Colours of one block; dxt1 allows the three-colour mode with transparent black.
void ColourBlock(const uint8_t* p, bool dxt1, uint32_t out[16]) {
    const uint16_t c0 = static_cast<uint16_t>(p[0] | p[1] << 8), c1 = static_cast<uint16_t>(p[2] | p[3] << 8);
    uint32_t pal[4];
    pal[0] = 0xFF000000u | Expand565(c0);
    pal[1] = 0xFF000000u | Expand565(c1);
    // The order of the two stored colours picks the mode: first one greater means four opaque
    // colours, otherwise three and a transparent one. Blocks with their own alpha data use four
    // colours in either order.
    if (c0 > c1 || !dxt1) {
        pal[2] = 0xFF000000u | Mix(pal[0], pal[1], 2, 1, 3);
        pal[3] = 0xFF000000u | Mix(pal[0], pal[1], 1, 2, 3);
    } else {
        pal[2] = 0xFF000000u | Mix(pal[0], pal[1], 1, 1, 2);
        pal[3] = 0;
    }
    const uint32_t bits = p[4] | p[5] << 8 | p[6] << 16 | static_cast<uint32_t>(p[7]) << 24;
    // Two bits a pixel, row by row from the lowest: a first index byte of 0xE4 gives the top row
    // the entries 0, 1, 2, 3.
    for (int i = 0; i < 16; ++i) out[i] = pal[(bits >> (2 * i)) & 3];
}

}  // namespace

bool DecodeDds(const uint8_t* data, size_t size, uint32_t colorKey, Bitmap& out) {
    vd::ByteReader r(data, size);
    if (r.U32() != 0x20534444u) return false;  // "DDS "
    const uint32_t headerSize = r.U32();
    r.U32();  // flags
    const uint32_t h = r.U32();
    const uint32_t w = r.U32();
    if (!r.Ok() || headerSize != 124 || !SizeOk(w, h)) return false;
    // The pixel format block starts 72 bytes into the header, after the 4 bytes of the signature.
    // Its flag 4 says that the four-character code is valid; uncompressed DDS files are refused.
    r.Seek(76);
    r.U32();  // pixel format size
    const uint32_t pfFlags = r.U32();
    const uint32_t fourCC = r.U32();
    if (!r.Ok() || !(pfFlags & 4)) return false;
    int kind = 0;
    switch (fourCC) {
    case 0x31545844: kind = 1; break;
    // DXT2 shares its block layout with DXT3, and DXT4 with DXT5; they differ in having colours
    // already multiplied by alpha, which are passed on as stored.
    case 0x32545844:
    case 0x33545844: kind = 3; break;
    case 0x34545844:
    case 0x35545844: kind = 5; break;
    default: return false;
    }
    // Sides are rounded up to whole blocks of 4 x 4 pixels: a width of 5 takes 2 blocks.
    const uint64_t bw = (w + 3) / 4, bh = (h + 3) / 4;
    const uint64_t blockBytes = kind == 1 ? 8 : 16;
    // The blocks start after the signature and header, 4 + 124 bytes. This is the one length check
    // for them all, as p walks the bw * bh blocks without another. Smaller mip levels that may
    // follow are not read.
    if (!r.Seek(128) || !r.NeedItems(bw * bh, blockBytes)) return false;
    const uint8_t* p = data + 128;
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    out.argb.assign(static_cast<size_t>(w) * h, 0);
    for (uint64_t by = 0; by < bh; ++by)
        for (uint64_t bx = 0; bx < bw; ++bx, p += blockBytes) {
            uint32_t px[16];
            uint8_t alpha[16];
            if (kind == 1) {
                ColourBlock(p, true, px);
                for (int i = 0; i < 16; ++i) alpha[i] = static_cast<uint8_t>(px[i] >> 24);
            } else {
                ColourBlock(p + 8, false, px);
                if (kind == 3) {
                    for (int i = 0; i < 16; ++i) {
                        // Four bits of alpha a pixel, the low half of each byte first; times 17
                        // maps 0 to 15 evenly onto 0 to 255, so 8 becomes 136.
                        const int nib = (p[i / 2] >> ((i & 1) * 4)) & 15;
                        alpha[i] = static_cast<uint8_t>(nib * 17);
                    }
                } else {
                    const int a0 = p[0], a1 = p[1];
                    int pal[8] = {a0, a1};
                    // As with the colours, the order of the two ends picks the mode. 255 and 0
                    // give six steps between them, from 1530 / 7 = 218 down to 36; 0 and 255 give
                    // four, from 51 up to 204, and leave two entries for exact 0 and 255.
                    if (a0 > a1) {
                        for (int k = 1; k < 7; ++k) pal[k + 1] = ((7 - k) * a0 + k * a1) / 7;
                    } else {
                        for (int k = 1; k < 5; ++k) pal[k + 1] = ((5 - k) * a0 + k * a1) / 5;
                        pal[6] = 0;
                        pal[7] = 255;
                    }
                    uint64_t bits = 0;
                    // Sixteen indexes of 3 bits fill 48 bits, more than a 32-bit value holds, so
                    // the six bytes are gathered in 64.
                    for (int k = 0; k < 6; ++k) bits |= static_cast<uint64_t>(p[2 + k]) << (8 * k);
                    for (int i = 0; i < 16; ++i) alpha[i] = static_cast<uint8_t>(pal[(bits >> (3 * i)) & 7]);
                }
            }
            for (int i = 0; i < 16; ++i) {
                const uint64_t x = bx * 4 + (i & 3), y = by * 4 + (i >> 2);
                // Blocks at the right and bottom edge may reach past the picture: at width 5 the
                // second block gives only its first column.
                if (x >= w || y >= h) continue;
                uint32_t v = (px[i] & 0xFFFFFFu) | (static_cast<uint32_t>(alpha[i]) << 24);
                // The key is compared with the whole pixel, alpha included: 0xFF000000 clears
                // opaque black but not a half-transparent one. A key of 0 turns this off.
                if (colorKey != 0 && v == colorKey) v = 0;
                out.argb[y * w + x] = v;
            }
        }
    return true;
}

}  // namespace plat::image
