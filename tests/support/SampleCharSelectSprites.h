#pragma once
// Our own pictures and motions of the character-select sub-screens: panels, captions, the
// scene buttons (three looks: normal, hover, pressed or selected) with their two button
// motions, the faction and job pictures and the eleven job previews.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

struct SampleFile {
    std::string name;  // a file name, or a path with its folders
    std::vector<uint8_t> bytes;
};

// Button sprites are kSceneButtonW x kSceneButtonH; look n of a button is ButtonRgb(name, n).
constexpr int kSceneButtonW = 40, kSceneButtonH = 20;
uint32_t ButtonRgb(const std::string& spriteName, int look);
// Panels and pictures are kPanelW x kPanelH, one colour per frame: PanelRgb(name, frame).
constexpr int kPanelW = 64, kPanelH = 32;
uint32_t PanelRgb(const std::string& spriteName, int frame);

// Every file; names without a folder are found through the resource path table.
std::vector<SampleFile> CharSelectScreenFiles();
// Writes the named files into byNameFolder and the others under root; existing files are kept.
bool WriteCharSelectScreenFiles(const std::filesystem::path& root, const std::filesystem::path& byNameFolder);
// (file name, folder) rows for tb_ResourceDir.tbl.
std::vector<std::pair<std::string, std::string>> CharSelectScreenResourceRows(const std::string& folder);

}  // namespace fixture
