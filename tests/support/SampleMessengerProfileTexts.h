#pragma once
// The texts of the sample's master page and of the gifts on the guild window's first page: the
// fee box's tip, the notices of the page's buttons and the line between a gift's day and its
// giver.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMessengerProfileTexts();

}  // namespace fixture
