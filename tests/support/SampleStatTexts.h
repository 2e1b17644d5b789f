#pragma once
// The names of a character's values as the item tooltips label them: the four stats, life and
// mana on an accessory's bonus lines, a socket's options and a counter item's lines, and the
// equipment sets' bonus kinds with the unit each bonus value is shown in.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleStatTexts();

}  // namespace fixture
