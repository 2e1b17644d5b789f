#pragma once
// The texts of a chat room's member panel in the sample's string table: the caption of the
// button beside each member's row and the word after the number of the panel's card.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleRoomPanelTexts();

}  // namespace fixture
