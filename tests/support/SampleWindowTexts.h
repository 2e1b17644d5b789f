#pragma once
// The texts of the sample's in-game windows and HUD: the menu bar's button hints, the quest
// helper's title, the quest kinds and level ranges of the quest windows, the empty guild tag,
// the character window's hint, the friend list's columns and the revival menu's texts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleWindowTexts();

}  // namespace fixture
