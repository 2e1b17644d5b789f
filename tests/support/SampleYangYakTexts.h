#pragma once
// The YangYak story's messages and the castle notice for the sample string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleYangYakTexts();

}  // namespace fixture
