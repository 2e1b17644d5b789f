#pragma once
// The sample string table's texts of the auction, the exchange shops and the cash purchases:
// the questions, the refusals and the partner channel's closing notice.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleAuctionTexts();

}  // namespace fixture
