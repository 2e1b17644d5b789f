// The stage's child web window through the browser host, its Flash movies and the web
// component's callbacks: the closed page's request 229 reaches the loopback field server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "media/misc/PFlashRun.h"
#include "net/GameHeader.h"
#include "platform/FileSystem.h"
#include "platform/Flash.h"
#include "platform/WebHost.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "stage/MyStage.h"
#include "stage/WebInit.h"
#include "stage/WebWindow.h"
#include "support/FieldSessionTest.h"
#include "support/TestDisplay.h"

namespace {

// Opens, moves and closes the web window of the global stage against a headless browser host, and
// calls the web callbacks and the movie player directly. OpenWebWindow takes the size from two
// global page flags, and an open window is closed before a new one is made. Closing an existing
// window clears those flags, releases the pressed icons and, while a device exists, ends
// dialog-box mode. A test must therefore set the flags after any close. All of this outlives a
// test, so SetUp and TearDown reset it.
class StageWebWindow : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        plat::web::SetHeadlessHostForTest(true);
        plat::web::SetDialogBoxMode(false);
        g_bWebEventWindow = 0;
        g_bWebWindowOpen = 0;
        DropFlashRun();
    }
    // The pointer is cleared after the delete, so a second call does no harm and a later test that
    // finds a movie object knows it was made by its own call.
    static void DropFlashRun() {
        delete g_MyStage.m_pFlashRun;
        g_MyStage.m_pFlashRun = nullptr;
    }
    void TearDown() override {
        DropFlashRun();
        g_MyStage.CloseChildWeb();
        // Reset by hand as well, because CloseChildWeb leaves the icons pressed when there is no
        // window to close.
        g_MyStage.m_btnThirtyMinEvent.nPress = g_MyStage.m_btnAttendance.nPress = g_MyStage.m_btnWebEvent.nPress = 0;
        for (int& p : g_MyStage.m_anWebIconPress) p = 0;
        // The device's dialog-box mode is switched only while a device exists.
        g_bWebEventWindow = 0;
        g_bWebWindowOpen = 0;
        plat::web::SetHeadlessHostForTest(false);
        plat::web::SetDialogBoxMode(false);
        FieldSessionTest::TearDown();
    }
    static void PressIcons(int v) {
        g_MyStage.m_btnThirtyMinEvent.nPress = g_MyStage.m_btnAttendance.nPress = g_MyStage.m_btnWebEvent.nPress = v;
    }
    static bool IconsPressed(int v) {
        return g_MyStage.m_btnThirtyMinEvent.nPress == v && g_MyStage.m_btnAttendance.nPress == v &&
               g_MyStage.m_btnWebEvent.nPress == v;
    }
    // Supplies the device without which opening and closing leave dialog-box mode unchanged.
    fixture::TestDisplay display{1024, 768};
};

TEST_F(StageWebWindow, TheWindowSizeFollowsThePageKind) {
    // The event flag wins when both are set, giving 975 x 700. The other flag alone gives 500 x
    // 500, and neither gives 300 x 300.
    struct Case {
        uint8_t event, mall;
        int w, h;
    } cases[] = {{1, 0, 975, 700}, {1, 1, 975, 700}, {0, 1, 500, 500}, {0, 0, 300, 300}};
    // Window rectangles are in screen coordinates while the page offsets count from the client
    // area, so 22 and 34 are added to this origin.
    const plat::win::Point o = GameClientOrigin();
    for (const Case& c : cases) {
        g_MyStage.CloseChildWeb();  // closing clears both flags, so they are set after it
        g_bWebEventWindow = c.event;
        g_bWebWindowOpen = c.mall;
        g_MyStage.OpenWebWindow("https://page.example/", 22, 34);
        ASSERT_NE(g_MyStage.m_hWebWindow, 0u);
        const plat::win::Rect r = plat::win::WindowRect(g_MyStage.m_hWebWindow);
        EXPECT_EQ(r.Width(), c.w) << int(c.event) << int(c.mall);
        EXPECT_EQ(r.Height(), c.h);
        EXPECT_EQ(r.left, o.x + 22);
        EXPECT_EQ(r.top, o.y + 34);
        EXPECT_FALSE(plat::win::IsVisible(g_MyStage.m_hWebWindow));
        EXPECT_EQ(plat::win::Text(g_MyStage.m_hWebWindow), "https://page.example/");
        EXPECT_TRUE(plat::web::DialogBoxMode());
    }
}

TEST_F(StageWebWindow, OpeningAgainReplacesTheOnlyWindow) {
    g_MyStage.OpenWebWindow("https://page.example/1", 0, 0);
    const plat::win::Wnd first = g_MyStage.m_hWebWindow;
    ASSERT_NE(first, 0u);
    // The pressed icons are the witness that the second open went through the closing of the first
    // window.
    PressIcons(3);
    g_MyStage.OpenWebWindow("https://page.example/2", 0, 0);
    EXPECT_FALSE(plat::win::IsWindow(first));
    ASSERT_NE(g_MyStage.m_hWebWindow, 0u);
    EXPECT_NE(g_MyStage.m_hWebWindow, first);
    EXPECT_TRUE(IconsPressed(0)) << "closing the old window released the icons";
}

