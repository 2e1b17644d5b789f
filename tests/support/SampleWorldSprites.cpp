#include "support/SampleWorldSprites.h"

#include <algorithm>

#include "support/SampleMinimapMarks.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

std::vector<uint8_t> ChatBalloonSheet() {
    std::vector<SolidFrame> frames;
    for (int k = 0; k < kBalloonSheetFrames; ++k) {
        // The middle pieces (9, 19, 29) in the fill, the corners, edges and tails a shade darker,
        // so the balloon shows its outline.
        const bool middle = k == 9 || k == 19 || k == 29;
        frames.push_back({kBalloonPieceSide, kBalloonPieceSide, middle || k < 5 ? kBalloonPieceRgb : kBalloonEdgeRgb});
    }
    return SolidSpriteFile(frames);
}

std::vector<uint8_t> ShopSheet() {
    // Frame 0 the first shop sign, 1-6 the booth's back and front pieces.
    std::vector<SolidFrame> frames{{60, 20, 0xC08040}};
    for (int k = 1; k <= 6; ++k) frames.push_back({40, 30, k <= 3 ? 0x806040u : 0xA08060u});
    return SolidSpriteFile(frames);
}

// The ornament frames reach 49.
std::vector<uint8_t> NameBoardSheet(uint32_t rgb) {
    return SolidSpriteFile(std::vector<SolidFrame>(50, {12, 12, rgb}));
}

uint32_t PortraitMix(uint32_t a, uint32_t b, int num, int den) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(ca + (cb - ca) * num / den) << shift;
    }
    return out;
}

// A wooden border round a ground that darkens (frame 0: dusk, nobody there) or lightens (frame 1:
// the day the NPC stands in) towards the foot, so the talk's speaker stands out of the window.
std::vector<uint8_t> PortraitFrameSheet() {
    std::vector<FrameRecord> frames;
    for (int f = 0; f < 2; ++f) {
        const int w = kPortraitFrameW, h = kPortraitFrameH;
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
                uint32_t c;
                if (edge < 3) c = edge == 1 ? PortraitMix(kPortraitBorderRgb, 0xFFFFFF, 1, 3) : kPortraitBorderRgb;
                else if (f == 0) c = PortraitMix(0x2A3550, 0x46587A, y, h);
                else c = PortraitMix(kPortraitBackdropTopRgb, kPortraitBackdropFootRgb, y, h);
                px[static_cast<size_t>(y) * w + x] = 0xFF000000u | c;
            }
        FrameRecord r;
        r.body = {{0, 0, w, h}};
        r.hasImage = true;
        r.image = Image32(w, h, px);
        frames.push_back(r);
    }
    return WriteSprite("NPC_Illust_BG.spr", "sample", frames);
}

}  // namespace

std::vector<uint8_t> SampleWorldSpriteBytes(const std::string& name) {
    if (name == "chatBalloon_Renewal.spr") return ChatBalloonSheet();
    if (name == "pshop.spr") return ShopSheet();
    if (name == "nameboard3.spr") return NameBoardSheet(0xC0A040);
    if (name == "nameboard5.spr") return NameBoardSheet(0x40A0C0);
    if (name == "nameboard7.spr") return NameBoardSheet(0xA040C0);
    if (name == "nameboard9.spr") return NameBoardSheet(0x40C060);
    if (name == "NPC_Illust_BG.spr") return PortraitFrameSheet();
    if (std::vector<uint8_t> marks = SampleMinimapMarkBytes(name); !marks.empty()) return marks;
    return {};
}

}  // namespace fixture
