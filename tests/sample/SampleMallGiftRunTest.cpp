// The built client, headless on the sample data against the local servers, sends a gift from
// the mall as a player does: the sword's gift button, a friend's name typed into the receiver
// box, Check (the local field server finds the friend), OK; the server pays the gift from the
// sample balance and answers it as sent, and the client tells the player so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMallRun.h"

namespace {

// The gift dialog's receiver box, its Check button beside it and its OK (the dialog's top-left
// corner plus the controls' own places, a few pixels into each).
constexpr int kGiftRunReceiverX = fixture::kMallDialogX + 12 + 40, kGiftRunReceiverY = fixture::kMallGiftDialogY + 108 + 8;
constexpr int kGiftRunCheckX = fixture::kMallDialogX + 209 + 10, kGiftRunCheckY = fixture::kMallGiftDialogY + 127 + 8;
constexpr int kGiftRunOkX = fixture::kMallDialogX + 76 + 10, kGiftRunOkY = fixture::kMallGiftDialogY + 512 + 10;
// A friend of the sample community, and the texts the gift's steps show.
constexpr char kGiftRunFriend[] = "Corvin";
constexpr char kGiftRunDialogCaption[] = "Bought for good";
constexpr char kGiftRunFound[] = "Receiver found.";
constexpr char kGiftRunSent[] = "Your gift is sent.";

std::string GiftRunDrawn(const char* text, const char* dump) {
    return std::string("drawn \"") + text + "\" dump " + dump + "\n";
}
std::string GiftRunGone(const char* text, const char* dump) {
    return std::string("gone \"") + text + "\" dump " + dump + "\n";
}
// Enter, held as the stage reads it: it closes the notice of kind 31102 the shop shows.
std::string GiftRunEnter() { return "+1 hold 13 28\n+100ms release 13 28\n"; }

std::string GiftRunScript() {
    std::string s = fixture::IntoTheSampleMallScript();
    s += fixture::MallClickScript(fixture::kMallSaleCloseX, fixture::kMallSaleCloseY);
    s += std::string("gone \"") + fixture::kMallSaleText + "\" move 1 1\n";
    s += fixture::PixelTrigger(fixture::kMallGroundX, fixture::kMallGroundY, fixture::kMallGroundRgb) + "dump shop\n";
    // The sword's gift button: the gift dialog, its receiver box focused.
    s += fixture::MallClickScript(fixture::kMallSwordGiftX, fixture::kMallSwordY) + GiftRunDrawn(kGiftRunDialogCaption, "gift");
    s += std::string("+1 text \"") + kGiftRunFriend + "\"\n";
    s += std::string("drawn \"") + kGiftRunFriend + "\" dump typed\n";
    // Check: the server knows the friend.
    s += fixture::MallClickScript(kGiftRunCheckX, kGiftRunCheckY) + GiftRunDrawn(kGiftRunFound, "checked");
    s += GiftRunEnter() + GiftRunGone(kGiftRunFound, "check_closed");
    // OK: the gift goes, and the shop says so.
    s += fixture::MallClickScript(kGiftRunOkX, kGiftRunOkY) + GiftRunDrawn(kGiftRunSent, "sent");
    s += GiftRunEnter() + GiftRunGone(kGiftRunSent, "last");
    return s;
}

bool GiftRunDraws(const std::vector<std::string>& drawn, const std::string& text) {
    for (const std::string& t : drawn)
        if (t.find(text) != std::string::npos) return true;
    return false;
}

TEST(SampleMallGiftRun, AGiftToAFriendIsCheckedSentPaidAndTold) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemallgift", GiftRunScript(), &run));
    // One name check, found; one gift, paid from the sample balance; no purchase, no refusal.
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 252 "), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 233 "), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 231 "), 0u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "refused"), 0u) << run.served;
    EXPECT_NE(run.served.find(std::string("gift receiver ") + kGiftRunFriend + " found"), std::string::npos) << run.served;
    const int left = fixture::SampleAuctionServer::kStartBalance - 1200;
    EXPECT_NE(run.served.find("gift of " + std::to_string(fixture::kMallSwordId) + " to " + kGiftRunFriend + " paid, " +
                              std::to_string(left) + " left"),
              std::string::npos)
        << run.served;
    // The receiver is told by a whisper through the messenger server.
    EXPECT_NE(run.served.find(std::string("letter received for ") + kGiftRunFriend), std::string::npos) << run.served;
    // The dialog showed the sword and its price; the receiver's name was typed into its box.
    const std::vector<std::string> gift = fixture::DrawnTexts(run.dumps, "gift");
    EXPECT_TRUE(GiftRunDraws(gift, "Training sword"));
    EXPECT_TRUE(GiftRunDraws(gift, "1,200"));
    EXPECT_TRUE(GiftRunDraws(fixture::DrawnTexts(run.dumps, "typed"), kGiftRunFriend));
    // Once sent the gift dialog is gone.
    EXPECT_FALSE(GiftRunDraws(fixture::DrawnTexts(run.dumps, "sent"), kGiftRunDialogCaption))
        << "the gift dialog closes once the gift is sent";
    for (const char* name : {"gift", "typed", "checked", "sent", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

}  // namespace
