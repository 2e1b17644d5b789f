#pragma once
// The notices the client shows for a server's answer or a refused action that the sample's road
// can meet: the boxes of leaving the world and of a server's disconnect, the chat's line when a
// looked-for player is not there, a refused request, and the refusals of an item or skill.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleNoticeTexts();

}  // namespace fixture
