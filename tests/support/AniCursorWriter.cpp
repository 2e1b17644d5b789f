/*
 * Builds an animated cursor in memory from the inside out: each colour becomes a whole cursor
 * image, the images are chained into a frame list, and the list follows the header in the RIFF
 * wrapper. A chunk's size stands before its content, so each inner part is finished in its own
 * writer first.
 */
#include "support/AniCursorWriter.h"

#include "platform/ByteReader.h"

namespace fixture {

namespace {

void Tag(vd::ByteWriter& w, const char* t) { w.Bytes(t, 4); }

std::vector<uint8_t> CursorImage(uint32_t argb) {
    vd::ByteWriter w;
    w.U16(0).U16(2).U16(1);                  // cursor file, one image
    w.U8(32).U8(32).U8(0).U8(0).U16(1).U16(1);  // 32 x 32, hot spot (1, 1)
    // Header, pixels and mask: 40 + 4096 + 128 = 4264 bytes. The image starts at 22, after the
    // 6-byte file header and one 16-byte entry.
    const uint32_t dib = 40 + 32 * 32 * 4 + 32 * 4;
    w.U32(dib).U32(22);
    // The height is 64 because a cursor image counts the colour rows and the mask rows together.
    w.U32(40).I32(32).I32(64).U16(1).U16(32).U32(0).U32(32 * 32 * 4).I32(0).I32(0).U32(0).U32(0);
    for (int i = 0; i < 32 * 32; ++i) w.U32(argb);
    w.Zeros(32 * 4);  // mask
    return w.Take();
}

}  // namespace

std::vector<uint8_t> AniCursorFile(const std::vector<uint32_t>& frameColours, uint32_t rate) {
    vd::ByteWriter list;
    Tag(list, "fram");
    for (uint32_t c : frameColours) {
        const auto img = CursorImage(c);
        Tag(list, "icon");
        list.U32(static_cast<uint32_t>(img.size())).Bytes(img);
    }
    vd::ByteWriter body;
    Tag(body, "ACON");
    Tag(body, "anih");
    // The first 36 is the chunk's size, the second the header's own size field. Frames and steps
    // are equal: each frame shows once per round.
    body.U32(36).U32(36).U32(static_cast<uint32_t>(frameColours.size())).U32(static_cast<uint32_t>(frameColours.size()));
    body.U32(0).U32(0).U32(0).U32(0).U32(rate).U32(1);
    Tag(body, "LIST");
    body.U32(static_cast<uint32_t>(list.Size())).Bytes(list.Bytes());
    vd::ByteWriter file;
    Tag(file, "RIFF");
    file.U32(static_cast<uint32_t>(body.Size())).Bytes(body.Bytes());
    return file.Take();
}

}  // namespace fixture
