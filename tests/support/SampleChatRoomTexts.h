#pragma once
// The texts of the local messenger server's answers to the chat room's settings, in the sample's
// string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleChatRoomTexts();

}  // namespace fixture
