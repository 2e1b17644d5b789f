// Every entry of the sample string table, as the client reads it back from the written file, is a
// text a player can read: not empty and not a numbered stand-in ("Text 1150015"), which would be
// drawn as it is wherever the id is shown. And the runs' check of what a screen drew finds such a
// stand-in, and the table's "NonData", wherever a drawn text holds one.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "support/SampleLocalRun.h"
#include "support/SampleStringTable.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"

namespace {

// A text no player could read at the place its id is drawn.
bool UnreadableSampleText(const std::string& text) {
    static const std::regex stand_in(R"(\s*Text\s*\d+\s*)", std::regex::icase);
    return text.find_first_not_of(" \t\r\n") == std::string::npos || std::regex_match(text, stand_in);
}

TEST(SampleStringTableTexts, TheCheckKnowsAStandInFromAText) {
    const struct {
        const char* text;
        bool unreadable;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"Text 1150015", true},
        {"text 160001", true},
        {"Text 7", true},
        {"Text 1150015 ", true},
        {"Could not return to the character list.", false},
        {"Text", false},  // a word, not a stand-in
        {"Text 1150015 was sent", false},
        {"Texts 12", false},
        {"Level 12", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UnreadableSampleText(c.text), c.unreadable) << "\"" << c.text << "\"";
}

TEST(SampleStringTableTexts, EveryEntryReadsAsAText) {
    const std::vector<std::pair<int32_t, std::string>> written = fixture::SampleTexts();
    ASSERT_FALSE(written.empty());
    fixture::SampleStringTable table;
    ASSERT_TRUE(table.Loaded());
    std::map<int32_t, int> seen;
    for (const auto& [id, text] : written) {
        ++seen[id];
        EXPECT_FALSE(UnreadableSampleText(text)) << id << " is written as \"" << text << "\"";
        const std::u16string read = g_pStringTbl->String(id);
        const std::string shown = plat::text::ToMbString(plat::text::kCpUtf8, read);
        EXPECT_FALSE(UnreadableSampleText(shown)) << id << " reads back as \"" << shown << "\"";
        EXPECT_NE(read, u"NonData") << id << " is written but not found";
    }
    // One id written twice leaves only one of its texts readable, which one being the loader's
    // choice.
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id << " is written " << count << " times";
}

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