TEST_F(StageWebWindow, OnlyTheEventCentrePageMovesWithTheWindow) {
    g_MyStage.OpenWebWindow("https://page.example/", 10, 10);
    ASSERT_NE(g_MyStage.m_hWebWindow, 0u);
    const plat::win::Point o = GameClientOrigin();
    g_MyStage.MoveWebWindow(40, 50);
    plat::win::Rect r = plat::win::WindowRect(g_MyStage.m_hWebWindow);
    EXPECT_EQ(r.left, o.x + 10) << "not the event-centre page: not moved";
    EXPECT_EQ(r.Width(), 300);
    // The flag is read at the time of the move, so the window that was just refused now moves. It
    // lands at y 50 + 34 = 84 below the origin and becomes 980 wide, not the 975 used on opening.
    g_bWebEventWindow = 1;
    g_MyStage.MoveWebWindow(40, 50);
    r = plat::win::WindowRect(g_MyStage.m_hWebWindow);
    EXPECT_EQ(r.left, o.x + 40);
    EXPECT_EQ(r.top, o.y + 84);
    EXPECT_EQ(r.Width(), 980);
    EXPECT_EQ(r.Height(), 700);
    // The main window's move places it with the offset its opener kept.
    g_MyStage.OpenWebWindow("https://page.example/", 7, 9);
    EXPECT_EQ(g_MyStage.m_nWebWindowX, 7);
    EXPECT_EQ(g_MyStage.m_nWebWindowY, 9);
}

TEST_F(StageWebWindow, ClosingClearsTheFlagsAndWithoutAWindowChangesNone) {
    // No window is open yet, so every value set here must survive the first close. The flags are
    // still set when the window is opened below, and the second close then clears them.
    PressIcons(3);
    g_bWebEventWindow = 1;
    g_bWebWindowOpen = 1;
    plat::web::SetDialogBoxMode(true);
    g_MyStage.CloseChildWeb();
    EXPECT_TRUE(IconsPressed(3));
    EXPECT_EQ(g_bWebEventWindow, 1);
    EXPECT_EQ(g_bWebWindowOpen, 1);
    EXPECT_TRUE(plat::web::DialogBoxMode());
    g_MyStage.OpenWebWindow("https://page.example/", 0, 0);
    const plat::win::Wnd w = g_MyStage.m_hWebWindow;
    ASSERT_NE(w, 0u);
    g_MyStage.CloseChildWeb();
    EXPECT_EQ(g_MyStage.m_hWebWindow, 0u);
    EXPECT_FALSE(plat::win::IsWindow(w));
    EXPECT_TRUE(IconsPressed(0));
    EXPECT_EQ(g_bWebEventWindow, 0);
    EXPECT_EQ(g_bWebWindowOpen, 0);
    EXPECT_FALSE(plat::web::DialogBoxMode());
}

TEST_F(StageWebWindow, WithoutADeviceTheModeIsLeftAlone) {
    // The window is still made without a device, and only the switch of dialog-box mode is
    // skipped.
    g_pD3DDevice = nullptr;
    g_MyStage.OpenWebWindow("https://page.example/", 0, 0);
    ASSERT_NE(g_MyStage.m_hWebWindow, 0u);
    EXPECT_FALSE(plat::web::DialogBoxMode());
    // The device is put back before the close, which looks at this pointer too.
    g_pD3DDevice = &display.Device();
    g_MyStage.CloseChildWeb();
    EXPECT_FALSE(plat::web::DialogBoxMode());
}

TEST_F(StageWebWindow, WithoutABrowserHostNoWindowIsMade) {
    plat::web::SetHeadlessHostForTest(false);
    PressIcons(2);
    // A failed open must still release these icons, or they would stay pressed with no window
    // whose closing could free them.
    g_MyStage.m_anWebIconPress[0] = g_MyStage.m_anWebIconPress[2] = 3;
    g_MyStage.OpenWebWindow("https://page.example/", 0, 0);
    EXPECT_EQ(g_MyStage.m_hWebWindow, 0u);
    EXPECT_FALSE(plat::web::DialogBoxMode());
    EXPECT_TRUE(IconsPressed(0));
    EXPECT_EQ(g_MyStage.m_anWebIconPress[0], 0);
    EXPECT_EQ(g_MyStage.m_anWebIconPress[2], 0);
}

