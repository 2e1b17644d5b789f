#pragma once
// The sample folder's opening picture: what the character screen shows, full screen and fading
// in and out, right after the login and before the server list. A night over the sample world's
// hills, its castle and a moon, with the game's name and a line of the sample's own.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// A mark of the picture a test can look for on the 1024 x 768 screen: the moon's face.
constexpr int kOpeningMoonX = 780, kOpeningMoonY = 150;
constexpr uint32_t kOpeningMoonRgb = 0xF0E6C8;
// The box of the game's name, drawn four times its font size, in kOpeningTitleRgb.
constexpr int kOpeningTitleTop = 260, kOpeningTitleBottom = 340;
constexpr uint32_t kOpeningTitleRgb = 0xFFE0A0;

// The picture's 1024 x 768 ARGB pixels.
std::vector<uint32_t> OpeningPicturePixels();
// Writes it as localeRoot/Ui/Select/Review_Image.spr, drawn from the screen's corner.
bool WriteSampleOpeningPicture(const std::filesystem::path& localeRoot);

}  // namespace fixture
