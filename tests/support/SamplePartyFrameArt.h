#pragma once
// The pictures of the party's frames: the ground of a member's row under the player's own panel
// with the member's life and mana bars, and the party bar's buttons for how experience and items
// are shared, each captioned with what it sets.
#include <filesystem>

namespace fixture {

// A member's row: its name at (48, 9), its bars at (7, 27) and (7, 33), 76 x 3 each; the rows
// stand 42 apart.
constexpr int kSamplePartyRowW = 89, kSamplePartyRowH = 40;
// The party bar's buttons stand at x 0 (items) and x 50 (experience), the other of each pair 40
// below it.
constexpr int kSamplePartyShareButtonW = 48, kSamplePartyShareButtonH = 18;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSamplePartyFrameArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
