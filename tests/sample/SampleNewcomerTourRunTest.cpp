// The built client, headless on the sample data against the local servers, as a newcomer plays
// it: the couple page's divorce of a character whose money covers the fee goes to the field
// server, the window closes, and the server's grant shows nothing more; the couple page's notes
// name its values; the auction's windows, their buttons, the money they show and the sell
// window's fee; the parcel service's three pages, each with its own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"

#include "support/HeadlessRun.h"
#include "support/ItemPageMessages.h"
#include "support/SampleCoupleServer.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SampleNpcWindowArt.h"
#include "support/SampleParcelServer.h"
#include "support/SamplePainter.h"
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

// The sample purse, as the windows write it.
constexpr const char* kTourPurse = "12,500";
static_assert(fixture::kSampleEntryMoney == 12500, "the purse the runs see");

// The elder's auction opens on its buy window, whose own button stands chosen and the sell
// button not; the sell button switches to the sell window, and the two change places. Both
// windows are titled, show no plain square and show the player's money; the sell window its fee.
TEST(SampleNewcomerTourRun, TheAuctionsButtonOfTheWindowShownStandsChosen) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 450 340\n+10 click 450 340\n";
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
        // Both show the player's money, named, right-aligned before (757, 40) of the window.
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, c.dump);
        EXPECT_TRUE(TourDraws(drawn, kTourPurse)) << c.dump << ": the money is not shown";
        EXPECT_FALSE(TourDraws(drawn, "0")) << c.dump << ": a lone 0";
        const int x = kTourAuctionX + fixture::kSampleAuctionGoldLabelX, y = kTourAuctionY + fixture::kSampleAuctionGoldLabelY;
        EXPECT_GT(fixture::CountNearRgb(bmp, x, y, x + fixture::TextWidth("Gold"), y + fixture::TextHeight(),
                                        fixture::kSampleParcelWordRgb),
                  5)
            << c.dump << ": the money is not named";
    }
    // The sell window's fee is its chosen options' (the sample's first option of each list).
    EXPECT_TRUE(TourDraws(fixture::DrawnTexts(run.dumps, "selling"), "100")) << "the fee of the chosen options";
}

// The places on the couple page the stage's mouse pass marks (the date above the portraits, the
// number beside it, the mark left of the date: each hover box of the page's statics 71443 and
// 71432), each with the note it shows.
TEST(SampleNewcomerTourRun, TheCouplePagesNotesNameTheValuesTheMouseRestsOn) {
    const struct {
        const char* dump;
        int x, y;  // in the window
        const char* note;
    } notes[] = {{"first_day", 200 + 100, 30 + 30, "The day you became a couple."},
                 {"number", 300 + 100, 30 + 30, "The number of your couple."},
                 {"mark", 200 + 57, 30 + 30, "Couple mark"}};
    std::string s = fixture::InTheWorldScript() + TourCouplePageScript("opened");
    for (const auto& n : notes) {
        const std::string at = TourMessengerAt(n.x, n.y);
        s += "+10 move " + at + "\ndrawn \"" + n.note + "\" dump " + n.dump + "\n";
    }
    s += "+10 move 1 1\ngone \"Couple mark\" dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletournotes", s, &run));
    for (const auto& n : notes) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, n.dump);
        EXPECT_TRUE(TourDraws(drawn, n.note)) << n.dump;
        EXPECT_TRUE(TourDraws(drawn, fixture::kSampleCouplePartner)) << n.dump << ": the page is gone";
        for (const auto& other : notes)
            if (&other != &n) EXPECT_FALSE(TourDraws(drawn, other.note)) << other.note << " drawn in " << n.dump;
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "\"" << t << "\" drawn in " << n.dump;
    }
    EXPECT_FALSE(TourDraws(fixture::DrawnTexts(run.dumps, "last"), "The day you became a couple.")) << "a note stays";
}

// The parcel service stands centred (320 x 310); a page shows with its tab's chosen look.
constexpr int kTourParcelX = (1024 - 320) / 2, kTourParcelY = (768 - 310) / 2;
std::string ParcelTabChosen(const fixture::SampleParcelPage& page) {
    const uint32_t chosen =
        fixture::WindowArtTabLook(page.caption, 2, fixture::kSampleParcelTabW)[4 * fixture::kSampleParcelTabW + 4] & 0xFFFFFF;
    return fixture::PixelTrigger(kTourParcelX + page.x + 4, kTourParcelY + fixture::kSampleParcelTabY + 4, chosen);
}

