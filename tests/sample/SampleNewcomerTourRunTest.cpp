// The built client, headless on the sample data against the local servers, as a newcomer plays
// it: the couple page's divorce of a character whose money covers the fee goes to the field
// server, the window closes, and the server's grant shows nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"

#include "support/HeadlessRun.h"
#include "support/SampleCoupleServer.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SampleNpcWindowArt.h"
#include "support/SampleWindowArt.h"

namespace {

// The messenger on the 1024 x 768 screen and its tabs' row; the couple page's divorce button.
constexpr int kTourMessengerX = 287, kTourMessengerY = 195, kTourTabY = 28 + 11;
constexpr int kTourRoomsTabX = 305 + 30, kTourStatusTabX = 365 + 30;
constexpr int kTourDivorceX = 160 + 10, kTourDivorceY = 346 + 6;
// The fee of the sample couple (no channel, more than 30 days), and money that covers it.
constexpr const char* kTourDivorceFee = "1,000,000";
constexpr const char* kTourRichPurse = "1250000";

std::string TourMessengerAt(int x, int y) {
    return std::to_string(kTourMessengerX + x) + " " + std::to_string(kTourMessengerY + y);
}

// F, the room list (whose opening asks for the couple record), then the status tab once the
// record has named the partner.
std::string TourCouplePageScript(const std::string& name) {
    const std::string rooms = TourMessengerAt(kTourRoomsTabX, kTourTabY), status = TourMessengerAt(kTourStatusTabX, kTourTabY);
    return fixture::WindowScript(name, fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false) + "+10 move " +
           rooms + "\n+10 click " + rooms + "\ndrawn \"Tavern\" move " + status + "\n+10 click " + status + "\ndrawn \"" +
           fixture::kSampleCouplePartner + "\" move 1 1\n";
}

bool TourDraws(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// With money above the fee, the divorce window's OK sends the request of the couple's kind (the
// third status, no channel, more than 30 days: kind 5) and closes the window; the field server
// grants it (527, kind 5, code 0), a result the client shows nothing for. The couple page opened
// again afterwards asks the server once more, so its answer comes after the grant's.
TEST(SampleNewcomerTourRun, ADivorceTheMoneyCoversReachesTheServerAndItsGrantShowsNothing) {
    const int x0 = (1024 - fixture::kCoupleDivorceW) / 2, y0 = (768 - fixture::kCoupleDivorceH) / 2;
    const std::string ok = std::to_string(x0 + 42 + fixture::kButtonW / 2) + " " + std::to_string(y0 + 317 + fixture::kButtonH / 2);
    const std::string divorce = TourMessengerAt(kTourDivorceX, kTourDivorceY);
    std::string s = fixture::InTheWorldScript() + TourCouplePageScript("opened");
    s += "+10 move " + divorce + "\n+10 click " + divorce + "\ndrawn \"" + kTourDivorceFee + "\" move 1 1\n+2 dump divorce\n";
    s += "+10 move " + ok + "\n+10 click " + ok + "\ngone \"" + kTourDivorceFee + "\" move 1 1\n+2 dump divorced\n";
    s += TourCouplePageScript("reopened") + "+2 dump after\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(
        fixture::RunOnSampleLocalServers("vdsampletourdivorce", s, &run, {"--entry-money", kTourRichPurse}));
    const size_t asked = run.served.find("divorce asked, kind 5");
    ASSERT_NE(asked, std::string::npos) << "the divorce did not reach the field server\n" << run.served;
    EXPECT_EQ(run.served.find("divorce asked", asked + 1), std::string::npos) << "sent twice\n" << run.served;
    EXPECT_NE(run.served.find("couple page asked", asked), std::string::npos) << "the page was not asked again\n" << run.served;
    // No refusal of the client's own: neither the money's box nor a fee's.
    for (const char* dump : {"divorce", "divorced", "reopened", "after"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, dump);
        EXPECT_FALSE(TourDraws(drawn, "Not enough money.")) << dump;
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "\"" << t << "\" drawn in " << dump;
    }
    // The grant adds no line and opens no box: the page shows the couple as before, and the
    // window is gone.
    const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, "after");
    EXPECT_TRUE(TourDraws(after, fixture::kSampleCouplePartner));
    EXPECT_FALSE(TourDraws(after, kTourDivorceFee)) << "the divorce window is still up";
}

