#pragma once
// The captions of the buttons the sample NPCs' talks add: the elder's services, the pedlar's
// store and the event NPC's exchange.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleNpcTexts();

}  // namespace fixture
