// The interface layout file read back: the game-info panel's place clamped to the screen, the
// chat-show flag, the chat layout only when every size is there, the version that must be
// exactly "1.1", and texts that are no numbers read as their defaults.
#include "ui/events/windows/UISetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UiFixture.h"
#include "core/ScreenSize.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "support/ChatWindowHolder.h"
#include "support/SampleUISetting.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/DialogSprites.h"

namespace {

// Every key the loader reads, as a file of the writer would have them plus the five it never
// writes, each with a value of its own.
struct Layout {
    // Kept as text, not numbers, so a test can put in values that do not parse. The defaults make
    // a file that is accepted in full, and a test changes the one part it is about.
    std::string posX = "10", posY = "20", shown = "1", version = "1.1";
    // The first is the number of saved chat lines to insert; the second ends up in
    // g_nChatLayoutScreenWidth when the chat layout is taken.
    std::string listBoxSize = "3", windowMode = "1024";
    // Off, the five keys are absent rather than empty, and the chat layout counts as incomplete.
    bool withUnwrittenKeys = true;
    std::string Text() const {
        std::string t = "[GameInfo]\r\nPosX=" + posX + "\r\nPosY=" + posY + "\r\n[ChatShow]\r\nIsChecked=" + shown +
                        "\r\n[ChatSize]\r\nDialogHeight=120\r\nChatListboxHeight=61\r\n";
        if (withUnwrittenKeys)
            t += "SystemListboxHeight=5\r\nPartyListboxHeight=5\r\nWhisperListboxHeight=5\r\nAlliListboxHeight=5\r\n"
                 "GuildListboxHeight=5\r\n";
        t += "StaticChatYPosition=90\r\nChatTargetBtnYPosition=91\r\nChatTargetStaticYPosition=92\r\nChatYPosition=500\r\n"
             "ChatShowYPosition=480\r\nChatListBoxSize=" +
             listBoxSize + "\r\nWindowMode=" + windowMode + "\r\n[All]\r\nAll=1\r\nGuild=1\r\n[UIVersion]\r\nVersion=" +
             version + "\r\n";
        return t;
    }
};

class UISettingTest : public fixture::UiFixture {
protected:
    // The sprites are loaded before the chat window is made, and the window exists before any test
    // loads a layout into it.
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogSprites();
        ASSERT_TRUE(LoadRegistrySprite(2, u"Dialog_Chat_ReS3.spr"));
        g_nChatTab = 0;
        for (auto& row : g_ChatTabTable)
            for (uint8_t& v : row) v = 1;
        m_chat = std::make_unique<fixture::ChatWindowHolder>();
        // The panel's size enters the clamp: the largest x is the screen width - 200, the largest
        // y the screen height - 111.
        g_GameInfoDialog.SetSize(200, 111);
        Reset();
    }
    // The chat window goes first, while the GUI of the base fixture is still there.
    void TearDown() override {
        m_chat.reset();
        g_GameInfoDialog.SetSize(0, 0);
        Reset();
        UiFixture::TearDown();
    }
    // Run on both sides of a test, since the loader leaves some of these values alone when it
    // refuses a file or the chat layout.
    static void Reset() {
        g_nGameInfoPosX = g_nGameInfoPosY = 0;
        g_nChatLayoutScreenWidth = 0;
        g_bChatShow = true;
    }
    void Write(const std::string& text) { m_cwd.Dir().Write("UserData/GameUISetting.ini", text); }
    // For files that are not plain narrow text.
    void Write(const std::vector<uint8_t>& bytes) { m_cwd.Dir().Write("UserData/GameUISetting.ini", bytes); }
    // Gives -1 without a log, so a missing log is not mistaken for an empty one.
    static int LogItems() { return CChatWindow::Log() ? CChatWindow::Log()->GetSize() : -1; }

    std::unique_ptr<fixture::ChatWindowHolder> m_chat;
};

TEST_F(UISettingTest, ThePanelIsKeptOnTheScreen) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // A panel too far right is moved flush: W - 150 becomes W - 200. One too low goes 20 further
    // up than needed: H - 100 becomes H - 131, while H - 111 just fits and stays. Unreadable
    // numbers take the defaults, 0 for x and H - 250 for y; blanks around a number and a leading
    // plus are accepted.
    struct Case {
        std::string x, y;
        int wantX, wantY;
    } cases[] = {
        {"10", "20", 10, 20},
        {"-5", "20", 0, 20},
        {std::to_string(W - 150), "20", W - 200, 20},
        {std::to_string(W - 200), "20", W - 200, 20},
        {"10", "-1", 10, 0},
        {"10", std::to_string(H - 100), 10, H - 111 - 20},
        {"10", std::to_string(H - 111), 10, H - 111},
        {"12a", "0x20", 0, H - 250},
        {"", "  30  ", 0, 30},
        {"99999999999", "+40", 0, 40},
    };
    for (const Case& c : cases) {
        Layout l;
        l.posX = c.x;
        l.posY = c.y;
        Write(l.Text());
        // A bad coordinate does not make the load fail; it is replaced and the rest of the file
        // still counts.
        EXPECT_TRUE(LoadGameUISetting()) << c.x << "," << c.y;
        EXPECT_EQ(g_nGameInfoPosX, c.wantX) << c.x;
        EXPECT_EQ(g_nGameInfoPosY, c.wantY) << c.y;
    }
}

