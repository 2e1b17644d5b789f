#pragma once
// The texts of what the sample player asks of the second player, for the sample string table:
// the party's forming, options and end, the trade's end, and the second player's no to a duel.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SamplePartyTexts();

}  // namespace fixture
