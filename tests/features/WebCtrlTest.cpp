// The "WebCtrl32" page windows: the class, the empty window without a browser, and with the
// test browser the form body only for portal pages, the first loaded tick, the browser's place,
// a new address, and the completion marker that asks the loopback field server for the storage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/AccountId.h"
#include "core/LaunchArgs.h"
#include "features/WebCtrl.h"
#include "platform/WebHostBrowser.h"
#include "protocol/LoginState.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FieldSessionTest.h"

namespace webctrltest {

using plat::web::TestBrowser;
namespace win = plat::win;

// The style each test window is created with. Without a loaded page it has to stay in place; at
// the first loaded tick WS_VISIBLE alone replaces it.
constexpr uint32_t kPopup = plat::WS_POPUP | plat::WS_DISABLED;

// Starts from a default config and fills in short, distinct values, so the expected bodies below
// can be written out literally. The config is one shared object: the form tests that call this put
// the default back at their end, the window tests in TearDown.
void Portal() {
    WebPortalConfig& c = GetWebPortalConfig();
    c = WebPortalConfig{};
    c.formField = "fld";
    c.eventToken = "EVT";
    c.plainToken = "PLN";
    c.eventTrailer = "&tail";
    c.payHost = "pay.example.test";
    // The order matters, because the service picks its code by position: the tests expect the
    // first, AA, for 1009, the second, BB, for 1012, and the last, FF, for a service that has no
    // entry.
    const char* codes[] = {"AA", "BB", "CC", "DD", "EE", "FF"};
    for (int i = 0; i < 6; ++i) c.channelCodes[i] = codes[i];
    c.portalHosts = {"portal.example.test"};
}

// Scheme and host match in either case, and the host may be followed by a path, a query or
// nothing. A user name before it, a port after it or a longer host that merely begins with a
// listed one makes the address fail.
TEST(WebForm, OnlyHttpsPagesOfAListedHostArePortalPages) {
    Portal();
    struct Case {
        const char* url;
        bool portal;
    } const cases[] = {
        {"https://portal.example.test/mall", true},  {"HTTPS://Portal.Example.Test", true},
        {"https://portal.example.test?x=1", true},   {"http://portal.example.test/mall", false},
        {"https://other.example.test/", false},      {"https://portal.example.test.evil/", false},
        {"https://user@portal.example.test/", false}, {"https://portal.example.test:8443/", false},
        {"https://", false},                          {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPortalAddress(c.url), c.portal) << c.url;
    GetWebPortalConfig() = WebPortalConfig{};
}

TEST(WebForm, TheBodiesAreTheConfiguredFieldsSeparatedByVerticalTabs) {
    Portal();
    // The plain body leaves the event text out: its last two fields stay empty, so two tabs end
    // it. The event body has the text between those tabs and the trailer after them.
    EXPECT_EQ(BuildWebFormBody(false, "acct", "key", "ignored"), "fld=\vacct\vkey\vPLN\v1\v\v");
    EXPECT_EQ(BuildWebFormBody(true, "acct", "key", "event"), "fld=\vacct\vkey\vEVT\v1\vevent\v&tail");
    // The event text: the channel code of the service, then the player's values.
    EXPECT_EQ(BuildWebEventText(1012, 3, "Hero", 2, "1.2.3.4", 4), "BB,3,Hero,0,100,NONE,EVT,NONE,2,67305985,15205");
    EXPECT_EQ(BuildWebEventText(7777, 0, "Hero", 0, "bad", 10), "FF,0,Hero,0,100,NONE,EVT,NONE,0,-1,15211");
    EXPECT_EQ(BuildWebEventText(1009, 0, std::string(40, 'n'), 0, "255.255.255.255", 0),
              "AA,0," + std::string(31, 'n') + ",0,100,NONE,EVT,NONE,0,-1,15201");
    GetWebPortalConfig() = WebPortalConfig{};
}

// The marker is 18 characters long and must lie wholly inside the first 65. Starting at 47 it ends
// exactly at 65 and counts; starting at 48 it ends at 66 and does not.
TEST(WebForm, TheMarkerCountsOnlyInTheFirst65Characters) {
    const std::u16string marker = u"varduncashcomplete";
    struct Case {
        size_t at;
        bool found;
    } const cases[] = {{0, true}, {47, true}, {48, false}, {200, false}};
    for (const Case& c : cases) EXPECT_EQ(HasCashCompleteMarker(std::u16string(c.at, u'x') + marker), c.found) << c.at;
    // A unit's high byte is dropped before the search.
    std::u16string wide = marker;
    // The letter v is 0x76, so this unit becomes 0x4176 and matches again once it is cut to its
    // low byte.
    wide[0] = static_cast<char16_t>(0x4100 | u'v');
    EXPECT_TRUE(HasCashCompleteMarker(wide));
}

// Runs each window test inside a started field session, with the portal config filled in and the
// window class registered. The service code and the mall flag are cleared first, because both take
// part in choosing the form a new window posts.
class WebWindow : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        Portal();
        g_szServiceCode[0] = 0;
        g_bMallPageOpen = 0;
        ASSERT_TRUE(RegisterWebCtrlClass());
    }
    // Windows go first, while the test browsers are still switched on and the session still
    // stands. A test may have destroyed its own window already, hence the IsWindow check.
    void TearDown() override {
        for (win::Wnd w : m_windows)
            if (win::IsWindow(w)) win::DestroyWindow(w);
        plat::web::UseTestBrowsers(false);
        GetWebPortalConfig() = WebPortalConfig{};
        g_szServiceCode[0] = 0;
        FieldSessionTest::TearDown();
    }
    // The address travels as the window's text, and the window navigates to it while it is being
    // created. The handle is kept so that TearDown can destroy the window even when a check ends
    // the test early.
    win::Wnd Open(const char* address) {
        const win::Wnd w = win::CreateWindow("WebCtrl32", address, kPopup, 10, 10, 400, 300, win::MainWindow(), 0);
        m_windows.push_back(w);
        return w;
    }
    std::vector<win::Wnd> m_windows;
};

