#pragma once
// The texts of the sample's guild window: the member ranks of the guild and alliance lists,
// the guild record's line, the empty notice, the join requests' count, the leave question and
// the answers to leaving, disbanding, handing over and declaring an alliance war.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleGuildTexts();

}  // namespace fixture
