#include "support/SampleMinimapMarks.h"

#include "support/SamplePainter.h"

namespace fixture {
namespace {

uint32_t MarkColour(int frame) {
    switch (frame) {
    case 0: return kMinimapSelfMarkRgb;
    case 2: return 0x40A0F8;  // a party member
    case 3: return kMinimapPlayerMarkRgb;
    case 4: return kMinimapNpcMarkRgb;
    case 5: return 0xF88030;  // a shop
    case 6: case 7: case 8: case 9: case 10: return 0xC0F040 - 0x100800u * static_cast<uint32_t>(frame - 6);  // NPC roles
    case 11: case 12: case 13: return 0x60D0F0;  // map objects with marks of their own
    case 16: return 0xC0C0C8;  // the sealed mark
    case 27: return 0xF83030;  // a monster
    case 31: return 0xF860C0;  // a flag carrier
    default: return 0x808080;
    }
}

}  // namespace

std::vector<uint8_t> SampleMinimapMarkBytes(const std::string& name) {
    if (name != "miniicon.spr") return {};
    constexpr int side = kMinimapMarkSide;
    return Looks(name, kMinimapMarkFrames, side, side, true, [](int frame) {
        const uint32_t argb = 0xFF000000u | MarkColour(frame);
        std::vector<uint32_t> px(static_cast<size_t>(side) * side, argb);
        // The sealed mark lies over an item's picture, which shows through its middle.
        if (frame == 16) Fill(px, side, 2, 2, side - 2, side - 2, 0);
        return px;
    });
}

}  // namespace fixture