// The auction her talk opens stands centred on the screen (880 x 600); its two buttons between
// buying and selling stand at (10, 30) and (102, 30) of it.
constexpr int kTourAuctionX = (1024 - 880) / 2, kTourAuctionY = (768 - 600) / 2;
struct TourTab {
    const char* name;
    int x, y;
};
constexpr TourTab kTourBuyTab{"Buy", kTourAuctionX + 10, kTourAuctionY + 30}, kTourSellTab{"Sell", kTourAuctionX + 102, kTourAuctionY + 30};

// The colour of the middle of a tab's ground (left of its caption) in a look of the sample's tabs.
uint32_t TourTabGroundRgb(int look) {
    return fixture::WindowArtTabLook("Buy", look, fixture::kSampleAuctionSwitchW)[4 * fixture::kSampleAuctionSwitchW + 4] & 0xFFFFFF;
}
int TourTabPixels(const plat::image::Bitmap& bmp, const TourTab& t, uint32_t rgb) {
    return fixture::CountNearRgb(bmp, t.x + 2, t.y + 2, t.x + 14, t.y + fixture::kSampleAuctionSwitchH - 2, rgb);
}

// The elder's auction opens on its buy window, whose own button stands chosen and the sell
// button not; the sell button switches to the sell window, and the two change places. Both
// windows are titled and show no plain square.
TEST(SampleNewcomerTourRun, TheAuctionsButtonOfTheWindowShownStandsChosen) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 450 325\n+10 click 450 325\n";
    s += "drawn \"All items\" move 1 1\n+2 dump buying\n";
    const std::string sell = std::to_string(kTourSellTab.x + 45) + " " + std::to_string(kTourSellTab.y + 11);
    s += "+10 move " + sell + "\n+10 click " + sell + "\ngone \"All items\" move 1 1\n+10 dump selling\n";
    s += "+10 hold 27 1\n+100ms release 27 1\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletourauction", s, &run));
    const uint32_t chosen = TourTabGroundRgb(2), plain = TourTabGroundRgb(0);
    const struct {
        const char* dump;
        TourTab chosen, other;
    } cases[] = {{"buying", kTourBuyTab, kTourSellTab}, {"selling", kTourSellTab, kTourBuyTab}};
    for (const auto& c : cases) {
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(c.dump) + ".png"), bmp)) << c.dump;
        const int area = 12 * (fixture::kSampleAuctionSwitchH - 4);
        EXPECT_GT(TourTabPixels(bmp, c.chosen, chosen), area * 3 / 4) << c.dump << ": " << c.chosen.name << " is not chosen";
        EXPECT_GT(TourTabPixels(bmp, c.other, plain), area * 3 / 4) << c.dump << ": " << c.other.name << " is not plain";
        EXPECT_EQ(TourTabPixels(bmp, c.other, chosen), 0) << c.dump << ": " << c.other.name << " stands chosen";
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, c.dump)))
            ADD_FAILURE() << "\"" << t << "\" drawn in " << c.dump;
        // Either window stands on its titled ground, every button in its picture.
        EXPECT_GT(fixture::CountNearRgb(bmp, kTourAuctionX, kTourAuctionY, kTourAuctionX + 880, kTourAuctionY + 24,
                                        fixture::kWindowTitleRgb),
                  20)
            << c.dump << ": no title";
        for (const auto& [x, y] : fixture::PlainSquares(bmp, kTourAuctionX, kTourAuctionY, kTourAuctionX + 880, kTourAuctionY + 600))
            ADD_FAILURE() << c.dump << " shows a plain square at " << x << ", " << y;
    }
}

}  // namespace
