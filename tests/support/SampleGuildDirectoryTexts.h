#pragma once
// The sample's texts of the other guilds' card and of the alliance list: the pedlar's answer
// that opens the list, the card's join refusal and withdrawal answer, and the word for a friend
// in no guild.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleGuildDirectoryTexts();

}  // namespace fixture
