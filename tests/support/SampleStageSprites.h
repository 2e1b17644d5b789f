#pragma once
// Our own pictures of the in-game stage that its first load and its frame read by name: the map
// panels, the buff board, the loading pictures, the channel signal, the titles, the map theme
// attribute and the PvP digits, with the folder rows of the resource path table that find them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// Each picture: frames of kStageSpriteW x kStageSpriteH, all of one colour; kStageSpriteFrames of
// them but for the duel's pictures. The drawn ones are named below.
constexpr int kStageSpriteW = 32, kStageSpriteH = 16, kStageSpriteFrames = 2;
constexpr uint32_t kStageSpriteRgb = 0x3060C0;
// The helper character's eight looks (helper_npc1-8.spr), two frames each: a figure of
// kHelperW x kHelperH drawn centred. The stage puts it at screen width + 15 - its width, 20 pixels
// above the toggle bar and 32 higher for each buff row: as wide as that keeps it on the screen,
// as tall as keeps its feet above the bar's switch (3 pixels above the bar).
constexpr int kHelperW = 32, kHelperH = 34;
// The map kind's mark under the region banner (ThemeAttribute.spr): one frame per region word of
// the map panel, that word on a plate of kThemeMarkW x kThemeMarkH, drawn centred.
constexpr int kThemeMarkW = 56, kThemeMarkH = 16;
// The PvP digits: one frame each for 0-9.
constexpr int kPvPDigitFrames = 10;

// The file names, in the order the stage loads them. The region banner "title.spr" is drawn: a
// band and the sample region's name.
const std::vector<std::string>& StageSpriteNames();
// The animations read by name beside them, one frame each.
const std::vector<std::string>& StageMotionNames();
// Writes them under localeRoot/Ui/Main.
bool WriteStageSprites(const std::filesystem::path& localeRoot);
// (file name, folder) rows for tb_ResourceDir.tbl.
std::vector<std::pair<std::string, std::string>> StageSpriteResourceRows();

}  // namespace fixture