TEST_F(WebWindow, TheClassIsRegisteredOnce) {
    EXPECT_TRUE(win::ClassExists("WebCtrl32"));
    // SetUp has registered the class already, so this is a repeated call, and it must still report
    // success.
    EXPECT_TRUE(RegisterWebCtrlClass());
}

// With no browser attached, the timer tick, the new size and the new address all reach a window
// that has nothing to pass them on to. It must take each one, stay hidden and still be destroyed
// normally.
TEST_F(WebWindow, WithoutABrowserTheWindowStaysEmptyHiddenAndDisabled) {
    const win::Wnd w = Open("https://portal.example.test/mall");
    ASSERT_NE(w, 0u);
    EXPECT_TRUE(win::HasTimer(w, 1));
    win::Send(w, plat::WM_TIMER, 1, 0);
    EXPECT_FALSE(win::IsVisible(w));
    EXPECT_EQ(win::Style(w) & kPopup, kPopup);
    win::Send(w, plat::WM_SIZE, 0, win::MakeLParam(400, 300));
    const char* next = "https://portal.example.test/other";
    win::Send(w, plat::WM_SETTEXT, 0, reinterpret_cast<intptr_t>(next));
    EXPECT_TRUE(win::DestroyWindow(w));
}

TEST_F(WebWindow, APortalPageGetsTheFormAndShowsAtTheFirstLoadedTick) {
    plat::web::UseTestBrowsers(true);
    const win::Wnd w = Open("https://portal.example.test/mall");
    TestBrowser* b = plat::web::TestBrowserOf(w);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->m_Navigations.size(), 1u);
    const plat::web::NavigationRecord& n = b->m_Navigations[0];
    EXPECT_EQ(n.url, u"https://portal.example.test/mall");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // body begins with the form field.
    EXPECT_EQ(n.post.rfind("fld=\v", 0), 0u);
    EXPECT_EQ(n.headers, u"Content-Type: application/x-www-form-urlencoded\r\n");
    EXPECT_FALSE(n.emptyExtras);
    // Ready states 0 and 1 count as still loading: the window stays hidden and the timer goes on,
    // so a later tick can look again.
    for (int state : {0, 1}) {
        b->m_nReadyState = state;
        win::Send(w, plat::WM_TIMER, 1, 0);
        EXPECT_FALSE(win::IsVisible(w)) << state;
        EXPECT_TRUE(win::HasTimer(w, 1));
    }
    // State 2 is enough to show the page. The same tick drops the popup and disabled styles and
    // stops the timer, so the window is shown once.
    b->m_nReadyState = 2;
    win::Send(w, plat::WM_TIMER, 1, 0);
    EXPECT_TRUE(win::IsVisible(w));
    EXPECT_EQ(win::Style(w), plat::WS_VISIBLE);
    EXPECT_FALSE(win::HasTimer(w, 1));
    // A new address: navigated bare, still shown.
    const char* next = "https://portal.example.test/page2";
    win::Send(w, plat::WM_SETTEXT, 0, reinterpret_cast<intptr_t>(next));
    ASSERT_EQ(b->m_Navigations.size(), 2u);
    EXPECT_EQ(b->m_Navigations[1].url, u"https://portal.example.test/page2");
    // The address is a portal page too, yet no form goes with it: the body and its headers belong
    // to the navigation made at creation.
    EXPECT_TRUE(b->m_Navigations[1].post.empty());
    EXPECT_TRUE(b->m_Navigations[1].headers.empty());
    EXPECT_TRUE(win::IsVisible(w));
}

