// The background-mute switch the focus handling reads, taken from line 29 of the option file
// as its check box is, and written back unchanged by the next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/OptionData.h"
#include "support/OptionFileWriter.h"
#include "support/ScopedCwd.h"
#include "ui/CommonUI.h"
#include "ui/events/SaveOptionData.h"

namespace {

// The working directory is switched by a member, which is constructed before SetUp runs, so the
// relative data folder and the option file are created inside it.
class OptionFileSound : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("data");
        for (auto& t : g_awszOptionText) t[0] = 0;
        ResetOptionData();
    }
    void TearDown() override {
        ResetOptionData();
        g_bSoundOption = true;
        for (auto& t : g_awszOptionText) t[0] = 0;
    }
    // Lines count from 1. The file is read in binary mode, so a carriage return before the line
    // break stays in the text and is removed here.
    static std::string SavedLine(int line) {
        std::ifstream in("data/OptinData.tbl", std::ios::binary);
        std::string text;
        for (int n = 1; n <= line && std::getline(in, text); ++n) {
        }
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return text;
    }
    fixture::ScopedCwd cwd{"vdsoundoption"};
};

TEST_F(OptionFileSound, LineTwentyNineSetsTheSwitchAndTheNextSaveKeepsIt) {
    // Loading reduces the line to on or off, so the save writes "1" for a loaded "2" and "0" for
    // an empty line.
    struct Case {
        const char* line;
        bool on;
        const char* saved;
    } const cases[] = {{"1", true, "1"}, {"0", false, "0"}, {"2", true, "1"}, {"", false, "0"}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = fixture::DefaultOptionLines();
        lines[28] = c.line;
        ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
        // Starts from the opposite value, so the check passes only if loading really sets the
        // switch.
        g_bSoundOption = !c.on;
        LoadOptionData();
        EXPECT_EQ(g_bSoundOption, c.on) << c.line;
        SaveOptionData();
        EXPECT_EQ(SavedLine(29), c.saved) << c.line;
    }
}

}  // namespace
