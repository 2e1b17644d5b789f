// The runs' check of what a screen drew finds a numbered stand-in ("Text 1150015") and the
// table's "NonData" wherever a drawn text holds one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SampleLocalRun.h"

namespace {

// The drawn texts a run's screen check reports, and those it lets pass.
TEST(SampleStringTableTexts, TheRunsFindAStandInOrAMissingTextWhereverItIsDrawn) {
    const struct {
        const char* drawn;
        bool reported;
    } cases[] = {
        {"Text 1150015", true},
        {"Text 100070", true},
        {"Text 10000104", true},
        {"Reward: Text 1120102 x 2", true},    // inside a longer line
        {"{0xFFFF00}Text 1063051{END}", true},  // inside colour tags
        {"NonData", true},
        {"Nondata", true},  // the NPC table's spelling
        {"Elder NONDATA", true},
        {"Text", false},
        {"Text 12", false},  // a short number is no text id
        {"Texture 1150015", false},
        {"Context 1150015", false},
        {"Level 1150015", false},
        {"You cannot return to the character list now.", false},
    };
    std::vector<std::string> drawn, want;
    for (const auto& c : cases) {
        drawn.push_back(c.drawn);
        if (c.reported) want.push_back(c.drawn);
    }
    EXPECT_EQ(fixture::PlaceholderTexts(drawn), want);
}

}  // namespace
