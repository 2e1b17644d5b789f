#pragma once
// The texts of the menu bar's shop button: its hint (the hinted amount, the mall's name and the
// line in red under them) and the question its click asks with nothing held on the mouse.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleShopButtonTexts();

}  // namespace fixture
