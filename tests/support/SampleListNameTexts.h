#pragma once
// Names the client compares with what a list or a search holds: the messenger's region choices
// (the all-places entry and the four fixed groups), the name a guide quest searches the world
// map's people for, and the shop's name that start-up keeps.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleListNameTexts();

}  // namespace fixture
