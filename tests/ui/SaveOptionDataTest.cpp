// The option file as the leaving sequences write it: 29 lines in text mode, the caches where a
// handler set them, the option texts where not, the sliders and the check box where they exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUISlider.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "ui/CommonUI.h"
#include "ui/events/SaveOptionData.h"

namespace {

class SaveOptionDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOptionData();
        for (auto& text : g_awszOptionText) text[0] = 0;
        g_OptionDialog.RemoveAllControls();
        std::filesystem::create_directories(m_cwd.Path() / "data");
        plat::fs::InvalidateCache();
    }
    void TearDown() override {
        ResetOptionData();
        for (auto& text : g_awszOptionText) text[0] = 0;
        g_OptionDialog.RemoveAllControls();
    }
    static void SetText(int line, const char16_t* text) {
        int i = 0;
        for (; text[i] && i < kOptionTextChars - 1; ++i) g_awszOptionText[line][i] = text[i];
        g_awszOptionText[line][i] = 0;
    }
    // The file's lines; every line must end in CR LF.
    std::vector<std::string> Lines() const {
        const std::vector<uint8_t> bytes = fixture::ReadAll(m_cwd.Path() / "data" / "OptinData.tbl");
        std::vector<std::string> lines;
        std::string line;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r') {
                EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR without LF at " << i;
                lines.push_back(line);
                line.clear();
                ++i;
            } else {
                EXPECT_NE(bytes[i], '\n') << "LF without CR at " << i;
                line += static_cast<char>(bytes[i]);
            }
        }
        EXPECT_TRUE(line.empty()) << "unterminated last line";
        return lines;
    }
    fixture::ScopedCwd m_cwd{"save_option_data"};
};

TEST_F(SaveOptionDataTest, AFreshSaveWritesTheTextsTheFixedLineAndNoResolution) {
    SetText(1, u"1");
    SetText(4, u"0");
    SetText(12, u"1");
    SetText(13, u"70");
    SaveOptionData();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "1");    // from its text
    EXPECT_EQ(lines[1], "0");    // an empty text reads 0
    EXPECT_EQ(lines[2], "1");    // always 1
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines[10], "-1");  // no resolution chosen yet
    EXPECT_EQ(lines[11], "1");
    EXPECT_EQ(lines[12], "70");  // no slider: the text
    EXPECT_EQ(lines[26], "0");
    EXPECT_EQ(lines[28], "0");
    // What was read from a text is kept: a later text change is not written.
    EXPECT_EQ(g_OptionData[1], 1);
    SetText(1, u"0");
    SaveOptionData();
    EXPECT_EQ(Lines()[0], "1");
}

TEST_F(SaveOptionDataTest, CachesSlidersTheCheckBoxAndTheFlagsWin) {
    SetText(5, u"1");
    g_OptionData[5] = 0;      // a cache of 0 or 1 is written as it is
    g_OptionData[6] = 7;      // anything else falls back to the text
    SetText(6, u"1");
    g_OptionData[11] = 3;
    g_bOptionFlag28 = 1;
    g_bBackgroundMute = 1;
    CGUISlider* music = nullptr;
    ASSERT_TRUE(g_OptionDialog.AddSlider(kOptionMusicSlider, 0, 0, 100, 10, 0, 100, 42, true, &music));
    ASSERT_TRUE(g_OptionDialog.AddSlider(kOptionEffectSlider, 0, 20, 100, 10, 0, 100, 13, true));
    ASSERT_TRUE(g_OptionDialog.AddSlider(kOptionBothSlider, 0, 40, 100, 10, 0, 100, 99, true));
    CGUICheckBox* box = nullptr;
    ASSERT_TRUE(g_OptionDialog.AddCheckBox(17001, 0, 60, nullptr, 0, true, true, &box));
    SaveOptionData();
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[4], "0");
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(g_OptionData[6], 1);
    EXPECT_EQ(lines[10], "3");
    EXPECT_EQ(lines[12], "42");
    EXPECT_EQ(lines[13], "13");
    EXPECT_EQ(lines[15], "99");
    EXPECT_EQ(g_OptionData[13], 42);  // the slider's position is kept as the cache
    EXPECT_EQ(lines[25], "0");        // 1 minus the checked box
    EXPECT_EQ(lines[26], "0");
    EXPECT_EQ(lines[27], "1");
    EXPECT_EQ(lines[28], "1");
    box->SetChecked(false);
    SaveOptionData();
    lines = Lines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[25], "1");
}

}  // namespace
