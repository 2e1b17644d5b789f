#pragma once
// The texts the client shows for what the local field server sends unasked after a kill, in the
// sample's string table: the line that names an item the player picks up, and the one of a
// refused pick-up.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleFieldPushesTexts();

}  // namespace fixture
