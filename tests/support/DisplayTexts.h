#pragma once
// Display texts of our own for the string-table ids the display device, the frame drawing,
// the media services and the particle kinds show or compare. The folder and file-name
// patterns keep the argument order the code formats them with.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> DisplayTexts();

}  // namespace fixture