TEST_F(StageWebWindow, EveryClosedPageEventSendsRequest229) {
    Start();
    // Requests sent while the session started are counted first, so only those caused by the
    // events below are compared.
    const size_t before = peer.Requests().size();
    // None of these kinds may send anything. The exact count of before + 2 further down would
    // expose a request from one of them.
    for (int kind : {0, 1, 2, 7, -1}) OnWebEvent(kind, 0);
    // Turned on so that the first closed event can be seen to end the mode. The second event finds
    // it already off and must send its request all the same.
    plat::web::SetDialogBoxMode(true);
    OnWebEvent(3, 0);
    EXPECT_FALSE(plat::web::DialogBoxMode());
    OnWebEvent(3, 0);
    // The peer receives over a connection, so the test waits for both requests before it reads the
    // list.
    ASSERT_TRUE(peer.WaitRequests(before + 2, 3000));
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), before + 2);
    for (size_t i = before; i < requests.size(); ++i) {
        // The request is a bare header of 12 bytes with no body.
        std::vector<uint8_t> expected(12);
        WriteGameHeader(expected.data(), kGameMagic, 229, 12, 0);
        EXPECT_FALSE(requests[i].wrapped);
        EXPECT_EQ(requests[i].packet, expected);
    }
}

TEST_F(StageWebWindow, EventTraceLinesNameTheEvent) {
    char line[256];
    // The window value is written in hexadecimal without a prefix, so 0x2a appears as 2a.
    FormatWebEventTrace(line, sizeof line, 3, 0x2a);
    const std::string text(line);
    EXPECT_NE(text.find("Event:eIEWE_CLOSED(3) hOriginWnd:2a \n"), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("\n hWnd:", 0), 0u);
    FormatWebEventTrace(line, sizeof line, 4, 0);
    // An event without a trace line must overwrite the buffer with an empty string and not leave
    // the earlier text in it.
    EXPECT_STREQ(line, "");
    const struct {
        int code;
        const char* line;
    } cookies[] = {{0, "\t CookieRefresh: eWBCRE_BEGIN\n"},
                   {1, "\t CookieRefresh: eWBCRE_SUCCESS\n"},
                   {2, "\t CookieRefresh: eWBCRE_FAIL\n"},
                   {3, "\t CookieRefresh: eWBCRE_END\n"},
                   {4, ""},
                   {-1, ""}};
    for (const auto& c : cookies) EXPECT_STREQ(CookieRefreshTrace(c.code), c.line) << c.code;
}

TEST_F(StageWebWindow, FlashMoviesArePlainNamesAndSkippedWithoutAPlayer) {
    // The name is appended to the Flash folder, so separators, a colon and double dots are refused
    // along with empty and null names. Double dots are refused even without a separator, as in
    // x..swf.
    const struct {
        const char16_t* name;
        bool plain;
    } names[] = {{u"intro.swf", true}, {u"../intro.swf", false}, {u"a/b.swf", false}, {u"a\\b.swf", false},
                 {u"", false},         {nullptr, false},          {u"c:x.swf", false}, {u"x..swf", false}};
    for (const auto& n : names) EXPECT_EQ(IsPlainMovieName(n.name), n.plain);
    // The movie object is made even without a player, but it reports itself unavailable and keeps
    // an empty path.
    g_MyStage.PlayFlashMovie(u"intro.swf");
    ASSERT_NE(g_MyStage.m_pFlashRun, nullptr);
    EXPECT_FALSE(g_MyStage.m_pFlashRun->IsAvailable());
    EXPECT_TRUE(g_MyStage.m_pFlashRun->m_strPath.empty()) << "no player: nothing opened";
}

// A stand-in player: the movie is opened with the full current folder and the "zChina" folder.
class FakePlayer : public plat::flash::Player {
public:
    bool Load(std::u16string_view) override { return true; }
    int CurrentFrame() override { return 0; }
    int TotalFrames() override { return 10; }
    bool Loop() override { return false; }
    void Draw(uint8_t*, int, int, int) override {}
};

TEST_F(StageWebWindow, APlayedMovieUsesTheWholeCurrentFolder) {
    plat::flash::SetPlayerForTest([] { return std::make_unique<FakePlayer>(); }, 0x0A0000);
    g_MyStage.PlayFlashMovie(u"event.swf");
    plat::flash::SetPlayerForTest(nullptr, 0);
    ASSERT_NE(g_MyStage.m_pFlashRun, nullptr);
    ASSERT_TRUE(g_MyStage.m_pFlashRun->IsAvailable());
    const std::u16string expected = plat::fs::CurrentDir() + u"/zChina/Flash/event.swf";
    // The stored path is limited to kMaxPathChars, so the expected one is cut the same way in case
    // the current folder is long.
    EXPECT_EQ(g_MyStage.m_pFlashRun->m_strPath, expected.substr(0, PFlashRun::kMaxPathChars));
    g_MyStage.m_pFlashRun->Release();
}

}  // namespace
