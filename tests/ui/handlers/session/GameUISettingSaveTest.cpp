// The interface layout written to ./UserData/GameUISetting.ini: every key in its order and
// section with "%d" values, the version last, a second save byte for byte the same, keys of an
// existing file replaced where they stand, and the loader taking the saved layout back.
#include "ui/handlers/session/GameUISettingSave.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../../UiFixture.h"
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "platform/FileSystem.h"
#include "platform/IniProfile.h"
#include "support/ChatWindowHolder.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/events/windows/UISetting.h"

namespace {

const char* const kFile = "./UserData/GameUISetting.ini";
// These names serve both as section names and as the keys inside each section. Their order is that
// of the rows and columns of g_ChatTabTable, whose seventh row and column do not appear in the
// file.
const char* const kTabs[6] = {"All", "Guild", "Party", "Whisper", "Alli", "Mentor"};

// Each test starts with a chat window, a known tab table, a visible chat toggle and a UserData
// folder. It then sets globals, calls SaveGameUISetting and compares the file's raw text or single
// values read back from it.
class GameUISettingSave : public fixture::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        chat.emplace();
        // The tab table and the dialog position are globals that the tests overwrite. They are
        // kept here so that TearDown can put them back for whatever runs next.
        std::memcpy(m_savedTable, g_ChatTabTable, sizeof m_savedTable);
        // The built-in table: the first tab shows every kind, each other tab its own.
        for (int t = 0; t < 7; ++t)
            for (int k = 0; k < 7; ++k) g_ChatTabTable[t][k] = t == 0 || t == k ? 1 : 0;
        m_savedX = g_GameInfoDialog.m_x;
        m_savedY = g_GameInfoDialog.m_y;
        ASSERT_TRUE(plat::fs::MakeDir(u"UserData"));
        // The visibility of this control is what the file stores as IsChecked: shown gives 1,
        // hidden gives 0.
        toggle = g_ChatFilterDialog.FindControl(22108);
        ASSERT_NE(toggle, nullptr);
        toggle->SetVisible(true);
    }
    void TearDown() override {
        std::memcpy(g_ChatTabTable, m_savedTable, sizeof m_savedTable);
        g_GameInfoDialog.m_x = m_savedX;
        g_GameInfoDialog.m_y = m_savedY;
        chat.reset();
        UiFixture::TearDown();
    }
    // Takes the bytes as they are, so the comparisons also cover the line ends and the order of
    // the lines.
    static std::string Text() {
        const std::vector<uint8_t> b = fixture::ReadAll(kFile);
        return std::string(b.begin(), b.end());
    }
    // A missing key comes back as "none", which no expected value equals, so it cannot be mistaken
    // for a saved one.
    static std::string Value(const char* section, const char* key) {
        return plat::ini::GetStringA(kFile, section, key, "none", 64, 949);
    }
    // The control must exist, since the result of FindControl is used without a check.
    static int ControlY(CGUIDialog& d, int id) { return d.FindControl(id)->m_y; }

    std::optional<fixture::ChatWindowHolder> chat;
    CGUIControl* toggle = nullptr;
    uint8_t m_savedTable[7][7] = {};
    int32_t m_savedX = 0, m_savedY = 0;
};

TEST_F(GameUISettingSave, ANewFileHoldsEveryKeyInItsOrderWithTheVersionLast) {
    g_GameInfoDialog.m_x = 10;
    g_GameInfoDialog.m_y = 500;
    SaveGameUISetting();
    // The five other list heights are expected to equal this one, so a single control supplies six
    // of the values below.
    const int listHeight = g_ChatDialog.FindControl(20002)->m_height;
    const auto line = [](const std::string& key, int v) { return key + "=" + std::to_string(v) + "\r\n"; };
    std::string want = "[GameInfo]\r\nPosX=10\r\nPosY=500\r\n[ChatShow]\r\nIsChecked=1\r\n[ChatSize]\r\n";
    want += line("DialogHeight", g_ChatDialog.m_height);
    want += line("ChatListboxHeight", listHeight);
    want += line("StaticChatYPosition", ControlY(g_ChatDialog, 20009));
    want += line("ChatTargetBtnYPosition", ControlY(g_ChatDialog, 22001));
    want += line("ChatTargetStaticYPosition", ControlY(g_ChatDialog, 22009));
    want += line("ChatYPosition", g_ChatDialog.m_y);
    want += line("ChatShowYPosition", g_ChatFilterDialog.m_y);
    want += line("ChatListBoxSize", CChatWindow::Log()->GetSize());
    // Despite its name, this key holds the screen width. The loader test finds the same number
    // again in g_nChatLayoutScreenWidth.
    want += line("WindowMode", GetScreenWidth());
    for (const char* k : {"SystemListboxHeight", "PartyListboxHeight", "WhisperListboxHeight", "AlliListboxHeight",
                          "GuildListboxHeight"})
        want += line(k, listHeight);
    // The first section has 1 for all six keys and each other section only for its own name.
    // [Guild], for example, reads All=0, Guild=1, Party=0 and zeros for the rest.
    for (int t = 0; t < 6; ++t) {
        want += std::string("[") + kTabs[t] + "]\r\n";
        for (int k = 0; k < 6; ++k) want += line(kTabs[k], t == 0 || t == k ? 1 : 0);
    }
    want += "[UIVersion]\r\nVersion=1.1\r\n";
    EXPECT_EQ(Text(), want);
    // The same file is read again by section and key, which shows that an ini reader finds the
    // values as well.
    EXPECT_EQ(Value("GameInfo", "PosX"), "10");
    EXPECT_EQ(Value("GameInfo", "PosY"), "500");
    EXPECT_EQ(Value("ChatSize", "WindowMode"), std::to_string(GetScreenWidth()));
    EXPECT_EQ(Value("UIVersion", "Version"), "1.1");
}

