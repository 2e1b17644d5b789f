/*
 * Makes test pictures whose colour tells which sheet and frame was drawn. ShowsFrameRgb is the one
 * source of colour: the in-memory sheets, the .spr files and the expected back buffer pixels all
 * derive from it, so a change there moves all three together. The two board and duel writers save
 * such sheets under fixed file names.
 */
#include "support/ShowsArt.h"

#include "media/device/jSprite.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"

namespace fixture {
namespace {
// Keeps the top five bits of each channel and sets the top bit, the opaque mark of a 1555 pixel.
uint16_t To555(uint32_t rgb) {
    return static_cast<uint16_t>(0x8000 | (((rgb >> 19) & 0x1F) << 10) | (((rgb >> 11) & 0x1F) << 5) |
                                 ((rgb >> 3) & 0x1F));
}
}  // namespace

// Each value sits in bits that survive the cut to five per channel: frame 3 of sheet 2 is
// 0x188020, which keeps red 3 and blue 4. The masks make frame 32 repeat frame 0 and sheet 16
// repeat sheet 0.
uint32_t ShowsFrameRgb(int sheet, int frame) {
    return static_cast<uint32_t>((frame & 31) << 19 | 0x80 << 8 | (sheet & 15) << 4);
}

// Frame 3 of sheet 2 gives 0x1C24: red 3, green 33 (16 widened to six bits), blue 4.
uint16_t ShowsFramePx(int sheet, int frame) { return Rgb565(ShowsFrameRgb(sheet, frame)); }

// Null when the sprite reader refuses the frames, as MakeSolidSprite passes that on.
std::unique_ptr<jSprite> ShowsSheet(int sheet, int frames, int side) {
    std::vector<SolidFrame> list;
    for (int k = 0; k < frames; ++k) list.push_back({side, side, ShowsFrameRgb(sheet, k)});
    return MakeSolidSprite(list);
}

std::vector<uint8_t> ShowsSheetFile(int sheet, int frames, int side) {
    std::vector<FrameRecord> list;
    for (int k = 0; k < frames; ++k) {
        FrameRecord r;
        r.hasImage = true;
        r.image = Image16(1, side, side, std::vector<uint16_t>(static_cast<size_t>(side * side),
                                                               To555(ShowsFrameRgb(sheet, k))));
        list.push_back(r);
    }
    return WriteSprite("shows", "shows", list);
}

void WriteBoardArt(const FixtureDir& dir, bool withMotion) {
    dir.Write("cwstate2.spr", ShowsSheetFile(kSheetBoardState, 8, 8));
    dir.Write("cwstate3.spr", ShowsSheetFile(kSheetBoardStateBar, 12, 8));
    dir.Write("cwarrow.spr", ShowsSheetFile(kSheetBoardArrow, 5, 8));
    dir.Write("cwtime.spr", ShowsSheetFile(kSheetBoardClock, 12, 6));
    dir.Write("cwmap.spr", ShowsSheetFile(kSheetBoardMap, 12, 8));
    dir.Write("cwnum.spr", ShowsSheetFile(kSheetBoardDigits, 10, 6));
    dir.Write("minigame_own_star.spr", ShowsSheetFile(kSheetBoardStar, 4, 6));
    dir.Write("cwwarpmap.spr", ShowsSheetFile(kSheetBoardWarpMap, 8, 8));
    dir.Write("CW_MonHaveBase.spr", ShowsSheetFile(kSheetBoardBase, 2, 6));
    if (withMotion) dir.Write("CW_MonHaveBase.mot", SimpleMotion({Frame(2, 0), Frame(2, 1)}, "base"));
}

void WriteDuelArt(const FixtureDir& dir) {
    dir.Write("f_number1.spr", ShowsSheetFile(kSheetNumber1, 10, 8));
    dir.Write("f_number2.spr", ShowsSheetFile(kSheetNumber2, 10, 6));
    dir.Write("f_state.spr", ShowsSheetFile(kSheetDuelState, 4, 8));
    dir.Write("f_start.spr", ShowsSheetFile(kSheetDuelStart, 5, 8));
}

}  // namespace fixture
