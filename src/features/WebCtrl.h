#pragma once
// The "WebCtrl32" page windows: a window whose text is a page address hosts the platform's
// browser, opens the page (with the portal's form for portal pages), stays hidden and disabled
// until the page has loaded, and asks for the cash storage again when a navigation carries the
// payment-completion marker. Without a browser (Linux) the window stays an empty one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Window.h"
#include "platform/WinRect.h"

namespace plat::web {
class Browser;
}

constexpr uint32_t WM_WEBCTRL_CASHCOMPLETE = 1064;  // WM_USER + 40
constexpr uint32_t WM_WEBCTRL_1065 = 1065;          // WM_USER + 41, swallowed
constexpr uint16_t PKT_CASH_STORAGE_REQ = 229;

// The portal's values: the form's field and tokens, the payment host of service 1009, the six
// channel codes of the event text (1009, 1012, 1013, 1011, 1021, any other) and the hosts whose
// https pages may receive the form. Read from the configuration, never built in nor logged.
struct WebPortalConfig {
    std::string formField;     // the form's one field name
    std::string eventToken;    // the mall event's token (form and event text)
    std::string plainToken;    // the plain form's token
    std::string eventTrailer;  // what follows the mall form
    std::string payHost;       // service 1009's payment host
    std::string channelCodes[6];
    std::vector<std::string> portalHosts;
};
WebPortalConfig& GetWebPortalConfig();
// Reads section WEB of ./Config/Launch.cfg (FORM_FIELD, EVENT_TOKEN, PLAIN_TOKEN, EVENT_TRAILER,
// PAY_HOST, CODE_1009 ... CODE_OTHER, PORTAL_HOSTS separated by commas).
void LoadWebPortalConfig();

// Set by the stage while its web window shows the portal's item-mall page.
extern uint8_t g_bMallPageOpen;

// An https address whose host is on the portal list: only such pages get the form body.
bool IsPortalAddress(std::string_view url);
// The event text of the mall form: the channel code then the player's values.
std::string BuildWebEventText(int serviceCode, int serverIndex, std::string_view name, int pcRoom,
                              std::string_view channelAddress, int channelIndex);
// The form body: the mall form (with the event text) or the plain one; the fields are
// separated by the vertical tab.
std::string BuildWebFormBody(bool mallPage, std::string_view account, std::string_view key,
                             std::string_view eventText);
// The first 65 characters of the address, each cut to its low byte, hold the marker.
bool HasCashCompleteMarker(std::u16string_view url);

// Registers the class once (style 0x4208, the arrow cursor); true when it exists afterwards.
bool RegisterWebCtrlClass();
intptr_t WebCtrlWndProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);

// Listens to the browser's navigations for its window.
class CWebEventSink {
public:
    explicit CWebEventSink(plat::win::Wnd wnd) : m_hWnd(wnd) {}
    int AddRef() { return ++m_cRef; }
    int Release();
    // Only the before-navigate event (250) with an address is looked at; the navigation goes on.
    void Invoke(int dispId, const std::u16string* url);
    plat::win::Wnd m_hWnd = 0;
    int32_t m_cRef = 0;
};

// The browser's site in its window.
class CWebContainer {
public:
    explicit CWebContainer(plat::win::Wnd host);
    ~CWebContainer();
    CWebContainer(const CWebContainer&) = delete;
    CWebContainer& operator=(const CWebContainer&) = delete;
    void CreateBrowser();
    void DestroyBrowser();
    void SetLocation(const RECT& r);
    plat::web::Browser* GetWebBrowser() const { return m_pBrowser.get(); }

    plat::win::Wnd m_hWndHost = 0;
    std::unique_ptr<plat::web::Browser> m_pBrowser;
    RECT m_rcPos{0, 0, 0, 0};
    CWebEventSink* m_pSink = nullptr;
};

// The state of one window, kept as its property "this".
class CWebCtrl {
public:
    explicit CWebCtrl(plat::win::Wnd wnd);
    ~CWebCtrl();
    CWebCtrl(const CWebCtrl&) = delete;
    CWebCtrl& operator=(const CWebCtrl&) = delete;
    intptr_t WndProc(uint32_t msg, uintptr_t wp, intptr_t lp);
    void Navigate(std::string_view address, std::string_view post, std::string_view headers, bool emptyExtras);
    bool IsPageLoaded() const;

    plat::win::Wnd m_hWnd = 0;
    int32_t m_nExtraWidth = 0, m_nExtraHeight = 0;
    std::unique_ptr<CWebContainer> m_pContainer;
    plat::web::Browser* m_pWebBrowser = nullptr;
};
