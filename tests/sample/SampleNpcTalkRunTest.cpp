// The built client, headless on the sample data against the local servers: the elder Maren's
// talk, one option at a time. A click on an option does what her script's button says (its
// window or its question comes up, with its own words), Escape closes it again, and her
// helper's offer, taken, warps the player along the field through the local field server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

struct TalkOption {
    const char* name;
    int x, y;          // where the option's caption stands in her talk (1024 x 768)
    const char* mark;  // a text only what the option opens draws
    int escapes;       // a question closes first, then the talk it was asked from
};

// Each is waited for by its own mark, so a slow frame waits longer, not shorter.
const std::vector<TalkOption>& TalkOptions() {
    static const std::vector<TalkOption> options = {
        {"auction", 450, 325, "All items", 1},
        {"dungeon", 440, 310, "Birch", 1},
        // The trip's question, its price on its second line.
        {"town", 620, 355, " for 1,000 gold?", 2},
    };
    return options;
}

// West to the elder, then her talk with Space, waited for by her first answer's caption.
const char kTalkCaption[] = "Go to the helper";
std::string TalkScriptNpcTalkRun() { return "+10 hold 32 57\n+100ms release 32 57\n"; }

std::string NpcTalkScript() {
    std::string s = fixture::InTheWorldScript() + "+10 hold 37 203\n+850ms release 37 203\n";
    for (const TalkOption& o : TalkOptions()) {
        const std::string at = std::to_string(o.x) + " " + std::to_string(o.y), name = o.name;
        s += TalkScriptNpcTalkRun() + "drawn \"" + kTalkCaption + "\" move " + at + "\n+10 click " + at + "\n";
        s += "drawn \"" + std::string(o.mark) + "\" move 1 1\n+2 dump " + name + "\n";
        // Escape; a moment later the screen's own texts (two frames' worth) show what is left.
        for (int i = 0; i < o.escapes; ++i) s += "+10 hold 27 1\n+100ms release 27 1\n+600ms move 1 1\n";
        s += "+2 dump " + name + "_closed\n+2 dump " + name + "_after\n";
    }
    // The helper's offer: its question, then its first button.
    s += TalkScriptNpcTalkRun() + "drawn \"" + kTalkCaption + "\" move 440 264\n+10 click 440 264\n";
    s += "drawn \"Go to the helper?\" move 519 402\n+2 dump helper\n+10 click 519 402\n";
    s += "+1500ms dump last\n";
    return s;
}

bool DrawsNpcTalkRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleNpcTalkRun, EachOptionOfTheEldersTalkOpensWhatItSaysAndCloses) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplenpctalk", NpcTalkScript(), &run));
    for (const TalkOption& o : TalkOptions()) {
        const std::string name = o.name;
        const std::vector<std::string> open = fixture::DrawnTexts(run.dumps, name);
        EXPECT_TRUE(DrawsNpcTalkRun(open, o.mark)) << name << " opens";
        for (const std::string& t : fixture::PlaceholderTexts(open)) ADD_FAILURE() << name << " draws \"" << t << "\"";
        const std::vector<std::string> after = fixture::DrawnTexts(run.dumps, name + "_after");
        EXPECT_FALSE(DrawsNpcTalkRun(after, o.mark)) << name << " closes with Escape";
        EXPECT_FALSE(DrawsNpcTalkRun(after, kTalkCaption)) << name << ": the talk is gone too";
    }
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "helper")))
        ADD_FAILURE() << "the helper's question draws \"" << t << "\"";
    EXPECT_NE(run.served.find("warp to 1/1 at (2580"), std::string::npos) << run.served;
}

}  // namespace
