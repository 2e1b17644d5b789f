// The built client, headless on the sample data against the local servers: the README's arch two
// thirds east leads into the quiz hall, where the OX quiz opens with its notice in the sample's
// words and asks its question; nothing on the way draws a text the data lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

constexpr char kQuizOpensSampleQuizHall[] = "The OX quiz begins! Stand on O or X.";
constexpr char kQuestionSampleQuizHall[] = "Is the sea salty?";

TEST(SampleQuizHallRun, TheQuizOpensWithItsNoticeAndItsQuestion) {
    // East past the mall's arch to the quiz hall's (x 1400-1480 of the first field), Down in it;
    // the run reaches its end only once the quiz's notice is drawn in its words.
    std::string s = fixture::InTheWorldScript() + fixture::WalkEastScript(fixture::InTheQuizHallArch()) + "+10 dump at_arch\n";
    s += "+10 hold 40 208\n+300ms release 40 208\n";
    s += std::string("drawn \"") + kQuestionSampleQuizHall + "\" dump asked\n";
    s += std::string("drawn \"") + kQuizOpensSampleQuizHall + "\" dump opened\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequizhall", s, &run));
    for (const char* name : {"at_arch", "asked", "opened", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

}  // namespace
