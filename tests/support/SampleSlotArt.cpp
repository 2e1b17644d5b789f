#include "support/SampleSlotArt.h"

#include <algorithm>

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

// The key caps of the drawn keyboard, one frame per key in its order: the caption on a small
// cap at the frame's right edge (the bars draw it right-aligned). Long captions are shortened
// to fit a quick slot. A cap is two rows shorter than a line of text, its caption a row higher
// (a line's first and last rows are the font's spacing): the bars draw a cap 22 below a slot's
// top, and so the top bar's caps end above the status window's top edge.
std::vector<uint8_t> KeyCaps(const std::string& name) {
    static const char* const kCaps[69] = {
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "`", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "0", "-", "=", "\\", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "A", "S", "D",
        "F", "G", "H", "J", "K", "L", ";", "'", "Sh", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/",
        "Sh", "Ct", "Al", "Sp", "Al", "Ct", "Ins", "Hm", "PU", "Del", "End", "PD", "Tab"};
    int widest = 0;
    for (const char* c : kCaps) widest = std::max(widest, TextWidth(c));
    const int w = widest + 4, h = TextHeight() - 2;
    return Looks(name, 69, w, h, false, [w, h](int k) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        const int left = w - TextWidth(kCaps[k]) - 4;
        Fill(px, w, left, 0, w, h, 0xFF202830u);
        Frame(px, w, left, 0, w, h, 0xFFC8C8D0u);
        DrawText(px, w, h, left + 2, -1, kCaps[k], 0xF0F0F0);
        return px;
    });
}
// The toggle bar's switch: a track with its knob at the left while off (frame 0) and, lit, at
// the right while on (frame 1, the look of a checked box).
std::vector<uint8_t> ToggleSwitch(const std::string& name) {
    return Looks(name, 2, kToggleSwitchW, kToggleSwitchH, false, [](int on) {
        constexpr int w = kToggleSwitchW, h = kToggleSwitchH;
        std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
        Fill(px, w, 0, 2, w, h - 2, on ? 0xFF000000u | kToggleSwitchOnRgb : 0xFF000000u | kToggleSwitchOffRgb);
        Frame(px, w, 0, 2, w, h - 2, 0xFF101418u);
        const int knob = on ? w - h : 0;
        Fill(px, w, knob, 0, knob + h, h, 0xFFE8E8F0u);
        Frame(px, w, knob, 0, knob + h, h, 0xFF303840u);
        return px;
    });
}
}  // namespace

std::vector<uint8_t> SampleSlotArtBytes(const std::string& name) {
    if (name == "cooltime.spr") return CooldownFrames(name);
    if (name == "slot_Close.spr") return LockMark(name);
    if (name == "SItem.spr") return IconFrame(name);
    if (name == "spr_ShortCutPrint.spr") return KeyCaps(name);
    if (name == "Toggle_btn.spr") return ToggleSwitch(name);
    return {};
}

}  // namespace fixture
