#include <cstdlib>
#include <memory>
#include <string>

#include "app/Shutdown.h"
#include "app/WinMain.h"
#include "media/misc/CSystemMsg.h"
#include "net/CPacketCipher.h"
#include "net/InitNetwork.h"
#include "protocol/CConnectThread.h"
#include "platform/HeadlessWindow.h"
#include "platform/MessageBox.h"
#include "shell/ShellFixture.h"
#include "support/SampleDataCache.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"

namespace {

using MessageLoopTest = ShellTest;
using namespace plat;

int Notices1010156() { return static_cast<int>(UsedSystemLines(g_SystemMsg)); }

TEST_F(MessageLoopTest, PrintScreenWithinOneSecondGivesANoticeInsteadOfASecondShot) {
    struct Case {
        uint32_t gap;
        int requests, notices;
    };
    const Case cases[] = {{1000, 1, 1}, {1001, 2, 0}, {10, 1, 1}};
    for (const Case& c : cases) {
        ResetPrintScreenForTest();
        g_SystemMsg = CSystemMsg();
        int requests = 0;
        OnPrintScreenReleased();
        requests += g_bScreenshotRequest;
        g_bScreenshotRequest = false;
        clock::AdvanceVirtual(c.gap);
        OnPrintScreenReleased();
        requests += g_bScreenshotRequest;
        g_bScreenshotRequest = false;
        EXPECT_EQ(requests, c.requests) << c.gap;
        EXPECT_EQ(Notices1010156(), c.notices) << c.gap;
        if (c.notices) {
            EXPECT_EQ(g_SystemMsg.m_anGreen[kNewestLine], 255);
            EXPECT_EQ(g_SystemMsg.m_anRed[kNewestLine], 0);
            EXPECT_EQ(g_SystemMsg.m_anLife[kNewestLine], 1600);
        }
        clock::AdvanceVirtual(5000);
    }
}

TEST_F(MessageLoopTest, TheLoopTakesPrintScreenReleasesFromTheQueue) {
    ResetPrintScreenForTest();
    win::Post(m_wnd, WM_KEYUP, VK_SNAPSHOT, static_cast<intptr_t>(0xC1370001u));
    win::Post(m_wnd, WM_KEYUP, VK_SNAPSHOT, static_cast<intptr_t>(0xC1370001u));
    win::Post(m_wnd, WM_CLOSE, 0, 0);
    auto winsock = std::make_unique<CWinsockHolder>();
    bool quitMessage = true;
    RunMessageLoop(winsock, quitMessage);
    EXPECT_FALSE(quitMessage);
    EXPECT_TRUE(g_bScreenshotRequest);
    EXPECT_EQ(Notices1010156(), 1);
    EXPECT_NE(winsock, nullptr);  // the normal end leaves Winsock to the shutdown
}

TEST_F(MessageLoopTest, QuitMessageReturnsAtOnceWithItsCodeAndOnlyWinsockGoes) {
    win::Post(m_wnd, WM_USER, 0, 0);
    win::PostQuit(5);
    auto winsock = std::make_unique<CWinsockHolder>();
    bool quitMessage = false;
    EXPECT_EQ(RunMessageLoop(winsock, quitMessage), 5);
    EXPECT_TRUE(quitMessage);
    EXPECT_EQ(winsock, nullptr);
    EXPECT_NE(g_pWinApp, nullptr);  // no other teardown on this path
    EXPECT_FALSE(IsQuitRequested());
}

// The quit flag ends the loop with 0 whatever the last message carried: the wParam of a message
// taken before the window closed is no exit code.
TEST_F(MessageLoopTest, TheQuitFlagEndsWithZeroWhateverTheLastMessageCarried) {
    // The close is the last message taken (the window's end posts a quit that is never reached).
    win::Post(m_wnd, WM_USER, 1, 0);
    win::Post(m_wnd, WM_CLOSE, 13, 0);
    auto winsock = std::make_unique<CWinsockHolder>();
    bool quitMessage = true;
    EXPECT_EQ(RunMessageLoop(winsock, quitMessage), 0);
    EXPECT_FALSE(quitMessage);
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(MessageLoopTest, LoopDoesNotStartWhenQuitIsAlreadyRequested) {
    SetGameExit(1);
    win::Post(m_wnd, WM_USER, 0, 0);
    auto winsock = std::make_unique<CWinsockHolder>();
    bool quitMessage = false;
    EXPECT_EQ(RunMessageLoop(winsock, quitMessage), 0);
    EXPECT_EQ(win::QueueLength(), 1u);
    EXPECT_EQ(Presents(), 0);
}

// Start-up end to end in this process, on the headless window.
class WinMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock::UseVirtualClock(false);
        win::ResetForTest();
        dialog::ClearRecords();
        g_bGameExit = false;
        g_nScene = 0;
        g_nScenePhase = 0;
        ResetFrameStateForTest();
        // Each start-up takes the single-instance lock for good: every run gets a runtime
        // folder of its own.
        static const char* s_outer = std::getenv("XDG_RUNTIME_DIR");
        static const std::string s_outerDir = s_outer ? s_outer : "";
        m_outerRuntime = s_outer ? &s_outerDir : nullptr;
        m_runtime = std::make_unique<fixture::FixtureDir>("vdwinmainrt");
        setenv("XDG_RUNTIME_DIR", m_runtime->Path().c_str(), 1);
    }
    void TearDown() override {
        if (m_outerRuntime) setenv("XDG_RUNTIME_DIR", m_outerRuntime->c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        win::headless::SetCloseAfterFrames(0);
        win::SetProcessorCountForTest(0);
        win::ResetForTest();
    }
    // The sample folder with the item file gone: the data start fails the way missing data does.
    static void WriteDataThatFailsTheStart(const fixture::ScopedCwd& cwd) {
        ASSERT_TRUE(fixture::CopySampleData(cwd.Path()));
        std::filesystem::remove(cwd.Path() / "zKorea" / "table" / "item.itm");
    }
    int Boxes(const std::u16string& text, const std::u16string& caption) {
        int n = 0;
        for (const auto& r : dialog::Records()) n += r.text == text && r.caption == caption;
        return n;
    }    std::unique_ptr<fixture::FixtureDir> m_runtime;
    const std::string* m_outerRuntime = nullptr;
};

TEST_F(WinMainTest, StartFailIsShownOnceAndShutsDownWithoutAFrame) {
    // A missing file of the data loading or of the engine start's base sprites.
    struct Case {
        const char* remove;
        std::u16string box, caption;  // the loader's own report
        int shown;                    // the sprite loaders report to game masters only
    };
    const Case cases[] = {
        {"zKorea/table/item.itm", u"item table read failed.", u"Message", 1},
        {"data/OBJ/girl.spr", u"FileLoadFail [./data/OBJ/girl.spr]", u"Error", 0},
        {"zKorea/Ui/Main/white.spr", u"FileLoadFail [./zKorea/Ui/Main/white.spr]", u"Error", 0},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture::ScopedCwd cwd("vdstartfail");
        ASSERT_TRUE(fixture::CopySampleData(cwd.Path()));
        ASSERT_TRUE(std::filesystem::remove(cwd.Path() / c.remove)) << c.remove;
        uint64_t framesBefore = win::LatestFrameSerial();
        EXPECT_EQ(WinMain(nullptr, nullptr, "KOREA 127.0.0.1 10000 FBLOGIN", SW_SHOWNORMAL), 0);
        EXPECT_EQ(Boxes(c.box, c.caption), c.shown) << c.remove;
        EXPECT_EQ(Boxes(u"Start fail", u"error"), 1) << c.remove;
        EXPECT_EQ(win::LatestFrameSerial(), framesBefore);
        EXPECT_EQ(g_nFrameCount, 0);
        EXPECT_TRUE(IsQuitRequested());
        EXPECT_EQ(g_pWinApp, nullptr);
        EXPECT_EQ(g_pConnectThread, nullptr);
        EXPECT_EQ(g_pD3DDevice, nullptr);
        EXPECT_EQ(g_hFrameReadyEvent, nullptr);
        EXPECT_FALSE(IsPresentThreadRunning());
        EXPECT_TRUE(std::filesystem::is_directory(cwd.Path() / "UserData"));
    }
}

TEST_F(WinMainTest, OneProcessorRunUsesThePresentThreadAndEndsCleanlyOnClose) {
    fixture::ScopedCwd cwd("vdrun1cpu");
    ASSERT_TRUE(fixture::CopySampleData(cwd.Path()));
    win::SetProcessorCountForTest(1);
    win::headless::SetCloseAfterFrames(4);
    EXPECT_EQ(WinMain(nullptr, nullptr, "KOREA 127.0.0.1 10000 FBLOGIN", SW_SHOWNORMAL), 0);
    EXPECT_GE(win::headless::Window().framesShown, 4u);
    EXPECT_FALSE(g_bMultiProcessor);
    EXPECT_FALSE(IsPresentThreadRunning());
    EXPECT_EQ(g_pWinApp, nullptr);
    EXPECT_EQ(g_hPresentDoneEvent, nullptr);
    EXPECT_EQ(Boxes(u"Start fail", u"error"), 0);
    EXPECT_TRUE(dialog::Records().empty());  // the whole start-up found every file it reads
    // The window was titled with text 100010 and sized to 1024x768 by the engine start.
    EXPECT_EQ(win::headless::Window().clientW, 1024);
    EXPECT_EQ(win::headless::Window().clientH, 768);
}

TEST_F(WinMainTest, UnknownServiceEndsBeforeAnyWindow) {
    fixture::ScopedCwd cwd("vdnope");
    EXPECT_EQ(WinMain(nullptr, nullptr, "NOPE", SW_SHOWNORMAL), 0);
    EXPECT_EQ(Boxes(u"Game Service Version Error", u"Error"), 1);
    EXPECT_FALSE(win::headless::Window().open);
}

TEST_F(WinMainTest, LauncherHandShakeComparesTheTokenWithCommonDat) {
    struct Case {
        const char* line;
        const char* commonDat;  // null: no file
        bool starts;
    };
    const Case cases[] = {
        {"KOREA 127.0.0.1 10000 ABC", "ABC", true},
        {"KOREA 127.0.0.1 10000 ABC", "ABC\r\n", false},
        {"KOREA 127.0.0.1 10000 ABC", nullptr, false},
        {"KOREA 127.0.0.1 10000 FBLOGIN", "other", true},
        {"KOREA 127.0.0.1 10000 BAT", nullptr, true},
    };
    for (const Case& c : cases) {
        SetUp();
        fixture::ScopedCwd cwd("vdhandshake");
        WriteDataThatFailsTheStart(cwd);  // a start ends at once with "Start fail"
        if (c.commonDat) cwd.Dir().Write("DATA/common.dat", std::string(c.commonDat));
        EXPECT_EQ(WinMain(nullptr, nullptr, c.line, SW_SHOWNORMAL), 0);
        EXPECT_EQ(Boxes(u"Start fail", u"error"), c.starts ? 1 : 0) << c.line << " / " << (c.commonDat ? c.commonDat : "-");
        if (!c.starts) {
            EXPECT_TRUE(dialog::Records().empty()) << "the refusal is silent: " << c.line;
        }
    }
}

}  // namespace

namespace {

TEST_F(WinMainTest, StartupKeyPairComesFromTheSettingsFile) {
    fixture::ScopedCwd cwd("vdkeys");
    cwd.Dir().Write("Config/Launch.cfg", std::string("[CIPHER]\r\nKEYB1=0BADF00D\r\nKEYB2=zz\r\n"));
    uint32_t second = g_StartupKeyB[1];
    WriteDataThatFailsTheStart(cwd);
    WinMain(nullptr, nullptr, "KOREA 127.0.0.1 10000 FBLOGIN", SW_SHOWNORMAL);
    EXPECT_EQ(g_StartupKeyB[0], 0x0BADF00Du);
    EXPECT_EQ(g_StartupKeyB[1], second);  // not a hexadecimal number: the default stays
    EXPECT_EQ(g_FieldCipher.KeyB()[0], 0x0BADF00Du);
    EXPECT_EQ(g_MessengerCipher.KeyB()[1], second);
}

}  // namespace
