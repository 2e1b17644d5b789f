#pragma once
// The game menu's pictures (the one Escape opens on an empty screen and its reduced form on the
// dungeon maps): a ground titled with its name and its buttons captioned with what they do.
#include <filesystem>

namespace fixture {

// Where the menu's buttons lie on its ground: the left edge, the first one's top, the step
// between two, and their size.
constexpr int kGameMenuButtonX = 28, kGameMenuButtonY = 39, kGameMenuButtonStep = 39;
constexpr int kGameMenuButtonW = 344, kGameMenuButtonH = 32;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleGameMenuArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
