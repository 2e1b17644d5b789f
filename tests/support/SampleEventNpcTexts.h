#pragma once
// The texts the sample event NPC's button and the attendance window show.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleEventNpcTexts();

}  // namespace fixture
