// The built client, headless on the sample data against the local servers, which hold two gifts
// for the player: the gift doll walks up, leaves the gift's icon above the player, says its line
// and walks off; once the icon can be clicked its countdown is gone, and a click on it over the
// player's head opens the gift window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWorld.h"

namespace {

const char kGiftDollSpeech[] = "A gift for you! Click me.";

bool CountdownDrawnGiftDoll(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& t) { return t.find("seconds left") != std::string::npos; });
}

TEST(SampleGiftDollRun, TheDollLeavesItsIconAndTheCountdownEndsWhenItCanBeClicked) {
    // Its line is spoken once the icon follows the player; the icon can then be clicked, and
    // the line fades out a while later. The doll sets out once the stage is
    // loaded and its line is up for some five seconds, while the day's missions banner and the
    // trade question are still up: on a loaded machine the waits for those outlast the line, so
    // the run looks for it from the entry on. It presses nothing, so it need not wait for the
    // stage to take input.
    std::string script = fixture::EnterWorldScript();
    script += std::string("drawn \"") + kGiftDollSpeech + "\" dump spoken\n";
    script += std::string("gone \"") + kGiftDollSpeech + "\" dump following\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplegiftdoll", script, &run));
    for (const char* dump : {"following", "last"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, dump);
        EXPECT_FALSE(CountdownDrawnGiftDoll(drawn)) << dump << ": the countdown stays once the icon can be clicked";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << dump << " draws \"" << t << "\"";
    }
}

// The icon over the player's head on the 1024 x 768 screen (the player stands where the entry
// put it), and a pixel of its picture that shows only while it is grown under the mouse, which it
// is only while it can be clicked.
constexpr int kGiftIconX = 512, kGiftIconY = fixture::kSampleFieldGroundScreenY - 55, kGrownIconY = fixture::kSampleFieldGroundScreenY - 76;
constexpr uint32_t kGiftIconRgb = 0xE74994;

int GiftListAsks(const std::string& served) {
    int n = 0;
    for (size_t at = served.find("field request 459 "); at != std::string::npos;
         at = served.find("field request 459 ", at + 1))
        ++n;
    return n;
}

TEST(SampleGiftDollRun, AClickOnTheIconOverThePlayerOpensTheGiftWindow) {
    // Past the entry's questions the icon follows the player; the mouse rests on it, and once it
    // grows (it can be clicked) the click opens the gift window, which asks for the gifts again.
    const std::string icon = std::to_string(kGiftIconX) + " " + std::to_string(kGiftIconY);
    std::string script = fixture::InTheWorldScript();
    script += "+10 move " + std::to_string(kGiftIconX - 2) + " " + std::to_string(kGiftIconY - 2) + "\n+10 move " + icon +
              "\n" + fixture::PixelTrigger(kGiftIconX, kGrownIconY, kGiftIconRgb) + "click " + icon +
              "\n+20 dump clicked\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplegiftclick", script, &run));
    EXPECT_EQ(GiftListAsks(run.served), 2) << "the doll's first ask, then the window's";
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "clicked");
    EXPECT_FALSE(CountdownDrawnGiftDoll(drawn)) << "no countdown over a clickable icon";
    for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "clicked draws \"" << t << "\"";
}

}  // namespace