// The portal form carries the login reply's first text as the portal key, and the recharge page
// the reply's third text as the portal cookie.
TEST_F(WebWindow, ThePortalFormsCarryTheLoginReplysKeyAndCookie) {
    plat::web::UseTestBrowsers(true);
    // Both texts must be in place before Open, because the form is built and sent during window
    // creation.
    std::strcpy(g_szLoginReplyText1, "portal-key");
    std::strcpy(g_szLoginReplyText3, "portal-cookie");
    TestBrowser* b = plat::web::TestBrowserOf(Open("https://portal.example.test/mall"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->m_Navigations.size(), 1u);
    EXPECT_NE(b->m_Navigations[0].post.find("\vportal-key\vPLN\v"), std::string::npos) << b->m_Navigations[0].post;
    // Under service 1009 the /pay address gets the recharge body instead of the tab-separated
    // form, with the configured pay host in its URL and the third login text as the cookie.
    std::strcpy(g_szServiceCode, "1009");
    b = plat::web::TestBrowserOf(Open("https://portal.example.test/pay"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->m_Navigations.size(), 1u);
    EXPECT_EQ(b->m_Navigations[0].post, "URL=https://pay.example.test/recharge/&BAUCD=portal-cookie");
    // TearDown does not reset the login texts, so they are emptied here to keep them out of later
    // tests.
    g_szLoginReplyText1[0] = g_szLoginReplyText3[0] = 0;
}

TEST_F(WebWindow, OtherPagesNavigateWithoutTheForm) {
    plat::web::UseTestBrowsers(true);
    // Each address breaks one condition: the first has the listed host but not https, the second
    // has https but an unlisted host.
    for (const char* address : {"http://portal.example.test/mall", "https://elsewhere.example.test/"}) {
        const win::Wnd w = Open(address);
        TestBrowser* b = plat::web::TestBrowserOf(w);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->m_Navigations.size(), 1u) << address;
        EXPECT_TRUE(b->m_Navigations[0].post.empty()) << address;
        EXPECT_TRUE(b->m_Navigations[0].headers.empty()) << address;
    }
    // Service 1012 outside the mall page: no body, no headers, no extras at all.
    std::strcpy(g_szServiceCode, "1012");
    const win::Wnd w = Open("https://portal.example.test/mall");
    TestBrowser* b = plat::web::TestBrowserOf(w);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->m_Navigations.size(), 1u);
    EXPECT_TRUE(b->m_Navigations[0].post.empty());
    EXPECT_TRUE(b->m_Navigations[0].headers.empty());
    EXPECT_TRUE(b->m_Navigations[0].emptyExtras);
    // With the mall page open the event form goes whatever the service.
    g_bMallPageOpen = 1;
    const win::Wnd m = Open("https://portal.example.test/mall");
    TestBrowser* mb = plat::web::TestBrowserOf(m);
    ASSERT_NE(mb, nullptr);
    // The service is still 1012, so the event text starts with BB, and the EVT token before it
    // marks the event form.
    EXPECT_NE(mb->m_Navigations[0].post.find("\vEVT\v1\vBB,"), std::string::npos);
    g_bMallPageOpen = 0;
}

// For a client area of 400 by 300 the browser starts at -7, -2 and runs past the right and bottom
// edges by a scroll bar's thickness plus 2. What it draws in those margins, such as a scroll bar
// at its edge, is cut off by the window.
TEST_F(WebWindow, TheBrowserLiesJustOutsideTheClientArea) {
    plat::web::UseTestBrowsers(true);
    const win::Wnd w = Open("https://portal.example.test/mall");
    TestBrowser* b = plat::web::TestBrowserOf(w);
    ASSERT_NE(b, nullptr);
    win::Send(w, plat::WM_SIZE, 0, win::MakeLParam(400, 300));
    EXPECT_EQ(b->m_rect.left, -7);
    EXPECT_EQ(b->m_rect.top, -2);
    EXPECT_EQ(b->m_rect.right, 400 + win::Metric(plat::SM_CXHSCROLL) + 2);
    EXPECT_EQ(b->m_rect.bottom, 300 + win::Metric(plat::SM_CYVSCROLL) + 2);
}

TEST_F(WebWindow, EachNavigationWithTheMarkerAsksForTheStorageOnce) {
    plat::web::UseTestBrowsers(true);
    const win::Wnd w = Open("https://portal.example.test/pay");
    TestBrowser* b = plat::web::TestBrowserOf(w);
    ASSERT_NE(b, nullptr);
    const std::u16string prefix = u"https://portal.example.test/done?" + std::u16string(14, u'q');  // 47 units
    ASSERT_EQ(prefix.size(), 47u);
    // The extra x moves the marker from unit 47 to 48, one too far. The next address has it at 47,
    // and the third, a shorter one, at 34, so two of the three navigations count.
    b->FireBeforeNavigate(prefix + u"xvarduncashcomplete");  // ends at unit 66: not seen
    b->FireBeforeNavigate(prefix + u"varduncashcomplete");
    b->FireBeforeNavigate(u"https://portal.example.test/frame?varduncashcomplete=1");
    size_t storage = 0;
    // The size test comes first, so a request shorter than four bytes is skipped before its bytes
    // 2 and 3 are read.
    for (const auto& r : RequestsSinceLast())
        if (r.size() >= 4 && r[2] == 229 && r[3] == 0) {
            ++storage;
            EXPECT_EQ(r.size(), 12u);
        }
    EXPECT_EQ(storage, 2u);
    win::DestroyWindow(w);
    EXPECT_EQ(plat::web::TestBrowserOf(w), nullptr) << "the browser goes with its window";
}

}  // namespace webctrltest
