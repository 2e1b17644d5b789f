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

// The pieces of the costume the tutorial maps dress a player in that the sample draws, by the
// wearer's gender (man, woman): the tunic, a dress, which stands as the whole figure where it is
// the body, and the wooden sword. The costume's other pieces have no pictures: nothing shows in
// their places.
inline constexpr int32_t kSampleTraineeTunics[2] = {8192001, 8192002}, kSampleTraineeSwords[2] = {8092001, 8092002};
inline constexpr uint32_t kSampleTraineeTunicRgb = 0x9C7448, kSampleTraineeSwordRgb = 0x6E4A28;

// The colour of the border of the explanation's sign, whose picture names the explanation by its
// action ("Explanation 2").
inline constexpr uint32_t kSampleExplainBorderRgb = 0xFFD040;

// The explanation's sprite and motion as the interface folder holds them.
std::vector<uint8_t> SampleExplainSprite();
std::vector<uint8_t> SampleExplainMotion();
// Their rows of the resource folder table.
std::vector<std::pair<std::string, std::string>> TutorialSpriteResourceRows();
// The map's grid and, under a locale's folder, the explanation's pictures.
bool WriteSampleTutorialGrid(const std::filesystem::path& root);
bool WriteTutorialSprites(const std::filesystem::path& localeRoot);

}  // namespace fixture
