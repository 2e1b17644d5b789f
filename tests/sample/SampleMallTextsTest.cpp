// The built client, headless on the sample data against the local servers, walked as the README
// tells a newcomer: from the world east into the arch, Down into the mall, where the cash shop
// opens; its sale window is closed, a sword is bought into the cash storage, and its
// limited-item icon opens the limited-edition window.
// No screen on the way may draw the string table's "NonData" for a missing id or the sample's
// numbered "Text N" filler, the shop's category row reads as its labels, its buttons and
// category tabs carry their captions, its balances their words, each item of the page it opens
// on can be bought and given, and the limited-edition window names the price of the box it
// opens on beside its word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/CashShopWriter.h"
#include "support/HeadlessRun.h"
#include "support/SaleGroupWriter.h"
#include "support/SampleCashShopArt.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMallRun.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace {

// The shop's origin on the 1024 x 768 screen and the places of the layout.
constexpr int kShopX = 112, kShopY = 84;
// The close button of the sale window the opening shows, and the limited-item icon.
constexpr int kSaleCloseX = kShopX + 160 + 196 + 28, kSaleCloseY = kShopY + 70 + 453 + 10;
constexpr int kIconX = kShopX + 590, kIconY = kShopY + 140;
// The buy button of the page's second cell (the training sword, the button centred there), and
// the OK of the purchase dialog it opens (dialog_buy.spr, 280 wide, at the origin less half its
// width plus 400).
constexpr int kSwordBuyX = kShopX + 384, kSwordGiftX = kShopX + 431, kSwordBuyY = kShopY + 210;
// The cells of the page's first row stand this far apart; their buttons' size.
constexpr int kCellStepSampleMallTexts = 233, kCellButtonW = 46, kCellButtonH = 18;
constexpr int kBuyOkX = kShopX - 140 + 400 + 76 + 28, kBuyOkY = kShopY + 100 + 392 + 10;
// The button of the notice box the purchase's result shows.
constexpr int kNoticeOkX = 735, kNoticeOkY = 188;

// A captioned control of the shop on the screen: its place (the shop draws its buttons and tabs
// centred on it) and size; inside its box only its caption is light (the grounds are dark, the
// edges left out).
struct ShopControlSampleMallTexts {
    const char* what;
    int x, y, w, h;
};
const std::vector<ShopControlSampleMallTexts>& ShopControlsSampleMallTexts() {
    static const std::vector<ShopControlSampleMallTexts> controls = {
        {"exit", kShopX + 684, kShopY + 19, 60, 22},        {"charge", kShopX + 668, kShopY + 92, 70, 22},
        {"buy all", kShopX + 742, kShopY + 353, 70, 22},    {"to the bag", kShopX + 754, kShopY + 585, 90, 22},
        {"best tab", kShopX + 60, kShopY + 95, 46, 24},     {"looks tab", kShopX + 109, kShopY + 95, 46, 24},
        {"storage tab", kShopX + 595, kShopY + 476, 76, 22},
    };
    return controls;
}

int CaptionPixelsSampleMallTexts(const plat::image::Bitmap& bmp, const ShopControlSampleMallTexts& c) {
    int n = 0;
    const int left = c.x - c.w / 2, top = c.y - c.h / 2;
    for (int y = top + 2; y < top + c.h - 2; ++y)
        for (int x = left + 2; x < left + c.w - 2; ++x) {
            const uint32_t p = bmp.At(x, y);
            if (((p >> 16) & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) > 0xB0) ++n;
        }
    return n;
}

// The pixels of a label's colour where a picture's label stands on the screen.
int LabelPixelsSampleMallTexts(const plat::image::Bitmap& bmp, int x, int y, const char* text, uint32_t rgb) {
    return fixture::CountNearRgb(bmp, x, y, x + fixture::TextWidth(text), y + fixture::TextHeight(), rgb);
}

// The colour of a former price, drawn left of a price that differs from it.
constexpr uint32_t kFormerPriceRgbSampleMallTexts = 0xA5FB29;

// The cash storage's first row of slots (38 pixels apart), each 34 x 34.
constexpr int kStorageSlotX = kShopX + 562, kStorageSlotY = kShopY + 491, kStorageSlotStep = 38, kStorageSlotSide = 34;

// The main colour of the sample's picture of an item, 0 when it has none.
uint32_t IconRgbSampleMallTexts(int32_t item) {
    for (const auto* icons : {&fixture::SampleWeaponIcons(), &fixture::SampleSpendIcons()})
        for (const fixture::SampleItemIcon& icon : *icons)
            if (icon.id == item) return icon.rgb;
    return 0;
}

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::string SampleMallTextsScript() {
    std::string s = fixture::InTheWorldScript();
    // East from the entry point (x 600) into the arch (x 700-780), then Down inside it; the
    // shop's gold button says the mall's shop is up.
    s += fixture::WalkEastScript(fixture::InTheMallArch()) + "+200ms hold 40 208\n+300ms release 40 208\n";
    s += "pixel 700 220 e7b631 dump mall\n";
    // The sale window the opening showed closes with its button: the shop's ground where it stood.
    s += "+1 move " + At(kSaleCloseX, kSaleCloseY) + "\n+5 click " + At(kSaleCloseX, kSaleCloseY) + "\n";
    s += "pixel 450 450 293042 dump shop\n";
    // The sword bought in the shop's own window: the purchase dialog, its OK, the notice.
    s += "+1 move " + At(kSwordBuyX, kSwordBuyY) + "\n+5 click " + At(kSwordBuyX, kSwordBuyY) + "\n";
    s += "+10 move " + At(kBuyOkX, kBuyOkY) + "\n+5 click " + At(kBuyOkX, kBuyOkY) + "\n";
    s += "drawn \"The purchase is done.\" dump bought\n";
    s += "+1 move " + At(kNoticeOkX, kNoticeOkY) + "\n+5 click " + At(kNoticeOkX, kNoticeOkY) + "\n";
    s += "gone \"The purchase is done.\" move 1 1\n";
    // The limited-item icon opens the golden limited-edition window.
    s += "+1 move " + At(kIconX, kIconY) + "\n+5 click " + At(kIconX, kIconY) + "\n";
    // The window opens on one of the sale's boxes picked at random, its texts filled before it
    // shows: its gold ground is the whole window drawn.
    s += "pixel 450 450 cea631 dump limited\n";
    s += "+10 dump last\n";
    return s;
}

