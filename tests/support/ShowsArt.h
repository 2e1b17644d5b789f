#pragma once
// Pictures of our own for the duel display and the castle-war boards: sheets of solid square
// frames, each frame of each sheet in its own colour, in memory or written as the files the
// client loads by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

class jSprite;

namespace fixture {

// Frame k (0-31) of sheet s (0-15): red carries the frame, blue the sheet, green is always on,
// so no frame is black and no two frames of the sheets are alike.
uint32_t ShowsFrameRgb(int sheet, int frame);
// The same colour as the 16-bit back buffer holds it.
uint16_t ShowsFramePx(int sheet, int frame);

// A sheet of n frames of side x side pixels, in memory and as .spr bytes.
std::unique_ptr<jSprite> ShowsSheet(int sheet, int frames, int side);
std::vector<uint8_t> ShowsSheetFile(int sheet, int frames, int side);

// The sheet numbers of the files below.
enum ShowsSheetId {
    kSheetBoardState, kSheetBoardStateBar, kSheetBoardArrow, kSheetBoardClock, kSheetBoardMap, kSheetBoardDigits,
    kSheetBoardStar, kSheetBoardWarpMap, kSheetBoardBase, kSheetNumber1, kSheetNumber2, kSheetDuelState,
    kSheetDuelStart, kSheetTitle
};

// The board's pictures (cwstate2.spr ... cwwarpmap.spr, CW_MonHaveBase.spr) and, with
// withMotion, the base marker's motion CW_MonHaveBase.mot, into dir.
void WriteBoardArt(const FixtureDir& dir, bool withMotion = true);
// The duel's pictures f_number1.spr, f_number2.spr, f_state.spr and f_start.spr into dir.
void WriteDuelArt(const FixtureDir& dir);

}  // namespace fixture
