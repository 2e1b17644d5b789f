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
// them but for the duel's pictures and the theme attribute.
constexpr int kStageSpriteW = 32, kStageSpriteH = 16, kStageSpriteFrames = 2;
constexpr uint32_t kStageSpriteRgb = 0x3060C0;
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
