#pragma once
// The sample tutorial map that scripts/run reaches through the portal at the east end of the
// second field: theme 1 stage 91, a long field whose ground runs through five of the tutorial's
// explanation areas, with the explanation animation's pictures ("opening.spr", one labelled
// frame for each of its actions) in the interface folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

constexpr int16_t kSampleTutorialTheme = 1, kSampleTutorialStage = 91;
// The ground's surface (row 44), and the map's height and width in cells: five rows from the
// ground to the map's bottom, as on the fields, so that the view shows the ground as high.
constexpr int kSampleTutorialGroundY = 44 * 32;
constexpr int kSampleTutorialRows = 49, kSampleTutorialColumns = 150;

// The explanation's sprite and motion as the interface folder holds them.
std::vector<uint8_t> SampleExplainSprite();
std::vector<uint8_t> SampleExplainMotion();
// Their rows of the resource folder table.
std::vector<std::pair<std::string, std::string>> TutorialSpriteResourceRows();
// The map's grid and, under a locale's folder, the explanation's pictures.
bool WriteSampleTutorialGrid(const std::filesystem::path& root);
bool WriteTutorialSprites(const std::filesystem::path& localeRoot);

}  // namespace fixture
