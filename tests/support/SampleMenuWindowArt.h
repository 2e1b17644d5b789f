#pragma once
// The pictures of the windows the menu bar opens that have no words of their own elsewhere:
// the monster book, the guild window, the emote list and the titles window, each on a ground
// titled with its name and laid out for its controls, with their tabs and buttons captioned.
#include <filesystem>

namespace fixture {

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleMenuWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
