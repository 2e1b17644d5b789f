// The built client, headless on the sample data against the local servers: a friend asked for
// by the chat line's word and one removed on the messenger's friend page, as a player does it.
// The request's box says the list changed, and the friend page (F) then lists the new friend;
// the removed friend's row clicked, Remove's box says so and the server has taken the friend off;
// Escape closes the box and leaves the messenger, the next Escape closes the messenger, and the
// page opened again no longer lists him.
// No screen on the way draws a stand-in for a missing text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleFriends.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SamplePainter.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen.
constexpr int kFriendsRunWindowX = 287, kFriendsRunWindowY = 195;
std::string FriendsRunAt(int x, int y) {
    return std::to_string(kFriendsRunWindowX + x) + " " + std::to_string(kFriendsRunWindowY + y);
}
// The friend list's rows, 22 pixels each, sorted by level: Brisk and Wren (7), Dalia (15), Corvin
// (23) fourth.
const std::string kCorvinRow = FriendsRunAt(28 + 40, 83 + 12 + 22 * 3);
constexpr int kRemoveButtonX = 162, kRemoveButtonY = 346;
// The notice's OK.
constexpr char kFriendsNoticeOk[] = "561 402";

constexpr char kRemovedFriend[] = "Corvin";
constexpr char kUpdatedText[] = "Friend list updated.";

std::string Click(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }
// The mouse on Remove until it shows its look under the mouse (a point of its ground left of
// its caption); then clicked (a button takes a click only when a step has seen the pointer over
// it).
std::string PointedRemove() {
    const fixture::MessengerPageLook* look = fixture::FindMessengerPageLook("btn_msg_fridel.spr");
    const int h = look ? look->h : 0;
    const uint32_t rgb = look ? fixture::Shade(look->rgb, 135) : 0;
    const std::string at = FriendsRunAt(kRemoveButtonX + 8, kRemoveButtonY + 6);
    return "+10 move " + at + "\n" +
           fixture::PixelTrigger(kFriendsRunWindowX + kRemoveButtonX + 2, kFriendsRunWindowY + kRemoveButtonY + h / 2, rgb) +
           "click " + at + "\n";
}
std::string Drawn(const char* text) { return std::string("drawn \"") + text + "\" move 1 1\n"; }
std::string Gone(const char* text) { return std::string("gone \"") + text + "\" move 1 1\n"; }

std::string FriendsScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::SayScript((std::string("/friend ") + fixture::kSampleNewFriend).c_str());
    s += Drawn(kUpdatedText) + "+2 dump asked\n" + fixture::SettledClickScript(kFriendsNoticeOk) + Gone(kUpdatedText);
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    s += Drawn(fixture::kSampleNewFriend) + Drawn(kRemovedFriend) + "+2 dump listed\n";
    s += Click(kCorvinRow) + PointedRemove();
    s += Drawn(kUpdatedText) + "+2 dump removed\n";
    // Escape over the messenger closes Remove's box alone; the next Escape closes the messenger,
    // and the friend page opened again lists what the server now keeps.
    s += "+10 hold 27 1\n+100ms release 27 1\n" + Gone(kUpdatedText) + "+2 dump answered\n";
    s += fixture::WindowScript("kept", "", fixture::kSampleFriendsBand.Mark(), true);
    s += fixture::WindowScript("relisted", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    s += Drawn(fixture::kSampleNewFriend) + "+2 dump refilled\n";
    s += fixture::WindowScript("shut", "", fixture::kSampleFriendsBand.Mark(), true) + "+0 dump last\n";
    return s;
}

bool FriendsRunDraws(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

TEST(SampleFriendsRun, AFriendAskedForIsListedAndOneRemovedIsTakenOff) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplefriends", FriendsScript(), &run));
    EXPECT_NE(run.served.find(std::string("friend request of ") + fixture::kSampleNewFriend + " answered with 0"),
              std::string::npos);
    EXPECT_NE(run.served.find(std::string("friend removal of ") + kRemovedFriend + " answered with 0"), std::string::npos);

    EXPECT_TRUE(FriendsRunDraws(fixture::DrawnTexts(run.dumps, "asked"), kUpdatedText));
    const std::vector<std::string> listed = fixture::DrawnTexts(run.dumps, "listed");
    for (const char* name : {"Brisk", "Dalia", kRemovedFriend, fixture::kSampleNewFriend})
        EXPECT_TRUE(FriendsRunDraws(listed, name)) << name << " is not on the friend page";
    EXPECT_TRUE(FriendsRunDraws(fixture::DrawnTexts(run.dumps, "removed"), kUpdatedText));
    const std::vector<std::string> answered = fixture::DrawnTexts(run.dumps, "answered");
    EXPECT_FALSE(FriendsRunDraws(answered, kUpdatedText));
    EXPECT_TRUE(FriendsRunDraws(answered, "Brisk")) << "the messenger closed with the box";
    const std::vector<std::string> refilled = fixture::DrawnTexts(run.dumps, "refilled");
    for (const char* name : {"Brisk", "Dalia", fixture::kSampleNewFriend})
        EXPECT_TRUE(FriendsRunDraws(refilled, name)) << name << " is not on the friend page opened again";
    EXPECT_FALSE(FriendsRunDraws(refilled, kRemovedFriend)) << "the removed friend is still listed";
    for (const char* dump : {"asked", "listed", "removed", "answered", "refilled"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
