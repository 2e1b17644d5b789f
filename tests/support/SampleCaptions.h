#pragma once
// Pictures of the sample folder that carry text of their own, drawn with the sample font's
// glyphs: the buttons of the login and character-select screens with their captions, and the
// login picture with its panel, the labels and the frames of the two edit boxes. Written over
// the plain pictures of the fixtures, so the tests that count those keep theirs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct ButtonCaption {
    const char* sprite;   // file name of the button picture
    const char* caption;  // what it says
};
// The character-select scene buttons and their captions.
const std::vector<ButtonCaption>& SceneButtonCaptions();

// Scene buttons are drawn centred on their place, as wide as their caption needs up to this.
constexpr int kCaptionButtonW = 96, kCaptionButtonH = 26;

// The ARGB pixels (w x h) of a button look: a frame, a fill and the caption centred in white.
std::vector<uint32_t> CaptionedButtonPixels(const std::string& caption, int w, int h, uint32_t fill);
// The login picture, 1024 x 768: sky, a panel behind the login dialog with the labels
// "Account" and "Password" and a frame around each edit box.
std::vector<uint32_t> LoginPicturePixels();

// Look 0 of the login dialog's buttons (GUI sprites 252 "Log in" and 253 "Exit"),
// kLoginButtonW x kLoginButtonH from their top-left corner.
constexpr int kLoginButtonW = 64, kLoginButtonH = 22;
std::vector<uint32_t> LoginButtonPixels(int number);

// Writes them into the locale folder (root/<locale>).
bool WriteSampleCaptions(const std::filesystem::path& localeRoot);

}  // namespace fixture
