// The built client, headless on the sample data against the local servers: the messenger's
// block-list page (F, then its Blocked tab) as a player uses it. Block asks for a name, OK and
// the question's OK send it through the field server's name check to the messenger, whose answer
// puts the name on the list with its box; the name clicked, Unblock takes it off with a box of
// its own, which its OK closes over the messenger, and Escape then closes the messenger. No
// screen on the way draws a stand-in for a missing text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SamplePainter.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen.
constexpr int kBlockRunWindowX = 287, kBlockRunWindowY = 195;
std::string BlockRunAt(int x, int y) {
    return std::to_string(kBlockRunWindowX + x) + " " + std::to_string(kBlockRunWindowY + y);
}
// The Blocked tab (and a pixel of its chosen look), the page's Block and Unblock buttons and
// the first row of its list.
const std::string kBlockedTab = BlockRunAt(187 + 30, 28 + 11), kFirstRow = BlockRunAt(20 + 40, 115);
constexpr int kBlockButtonX = 164, kUnblockButtonX = 235, kPageButtonsY = 346;
// The name entry stands at (568, 396), its OK at (108, 59); the question's OK, then the notice's.
constexpr char kEntryOk[] = "695 464", kQuestionOk[] = "519 402", kNoticeOk[] = "561 402";

constexpr uint32_t kChosenTabRgb = 0x4A6A98;

constexpr char kBlockedName[] = "Rook";
constexpr char kAskedText[] = "Name to block:", kQuestionText[] = "Block this name?",
               kBlockedText[] = "Name blocked.", kUnblockedText[] = "Name unblocked.";

std::string Drawn(const char* text) { return std::string("drawn \"") + text + "\" move 1 1\n"; }
std::string Click(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }
// The mouse on a button of the page at (x, y) in the window until it shows its look under the
// mouse (a point of its ground left of its caption); then clicked (a button takes a click only
// when a step has seen the pointer over it).
std::string Pointed(int x, int y, const char* sprite) {
    const fixture::MessengerPageLook* look = fixture::FindMessengerPageLook(sprite);
    const int h = look ? look->h : 0;
    const uint32_t rgb = look ? fixture::Shade(look->rgb, 135) : 0;
    return "+10 move " + BlockRunAt(x + 8, y + 6) + "\n" +
           fixture::PixelTrigger(kBlockRunWindowX + x + 2, kBlockRunWindowY + y + h / 2, rgb);
}
std::string PointedClick(int x, int y, const char* sprite) {
    return Pointed(x, y, sprite) + "click " + BlockRunAt(x + 8, y + 6) + "\n";
}

std::string BlockListScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    // The page takes the mouse once Unblock shows its look under it; then Block is clicked.
    s += Click(kBlockedTab) + fixture::PixelTrigger(kBlockRunWindowX + 187 + 3, kBlockRunWindowY + 28 + 11, kChosenTabRgb) +
         "dump tabbed\n" + Pointed(kUnblockButtonX, kPageButtonsY, "btn_block_cancle.spr") + "dump pointed\n" +
         Click(BlockRunAt(kBlockButtonX + 8, kPageButtonsY + 6));
    s += Drawn(kAskedText) + "+10 text \"" + kBlockedName + "\"\n" + Click(kEntryOk);
    s += Drawn(kQuestionText) + Click(kQuestionOk);
    s += Drawn(kBlockedText) + "+2 dump blocked\n";
    s += fixture::SettledClickScript(kNoticeOk) + "gone \"" + kBlockedText + "\" move 1 1\n";
    s += Click(kFirstRow) + PointedClick(kUnblockButtonX, kPageButtonsY, "btn_block_cancle.spr");
    s += Drawn(kUnblockedText) + "+2 dump unblocked\n";
    // Unblock's box closed by its OK over the messenger, then Escape closes the messenger.
    s += fixture::SettledClickScript(kNoticeOk) + "gone \"" + kUnblockedText + "\" move 1 1\n+2 dump answered\n";
    s += fixture::WindowScript("kept", "", fixture::kSampleFriendsBand.Mark(), true) + "+0 dump last\n";
    return s;
}

bool Draws(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

TEST(SampleBlockListRun, ANameBlockedOnTheBlockedPageIsListedAndUnblockTakesItOff) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleblocklist", BlockListScript(), &run));
    EXPECT_NE(run.served.find(std::string("block of ") + kBlockedName + " answered with 0"), std::string::npos);
    EXPECT_NE(run.served.find(std::string("unblock of ") + kBlockedName + " answered with 0"), std::string::npos);

    const std::vector<std::string> blocked = fixture::DrawnTexts(run.dumps, "blocked");
    EXPECT_TRUE(Draws(blocked, kBlockedText));
    EXPECT_TRUE(Draws(blocked, kBlockedName)) << "the blocked name is not on the page's list";
    const std::vector<std::string> unblocked = fixture::DrawnTexts(run.dumps, "unblocked");
    EXPECT_TRUE(Draws(unblocked, kUnblockedText));
    EXPECT_FALSE(Draws(unblocked, kBlockedName)) << "the unblocked name is still listed";
    EXPECT_FALSE(Draws(fixture::DrawnTexts(run.dumps, "answered"), kUnblockedText));
    for (const char* dump : {"opened", "blocked", "unblocked", "answered"})
        EXPECT_EQ(fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)), std::vector<std::string>{}) << dump;
}

}  // namespace
