#pragma once
// Readable sample texts for the string ids the road from start-up through the login, the
// server and channel lists, character select and creation to the loading scene shows: its
// labels, tooltips and every message box of those scenes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SceneTexts();

}  // namespace fixture
