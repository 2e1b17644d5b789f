/*
 * Paints the party row's ground and its two bars as sprites, then hands the four share buttons to
 * the shared window art writer. The ground and the bars are separate sprites that must agree on
 * the bar size, so both take it from kPartyBarW and kPartyBarH.
 */
#include "support/SamplePartyFrameArt.h"

#include <vector>

#include "support/FixtureDir.h"
#include "support/SampleWindowArt.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {

constexpr int kPartyBarW = 76, kPartyBarH = 3;

// The row's ground: a window's ground, the name on its band, a sunken trough under each bar.
WindowArtPixels PartyRowPixels() {
    constexpr int w = kSamplePartyRowW, h = kSamplePartyRowH;
    WindowArtPixels px = WindowArtGround(w, h, "");
    // Each trough reaches one pixel past its bar on every side: the bar at (7, 27), 76 x 3, gets a
    // 78 x 5 cell at (6, 26).
    for (int y : {27, 33}) WindowArtCell(px, w, 6, y - 1, kPartyBarW + 2, kPartyBarH + 2);
    return px;
}

// The bars: life (frame 0) and mana (frame 1).
std::vector<uint8_t> PartyBarBytes() {
    const auto bar = [](uint32_t rgb) {
        // The top byte makes each pixel opaque: 0xC02828 becomes 0xFFC02828.
        return WindowArtPicture(kPartyBarW, kPartyBarH,
                                WindowArtPixels(static_cast<size_t>(kPartyBarW) * kPartyBarH, 0xFF000000u | rgb));
    };
    return WriteSprite("PartyHpSp.spr", "sample", {bar(0xC02828), bar(0x2850C0)});
}

const std::vector<WindowArtButtonRow>& PartyShareButtons() {
    constexpr int w = kSamplePartyShareButtonW, h = kSamplePartyShareButtonH;
    static const std::vector<WindowArtButtonRow> buttons = {
        {"btn_LootingBasic.spr", w, h, 0x405070, "Finder", false},
        {"btn_LootingFree.spr", w, h, 0x405070, "Anyone", false},
        {"btn_expmore.spr", w, h, 0x306040, "Each", false},
        {"btn_expshare.spr", w, h, 0x306040, "Shared", false},
    };
    return buttons;
}

}  // namespace

bool WriteSamplePartyFrameArt(const std::filesystem::path& localeRoot) {
    const auto main = localeRoot / "Ui" / "Main";
    // An exception from building or writing either sprite becomes a false result; a file written
    // before it stays on disk.
    try {
        WriteAll(main / "Dialog_PartyInfo.spr",
                 WriteSprite("Dialog_PartyInfo.spr", "sample", {WindowArtPicture(kSamplePartyRowW, kSamplePartyRowH, PartyRowPixels())}));
        WriteAll(main / "PartyHpSp.spr", PartyBarBytes());
    } catch (...) {
        return false;
    }
    // With no grounds in the list there is nothing for a ground painter to draw, so none is
    // passed.
    return WriteWindowArtSet(main, {}, nullptr, PartyShareButtons());
}

}  // namespace fixture
