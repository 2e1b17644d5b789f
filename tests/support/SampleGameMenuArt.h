#pragma once
// The game menu's pictures (the one Escape opens on an empty screen and its reduced form on the
// dungeon maps): a ground titled with its name and its buttons captioned with what they do.
#include <cstdint>
#include <filesystem>

namespace fixture {

// Where the menu's buttons lie on its ground: the left edge, the first one's top, the step
// between two, and their size.
constexpr int kGameMenuButtonX = 28, kGameMenuButtonY = 39, kGameMenuButtonStep = 39;
constexpr int kGameMenuButtonW = 344, kGameMenuButtonH = 32;
// The grounds of its buttons: the ones that stay, and the two that leave (quit, leave the map).
constexpr uint32_t kGameMenuButtonRgb = 0x405070, kGameMenuLeaveRgb = 0x603030;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleGameMenuArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
