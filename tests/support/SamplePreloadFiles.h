#pragma once
// Our own files for the loading scene's preload: every sprite, motion and pack it reads, each
// with one small solid frame or one short action, named inside as the file is named. Files
// given with a folder are written under root; names alone go into byNameFolder. A file that
// exists already is kept.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// The loading-screen background "ResourceLoading.spr": one frame of this colour and size.
constexpr uint32_t kLoadingPictureRgb = 0x0000F8;
constexpr int kLoadingPictureW = 64, kLoadingPictureH = 32;

bool WritePreloadFiles(const std::filesystem::path& root, const std::filesystem::path& byNameFolder);
// (file name, folder) rows for tb_ResourceDir.tbl that find the names alone in folder.
std::vector<std::pair<std::string, std::string>> PreloadResourceRows(const std::string& folder);

}  // namespace fixture