TEST(SampleMallTexts, TheMallsShopAndItsLimitedEditionWindowShowNoMissingText) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemall", SampleMallTextsScript(), &run));
    EXPECT_NE(run.served.find("mall: sale groups sent"), std::string::npos) << run.served;
    // The purchase reached the cash storage's first free slot at the local server.
    EXPECT_NE(run.served.find("cash purchase of 8010001 paid, 3800 left, into storage slot 2"), std::string::npos) << run.served;
    for (const char* name : {"mall", "shop", "bought", "limited"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        EXPECT_FALSE(drawn.empty()) << name << ": its texts are read back";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << name << " draws \"" << t << "\"";
    }
    // The category row is the labels joined by the separator, not run together.
    bool row = false;
    for (const std::string& t : fixture::DrawnTexts(run.dumps, "shop")) row = row || t.find(" | ") != std::string::npos;
    EXPECT_TRUE(row) << "the shop's category row with its separator";
    plat::image::Bitmap shop;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "shop.png", shop));
    for (const ShopControlSampleMallTexts& c : ShopControlsSampleMallTexts())
        EXPECT_GT(CaptionPixelsSampleMallTexts(shop, c), 6) << "the " << c.what << "'s caption";
    // The two balances stand beside their words.
    for (const fixture::CashShopLabel& l : fixture::kCashShopBalanceLabels)
        EXPECT_GT(LabelPixelsSampleMallTexts(shop, kShopX + l.x, kShopY + l.y, l.text, fixture::kWindowLabelRgb), 0)
            << "no \"" << l.text << "\" beside its balance";
    // The page the shop opens on sells its two items at their list prices: neither shows a
    // former price (green, struck through) left of its price. Each can be bought as well as
    // given: the last category shows Buy only for an item of no job or of the player's, and the
    // newcomer has no job yet.
    for (int cell = 0; cell < 2; ++cell) {
        const int cx = kShopX + 87 + kCellStepSampleMallTexts * cell, cy = kShopY + 187;
        EXPECT_EQ(fixture::CountNearRgb(shop, cx + 60, cy - 8, cx + 117, cy + 10, kFormerPriceRgbSampleMallTexts), 0)
            << "a former price beside the price of cell " << cell;
        for (const auto& [sprite, x] : {std::pair{"btn_cashshop_buy.spr", kSwordBuyX}, std::pair{"btn_gift.spr", kSwordGiftX}}) {
            const int left = x - kCellStepSampleMallTexts * (1 - cell) - kCellButtonW / 2, top = kSwordBuyY - kCellButtonH / 2;
            EXPECT_EQ(fixture::MallControlMisses(shop, sprite, 0, left, top), 0) << sprite << " of cell " << cell;
        }
    }
    // The limited-edition window names the box it opened on and that box's own price, beside
    // the word its picture carries.
    plat::image::Bitmap limited;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "limited.png", limited));
    const fixture::CashShopLabel& price = fixture::kLimitedPriceLabel;
    EXPECT_GT(LabelPixelsSampleMallTexts(limited, kShopX + 160 + price.x, kShopY + 70 + price.y, price.text, fixture::kLimitedLabelRgb), 0)
        << "no \"" << price.text << "\" beside the limited item's price";
    const std::vector<std::string> limitedTexts = fixture::DrawnTexts(run.dumps, "limited");
    const auto drawsLimited = [&](const std::string& t) {
        return std::find(limitedTexts.begin(), limitedTexts.end(), t) != limitedTexts.end();
    };
    int boxes = 0;
    for (const fixture::SaleGroupSpec& g : fixture::SampleSaleGroups()) {
        if (!drawsLimited(g.name)) continue;
        ++boxes;
        EXPECT_TRUE(drawsLimited(std::to_string(g.price))) << g.name << " without its price " << g.price;
    }
    EXPECT_EQ(boxes, 1) << "the window names one of the sale's boxes";
    // Every item of the storage shows its picture in its slot: those it held from the start and
    // the sword bought into the first free one.
    plat::image::Bitmap bought;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "bought.png", bought));
    std::vector<fixture::CashStorageSlot> held = fixture::SampleCashStorage();
    held.push_back({2, 8010001});
    for (const fixture::CashStorageSlot& slot : held) {
        const uint32_t rgb = IconRgbSampleMallTexts(slot.id);
        EXPECT_NE(rgb, 0u) << slot.id << " has a picture in the sample";
        const int x = kStorageSlotX + kStorageSlotStep * slot.slot;
        EXPECT_GT(fixture::CountNearRgb(bought, x, kStorageSlotY, x + kStorageSlotSide, kStorageSlotY + kStorageSlotSide, rgb), 20)
            << "the picture of " << slot.id << " in storage slot " << slot.slot;
    }
}

}  // namespace
