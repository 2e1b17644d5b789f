// The option file read back: values kept as texts, volumes with their defaults, switches and
// check boxes applied to the option dialog's controls where they exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUISlider.h"
#include "media/sound/EffectSound.h"
#include "protocol/OptionData.h"
#include "support/OptionFileWriter.h"
#include "support/ScopedCwd.h"
#include "ui/CommonUI.h"

namespace {

// The check boxes the loader may set. AddControls creates them all; a test that skips it runs
// against a dialog without controls.
const int kChecks[] = {11028, 11029, 11030, 11031, 11032, 11033, 11034, 11071,
                       17001, 17017, 17019, 17030, 17048, 17049, 17050, 17053};

// Each test edits the default lines, writes data/OptinData.tbl, calls LoadOptionData and reads the
// globals or the dialog. File lines count from 1: line n is lines[n - 1] in the vector and index n
// in g_awszOptionText.
class OptionData : public ::testing::Test {
protected:
    void SetUp() override {
        // The cwd member is built before SetUp runs, so the folder lands in the scratch directory.
        std::filesystem::create_directories("data");
        // The texts and volumes are globals that keep what an earlier test loaded; emptying the
        // first character is enough to clear a text.
        for (auto& t : g_awszOptionText) t[0] = 0;
        g_nOptionMusicVolume = g_nOptionEffectVolume = g_nOptionThirdVolume = 100;
        g_bOptionMusicOn = 1;
    }
    // The dialog is global too, and the tests without controls rely on finding it empty.
    void TearDown() override { g_OptionDialog.RemoveAllControls(); }
    void AddControls() {
        for (int id : kChecks) ASSERT_TRUE(g_OptionDialog.AddCheckBox(id, 0, 0, nullptr, 0, false, false));
        for (int id : {17016, 17018, 17033}) ASSERT_TRUE(g_OptionDialog.AddSlider(id, 0, 0, 100, 10, 0, 100, 50, false));
    }
    static bool Checked(int id) { return g_OptionDialog.GetCheckBox(id)->GetChecked(); }
    static std::u16string Text(int line) { return g_awszOptionText[line]; }
    fixture::ScopedCwd cwd{"vdoptions"};
};

TEST_F(OptionData, AFileWrittenByTheDialogRestoresEveryBox) {
    AddControls();
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    // Odd lines become 1 and even ones 0, so neighbouring boxes differ and a shift by one line
    // would show: 17 checks its box, 18 does not.
    for (int line = 17; line <= 25; ++line) lines[line - 1] = line % 2 ? "1" : "0";
    lines[25] = "0";  // 26: inverted
    lines[26] = "2";  // 27-29: any value but 0
    lines[27] = "0";
    lines[28] = "1";
    ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
    LoadOptionData();
    EXPECT_TRUE(Checked(11028));   // 17
    EXPECT_FALSE(Checked(11029));  // 18
    EXPECT_TRUE(Checked(11030));   // 19
    EXPECT_FALSE(Checked(11031));
    EXPECT_TRUE(Checked(11032));
    EXPECT_FALSE(Checked(11033));
    EXPECT_TRUE(Checked(11034));   // 23
    EXPECT_FALSE(Checked(17048));  // 24
    EXPECT_EQ(g_nOption24, 0);
    EXPECT_TRUE(Checked(11071));   // 25
    EXPECT_TRUE(Checked(17001));   // 26 is 0
    EXPECT_TRUE(Checked(17049));
    EXPECT_FALSE(Checked(17050));
    EXPECT_TRUE(Checked(17053));
    // The test leaves the volume lines alone, so 80, 70 and 60 come from the default lines.
    EXPECT_EQ(g_OptionDialog.GetSlider(17016)->GetValue(), 80);
    EXPECT_EQ(g_OptionDialog.GetSlider(17018)->GetValue(), 70);
    EXPECT_EQ(g_OptionDialog.GetSlider(17033)->GetValue(), 60);
    EXPECT_EQ(g_nOptionMusicVolume, 80);
    EXPECT_EQ(Text(3), u"1");
}

TEST_F(OptionData, EmptyVolumeLinesReadAs100AndNegativeOnesKeepTheOldValue) {
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    lines[13] = "";
    lines[15] = "-5";
    lines[12] = "-1";
    // 33 and 44 differ from the default of 100, so a kept value cannot be mistaken for a fallback.
    g_nOptionThirdVolume = 33;
    g_nOptionMusicVolume = 44;
    ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
    LoadOptionData();
    EXPECT_EQ(g_nOptionEffectVolume, 100);
    EXPECT_EQ(g_nOptionThirdVolume, 33);
    EXPECT_EQ(g_nOptionMusicVolume, 44);
}

TEST_F(OptionData, WithoutTheFileTexts10And11TakeTheirDefaults) {
    // No file is written here, and SetUp emptied the texts, so the values below come from the
    // loader itself.
    LoadOptionData();
    EXPECT_EQ(Text(10), u"1");
    EXPECT_EQ(Text(11), u"0");
}

TEST_F(OptionData, WithoutTheDialogTheValuesLandInTheSameTexts) {
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    // Each line holds its own number, so a value stored under a wrong index would be noticed.
    for (int line = 15; line <= 29; ++line) lines[line - 1] = std::to_string(line);
    ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
    LoadOptionData();
    for (int line = 15; line <= 29; ++line) {
        const std::string s = std::to_string(line);
        // Digits are ASCII, so each char widens unchanged to a char16_t.
        EXPECT_EQ(Text(line), std::u16string(s.begin(), s.end())) << line;
    }
}

TEST_F(OptionData, LinesOverSevenCharactersAreCut) {
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    // Twelve characters, of which the first seven are kept. The check of text 2 shows that the
    // rest does not spill into the next line's text.
    lines[0] = "123456789012";
    ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
    LoadOptionData();
    EXPECT_EQ(Text(1), u"1234567");
    EXPECT_EQ(Text(2), u"0");
}

TEST_F(OptionData, MusicSwitchesOffDeactivateTheirSliders) {
    AddControls();
    std::vector<std::string> lines = fixture::DefaultOptionLines();
    lines[11] = "1";  // 12: music off
    lines[14] = "1";  // 15: third sound off
    // Both boxes are checked beforehand, so finding them clear afterwards is the loader's doing.
    g_OptionDialog.GetCheckBox(17017)->SetChecked(true);
    g_OptionDialog.GetCheckBox(17030)->SetChecked(true);
    ASSERT_TRUE(fixture::WriteOptionFile("data/OptinData.tbl", lines));
    LoadOptionData();
    EXPECT_EQ(g_bOptionMusicOn, 0);
    EXPECT_FALSE(g_OptionDialog.GetSlider(17016)->m_bActive);
    EXPECT_FALSE(g_OptionDialog.GetSlider(17033)->m_bActive);
    // Its switch was not touched, so the effect slider shows that only the sounds turned off lose
    // theirs.
    EXPECT_TRUE(g_OptionDialog.GetSlider(17018)->m_bActive);
    EXPECT_FALSE(Checked(17017));
    EXPECT_FALSE(Checked(17030));
    EXPECT_TRUE(IsOptionOne(GetOptionMusicOffText()));
}

}  // namespace