TEST_F(UISettingTest, AnyVersionButExactlyOnePointOneTakesTheDefaultPlace) {
    const int H = GetScreenHeight();
    for (const char* version : {"1.10", "1.1 ", "1.0", "", "-1"}) {
        Layout l;
        l.version = version;
        // A valid place, so the H - 250 below can come only from the refusal.
        l.posY = "20";
        Write(l.Text());
        g_nGameInfoPosX = 33;
        // The file says 1, so the flag staying false shows that it was not read.
        g_bChatShow = false;
        EXPECT_FALSE(LoadGameUISetting()) << '"' << version << '"';
        EXPECT_EQ(g_nGameInfoPosX, 33) << "x is kept";
        EXPECT_EQ(g_nGameInfoPosY, H - 250);
        EXPECT_FALSE(g_bChatShow) << "nothing of the file is taken";
    }
    m_cwd.Dir().Write("UserData/other.ini", std::string(""));
    std::filesystem::remove(m_cwd.Path() / "UserData/GameUISetting.ini");
    // Neither the default nor a value from a file, so the fallback is seen to write it.
    g_nGameInfoPosY = 5;
    EXPECT_FALSE(LoadGameUISetting()) << "no file";
    EXPECT_EQ(g_nGameInfoPosY, H - 250);
}

TEST_F(UISettingTest, AnyShownValueButZeroShowsTheChat) {
    struct Case {
        // "-0" is read as the number 0 and hides the chat. "no" is no number and takes the
        // default, which shows it.
        const char* value;
        bool shown;
    } cases[] = {{"7", true}, {"1", true}, {"0", false}, {"-0", false}, {"no", true}, {"-3", true}};
    for (const Case& c : cases) {
        Layout l;
        l.shown = c.value;
        Write(l.Text());
        // Starts from the opposite, so a loader that did not touch the flag would fail.
        g_bChatShow = !c.shown;
        LoadGameUISetting();
        EXPECT_EQ(g_bChatShow, c.shown) << c.value;
    }
}

TEST_F(UISettingTest, AFileOfTheWriterAloneKeepsTheDefaultChatLayout) {
    Layout l;
    l.withUnwrittenKeys = false;
    l.posX = "40";
    l.shown = "0";
    // Would add ten lines if the layout were taken, which is what the log count below rules out.
    l.listBoxSize = "10";
    Write(l.Text());
    const int before = LogItems();
    EXPECT_TRUE(LoadGameUISetting());
    EXPECT_EQ(g_nChatLayoutScreenWidth, 0) << "the saved layout is not taken";
    EXPECT_LT(LogItems() - before, 10) << "the saved lines are not inserted";
    // The file asks for 61, so 45 cannot have come from it.
    EXPECT_EQ(CChatWindow::Log()->m_height, 45) << "the default layout's log";
    // The panel's place and the flag do not depend on the chat sizes and are taken all the same.
    EXPECT_EQ(g_nGameInfoPosX, 40);
    EXPECT_FALSE(g_bChatShow);
}

TEST_F(UISettingTest, TheSampleFoldersLayoutGivesThePlaceAndTheFlag) {
    Write(fixture::SampleUISettingText(40, 380, false));
    EXPECT_TRUE(LoadGameUISetting());
    EXPECT_EQ(g_nGameInfoPosX, 40);
    // Kept as it is only where the panel fits: 380 + 111 = 491 must not exceed the screen height.
    EXPECT_EQ(g_nGameInfoPosY, 380);
    EXPECT_FALSE(g_bChatShow);
    EXPECT_EQ(g_nChatLayoutScreenWidth, 0) << "a file of the writer keeps the default chat layout";
}

// The layout the sample folder starts with keeps the game-info panel where the start-up builds
// it, at the left edge just above the chat window: its notices come in over the chat log, not
// in the middle of the world.
TEST_F(UISettingTest, TheSampleFoldersPanelStandsAtItsBuiltPlace) {
    ASSERT_TRUE(fixture::WriteSampleUISetting(m_cwd.Path()));
    // The true result matters: a refused file would give the same y of H - 250, but return false.
    EXPECT_TRUE(LoadGameUISetting());
    EXPECT_EQ(g_nGameInfoPosX, 0);
    EXPECT_EQ(g_nGameInfoPosY, GetScreenHeight() - 250);
}

