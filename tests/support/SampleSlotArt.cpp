#include "support/SampleSlotArt.h"

#include "support/SamplePainter.h"

namespace fixture {

namespace {
constexpr int kSlotArtSide = 34;

std::vector<uint8_t> CooldownFrames(const std::string& name) {
    return Looks(name, 60, kSlotArtSide, kSlotArtSide, false, [](int k) {
        std::vector<uint32_t> px(static_cast<size_t>(kSlotArtSide) * kSlotArtSide, 0);
        const int covered = kSlotArtSide * (60 - k) / 60;
        Fill(px, kSlotArtSide, 0, 0, kSlotArtSide, covered < 1 ? 1 : covered, 0xFFFFFFFFu);
        return px;
    });
}

// A small padlock: a shackle over a body.
std::vector<uint8_t> LockMark(const std::string& name) {
    constexpr int w = 14, h = 16;
    return Looks(name, 1, w, h, false, [](int) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        Frame(px, w, 3, 0, w - 3, 8, 0xFFB0B0B0u);
        Fill(px, w, 0, 7, w, h, 0xFF9A7A30u);
        Frame(px, w, 0, 7, w, h, 0xFF5A4010u);
        Fill(px, w, 6, 10, 8, 14, 0xFF2A2010u);
        return px;
    });
}

std::vector<uint8_t> IconFrame(const std::string& name) {
    constexpr int side = 30;
    return Looks(name, 1, side, side, false, [](int) {
        std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
        Fill(px, side, 0, 0, side, side, 0xFF1C2434u);
        Frame(px, side, 0, 0, side, side, 0xFF8090B0u);
        return px;
    });
}
}  // namespace

std::vector<uint8_t> SampleSlotArtBytes(const std::string& name) {
    if (name == "cooltime.spr") return CooldownFrames(name);
    if (name == "slot_Close.spr") return LockMark(name);
    if (name == "SItem.spr") return IconFrame(name);
    return {};
}

}  // namespace fixture