// The parcel service the elder's talk opens on each of its three pages:
// each page's words stand where it lays them, and no other page's; nothing is a placeholder.
TEST(SampleNewcomerTourRun, TheParcelServicesPagesNameTheirFields) {
    constexpr int x0 = kTourParcelX, y0 = kTourParcelY;
    const std::vector<fixture::SampleParcelPage>& pages = fixture::SampleParcelPages();
    ASSERT_EQ(pages.size(), 3u);
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 453 397\n+10 click 453 397\n";
    s += ParcelTabChosen(pages[0]) + "move 1 1\n+10 dump page0\n";
    for (size_t n = 1; n < pages.size(); ++n) {
        const std::string tab = std::to_string(x0 + pages[n].x + fixture::kSampleParcelTabW / 2) + " " +
                                std::to_string(y0 + fixture::kSampleParcelTabY + fixture::kSampleParcelTabH / 2);
        s += "+10 move " + tab + "\n+10 click " + tab + "\n" + ParcelTabChosen(pages[n]) + "dump page" + std::to_string(n) + "\n";
        // On the receive page, its first parcel picked (the first of its slots, at (56, 141)):
        // who sent it and its gold come beside their words, the parcel in its frame.
        if (n == 1) {
            const std::string parcel = std::to_string(x0 + 56 + 16) + " " + std::to_string(y0 + 141 + 16);
            s += "+10 move " + parcel + "\n+10 click " + parcel + "\ndrawn \"" + fixture::SampleParcels().front().sender +
                 "\" dump picked\n";
        }
    }
    s += "+10 hold 27 1\n+100ms release 27 1\n+400ms hold 27 1\n+100ms release 27 1\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletourparcel", s, &run));
    const auto wordPixels = [&](const plat::image::Bitmap& bmp, const fixture::SampleParcelWord& w) {
        return fixture::CountNearRgb(bmp, x0 + w.x, y0 + w.y, x0 + w.x + fixture::TextWidth(w.text),
                                     y0 + w.y + fixture::TextHeight(), fixture::kSampleParcelWordRgb);
    };
    for (size_t n = 0; n < pages.size(); ++n) {
        const std::string dump = "page" + std::to_string(n);
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (dump + ".png"), bmp)) << dump;
        for (size_t other = 0; other < pages.size(); ++other)
            for (const fixture::SampleParcelWord& w : pages[other].words) {
                if (other == n) EXPECT_GT(wordPixels(bmp, w), 5) << pages[n].caption << " lacks \"" << w.text << "\"";
                else EXPECT_EQ(wordPixels(bmp, w), 0) << pages[n].caption << " shows " << pages[other].caption << "'s \"" << w.text << "\"";
            }
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << "\"" << t << "\" drawn in " << dump;
        for (const auto& [x, y] : fixture::PlainSquares(bmp, x0, y0, x0 + 320, y0 + 310))
            ADD_FAILURE() << dump << " shows a plain square at " << x << ", " << y;
    }
    const std::vector<std::string> picked = fixture::DrawnTexts(run.dumps, "picked");
    EXPECT_TRUE(TourDraws(picked, std::to_string(fixture::kSampleParcelGold))) << "the parcel's gold";
    for (const std::string& t : fixture::PlaceholderTexts(picked)) ADD_FAILURE() << "\"" << t << "\" drawn in picked";
    // The parcel picked stands in its frame, which rings its slot from 6 left of and 7 above it.
    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "picked.png", bmp));
    for (const auto& [x, y] : fixture::PlainSquares(bmp, x0, y0, x0 + 320, y0 + 310))
        ADD_FAILURE() << "picked shows a plain square at " << x << ", " << y;
    const int ringX = x0 + 56 - 6, ringY = y0 + 141 - 7;
    EXPECT_GT(fixture::CountNearRgb(bmp, ringX, ringY, ringX + fixture::kSampleParcelPickW, ringY + 2, fixture::kWindowTitleRgb),
              fixture::kSampleParcelPickW)
        << "the parcel picked has no frame round it";
}

}  // namespace
