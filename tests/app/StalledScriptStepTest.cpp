// A run that never reaches its last dump names where its script stalled: the last step reached
// and the step it waited at, read from the dumps written and the client's log, with the hit it
// waited for and the repeat it may still be going round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"

namespace {

constexpr char kScriptStalledStep[] =
    "log \"[Data Init End]\" move 1 1\n"    // 1
    "# the login\n"                          // 2
    "pixel 512 384 427dce move 1 2\n"        // 3
    "+2 text \"alice\"\n"                    // 4
    "\n"                                     // 5
    "+2 dump login\n"                        // 6
    "log \"SetQuest End\" move 1 1\n"        // 7
    "+100ms move 2 2\n"                      // 8
    "drawn \"h you. Trade?\" dump world\n"   // 9
    "+10 click 560 737\n"                    // 10
    "gone \"h you. Trade?\" dump entered\n"  // 11
    "+10 dump last\n";                       // 12

struct StalledStepCase {
    const char* what;
    std::vector<const char*> dumps;  // the pictures the run wrote
    const char* log;
    const char* reached;  // the last step reached, as the report names it
    const char* waited;   // the step waited at ("" when the script went through)
};

TEST(StalledScriptStep, NamesTheLastStepReachedAndTheStepWaitedAt) {
    const StalledStepCase cases[] = {
        {"nothing logged yet", {}, "", "no step", "line 1 `log \"[Data Init End]\" move 1 1` (the log lacks \"[Data Init End]\")"},
        {"the login screen never showed", {}, "[00:00:01] [Data Init End]\n", "line 1 `log \"[Data Init End]\" move 1 1`",
         "line 3 `pixel 512 384 427dce move 1 2`"},
        {"the dump's step ran; the log step after it waits", {"login"}, "[Data Init End]\n", "line 6 `+2 dump login`",
         "line 7 `log \"SetQuest End\" move 1 1` (the log lacks \"SetQuest End\")"},
        {"past the logged step and the clock, the question never came", {"login"}, "[Data Init End]\nSetQuest End\n",
         "line 8 `+100ms move 2 2`", "line 9 `drawn \"h you. Trade?\" dump world`"},
        {"the question asked, it never went", {"login", "world"}, "SetQuest End\n", "line 10 `+10 click 560 737`",
         "line 11 `gone \"h you. Trade?\" dump entered`"},
        {"the last dump written is the one that counts", {"world", "entered", "last"}, "", "line 12 `+10 dump last`", ""},
    };
    for (const StalledStepCase& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::FixtureDir dir("vdstalled");
        for (const char* name : c.dumps) dir.Write(std::string("dumps/") + name + ".png", std::string("png"));
        const std::string report = fixture::StalledScriptStep(kScriptStalledStep, dir.Path() / "dumps", c.log);
        EXPECT_NE(report.find(std::string("the last step reached is ") + c.reached), std::string::npos) << report;
        if (*c.waited)
            EXPECT_NE(report.find(std::string("the run waited at ") + c.waited), std::string::npos) << report;
        else
            EXPECT_EQ(report.find("waited"), std::string::npos) << report;
        EXPECT_EQ(report.find("repeat"), std::string::npos) << "the script repeats nothing: " << report;
    }
}

// Swings repeated until the kill: a round waits for the hit each swing brings. The second form
// repeats on the clock alone, so the run may still go round it past where the report stops.
constexpr char kScriptRepeatedSwings[] =
    "log \"Stage FadeIn End\" dump world\n"  // 1
    "+10 hold 90 44\n"                         // 2
    "+100ms release 90 44\n"                   // 3
    "hit again 2 \"Killed\"\n"                 // 4
    "+10 key 13\n"                             // 5
    "drawn \"Slime\" dump slime\n"             // 6
    "hit dump last\n";                         // 7
constexpr char kScriptSwingsOnTheClock[] =
    "log \"Stage FadeIn End\" dump world\n"  // 1
    "+10 hold 90 44\n"                         // 2
    "+100ms release 90 44\n"                   // 3
    "+30 again 2 \"Killed\"\n"                 // 4
    "+10 key 13\n"                             // 5
    "drawn \"Slime\" dump last\n";             // 6

struct RepeatCase {
    const char* what;
    const char* script;
    std::vector<const char*> dumps;
    const char* waited;  // the step waited at, with what the report says of it
    const char* round;   // the repeat the run may still go round ("" when none was passed)
};

TEST(StalledScriptStep, NamesTheHitWaitedForAndTheRepeatTheRunMayGoRound) {
    const RepeatCase cases[] = {
        {"no swing brought a hit", kScriptRepeatedSwings, {"world"},
         "line 4 `hit again 2 \"Killed\"` (no monster's hit was shown after the step before it ran), in the repeat from "
         "line 2 `+10 hold 90 44` to line 4 `hit again 2 \"Killed\"` until \"Killed\" is drawn",
         ""},
        {"past the kill, a hit waited for", kScriptRepeatedSwings, {"world", "slime"},
         "line 7 `hit dump last` (no monster's hit was shown after the step before it ran)", ""},
        {"a repeat on the clock passed: waiting after it, or still going round it", kScriptSwingsOnTheClock, {"world"},
         "line 6 `drawn \"Slime\" dump last`",
         "from line 2 `+10 hold 90 44` to line 4 `+30 again 2 \"Killed\"` until \"Killed\" is drawn"},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::FixtureDir dir("vdstalledrepeat");
        for (const char* name : c.dumps) dir.Write(std::string("dumps/") + name + ".png", std::string("png"));
        const std::string report = fixture::StalledScriptStep(c.script, dir.Path() / "dumps", "Stage FadeIn End\n");
        EXPECT_NE(report.find(std::string("the run waited at ") + c.waited), std::string::npos) << report;
        if (*c.round)
            EXPECT_NE(report.find(std::string("; or it still goes round the repeat ") + c.round), std::string::npos) << report;
        else
            EXPECT_EQ(report.find("goes round"), std::string::npos) << report;
    }
}

}  // namespace