TEST_F(GameUISettingSave, ASecondSaveLeavesTheFileAsItWas) {
    SaveGameUISetting();
    // The first save made the file from nothing and the second meets every key already there. Any
    // key added again instead of replaced would make the two texts differ.
    const std::string first = Text();
    SaveGameUISetting();
    EXPECT_EQ(Text(), first);
}

TEST_F(GameUISettingSave, AHiddenChatAndAFlippedKindAreWrittenWhereTheyStand) {
    SaveGameUISetting();
    std::string want = Text();
    toggle->SetVisible(false);
    // Row 1, column 2 is the key Party in the section [Guild].
    g_ChatTabTable[1][2] = 1;
    SaveGameUISetting();
    // The assertion leaves only this lambda when the text is not found, and the test itself goes
    // on. Only the first match is replaced, so the text searched for has to name one place.
    const auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = want.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        want.replace(at, from.size(), to);
    };
    replace("IsChecked=1", "IsChecked=0");
    // "Party=0" stands in several sections, so the search begins at the section's header to hit
    // the one in [Guild].
    replace("[Guild]\r\nAll=0\r\nGuild=1\r\nParty=0", "[Guild]\r\nAll=0\r\nGuild=1\r\nParty=1");
    EXPECT_EQ(Text(), want);
}

TEST_F(GameUISettingSave, AnExistingFileKeepsItsOwnLinesAndGetsTheMissingOnes) {
    // The file has its sections in another order, an old version, a key the saver does not know,
    // and "posy" in lower case with spaces round the equals sign.
    const std::string own = "; kept\r\n[UIVersion]\r\nVersion=0.9\r\nNote=mine\r\n[GameInfo]\r\nposy = 7\r\n";
    fixture::WriteAll(kFile, std::vector<uint8_t>(own.begin(), own.end()));
    g_GameInfoDialog.m_x = -3;
    g_GameInfoDialog.m_y = 40;
    SaveGameUISetting();
    const std::string text = Text();
    // Searching backwards from position 0 tests whether the text starts with these lines. "posy =
    // 7" becomes "posy =40": the key matches in any case, all up to the equals sign stays, and
    // what follows is replaced. PosX was missing, so it goes at the end of its section.
    EXPECT_EQ(text.rfind("; kept\r\n[UIVersion]\r\nVersion=1.1\r\nNote=mine\r\n[GameInfo]\r\nposy =40\r\nPosX=-3\r\n", 0), 0u)
        << text;
    EXPECT_EQ(text.find("[UIVersion]", text.find("[UIVersion]") + 1), std::string::npos) << "no second version section";
    EXPECT_EQ(Value("GameInfo", "PosX"), "-3");
}

TEST_F(GameUISettingSave, AFileWithoutItsVersionGetsItBackAtTheEnd) {
    SaveGameUISetting();
    std::string text = Text();
    const std::string version = "[UIVersion]\r\nVersion=1.1\r\n";
    // The cut below removes as many characters as the version section has, so that section must
    // really be the end of the file.
    ASSERT_EQ(text.substr(text.size() - version.size()), version);
    text.resize(text.size() - version.size());
    fixture::WriteAll(kFile, std::vector<uint8_t>(text.begin(), text.end()));
    SaveGameUISetting();
    EXPECT_EQ(Text(), text + version);
}

TEST_F(GameUISettingSave, EveryThirtyTwoBitValueFitsItsText) {
    // -2147483648 takes eleven characters, the longest text a 32-bit "%d" value can have.
    g_GameInfoDialog.m_x = INT_MIN;
    g_GameInfoDialog.m_y = INT_MAX;
    SaveGameUISetting();
    EXPECT_EQ(Value("GameInfo", "PosX"), "-2147483648");
    EXPECT_EQ(Value("GameInfo", "PosY"), "2147483647");
}

TEST_F(GameUISettingSave, WithoutTheUserDataFolderNothingIsWritten) {
    // Moves the test to a directory without the UserData folder that SetUp made elsewhere. The
    // saver must neither create the folder nor leave a file.
    const fixture::ScopedCwd bare("ui_setting_nofolder");
    SaveGameUISetting();
    EXPECT_FALSE(plat::fs::Exists(u"./UserData/GameUISetting.ini"));
}

TEST_F(GameUISettingSave, TheLoaderTakesTheSavedLayoutBack) {
    g_GameInfoDialog.m_x = 10;
    g_GameInfoDialog.m_y = 300;
    SaveGameUISetting();
    // The loader's results are zeroed first, so a match afterwards can only come from the file.
    // They are zeroed again at the end because they are globals.
    g_nGameInfoPosX = g_nGameInfoPosY = 0;
    g_nChatLayoutScreenWidth = 0;
    const std::vector<uint8_t> bytes = fixture::ReadAll(kFile);
    ASSERT_TRUE(LoadGameUISettingBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(g_nGameInfoPosX, 10);
    EXPECT_EQ(g_nGameInfoPosY, 300);
    // The fourteen are the nine sizes and positions from DialogHeight to WindowMode and the five
    // further list heights.
    EXPECT_EQ(g_nChatLayoutScreenWidth, GetScreenWidth()) << "all fourteen chat sizes were found";
    g_nGameInfoPosX = g_nGameInfoPosY = 0;
    g_nChatLayoutScreenWidth = 0;
}

}  // namespace
