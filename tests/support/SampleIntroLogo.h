#pragma once
// The sample folder's logo: what the intro scene fades in and out, centred on its white screen,
// between the login's answer and the opening picture. A gold crescent beside the game's name in
// large blue letters over a gold rule, on a white ground like the screen's; frame 1 is the
// portal edition's, its name in green.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

constexpr int kIntroLogoW = 480, kIntroLogoH = 200;
// Marks of the logo on the 1024 x 768 screen, where the intro centres it: a point of the
// crescent, and the box of the name's letters, drawn in kIntroLogoTitleRgb.
constexpr int kIntroLogoLeft = (1024 - kIntroLogoW) / 2, kIntroLogoTop = (768 - kIntroLogoH) / 2;
constexpr int kIntroCrescentX = kIntroLogoLeft + 44, kIntroCrescentY = kIntroLogoTop + 100;
constexpr uint32_t kIntroCrescentRgb = 0xE0A830;
constexpr int kIntroTitleLeft = kIntroLogoLeft + 130, kIntroTitleTop = kIntroLogoTop + 50,
              kIntroTitleRight = kIntroLogoLeft + kIntroLogoW - 10, kIntroTitleBottom = kIntroLogoTop + 120;
constexpr uint32_t kIntroLogoTitleRgb = 0x203C78;

// Frame `frame`'s kIntroLogoW x kIntroLogoH ARGB pixels (0 the plain edition's, 1 the portal's).
std::vector<uint32_t> IntroLogoPixels(int frame);
// Writes it as localeRoot/Ui/Main/intro.spr, over the plain logo of the scene sprites.
bool WriteSampleIntroLogo(const std::filesystem::path& localeRoot);

}  // namespace fixture