TEST_F(UISettingTest, TheSavedLinesAreInsertedUpToFortyFour) {
    struct Case {
        const char* size;
        // Above 44 the size is not cut to 44 but replaced by 4, so 45 and 1000 both insert four
        // lines.
        int inserted;
    } cases[] = {{"44", 44}, {"45", 4}, {"1", 1}, {"1000", 4}};
    for (const Case& c : cases) {
        Layout l;
        l.listBoxSize = c.size;
        Write(l.Text());
        // Measured anew for each case, because the log keeps the lines of the loads before.
        const int before = LogItems();
        ASSERT_GE(before, 0);
        EXPECT_TRUE(LoadGameUISetting());
        EXPECT_EQ(LogItems() - before, c.inserted) << c.size;
        EXPECT_EQ(g_nChatLayoutScreenWidth, 1024);
    }
    Layout zero;
    zero.listBoxSize = "0";
    Write(zero.Text());
    // The loop left 1024 here, which would hide whether the invalid layout was taken.
    g_nChatLayoutScreenWidth = 0;
    const int before = LogItems();
    LoadGameUISetting();
    EXPECT_EQ(LogItems(), before) << "a size below 1 makes the layout invalid";
    EXPECT_EQ(g_nChatLayoutScreenWidth, 0);
}

TEST_F(UISettingTest, TheTabChecksFollowTheFirstRowOfTheTableHeld) {
    // SetUp filled the table with ones. Alternating columns show up a shift by one: 22101 is on,
    // 22102 off, and so on to 22106. The seventh column has no box in this check.
    for (int c = 0; c < 7; ++c) g_ChatTabTable[0][c] = c % 2 == 0;
    Write(Layout().Text());
    EXPECT_TRUE(LoadGameUISetting());
    for (int c = 0; c < 6; ++c) {
        CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(22101 + c);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetChecked(), c % 2 == 0) << 22101 + c;
    }
}

TEST_F(UISettingTest, AUtf16FileIsReadLikeANarrowOne) {
    Layout l;
    l.posX = "77";
    const std::string text = l.Text();
    // The byte order mark of little-endian UTF-16; each character then follows as its low byte and
    // a zero.
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (char ch : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(ch), 0});
    Write(bytes);
    EXPECT_TRUE(LoadGameUISetting());
    EXPECT_EQ(g_nGameInfoPosX, 77);
}

TEST(UISettingFileTest, SectionsAndKeysIgnoreCaseAndTheFirstWins) {
    // Mixes CRLF and bare LF line ends, and has blanks around a key and its "=". PosX stands twice
    // in its section, where 5 comes before 6, and once ahead of any section.
    const std::string text =
        "PosX=9\r\n[gameinfo]\r\n  posx =  5\r\nPOSX=6\r\n; PosY=1\r\nPosY\r\n[Other]\r\nPosX=8\n[UIVersion]\nVersion=1.1 \n";
    UISettingFile f;
    f.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(f.Int("GameInfo", "PosX", -1), 5);
    EXPECT_EQ(f.Int("GameInfo", "PosY", -1), -1) << "a line without '=' and a comment are no keys";
    EXPECT_EQ(f.Int("other", "posx", -1), 8);
    std::string v;
    ASSERT_TRUE(f.Find("UIVersion", "Version", v));
    // This is why the version "1.1 " is refused by the loader: the text is compared as it stands.
    EXPECT_EQ(v, "1.1 ") << "trailing blanks are kept";
    EXPECT_EQ(f.Int("", "PosX", -1), -1) << "a key before any section belongs to none";
    // A null pointer is not read even with a length given, and the keys of the earlier parse are
    // dropped.
    f.Parse(nullptr, 10);
    EXPECT_FALSE(f.Find("GameInfo", "PosX", v));
}

TEST(UISettingFileTest, OnlyDecimalNumbersWithinThirtyTwoBitsAreRead) {
    // The default is -7, a value none of the texts spells, so it marks a refusal. Both ends of the
    // 32-bit range are read, and one step past either is refused rather than wrapped or cut.
    // Leading zeros do not make a number octal: "0012" is 12.
    struct Case {
        const char* value;
        int32_t want;
    } cases[] = {{"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", -7}, {"-2147483649", -7},
                 {"1e3", -7},                {"- 1", -7},               {"+", -7},          {" 12 ", 12},
                 {"0012", 12},               {"", -7}};
    for (const Case& c : cases) {
        const std::string text = std::string("[S]\nK=") + c.value + "\n";
        UISettingFile f;
        f.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        EXPECT_EQ(f.Int("S", "K", -7), c.want) << '"' << c.value << '"';
    }
}

}  // namespace
