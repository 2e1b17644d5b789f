#pragma once
// The pictures of the windows a player opens to ask something of another player: the player
// menu (its ground and its request buttons) and the trade window (its ground and its Ready, OK
// and Cancel buttons), each titled and captioned with what it does.
#include <filesystem>

namespace fixture {

// The player menu's size: its buttons at x 110, y 34 to 209, the portrait static beside them
// at x 180, 155 wide; its name and level lines under the portrait at y 179 to 219.
constexpr int kSamplePlayerMenuW = 340, kSamplePlayerMenuH = 240;
// The trade window's: its two offer grids to x 294, its buttons at y 249, its list at y 280, 60
// high.
constexpr int kSampleTradeWindowW = 330, kSampleTradeWindowH = 350;

// Writes them into localeRoot/Ui/Main; false on a write error.
bool WriteSamplePartyMenuArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
