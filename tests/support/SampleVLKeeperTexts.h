#pragma once
// The texts a newcomer reads on the way to the board game's practice table and at it: the
// mini-game list's two board game rows, the question of the practice table, the window's
// greeting and the start.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleVLKeeperTexts();

}  // namespace fixture
