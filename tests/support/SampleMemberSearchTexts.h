#pragma once
// The texts of the messenger's member search, its application's refusals and the local
// messenger server's answer to an application, in the sample's string table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMemberSearchTexts();

}  // namespace fixture
