#include "support/SampleTooltipArt.h"

#include <string>

#include "support/SpriteWriter.h"

namespace fixture {

namespace {

// A pixel of the frame's own format (A1R5G5B5): opaque, or clear where a corner's quarter has no edge.
uint16_t OpaqueTooltipArt(uint32_t rgb) {
    return static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) | ((rgb >> 3) & 0x1F));
}
constexpr uint16_t kClearTooltipArt = 0;

FrameRecord FrameTooltipArt(int w, int h, const std::vector<uint16_t>& pixels) {
    FrameRecord f;
    f.body = {{0, 0, w, h}};
    f.hasImage = true;
    f.image = Image16(1, w, h, pixels);
    return f;
}

FrameRecord SolidTooltipArt(int w, int h, uint32_t rgb) {
    return FrameTooltipArt(w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, OpaqueTooltipArt(rgb)));
}

// A corner: the ends of its two edges, on the sides given (right: the vertical edge on the right
// side; bottom: the horizontal edge at the bottom), clear inside.
FrameRecord CornerTooltipArt(bool right, bool bottom) {
    constexpr int n = kSampleTooltipCorner, e = kSampleTooltipEdge;
    std::vector<uint16_t> px(static_cast<size_t>(n) * n, kClearTooltipArt);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool vertical = right ? x >= n - e : x < e;
            const bool horizontal = bottom ? y >= n - e : y < e;
            if (vertical || horizontal) px[static_cast<size_t>(y) * n + x] = OpaqueTooltipArt(0xFFFFFF);
        }
    return FrameTooltipArt(n, n, px);
}

}  // namespace

std::vector<uint8_t> SampleTooltipPieceSprite() {
    constexpr int e = kSampleTooltipEdge;
    std::vector<FrameRecord> frames;
    frames.push_back(SolidTooltipArt(8, 8, 0xFFFFFF));  // the ground, stretched under the lines
    frames.push_back(SolidTooltipArt(8, e, 0xFFFFFF));  // top edge (and the title's divider)
    frames.push_back(SolidTooltipArt(e, 8, 0xFFFFFF));  // left edge
    frames.push_back(SolidTooltipArt(8, e, 0xFFFFFF));  // bottom edge
    frames.push_back(SolidTooltipArt(e, 8, 0xFFFFFF));  // right edge
    frames.push_back(CornerTooltipArt(false, false));
    frames.push_back(CornerTooltipArt(true, false));
    frames.push_back(CornerTooltipArt(false, true));
    frames.push_back(CornerTooltipArt(true, true));
    frames.push_back(SolidTooltipArt(8, kSampleGaugeGroundHeight, 0x303840));
    for (uint32_t fill : {0xE91F1Fu, 0x8BC44Du, 0xE85E12u, 0x1346DBu, 0x8333BFu})
        frames.push_back(SolidTooltipArt(8, kSampleGaugeFillHeight, fill));
    return WriteSprite("Dialog_Tooltip_Piece.spr", "sample", frames);
}

}  // namespace fixture
