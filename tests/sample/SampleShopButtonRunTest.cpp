// The built client, headless on the sample data against the local servers: the menu bar's shop
// button, the last of its row, is drawn with its own captioned picture; the mouse over it shows
// its hint (the amount the balance message named, the mall's name, what a click does). A click
// with nothing held asks whether to go to the mall: Cancel asks nothing of the server, OK warps
// the player into the mall, whose shop opens, and the shop's exit brings the player back to
// where the button was pressed. With an ordinary item of the bag held, a click says why it is not
// handed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMallRun.h"
#include "support/SampleWorld.h"
#include "support/WorldEntryScript.h"

namespace {

// The menu bar stands in the screen's bottom-right corner (235 x 43); the shop button is its
// fifth, 184 px in, 44 x 43 as the sample draws it, on the ground of its normal look.
constexpr int kShopButtonX = 1024 - 235 + 184, kShopButtonY = 768 - 43, kShopButtonW = 44, kShopButtonH = 43;
constexpr uint32_t kShopButtonRgb = 0x705040;
// Where the mouse goes onto it.
constexpr int kShopButtonMidX = kShopButtonX + kShopButtonW / 2, kShopButtonMidY = kShopButtonY + kShopButtonH / 2;
// The hint's three lines: the amount the balance message names in its second word (the sample's
// names none), the mall's name, and what a click does.
constexpr char kShopButtonAmount[] = "Balance: 0";
constexpr char kShopButtonMall[] = "Item mall";
constexpr char kShopButtonClick[] = "Click to go to the item mall.";
// The question, and its OK and Cancel below it in the message box.
constexpr char kShopButtonQuestion[] = "Go to the item mall?";
constexpr int kShopButtonOkX = 519, kShopButtonCancelX = 561, kShopButtonAnswerY = 402;
// The shop's exit button.
constexpr int kShopButtonExitX = fixture::kMallShopX + 684, kShopButtonExitY = fixture::kMallShopY + 19;
constexpr char kShopButtonFieldName[] = "Green Vale";

std::string ShopButtonAt(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
std::string ShopButtonClick(int x, int y) {
    return "+1 move " + ShopButtonAt(x, y) + "\n+10 click " + ShopButtonAt(x, y) + "\n";
}
std::string ShopButtonDrawn(const char* text, const char* dump) {
    return std::string("drawn \"") + text + "\" move 1 1\n+2 dump " + dump + "\n";
}
std::string ShopButtonGone(const char* text, const char* dump) {
    return std::string("gone \"") + text + "\" move 1 1\n+2 dump " + dump + "\n";
}

std::string ShopButtonScript() {
    std::string s = fixture::InTheWorldScript();
    s += "+2 dump bar\n";
    // Under the mouse: the hint (the mouse stays on the button for the dump).
    s += "+1 move " + ShopButtonAt(kShopButtonMidX, kShopButtonMidY) + "\n";
    s += std::string("drawn \"") + kShopButtonMall + "\" dump hint\n";
    // The question, answered Cancel: it goes, and nothing is asked of the server.
    s += ShopButtonClick(kShopButtonMidX, kShopButtonMidY) + ShopButtonDrawn(kShopButtonQuestion, "asked");
    s += ShopButtonClick(kShopButtonCancelX, kShopButtonAnswerY) + ShopButtonGone(kShopButtonQuestion, "cancelled");
    // Asked again, answered OK: into the mall, whose shop opens on its sale window. The sale
    // window may come while the mall still fades in, when the stage takes no keys: Escape waits
    // until the shop shows in its own colours.
    s += ShopButtonClick(kShopButtonMidX, kShopButtonMidY) + ShopButtonDrawn(kShopButtonQuestion, "asked_again");
    s += ShopButtonClick(kShopButtonOkX, kShopButtonAnswerY) + fixture::MallShownTrigger() + "move 1 1\n";
    s += ShopButtonDrawn(fixture::kMallSaleText, "mall");
    // Escape takes the sale window away; the shop's exit leads back to the first field.
    s += "+1 hold 27 1\n+100ms release 27 1\n" + ShopButtonGone(fixture::kMallSaleText, "shop");
    s += ShopButtonClick(kShopButtonExitX, kShopButtonExitY);
    // Once the field's fade is over, its menu bar shows the button in its own colours.
    s += std::string("drawn \"") + kShopButtonFieldName + "\" move 1 1\n";
    s += fixture::PixelTrigger(kShopButtonX + 4, kShopButtonY + 4, kShopButtonRgb) + "dump last\n";
    return s;
}

// The bag (I) on the 1024 x 768 screen: the middle of its first cell, which holds the sample's
// sword, an ordinary item and not the mall's goods.
constexpr int kShopButtonBagCellX = 153, kShopButtonBagCellY = 336;
constexpr char kShopButtonNotMallGoods[] = "Not an item mall item.";

// The sword held on the mouse and the button clicked: the notice that it is not the mall's
// goods, which Escape closes.
std::string ShopButtonHeldItemScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("bag", fixture::HotKeyScript("73 23"), fixture::kSampleBagBand.Mark(), false);
    s += ShopButtonClick(kShopButtonBagCellX, kShopButtonBagCellY) + "+10 move 600 300\n";
    s += ShopButtonClick(kShopButtonMidX, kShopButtonMidY) + ShopButtonDrawn(kShopButtonNotMallGoods, "refused");
    s += "+1 hold 27 1\n+100ms release 27 1\n" + ShopButtonGone(kShopButtonNotMallGoods, "closed");
    return s + "+10 dump last\n";
}

bool ShopButtonDraws(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

TEST(SampleShopButtonRun, TheShopButtonIsDrawnHintedAndLeadsIntoTheMallAndBack) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleshopbutton", ShopButtonScript(), &run));
    // Its own picture at its place, not a small square of a sprite the sample lacks.
    plat::image::Bitmap bar;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "bar.png", bar));
    const int ground = fixture::CountNearRgb(bar, kShopButtonX, kShopButtonY, kShopButtonX + kShopButtonW,
                                             kShopButtonY + kShopButtonH, kShopButtonRgb);
    EXPECT_GT(ground, kShopButtonW * kShopButtonH / 2) << "the button's picture fills its place";
    // The hint's three lines under the mouse, and none of them before.
    const std::vector<std::string> before = fixture::DrawnTexts(run.dumps, "bar");
    const std::vector<std::string> hint = fixture::DrawnTexts(run.dumps, "hint");
    for (const char* line : {kShopButtonAmount, kShopButtonMall, kShopButtonClick}) {
        EXPECT_TRUE(ShopButtonDraws(hint, line)) << line;
        EXPECT_FALSE(ShopButtonDraws(before, line)) << line << " without the mouse over the button";
    }
    for (const char* name : {"asked", "asked_again"})
        EXPECT_TRUE(ShopButtonDraws(fixture::DrawnTexts(run.dumps, name), kShopButtonQuestion)) << name;
    // Cancel asked for nothing; OK for the mall's entry point, which the server answered; the
    // exit for the way back to where the button was pressed (the entry point, the feet a pixel
    // above the ground).
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 133 "), 2u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "refused"), 0u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "warp to 77/2 at (780, 370)"), 1u) << run.served;
    std::smatch back;
    ASSERT_TRUE(std::regex_search(run.served, back, std::regex(R"(warp to 1/1 at \((-?\d+), (-?\d+)\))")))
        << run.served;
    EXPECT_EQ(std::stoi(back[1]), fixture::WorldEntryPlan{}.x) << run.served;
    EXPECT_NEAR(std::stoi(back[2]), fixture::SampleGroundY(1, 1), 1) << run.served;
    EXPECT_LT(run.served.find("warp to 77/2"), run.served.find("warp to 1/1")) << run.served;
    // The shop stood open on its ground, and the first field came back without it.
    plat::image::Bitmap shop, last;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "shop.png", shop));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", last));
    EXPECT_TRUE(fixture::NearRgb(shop.At(fixture::kMallGroundX, fixture::kMallGroundY), fixture::kMallGroundRgb));
    EXPECT_FALSE(fixture::NearRgb(last.At(fixture::kMallGroundX, fixture::kMallGroundY), fixture::kMallGroundRgb));
    EXPECT_GT(fixture::CountNearRgb(last, kShopButtonX, kShopButtonY, kShopButtonX + kShopButtonW,
                                    kShopButtonY + kShopButtonH, kShopButtonRgb),
              kShopButtonW * kShopButtonH / 2)
        << "the menu bar is back with its shop button";
    for (const char* name : {"bar", "hint", "asked", "cancelled", "asked_again", "mall", "shop", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

// With an ordinary item held, the click does not ask to hand it in: it says the item is not the
// mall's goods (a text the sample holds), asks nothing of the server, and the notice closes.
TEST(SampleShopButtonRun, AnOrdinaryItemHeldIsNotHandedInAndTheNoticeSaysWhy) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleshopheld", ShopButtonHeldItemScript(), &run));
    EXPECT_TRUE(ShopButtonDraws(fixture::DrawnTexts(run.dumps, "refused"), kShopButtonNotMallGoods));
    for (const char* name : {"bag", "refused", "closed"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        EXPECT_FALSE(ShopButtonDraws(drawn, kShopButtonQuestion)) << name;
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << name << " draws \"" << t << "\"";
    }
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 244"), 0u) << run.served;
}

}  // namespace
