#pragma once
// The texts of a chat room invitation that the local messenger server's answers to it need, in
// the sample's string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleRoomInviteTexts();

}  // namespace fixture
