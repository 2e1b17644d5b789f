#pragma once
// The cash shop's art of our own for a sample data folder: the mall's backdrop and frame, its
// buttons, tabs and sub-tabs, the display stand and digits, the buy, gift and loading dialogs,
// the limited-item icon with its motion and the limited-edition window's picture and buttons.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

// The limited-edition window's picture: the golden colour a test looks for.
constexpr uint32_t kSampleLimitedWindowRgb = 0xC8A030;
constexpr int kSampleLimitedWindowW = 360, kSampleLimitedWindowH = 500;
// The limited-item icon (button 1184): one frame of this size.
constexpr int kSampleLimitedIconW = 60, kSampleLimitedIconH = 40;

// The words the shop's pictures carry beside the numbers the shop draws: each label's place in
// its picture (the frame's from the shop's origin) and text, in the windows' label colour
// (kWindowLabelRgb) but for the limited-edition window's, dark on its gold.
struct CashShopLabel {
    int x, y;
    const char* text;
};
// The frame: the cash and the bonus balances, drawn right-aligned to x 770 at y 384 and 414.
constexpr CashShopLabel kCashShopBalanceLabels[] = {{560, 384, "Cash"}, {560, 414, "Bonus cash"}};
// The purchase and gift dialogs: what their three price lines (right-aligned to x 242) show, the
// part of the price paid from the cash, the part from the bonus cash and the whole price.
constexpr CashShopLabel kCashBuyPriceLabels[] = {{24, 296, "From cash"}, {24, 317, "From bonus"}, {24, 347, "Price"}};
constexpr CashShopLabel kCashGiftLabels[] = {{24, 131, "To"},           {29, 153, "Message"},
                                             {24, 425, "From cash"},    {24, 447, "From bonus"},
                                             {24, 475, "Price"}};
// The limited-edition window: its price, drawn from x 215-260 at y 420.
constexpr CashShopLabel kLimitedPriceLabel{160, 420, "Price"};
constexpr uint32_t kLimitedLabelRgb = 0x402810;

// The try-on window the backdrop and the frame leave open, on the screen (the frame stands at
// the shop's origin, 112, 84): the player of the sample mall stands in it.
constexpr int kSampleTryOnLeft = 736, kSampleTryOnTop = 250, kSampleTryOnRight = 904, kSampleTryOnBottom = 432;

const std::vector<std::string>& CashShopSpriteNames();
// The backdrop's and the frames' own bytes (opaque but for the try-on window); empty for other
// names.
std::vector<uint8_t> CashShopSpriteBytes(const std::string& name);
// The look of one of them; false for another name.
bool CashShopSpriteLook(const std::string& name, InterfaceLook* out);
// The look `look` of a captioned button of the shop's art (0 idle, 1 under the mouse, 2 pressed) or
// of a category tab (0 not chosen, 1 chosen) as its picture holds it, row by row at the size its
// look gives; empty for a name without a caption.
std::vector<uint32_t> CashShopControlPixels(const std::string& name, int look);
// The limited-item icon's motion (one action of one frame), written into the interface folder.
bool WriteCashShopMotions(const std::filesystem::path& interfaceFolder);

}  // namespace fixture
