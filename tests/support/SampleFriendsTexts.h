#pragma once
// The texts of the messenger's friend and master pages that the local messenger server's answers
// to them need, in the sample's string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleFriendsTexts();

}  // namespace fixture
