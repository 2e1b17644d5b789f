#pragma once
// The texts of the sample's master page and of the benefits on the guild window's first page:
// the fee box's tip, the notices of the page's buttons and the line between a benefit's end and
// its buyer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMessengerProfileTexts();

}  // namespace fixture
