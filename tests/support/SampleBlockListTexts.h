#pragma once
// The texts of the messenger's block-list page and of the local messenger server's answers to
// it, in the sample's string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleBlockListTexts();

}  // namespace fixture
