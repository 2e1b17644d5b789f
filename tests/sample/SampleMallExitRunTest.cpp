// The built client, headless on the sample data against the local servers, in the mall as the
// README tells a newcomer (east into the arch, Down): Escape closes the sale window the opening
// shows and leaves the shop up, and the shop's exit brings the player back to the first field,
// to where the arch was taken, with every warp request the local servers saw answered. The
// buy and gift buttons open their dialogs, which Escape and their Cancel close without a
// request, and the one page of the list stays put under the next-pages button.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleCashShopArt.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMallRun.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWorld.h"

namespace {

// The shop's exit button (drawn centred on its place).
constexpr int kMallExitButtonX = fixture::kMallShopX + 684, kMallExitButtonY = fixture::kMallShopY + 19;
// The first field's name, and the shop's category row.
constexpr char kMallExitFieldName[] = "Green Vale";
constexpr char kMallExitCategoryRow[] = "Featured | New | Popular";

std::string MallExitAt(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::string MallExitScript() {
    std::string s = fixture::IntoTheSampleMallScript();
    // Escape takes the sale window away and leaves the shop on its ground.
    s += "+1 hold 27 1\n+100ms release 27 1\n";
    s += std::string("gone \"") + fixture::kMallSaleText + "\" move 1 1\n";
    s += fixture::PixelTrigger(fixture::kMallGroundX, fixture::kMallGroundY, fixture::kMallGroundRgb) + "dump shop\n";
    // The exit: the first field comes back with its name.
    const std::string exit = MallExitAt(kMallExitButtonX, kMallExitButtonY);
    s += "+1 move " + exit + "\n+5 click " + exit + "\n";
    s += std::string("drawn \"") + kMallExitFieldName + "\" dump back\n";
    s += "+10 dump last\n";
    return s;
}

bool MallExitDraws(const std::vector<std::string>& drawn, const std::string& text) {
    for (const std::string& t : drawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

TEST(SampleMallExitRun, EscapeClosesTheSaleWindowAndTheExitLeadsBackToTheArch) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemallexit", MallExitScript(), &run));
    // The way in, then the way back: two warp requests, each answered, none refused.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 133 "), 2u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "warp request refused"), 0u) << run.served;
    EXPECT_NE(run.served.find("warp to 77/1 at (1824, 416)"), std::string::npos) << run.served;
    // Back to the first field, inside the arch it was taken from, where the player stood on its
    // ground (the feet a pixel above the ground's top row).
    std::smatch back;
    ASSERT_TRUE(std::regex_search(run.served, back, std::regex(R"(warp to 1/1 at \((-?\d+), (-?\d+)\))"))) << run.served;
    const int x = std::stoi(back[1]), y = std::stoi(back[2]);
    EXPECT_GE(x, fixture::kSampleMallPortalLeft) << run.served;
    EXPECT_LE(x, fixture::kSampleMallPortalLeft + 80) << run.served;
    EXPECT_NEAR(y, fixture::SampleGroundY(1, 1), 1) << run.served;

    // Escape closed the sale window only: the shop is still up, with its category row.
    const std::vector<std::string> shop = fixture::DrawnTexts(run.dumps, "shop");
    EXPECT_FALSE(MallExitDraws(shop, fixture::kMallSaleText)) << "the sale window is gone";
    EXPECT_TRUE(MallExitDraws(shop, kMallExitCategoryRow)) << "the shop stays up";
    // Back in the world the shop draws nothing more, and its ground is gone.
    const std::vector<std::string> world = fixture::DrawnTexts(run.dumps, "last");
    EXPECT_TRUE(MallExitDraws(world, kMallExitFieldName));
    EXPECT_FALSE(MallExitDraws(world, kMallExitCategoryRow)) << "the shop is closed";
    plat::image::Bitmap last;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", last));
    EXPECT_FALSE(fixture::NearRgb(last.At(fixture::kMallGroundX, fixture::kMallGroundY), fixture::kMallGroundRgb)) << "the world shows again";
    for (const char* name : {"sale", "shop", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

// The Cancel buttons of the purchase and gift dialogs (the purchase dialog 100 below the shop's
// top), and the next-pages button.
constexpr int kMallBuyCancelX = fixture::kMallDialogX + 142 + 28, kMallBuyCancelY = fixture::kMallShopY + 100 + 392 + 10;
constexpr int kMallGiftCancelX = fixture::kMallDialogX + 142 + 28, kMallGiftCancelY = fixture::kMallGiftDialogY + 512 + 10;
// The gift dialog's green OK, below where the purchase dialog ends.
constexpr int kMallGiftOkX = fixture::kMallDialogX + 76, kMallGiftOkY = fixture::kMallGiftDialogY + 512;
constexpr uint32_t kMallOkRgb = 0x507050;
// The purchase dialog's OK, at the same x.
constexpr int kMallBuyOkY = fixture::kMallShopY + 100 + 392;
constexpr int kMallNextPagesX = fixture::kMallShopX + 329, kMallNextPagesY = fixture::kMallShopY + 580;
// What both dialogs show for the sword: the caption of an item bought for good.
constexpr char kMallDialogCaption[] = "Bought for good";

// A second press within the double-click time and box of the first one is a double click,
// which the shop answers only on its storage and gift rows; a button pressed again lands a few
// pixels beside the first press, outside that box, as a player's hand does.
constexpr int kMallAgainDx = 3;
std::string MallEscape() { return "+1 hold 27 1\n+100ms release 27 1\n"; }
std::string MallDialogUp(const char* dump) { return std::string("drawn \"") + kMallDialogCaption + "\" dump " + dump + "\n"; }
std::string MallDialogGone(const char* dump) { return std::string("gone \"") + kMallDialogCaption + "\" dump " + dump + "\n"; }

std::string MallButtonsScript() {
    std::string s = fixture::IntoTheSampleMallScript();
    // The sale window's own Close.
    s += fixture::MallClickScript(fixture::kMallSaleCloseX, fixture::kMallSaleCloseY);
    s += std::string("gone \"") + fixture::kMallSaleText + "\" move 1 1\n";
    s += fixture::PixelTrigger(fixture::kMallGroundX, fixture::kMallGroundY, fixture::kMallGroundRgb) + "dump shop\n";
    // Buy opens the purchase dialog: Escape closes it, and so does its Cancel.
    s += fixture::MallClickScript(fixture::kMallSwordBuyX, fixture::kMallSwordY) + MallDialogUp("buy") + MallEscape() + MallDialogGone("buy_escaped");
    s += fixture::MallClickScript(fixture::kMallSwordBuyX + kMallAgainDx, fixture::kMallSwordY) + MallDialogUp("buy_again");
    s += fixture::MallClickScript(kMallBuyCancelX, kMallBuyCancelY) + MallDialogGone("buy_cancelled");
    // Gift opens the gift dialog: the same two ways out.
    s += fixture::MallClickScript(fixture::kMallSwordGiftX, fixture::kMallSwordY) + MallDialogUp("gift") + MallEscape() + MallDialogGone("gift_escaped");
    s += fixture::MallClickScript(fixture::kMallSwordGiftX + kMallAgainDx, fixture::kMallSwordY) + MallDialogUp("gift_again");
    s += fixture::MallClickScript(kMallGiftCancelX, kMallGiftCancelY) + MallDialogGone("gift_cancelled");
    // The list fills one page, so the next-pages button stays idle: the sword is still the
    // second cell's, as its purchase dialog says.
    s += fixture::MallClickScript(kMallNextPagesX, kMallNextPagesY);
    s += fixture::MallClickScript(fixture::kMallSwordBuyX, fixture::kMallSwordY) + MallDialogUp("same_page") + MallEscape() + MallDialogGone("last");
    return s;
}

TEST(SampleMallExitRun, BuyAndGiftOpenTheirDialogsWhichCloseAndOnePageStaysPut) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemallbuttons", MallButtonsScript(), &run));
    // Closed dialogs buy and give nothing; no warp was asked for but the way in.
    for (const char* never : {"field request 231 ", "field request 233 ", "field request 252 ", "refused"})
        EXPECT_EQ(fixture::CountOccurrences(run.served, never), 0u) << never << "\n" << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 133 "), 1u) << run.served;
    // Each dialog shows the sword with its price, and the shop stays up under and after it.
    for (const char* name : {"buy", "buy_again", "gift", "gift_again", "same_page"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        EXPECT_TRUE(MallExitDraws(drawn, "Training sword")) << name;
        EXPECT_TRUE(MallExitDraws(drawn, "1,200")) << name << ": the sword's price";
    }
    // The gift button opened the gift dialog, and the buy button the purchase dialog, which
    // ends above the gift dialog's OK.
    for (const char* name : {"buy", "buy_again", "gift", "gift_again", "same_page"}) {
        plat::image::Bitmap shown;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(name) + ".png"), shown)) << name;
        const int ok = fixture::CountNearRgb(shown, kMallGiftOkX + 4, kMallGiftOkY + 2, kMallGiftOkX + 16, kMallGiftOkY + 18, kMallOkRgb);
        const bool gift = std::string(name).rfind("gift", 0) == 0;
        if (gift)
            EXPECT_GT(ok, 100) << name << ": the gift dialog's OK";
        else
            EXPECT_EQ(ok, 0) << name << ": the purchase dialog, not the gift dialog";
        // The button that sends the purchase or the gift says what it does in both dialogs: OK.
        const int okTop = gift ? kMallGiftOkY : kMallBuyOkY;
        EXPECT_EQ(fixture::MallControlMisses(shown, "btn_buy_ok.spr", 0, kMallGiftOkX, okTop), 0) << name << ": its OK";
        // Each dialog names what it shows: the box to type the friend's name in and the message's,
        // and the price lines.
        const int top = gift ? fixture::kMallGiftDialogY : fixture::kMallShopY + 100;
        const auto labels = gift ? std::vector<fixture::CashShopLabel>(std::begin(fixture::kCashGiftLabels), std::end(fixture::kCashGiftLabels))
                                 : std::vector<fixture::CashShopLabel>(std::begin(fixture::kCashBuyPriceLabels),
                                                                       std::end(fixture::kCashBuyPriceLabels));
        for (const fixture::CashShopLabel& l : labels) {
            const int x = fixture::kMallDialogX + l.x, y = top + l.y;
            EXPECT_GT(fixture::CountNearRgb(shown, x, y, x + fixture::TextWidth(l.text), y + fixture::TextHeight(),
                                            fixture::kWindowLabelRgb),
                      0)
                << name << ": no \"" << l.text << "\"";
        }
    }
    for (const char* name : {"shop", "buy_escaped", "buy_cancelled", "gift_escaped", "gift_cancelled", "last"})
        EXPECT_TRUE(MallExitDraws(fixture::DrawnTexts(run.dumps, name), kMallExitCategoryRow)) << name << ": the shop is up";
    for (const char* name : {"shop", "buy", "gift", "same_page", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

}  // namespace
