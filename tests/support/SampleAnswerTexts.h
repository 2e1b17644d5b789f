#pragma once
// The texts the client shows in answer to the field messages the local servers send: the
// entry's notices, the route guide's lines, the pet's refusals, the map event's banners and
// the answers of the quest, parcel, auction, cash shop, couple, divination and event messages,
// and the messenger's replies.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleAnswerTexts();

}  // namespace fixture
