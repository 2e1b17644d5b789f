#pragma once
// Our own looks for the sprites the stage reads for the world's overhead drawing that no other
// sample file gives: the gauge bars under the monsters' and players' name plates.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

constexpr uint32_t kSampleGaugeHpRgb = 0xE02020;  // frame 0: hit points
constexpr uint32_t kSampleGaugeMpRgb = 0x2060E0;  // frame 1: the second value

// Writes the files into the locale's "Ui/Main" folder; false when a write fails.
bool WriteStageWorldSprites(const std::filesystem::path& localeRoot);
// Their rows of the resource path table.
std::vector<std::pair<std::string, std::string>> StageWorldSpriteResourceRows();

}  // namespace fixture
