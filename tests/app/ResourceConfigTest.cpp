/*
 * Checks that resource folders follow the selected edition and how the font sizes are read from
 * Config/Font.cfg. SelectService comes first, then a config object is built on its path and asked
 * to check or read. The results land in the object's folder getters or in the global g_aFontSize.
 * The edition is global too, so the tests return to KOREA when they finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ResourceConfig.h"
#include "app/ServiceSelect.h"
#include "support/IniWriter.h"
#include "support/ScopedCwd.h"

namespace {

struct FolderCase {
    const char* keyword;
    const char16_t* locale;
};

std::u16string Folder(const char16_t* locale, const char16_t* sub) {
    return std::u16string(u"./") + locale + u"/" + sub;
}

class FontCfg : public ::testing::Test {
protected:
    void TearDown() override { SelectService("KOREA"); }
    // Runs one read in a working directory of its own; a null file means that no Font.cfg is
    // written. The edition is chosen before the read, because slots the file does not fill show
    // that edition's size. The sizes outlive the directory, so callers check g_aFontSize
    // afterwards.
    void ReadFontCfg(const char* keyword, const std::string* file) {
        fixture::ScopedCwd cwd;
        if (file) cwd.Dir().Write("Config/Font.cfg", *file);
        ASSERT_TRUE(SelectService(keyword));
        CFontCfg cfg(kFontCfgPath);
        cfg.Read();
    }
};

}  // namespace

TEST(ResourceConfig, FoldersFollowTheLocaleFolderOfTheEdition) {
    const FolderCase cases[] = {
        {"KOREA", u"zKorea"},       {"QTR", u"zQtr"},         {"CHINA", u"zChina"},
        {"THAILAND", u"zThailand"}, {"TAIWAN", u"zTaiwan"},   {"VIETNAM", u"zVietnam"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SelectService(c.keyword));
        CResourceCfg cfg(kResourceCfgPath);
        // The folders are asked for only after this call. For KOREA and "table" the expected text
        // is "./zKorea/table".
        cfg.CheckResourcePaths();
        EXPECT_EQ(std::u16string(cfg.GetPath()), u"./Config/Resource.cfg");
        EXPECT_EQ(std::u16string(cfg.GetTableFolder()), Folder(c.locale, u"table")) << c.keyword;
        EXPECT_EQ(std::u16string(cfg.GetChartFolder()), Folder(c.locale, u"Chart")) << c.keyword;
        EXPECT_EQ(std::u16string(cfg.GetScriptFolder()), Folder(c.locale, u"Script")) << c.keyword;
        EXPECT_EQ(std::u16string(cfg.GetUiFolder()), Folder(c.locale, u"Ui/Main")) << c.keyword;
        EXPECT_EQ(std::u16string(cfg.GetImageUiFolder()), Folder(c.locale, u"Image/Ui/Main")) << c.keyword;
    }
    SelectService("KOREA");
}

TEST(ResourceConfig, TheFileItselfIsNotRead) {
    fixture::ScopedCwd cwd;
    // Names another chart folder, which would show up below if the file had any effect.
    cwd.Dir().Write("Config/Resource.cfg", "[PATH]\nCHART=./elsewhere\n");
    ASSERT_TRUE(SelectService("CHINA"));
    CResourceCfg cfg(kResourceCfgPath);
    cfg.CheckResourcePaths();
    EXPECT_EQ(std::u16string(cfg.GetChartFolder()), u"./zChina/Chart");
    SelectService("KOREA");
}

TEST_F(FontCfg, TenSizesReplaceTheEditionSizes) {
    const std::string file = fixture::IniText({{"TAILAND", "FONTSIZE", "12 12 12 12 12 12 12 12 12 12"}});
    // The section is spelled TAILAND and is read whichever edition is selected.
    for (const char* keyword : {"KOREA", "THAILAND"}) {
        ReadFontCfg(keyword, &file);
        for (int slot = 0; slot < kFontSlots; ++slot) EXPECT_EQ(g_aFontSize[slot], 12) << keyword << slot;
    }
}

TEST_F(FontCfg, EachSlotTakesItsWord) {
    // Runs of blanks and tabs count as one gap, so slot 0 gets 9 and slot 1 gets 10; words beyond
    // the last slot are ignored.
    const std::string file = "[TAILAND]\nFONTSIZE = 9  10\t11 12 13 14 15 16 17 18 19 20\n";
    ReadFontCfg("CHINA", &file);
    for (int slot = 0; slot < kFontSlots; ++slot) EXPECT_EQ(g_aFontSize[slot], 9 + slot);
}

TEST_F(FontCfg, MissingFileOrKeyGivesSlotZeroSizeZero) {
    ReadFontCfg("THAILAND", nullptr);
    // A missing value reads as an empty text: slot 0 is still written, as 0, while the other slots
    // keep the edition's size, 20 here and 10 for KOREA below.
    EXPECT_EQ(g_aFontSize[0], 0);
    for (int slot = 1; slot < kFontSlots; ++slot) EXPECT_EQ(g_aFontSize[slot], 20) << slot;

    // One entry has the right section with a wrong key, the other the right key in a wrong
    // section; neither may match.
    const std::string otherKey = fixture::IniText({{"TAILAND", "SIZE", "12"}, {"FONT", "FONTSIZE", "12"}});
    ReadFontCfg("KOREA", &otherKey);
    EXPECT_EQ(g_aFontSize[0], 0);
    EXPECT_EQ(g_aFontSize[1], 10);
}

TEST_F(FontCfg, ShortLineKeepsTheEditionSizeOfTheRemainingSlots) {
    // The "x" is still a word and so overwrites slot 2; only slots without a word keep their 20.
    const std::string file = fixture::IniText({{"TAILAND", "FONTSIZE", "14 15 x"}});
    ReadFontCfg("THAILAND", &file);
    EXPECT_EQ(g_aFontSize[0], 14);
    EXPECT_EQ(g_aFontSize[1], 15);
    EXPECT_EQ(g_aFontSize[2], 0);  // atoi of a word that is no number
    for (int slot = 3; slot < kFontSlots; ++slot) EXPECT_EQ(g_aFontSize[slot], 20) << slot;
}

TEST_F(FontCfg, WordsAreCutAtThirtyOneCharacters) {
    // Thirty zeros and "12": the first 31 characters read as 1.
    const std::string file = fixture::IniText({{"TAILAND", "FONTSIZE", std::string(30, '0') + "12 13"}});
    ReadFontCfg("KOREA", &file);
    EXPECT_EQ(g_aFontSize[0], 1);
    // The cut-off "2" is dropped and does not spill into the next slot.
    EXPECT_EQ(g_aFontSize[1], 13);
}

TEST_F(FontCfg, ValueIsReadThroughAHundredAndTwentyEightByteBuffer) {
    // 127 bytes fit: "7", 125 blanks and the first digit of "89".
    const std::string file = "[TAILAND]\nFONTSIZE=7" + std::string(125, ' ') + "89\n";
    ReadFontCfg("KOREA", &file);
    EXPECT_EQ(g_aFontSize[0], 7);
    EXPECT_EQ(g_aFontSize[1], 8);
    // The 9 of "89" falls outside the buffer, so there is no third word and the slot keeps KOREA's
    // 10.
    EXPECT_EQ(g_aFontSize[2], 10);
}

TEST(SampleConfig, FontSizesOfTheSampleDataTakeEffect) {
    fixture::ScopedCwd cwd;
    ASSERT_TRUE(fixture::WriteSampleConfig(cwd.Path()));
    ASSERT_TRUE(SelectService("THAILAND"));
    CFontCfg cfg(kFontCfgPath);
    cfg.Read();
    for (int slot = 0; slot < kFontSlots; ++slot) EXPECT_EQ(g_aFontSize[slot], fixture::SampleFontSizes()[static_cast<size_t>(slot)]) << slot;
    SelectService("KOREA");
}
