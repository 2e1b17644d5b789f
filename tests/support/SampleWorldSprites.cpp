#include "support/SampleWorldSprites.h"

#include "support/SolidSprite.h"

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

}  // namespace

std::vector<uint8_t> SampleWorldSpriteBytes(const std::string& name) {
    if (name == "chatBalloon_Renewal.spr") return ChatBalloonSheet();
    if (name == "pshop.spr") return ShopSheet();
    if (name == "nameboard3.spr") return NameBoardSheet(0xC0A040);
    if (name == "nameboard5.spr") return NameBoardSheet(0x40A0C0);
    if (name == "nameboard7.spr") return NameBoardSheet(0xA040C0);
    if (name == "nameboard9.spr") return NameBoardSheet(0x40C060);
    return {};
}

}  // namespace fixture
