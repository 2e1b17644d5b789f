#pragma once
// The trade question the second player of the local world asks, for the sample string table:
// without it the question box shows no words a newcomer can answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTradeTexts();

// The question as the box shows it when the sample world's second player asks.
inline constexpr char kSampleTradeQuestionShown[] = "Trade with Brisk?";

}  // namespace fixture
