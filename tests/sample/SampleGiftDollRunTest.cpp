// The built client, headless on the sample data against the local servers, which hold two gifts
// for the player: the gift doll walks up, leaves the gift's icon above the player, says its line
// and walks off; once the icon can be clicked its countdown is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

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

}  // namespace
