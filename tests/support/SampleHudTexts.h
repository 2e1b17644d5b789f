#pragma once
// The texts of what the world shows over the map on the sample's road: the gift doll's words and
// countdown, the daily missions' lines and reward window, and the OX quiz's banners.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleHudTexts();

}  // namespace fixture
