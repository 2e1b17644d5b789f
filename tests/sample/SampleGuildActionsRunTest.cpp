// The built client, headless on the sample data against the local servers: the sample player,
// master of the Lanterns, presses Leave on the guild window's first page, the one G opens it on.
// The window asks first; its OK sends the leave, and the messenger refuses it, since the guild
// still has members: the refusal's box says so in the sample's words, with no string-table
// stand-in, and its OK puts it away with the player still in the guild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The guild window stands centred on the 1024 x 768 screen (450 x 380).
constexpr int kGuildWindowX = 287, kGuildWindowY = 194;
std::string GuildWindowClick(int x, int y) {
    return fixture::SettledClickScript(std::to_string(kGuildWindowX + x) + " " + std::to_string(kGuildWindowY + y));
}
// A box stands in the middle of the screen: a question's OK left of its Cancel, a notice's one
// OK where the Cancel would be.
const std::string kQuestionOk = "519 402", kNoticeOk = "561 402";

// The sample's words for the question and the refusal.
constexpr const char* kLeaveQuestion = "Leave the guild?";
constexpr const char* kLeaveRefused = "The guild refused that.";

TEST(SampleGuildActionsRun, TheMastersLeaveIsAskedSentAndRefusedWhileTheGuildHasMembers) {
    std::string script = fixture::InTheWorldScript();
    script += fixture::HotKeyScript("71 34") + "drawn \"Lanterns\" dump guild_page\n";
    // The first page's Leave, under the page (the notices tab's page has Write there instead).
    script += GuildWindowClick(233, 357) + "drawn \"" + kLeaveQuestion + "\" dump leave_question\n";
    script += fixture::SettledClickScript(kQuestionOk) + "drawn \"" + kLeaveRefused + "\" dump leave_refused\n";
    script += fixture::SettledClickScript(kNoticeOk) + "gone \"" + kLeaveRefused + "\" dump refusal_closed\n";
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleguildactions", script, &run));

    // One leave went out, and the server refused it.
    const size_t answered = run.served.find("guild leave answered with 1\n");
    EXPECT_NE(answered, std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("guild leave answered", answered + 1), std::string::npos) << run.served;
    for (const char* dump : {"leave_question", "leave_refused"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, dump);
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << dump << " draws \"" << t << "\"";
    }
    // Once the box is gone the guild page still names the guild: the player is still in it.
    const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, "refusal_closed");
    EXPECT_NE(std::find(after.begin(), after.end(), "Lanterns"), after.end()) << "the guild page is gone";
    EXPECT_EQ(std::find(after.begin(), after.end(), kLeaveQuestion), after.end()) << "the question came back";
}

}  // namespace
