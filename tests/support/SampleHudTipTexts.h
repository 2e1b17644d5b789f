#pragma once
// The short texts the world's HUD shows on its own: the soul panel's eight tips, the faction
// war icon's hover texts, the timer event icon's line and a confused character's mood balloon.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleHudTipTexts();

}  // namespace fixture
