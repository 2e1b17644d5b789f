#pragma once
// The texts of the sample NPC's paid trip: its button, its question and the trip's refusals.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTravelTexts();

}  // namespace fixture
