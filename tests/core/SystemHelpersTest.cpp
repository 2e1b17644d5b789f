/*
 * Checks the helpers that stand between the client and the system: clipboard, display mode, memory
 * figures, flag bits and the counter log files. The fixture swaps in the headless window layer and
 * fixes the code page, so no real desktop is touched. Tests that need an application window open
 * one themselves, and the file tests run in a scratch folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/SystemHelpers.h"
#include "core/TextUtil.h"
#include "platform/Clipboard.h"
#include "platform/DisplayMode.h"
#include "platform/HeadlessWindow.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

// The account id shows up in the counter log's header, so the log test fills this global and
// empties it again at the end.
extern char16_t g_szAccountId[];

namespace {
// Handles no message itself and leaves them all to the default procedure.
intptr_t QuietProc(plat::win::Wnd w, uint32_t m, uintptr_t wp, intptr_t lp) { return plat::win::DefProc(w, m, wp, lp); }

class HelpersTest : public ::testing::Test {
protected:
    // The window layer is reset before the headless one is chosen, so nothing from an earlier test
    // remains. The code page is saved because the tests need 949, the Korean page.
    void SetUp() override {
        plat::win::ResetForTest();
        plat::win::UseHeadless();
        plat::win::SetMainThread();
        m_codePage = g_nCodePage;
        g_nCodePage = 949;
    }
    void TearDown() override {
        g_nCodePage = m_codePage;
        plat::win::ResetForTest();
    }
    // Kept out of SetUp because one test first needs the state without a window. The class has to
    // be registered before a window of that name can be created.
    void OpenWindow() {
        ASSERT_TRUE(plat::win::RegisterClass("Helpers", QuietProc, 0));
        ASSERT_NE(plat::win::CreateWindow("Helpers", "t", 0, 0, 0, 100, 100, 0, 949), 0u);
    }
    int m_codePage = 0;
};
}  // namespace

TEST_F(HelpersTest, AnEmptyTextLeavesTheClipboardAlone) {
    OpenWindow();
    // Comparing the number of writes also catches a write that would leave the same text behind.
    const int before = plat::sys::ClipboardWrites();
    EXPECT_EQ(CopyTextToClipboard(""), 0);
    EXPECT_EQ(CopyTextToClipboard(nullptr), 0);
    EXPECT_EQ(plat::sys::ClipboardWrites(), before);
}

TEST_F(HelpersTest, TheClientCodePageTextGoesToTheClipboard) {
    EXPECT_EQ(CopyTextToClipboard("abc"), 0);  // no application window yet
    OpenWindow();
    // Each Korean character takes two bytes in page 949 and must arrive on the clipboard as one
    // UTF-16 unit.
    EXPECT_EQ(CopyTextToClipboard("\xC7\xD1\xB1\xDB abc"), 1);
    EXPECT_EQ(plat::sys::ClipboardGetText(), std::u16string(u"한글 abc"));
}

TEST_F(HelpersTest, FullScreenModeAndBack) {
    plat::win::headless::SetDesktopSize(1280, 1024);
    // The mode has to be saved before the change, as it is the one RestoreDisplayMode goes back
    // to.
    plat::win::SaveDesktopMode();
    ChangeDisplayMode(800, 600, 16);
    EXPECT_EQ(plat::win::CurrentDisplayMode().width, 800);
    EXPECT_EQ(plat::win::CurrentDisplayMode().bitsPerPixel, 16);
    RestoreDisplayMode();
    EXPECT_EQ(plat::win::CurrentDisplayMode().width, 1280);
    EXPECT_EQ(plat::win::CurrentDisplayMode().height, 1024);
    plat::win::headless::SetDesktopSize(1920, 1080);
}

TEST_F(HelpersTest, MemoryStatusAndNoVideoMemory) {
    MemoryStatus m;
    ASSERT_TRUE(GetMemoryStatus(&m));
    EXPECT_GT(m.totalPhys, 0u);
    EXPECT_LE(m.memoryLoad, 100u);
    uint32_t total = 7, free = 7;
    EXPECT_FALSE(GetVideoMemory(&total, &free));
    EXPECT_FALSE(GetMemoryStatus(nullptr));
}

TEST_F(HelpersTest, FlagBitsSetClearAndTest) {
    g_nFlagWord = 0;
    SetFlagBits(true, 4);
    EXPECT_TRUE(TestFlagBits(4));
    // One shared bit is enough: 6 is 4 + 2, and only 4 is set.
    EXPECT_TRUE(TestFlagBits(6));
    EXPECT_FALSE(TestFlagBits(2));
    SetFlagBits(false, 4);
    EXPECT_FALSE(TestFlagBits(4));
}

TEST_F(HelpersTest, CounterLogAppendsAHeaderAndTheRecordValues) {
    fixture::ScopedCwd cwd("counter");
    const char16_t id[] = u"tester";
    std::memcpy(g_szAccountId, id, sizeof id);
    // The printed values are the little-endian words at bytes 2 and 4: 34 12 is 0x1234, or 4660,
    // and FF FF is 65535, read as unsigned. The first two bytes do not appear in the line.
    const uint8_t record[6] = {0xAA, 0xBB, 0x34, 0x12, 0xFF, 0xFF};  // 0x1234, 0xFFFF
    EXPECT_EQ(AppendCounterLog("kills", record, 0), 0);
    EXPECT_EQ(AppendCounterLog("kills", record, 1), 0);
    const std::vector<uint8_t> bytes = fixture::ReadAll(cwd.Path() / "kills.txt");
    const std::string text(bytes.begin(), bytes.end());
    // Text mode: each line ends in CR LF.
    const size_t first = text.find("\r\n");
    ASSERT_NE(first, std::string::npos);
    const std::string header = text.substr(0, first);
    EXPECT_EQ(header.rfind("kills-tester[", 0), 0u) << header;
    EXPECT_EQ(header.back(), ']');
    // Two calls leave one header but two record lines.
    EXPECT_EQ(text.substr(first + 2), "kills = 4660[65535]\r\nkills = 4660[65535]\r\n");
    g_szAccountId[0] = 0;
}

TEST_F(HelpersTest, CounterLogNamesCannotLeaveTheFolder) {
    fixture::ScopedCwd cwd("counter");
    const uint8_t record[6] = {};
    for (const char* name : {"../x", "a/b", "a\\b", "", "x.y", "/abs"}) {
        // A refused name returns 0 just as a written record does, so only the folder's contents
        // can show the refusal.
        EXPECT_EQ(AppendCounterLog(name, record, 0), 0) << name;
    }
    // The refusals are logged; the log may live in this folder, but no counter file does.
    for (const auto& entry : std::filesystem::directory_iterator(cwd.Path()))
        EXPECT_NE(entry.path().extension(), ".txt") << entry.path();
    // This is where the name ../x would have put its file.
    EXPECT_FALSE(std::filesystem::exists(cwd.Path().parent_path() / "x.txt"));
    // Letters, digits, underscore and hyphen are accepted, which shows that the check does not
    // simply refuse every name.
    EXPECT_EQ(AppendCounterLog("Ok_name-1", record, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "Ok_name-1.txt"));
}
