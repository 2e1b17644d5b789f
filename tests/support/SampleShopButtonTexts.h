#pragma once
// The texts of the menu bar's shop button: its hint (the hinted amount, the mall's name and the
// line in red under them), the question its click asks with nothing held on the mouse, and with
// an item held the question and the notices of the server's answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleShopButtonTexts();

}  // namespace fixture
