#pragma once
// Our own pictures of the login and intro scenes: the full-screen login picture, the logo
// (frame 1 is the ORX edition's) and the login dialog's buttons, with the folder rows of the
// resource path table that find them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// "Login.spr": one 64 x 48 frame, its upper half kLoginTopRgb, its lower half kLoginBottomRgb.
constexpr int kLoginPictureW = 64, kLoginPictureH = 48;
constexpr uint32_t kLoginTopRgb = 0x0000F8, kLoginBottomRgb = 0xF80000;
// "intro.spr": two 128 x 64 frames, frame 0 black, frame 1 kLogoOrxRgb.
constexpr int kLogoW = 128, kLogoH = 64;
constexpr uint32_t kLogoRgb = 0x000000, kLogoOrxRgb = 0x00FF00;

std::vector<uint8_t> LoginPictureBytes();
std::vector<uint8_t> LogoBytes();
// Writes both under localeRoot/Ui/Main.
bool WriteSceneSprites(const std::filesystem::path& localeRoot);
// (file name, folder) rows for tb_ResourceDir.tbl.
std::vector<std::pair<std::string, std::string>> SceneSpriteResourceRows();

}  // namespace fixture
