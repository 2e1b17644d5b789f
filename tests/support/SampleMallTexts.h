#pragma once
// The texts of the sample mall: the cash shop's category separator, hover hints, purchase
// captions and warnings, storage question and refusals, the limited-edition window's labels and
// count line, and the labels of the shop windows' statics.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMallTexts();

}  // namespace fixture
