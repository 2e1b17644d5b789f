// The built client, headless on the sample data against the local servers: a helpful item
// beside the elder's enchantment bought with cash. The side panel shows each item's price; its
// Buy opens the recommended items' purchase window on the item with its picture, name and
// price and the cash balance; OK sends the purchase (231, checked byte for byte at the local
// field server), whose answer (232) has the client ask for its balance (587). The item then lies
// in the bag's consumables page with its picture, and the balance shown is the price lower.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/CashShopWriter.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// On the 1024 x 768 screen: the first row's Buy of the side panel, the purchase window's OK,
// the bag's third tab (the consumables page) and the first empty cell of that page (the fifth:
// the sample's potions and ammunition fill the first four).
constexpr int kBuyX = 614, kBuyY = 282, kOkX = 354, kOkY = 527, kTabX = 101, kTabY = 393;
constexpr int kCellX0 = 158, kCellY0 = 407, kCellSide = 37;

std::string ClickHelpfulPurchaseRun(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return fixture::SettledClickScript(at);
}

std::string PurchaseScript() {
    // West to the elder, her enchantment (the bag opens beside it), its helpful items' prices.
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 462 292\n" + fixture::SettledTrigger("462 292") + "click 462 292\n";
    s += "drawn \"200 cash\" move 1 1\n" + ClickHelpfulPurchaseRun(kTabX, kTabY) + "+2 dump panel\n";
    // Buy: the purchase window with the item and the cash balance; OK: the purchase's answer.
    s += ClickHelpfulPurchaseRun(kBuyX, kBuyY) + "drawn \"5,000\" move 1 1\n+2 dump window\n";
    s += ClickHelpfulPurchaseRun(kOkX, kOkY) + "drawn \"The purchase is done.\" move 1 1\n+2 dump bought\n";
    // The notice put away; the ward in the bag, its name under the mouse.
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"The purchase is done.\" move 1 1\n";
    s += "+10 move " + std::to_string(kCellX0 + kCellSide / 2) + " " + std::to_string(kCellY0 + kCellSide / 2) + "\n";
    s += "drawn \"Weapon ward\" move " + std::to_string(kCellX0 + kCellSide / 2) + " " +
         std::to_string(kCellY0 + kCellSide / 2) + "\n+2 dump named\n+0 dump last\n";
    return s;
}

// The purchase request as the client builds it, in the servers' log form (the sequence word
// zeroed): the item, no shop position, cash payment, the item's name, bought outside the shop.
std::string HelpfulPurchaseRequestLine(int32_t item, const std::string& name) {
    constexpr uint16_t kCheck = 0x0105 + 231 + 60;
    std::vector<uint8_t> b = {0x05, 0x01, 231, 0, 60, 0, kCheck & 0xFF, kCheck >> 8, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(item >> (8 * i)));
    for (int i = 0; i < 6; ++i) b.push_back(0xff);
    b.push_back(1);
    b.push_back(0);
    for (size_t i = 0; i < 32; ++i) b.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    for (int i = 0; i < 4; ++i) b.push_back(0);
    std::string line = "cash purchase request 231:";
    for (uint8_t v : b) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", v);
        line += hex;
    }
    return line + "\n";
}

// The pixels of the bag's cell with a bright channel (above 0xA0): the ward's picture over the
// cell's dark ground.
int BrightPixelsHelpfulPurchaseRun(const plat::image::Bitmap& bmp) {
    int n = 0;
    for (int y = kCellY0; y < kCellY0 + kCellSide && y < bmp.h; ++y)
        for (int x = kCellX0; x < kCellX0 + kCellSide && x < bmp.w; ++x) {
            const uint32_t p = bmp.At(x, y);
            n += (p >> 16 & 0xFF) > 0xA0 || (p >> 8 & 0xFF) > 0xA0 || (p & 0xFF) > 0xA0 ? 1 : 0;
        }
    return n;
}

bool DrawsHelpfulPurchaseRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleHelpfulPurchaseRun, AHelpfulItemBoughtWithCashLiesInTheBag) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplehelpfulbuy", PurchaseScript(), &run));
    const std::vector<std::string> panel = fixture::DrawnTexts(run.dumps, "panel");
    for (int32_t id : fixture::kSampleHelpfulCashItems)
        EXPECT_TRUE(DrawsHelpfulPurchaseRun(panel, fixture::SampleCashPriceText(id))) << "the panel shows the price of " << id;
    // The purchase window: the ward, its price and the balance.
    const std::vector<std::string> window = fixture::DrawnTexts(run.dumps, "window");
    for (const char* t : {"Weapon ward", "300", "5,000"})
        EXPECT_TRUE(DrawsHelpfulPurchaseRun(window, t)) << "the purchase window draws \"" << t << "\"";
    for (const char* dump : {"panel", "window", "bought", "named"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";
    // The request byte for byte, paid, into the bag; then the client's balance request.
    const size_t request = run.served.find(HelpfulPurchaseRequestLine(8844028, "Weapon ward"));
    EXPECT_NE(request, std::string::npos) << run.served;
    const size_t paid = run.served.find("cash purchase of 8844028 paid, 4700 left, into the bag");
    EXPECT_NE(paid, std::string::npos) << run.served;
    EXPECT_NE(run.served.find("field request 587", paid == std::string::npos ? 0 : paid), std::string::npos)
        << "the balance asked for after the purchase";
    // The ward's picture in the bag's cell, empty before.
    plat::image::Bitmap before, after;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "panel.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "named.png", after));
    EXPECT_LT(BrightPixelsHelpfulPurchaseRun(before), 5) << "the cell is empty before";
    EXPECT_GT(BrightPixelsHelpfulPurchaseRun(after), 30) << "the ward's picture in its cell";
}

}  // namespace
