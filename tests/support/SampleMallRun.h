#pragma once
// Where the sample mall's runs click on the 1024 x 768 screen, and the way into the mall that
// README.md gives a newcomer (east into the arch, Down) up to the sale window the opening shows.
#include <cstdint>
#include <string>

#include "platform/ImageFile.h"

namespace fixture {

// The shop's origin, and its ground, where the sale window stands while it is up.
constexpr int kMallShopX = 112, kMallShopY = 84;
constexpr int kMallGroundX = 450, kMallGroundY = 450;
constexpr uint32_t kMallGroundRgb = 0x293042;
// A text only the sale window draws, and the sale window's own Close button.
constexpr char kMallSaleText[] = "Spring box";
constexpr int kMallSaleCloseX = kMallShopX + 160 + 196 + 28, kMallSaleCloseY = kMallShopY + 70 + 453 + 10;
// The buy and gift buttons of the page's second cell (the training sword, 1,200).
constexpr int kMallSwordBuyX = kMallShopX + 384, kMallSwordGiftX = kMallShopX + 431, kMallSwordY = kMallShopY + 210;
constexpr int32_t kMallSwordId = 8010001;
// The purchase and gift dialogs: 280 wide, at the origin less half their width plus 400; the
// gift dialog 50 below the origin's top.
constexpr int kMallDialogX = kMallShopX - 140 + 400, kMallGiftDialogY = kMallShopY + 50;

// The shop's gold button in its own colour: the mall's shop is up and the stage's fade-in is
// over, from when on the stage takes the keys (a key pressed while the mall still fades in is
// not seen).
std::string MallShownTrigger();
// Into the mall up to the sale window: dumps "mall" once the shop is up and "sale" once the sale
// window is drawn.
std::string IntoTheSampleMallScript();
// A left click at a place: the mouse goes there, then presses and lets go.
std::string MallClickScript(int x, int y);

// The pixels of a captioned control of the shop's art on a dump, its top-left corner at (x, y),
// that differ from its look `look` as the sample paints it (beyond the 16-bit device's rounding):
// 0 where the dump shows that control, with that caption, whole; its whole area where the
// control is not drawn. -1 for a name the art gives no caption.
int MallControlMisses(const plat::image::Bitmap& shot, const std::string& sprite, int look, int x, int y);

}  // namespace fixture
