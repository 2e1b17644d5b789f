#pragma once
// What the runs that stop on the sample world's maps share: the way through an arch into the next
// map, and the name plate under the player's feet read back from a dump.
#include <string>

#include <gtest/gtest.h>

#include "platform/ImageFile.h"

namespace fixture {

// Down inside an arch: the stage blacks out with its "Loading" line while the field server warps
// the player, and the map the arch leads to names itself on the minimap; dumped as `dump` once
// its fade-in is over.
std::string ThroughTheArchScript(const char* map, const char* dump);

// Where a portal of the sample stage (theme, stage) to the stage (toTheme, toStage) puts the
// player (a failure where there is none).
int ArrivalX(int theme, int stage, int toTheme, int toStage);
// The player's screen x at map x on a map that wide: the camera keeps the player at the screen's
// middle, but for the map's first and last screens, which it does not pass.
int PlayerScreenX(int worldX, int mapWidth);

// The name under the player at screen x, whose feet stand on screen row `feet`, shows its letters
// between the feet and the quick slots' panel, its lowest row at least 8 rows above the panel.
::testing::AssertionResult NameClearsTheQuickSlots(const plat::image::Bitmap& bmp, int x, int feet);

}  // namespace fixture
