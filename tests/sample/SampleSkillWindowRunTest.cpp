// The built client, headless on the sample data against the local servers: D opens the skill
// window on its first tab, whose rows name the sample character's base skills as the sample's
// skill data holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

// The base skills of the first list the local servers send, in their order, as the sample's skill data names them.
const char* const kSampleSkillWindowNames[] = {"Jump", "Guard stance", "Quick blow", "Heavy blow"};

TEST(SampleSkillWindowRun, TheFirstTabNamesEachBaseSkill) {
    std::string script = fixture::EnterWorldScript();
    // In the world, D; the window is read once its last row's name is drawn.
    script += "log \"SetQuest End\" move 1 1\n" + fixture::HotKeyScript("68 32");
    script += "drawn \"Heavy blow\" dump skills\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleskills", script, &run));
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "skills");
    const auto has = [&drawn](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
    for (const char* name : kSampleSkillWindowNames) EXPECT_TRUE(has(name)) << "no row names \"" << name << "\"";
    // The rows' levels beside their names: the learned-skill message's level over the skill's
    // highest, 20 (the four rows draw the same text, one line of the dump).
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const std::string& t) { return t.find("1 / 20") != std::string::npos; }))
        << "the rows' levels are not drawn";
    for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "the skill window draws \"" << t << "\"";
}

}  // namespace
