/*
 * Hosts a web page in a window of its own class. WM_CREATE makes a CWebCtrl for the handle, which
 * builds the browser and opens the address held in the window's text, with form data chosen by the
 * service code, g_bMallPageOpen and the configured portal hosts. A timer then shows the window
 * once the page has loaded. Navigation events go through the sink, which turns a marker in the
 * address into a window message, and that message sends a request to the field server.
 * LoadWebPortalConfig has to run first: with no hosts loaded, no address counts as a portal.
 */
#include "features/WebCtrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "core/AccountId.h"
#include "core/CLog.h"
#include "core/LaunchArgs.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "platform/IniProfile.h"
#include "platform/WebHostBrowser.h"
#include "platform/WinCodes.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelect.h"

uint8_t g_bMallPageOpen = 0;

namespace webctrl {

constexpr std::string_view kClassName = "WebCtrl32";
constexpr uint32_t kClassStyle = plat::CS_GLOBALCLASS | plat::CS_NOCLOSE | plat::CS_DBLCLKS;
// The window's "this": the state of each page window by its handle.
std::map<plat::win::Wnd, CWebCtrl*> g_windows;
constexpr int kBeforeNavigate2 = 250;
constexpr size_t kMarkerWindow = 65;
constexpr std::string_view kMarker = "varduncashcomplete";
constexpr char kFieldGap = '\v';
constexpr const char* kFormHeaders = "Content-Type: application/x-www-form-urlencoded\r\n";

WebPortalConfig g_config;

std::u16string Wide(std::string_view narrow) {
    // One extra unit leaves room for the terminator. The result is then cut to the converted
    // length, which can be shorter than the input in a multi-byte code page.
    std::u16string out(narrow.size() + 1, u'\0');
    const std::string s(narrow);
    AnsiToWide(out.data(), s.c_str(), g_nCodePage, static_cast<int>(out.size()));
    out.resize(std::char_traits<char16_t>::length(out.c_str()));
    return out;
}
std::string Narrow(const char16_t* wide, int capacity) {
    std::string out(static_cast<size_t>(capacity), '\0');
    WideToAnsi(out.data(), wide ? wide : u"", g_nCodePage, capacity);
    out.resize(std::strlen(out.c_str()));
    return out;
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The channel-code row of a service code.
int ChannelRow(int service) {
    // The order must match the CODE_ keys in LoadWebPortalConfig, where 1011 comes after 1013. An
    // unlisted code takes row 5, CODE_OTHER.
    static constexpr int kServices[] = {1009, 1012, 1013, 1011, 1021};
    for (int i = 0; i < 5; ++i)
        if (kServices[i] == service) return i;
    return 5;
}

int ServiceCode() { return std::atoi(g_szServiceCode); }

}  // namespace webctrl

WebPortalConfig& GetWebPortalConfig() { return webctrl::g_config; }

void LoadWebPortalConfig() {
    using namespace webctrl;
    auto read = [](const char* key) {
        return plat::ini::GetStringA("./Config/Launch.cfg", "WEB", key, "", 512, g_nCodePage);
    };
    WebPortalConfig c;
    c.formField = read("FORM_FIELD");
    c.eventToken = read("EVENT_TOKEN");
    c.plainToken = read("PLAIN_TOKEN");
    c.eventTrailer = read("EVENT_TRAILER");
    c.payHost = read("PAY_HOST");
    const char* codes[] = {"CODE_1009", "CODE_1012", "CODE_1013", "CODE_1011", "CODE_1021", "CODE_OTHER"};
    for (int i = 0; i < 6; ++i) c.channelCodes[i] = read(codes[i]);
    const std::string hosts = read("PORTAL_HOSTS");
    size_t at = 0;
    while (at <= hosts.size()) {
        // Without a further comma find gives npos, which min turns into the text's length; the
        // last entry is still handled, and at then passes the length and ends the loop.
        const size_t end = std::min(hosts.find(',', at), hosts.size());
        std::string h = hosts.substr(at, end - at);
        // For an entry of blanks alone this erases everything; the next line then gets npos + 1,
        // which is 0, and the empty entry is dropped.
        h.erase(0, h.find_first_not_of(' '));
        h.erase(h.find_last_not_of(' ') + 1);
        if (!h.empty()) c.portalHosts.push_back(Lower(h));
        at = end + 1;
    }
    // The new configuration is filled aside and replaces the old one whole, so loading again does
    // not pile up hosts.
    g_config = std::move(c);
}

bool IsPortalAddress(std::string_view url) {
    using namespace webctrl;
    constexpr std::string_view kScheme = "https://";
    // The scheme is matched in either case, and an address that is nothing but the scheme fails.
    if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return false;
    const std::string_view rest = url.substr(kScheme.size());
    // The host ends at the first slash, question mark or hash, so a listed name further along in
    // the path or query does not count.
    const size_t end = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, end);
    // A user part or a port makes the host something else than it reads.
    if (authority.empty() || authority.find_first_of("@:\\") != std::string_view::npos) return false;
    const std::string host = Lower(authority);
    // The whole name has to match; a subdomain needs an entry of its own in PORTAL_HOSTS.
    return std::find(g_config.portalHosts.begin(), g_config.portalHosts.end(), host) != g_config.portalHosts.end();
}

std::string BuildWebEventText(int serviceCode, int serverIndex, std::string_view name, int pcRoom,
                              std::string_view channelAddress, int channelIndex) {
    using namespace webctrl;
    const std::string address(channelAddress);
    // inet_addr's value printed as a signed 32-bit number: the four bytes in network order.
    unsigned b[4] = {};
    char tail = 0;
    int32_t addressValue = -1;
    // The trailing %c detects leftover text: it would make the count 5 and leave the value at -1.
    // The first number becomes the lowest byte, so 1, 2, 3 and 4 give 0x04030201.
    if (std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &b[0], &b[1], &b[2], &b[3], &tail) == 4 && b[0] < 256 &&
        b[1] < 256 && b[2] < 256 && b[3] < 256)
        addressValue = static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24));
    std::string text = g_config.channelCodes[ChannelRow(serviceCode)];
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, ",%d,", serverIndex);
    text += numbers;
    text += name.substr(0, 31);
    std::snprintf(numbers, sizeof numbers, ",0,100,NONE,");
    text += numbers;
    text += g_config.eventToken;
    // The channel index counts from 0 but is printed from 1 in two digits: index 4 ends the text
    // with 15205.
    std::snprintf(numbers, sizeof numbers, ",NONE,%d,%d,152%02d", pcRoom, addressValue, channelIndex + 1);
    text += numbers;
    return text;
}

std::string BuildWebFormBody(bool mallPage, std::string_view account, std::string_view key,
                             std::string_view eventText) {
    using namespace webctrl;
    std::string body = g_config.formField;
    body += '=';
    body += kFieldGap;
    body += account;
    body += kFieldGap;
    body += key;
    body += kFieldGap;
    body += mallPage ? g_config.eventToken : g_config.plainToken;
    body += kFieldGap;
    body += '1';
    body += kFieldGap;
    if (mallPage) {
        body += eventText;
        body += kFieldGap;
        body += g_config.eventTrailer;
    } else {
        // The plain form keeps the event slot but leaves it empty, so its body ends with two gaps
        // after the 1.
        body += kFieldGap;
    }
    return body;
}

bool HasCashCompleteMarker(std::u16string_view url) {
    using namespace webctrl;
    std::string head;
    // The low byte of each unit is enough to compare with an ASCII marker. With 65 units examined,
    // the 18-character marker has to begin at index 47 or earlier.
    for (size_t i = 0; i < url.size() && i < kMarkerWindow; ++i) head += static_cast<char>(url[i] & 0xFF);
    return head.find(kMarker) != std::string::npos;
}

bool RegisterWebCtrlClass() {
    using namespace webctrl;
    // Makes repeated calls succeed without registering the class twice.
    if (plat::win::ClassExists(kClassName)) return true;
    return plat::win::RegisterClass(kClassName, WebCtrlWndProc, kClassStyle);
}

intptr_t WebCtrlWndProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    using namespace plat::win;
    using namespace plat;
    auto it = webctrl::g_windows.find(wnd);
    CWebCtrl* ctrl = it == webctrl::g_windows.end() ? nullptr : it->second;
    if (!ctrl) {
        // Messages that arrive before WM_CREATE have no object yet and get the default handling.
        if (msg != WM_CREATE) return DefProc(wnd, msg, wp, lp);
        ctrl = new CWebCtrl(wnd);
        // Stored before WndProc runs, so a message that comes in while the page is being created
        // finds the same object.
        webctrl::g_windows[wnd] = ctrl;
    }
    const intptr_t result = ctrl->WndProc(msg, wp, lp);
    // The object is deleted only after its own handler has returned. With the entry gone, later
    // messages for this handle fall back to DefProc.
    if (msg == WM_DESTROY) {
        webctrl::g_windows.erase(wnd);
        delete ctrl;
    }
    return result;
}

int CWebEventSink::Release() {
    // The count is copied first because the member no longer exists after the delete.
    const int n = --m_cRef;
    if (n == 0) delete this;
    return n;
}

void CWebEventSink::Invoke(int dispId, const std::u16string* url) {
    if (dispId != webctrl::kBeforeNavigate2 || !url) return;
    if (HasCashCompleteMarker(*url)) plat::win::Send(m_hWnd, WM_WEBCTRL_CASHCOMPLETE, 1, 0);
}

CWebContainer::CWebContainer(plat::win::Wnd host) : m_hWndHost(host), m_pSink(new CWebEventSink(host)) {
    m_pSink->AddRef();
}

CWebContainer::~CWebContainer() {
    // The browser's handler holds the plain sink pointer, so the browser has to go before the
    // sink's reference is released.
    DestroyBrowser();
    if (m_pSink) m_pSink->Release();
}

void CWebContainer::CreateBrowser() {
    m_pBrowser = plat::web::CreateBrowser(m_hWndHost);
    // Without a browser the container stays usable: SetLocation just stores the rectangle, and
    // CWebCtrl tests its pointer before navigating.
    if (!m_pBrowser) return;
    CWebEventSink* sink = m_pSink;
    m_pBrowser->OnBeforeNavigate([sink](std::u16string_view url) {
        const std::u16string copy(url);
        sink->Invoke(webctrl::kBeforeNavigate2, &copy);
    });
    // Applies the rectangle already stored, since SetLocation could not pass it on without a
    // browser.
    m_pBrowser->SetRect({m_rcPos.left, m_rcPos.top, m_rcPos.right, m_rcPos.bottom});
}

void CWebContainer::DestroyBrowser() {
    // The handler is detached first, so tearing the browser down cannot call into the sink.
    if (m_pBrowser) m_pBrowser->OnBeforeNavigate(nullptr);
    m_pBrowser.reset();
}

void CWebContainer::SetLocation(const RECT& r) {
    m_rcPos = r;
    if (m_pBrowser) m_pBrowser->SetRect({r.left, r.top, r.right, r.bottom});
}

CWebCtrl::CWebCtrl(plat::win::Wnd wnd)
    : m_hWnd(wnd),
      m_nExtraWidth(plat::win::Metric(plat::SM_CXHSCROLL) + 2),
      m_nExtraHeight(plat::win::Metric(plat::SM_CYVSCROLL) + 2) {}

CWebCtrl::~CWebCtrl() {
    m_pWebBrowser = nullptr;
    m_pContainer.reset();
}

bool CWebCtrl::IsPageLoaded() const {
    if (!m_pWebBrowser) return false;
    const int state = m_pWebBrowser->ReadyState();
    // States 2 to 4 all count as loaded, so showing the window does not wait for the highest one.
    return state >= 2 && state <= 4;
}

// Does nothing without an address or a browser. With emptyExtras set, post and headers are dropped
// whatever the caller passed, and the flag goes on to the browser.
void CWebCtrl::Navigate(std::string_view address, std::string_view post, std::string_view headers, bool emptyExtras) {
    if (address.empty() || !m_pWebBrowser) return;
    m_pWebBrowser->Navigate(webctrl::Wide(address), emptyExtras ? std::string_view() : post,
                            emptyExtras ? std::u16string() : webctrl::Wide(headers), emptyExtras);
}

intptr_t CWebCtrl::WndProc(uint32_t msg, uintptr_t wp, intptr_t lp) {
    using namespace plat::win;
    using namespace plat;
    switch (msg) {
    case WM_CREATE: {
        m_pContainer = std::make_unique<CWebContainer>(m_hWnd);
        m_pContainer->CreateBrowser();
        m_pWebBrowser = m_pContainer->GetWebBrowser();
        // The window's text is the address to open, so it has to be set when the window is
        // created.
        const std::string address = Text(m_hWnd);
        const int service = webctrl::ServiceCode();
        std::string eventText;
        // The event text is built for the mall page alone; the other form does not use it.
        if (g_bMallPageOpen) {
            const std::string name = webctrl::Narrow(g_MyInfoState.m_szName, 40);
            const char* channel = g_MyCharSelect.GetChannelAddress();
            // The channel server's login reply carries no PC-room grade, so the value is that of
            // no grade (0).
            eventText = BuildWebEventText(service, g_MyCharSelect.GetServerIndex(), name, 0, channel ? channel : "",
                                          g_MyCharSelect.GetChannelIndex());
        }
        const std::string account = webctrl::Narrow(g_szAccountId, 256);
        // The form carries the account and the portal key: only portal pages over https get it.
        // The login reply's first text is the portal key, its third (kept from the first reply
        // alone, with the cookie file) the portal cookie.
        const bool portal = IsPortalAddress(address);
        if (service == 1009 && !g_bMallPageOpen) {
            std::string body = "URL=https://" + webctrl::g_config.payHost + "/recharge/&BAUCD=" + std::string(g_szLoginReplyText3);
            // Holds the body to 511 bytes; a long third reply text loses its end.
            if (body.size() > 511) body.resize(511);
            if (portal) Navigate(address, body, webctrl::kFormHeaders, false);
            else Navigate(address, {}, {}, false);
        } else if (service == 1012 && !g_bMallPageOpen) {
            // Service 1012 outside the mall sends no form data, even to a portal address.
            Navigate(address, {}, {}, true);
        } else if (portal) {
            Navigate(address, BuildWebFormBody(g_bMallPageOpen != 0, account, g_szLoginReplyText1, eventText),
                     webctrl::kFormHeaders, false);
        } else {
            Navigate(address, {}, {}, false);
        }
        // The load state is polled every 100 ms, and the timer is stopped at the first success, so
        // the window is shown once.
        SetTimer(m_hWnd, 1, 100);
        return 0;
    }
    case WM_TIMER:
        if (wp == 1 && IsPageLoaded()) {
            ShowWindow(m_hWnd, SW_SHOW);
            SetStyle(m_hWnd, WS_VISIBLE);
            KillTimer(m_hWnd, 1);
        }
        return 0;
    case WM_SIZE:
        // The browser starts at -7, -2 and reaches past the right and bottom edges by the scroll
        // bar size plus 2. With a metric of 17, a client width of 400 puts the right edge at 419.
        if (m_pContainer)
            m_pContainer->SetLocation(RECT{-7, -2, static_cast<int>(LoWord(static_cast<uintptr_t>(lp))) + m_nExtraWidth,
                                           static_cast<int>(HiWord(static_cast<uintptr_t>(lp))) + m_nExtraHeight});
        return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lp);
        // Setting the window's text opens that address without form data, reading at most 4096
        // bytes of it.
        if (text) Navigate(std::string_view(text, strnlen(text, 4096)), {}, {}, false);
        return 1;
    }
    case WM_DESTROY:
        // The borrowed pointer is cleared before the container that supplied it goes. The
        // destructor, run afterwards by WebCtrlWndProc, then finds nothing left to free.
        m_pWebBrowser = nullptr;
        if (m_pContainer) m_pContainer->DestroyBrowser();
        m_pContainer.reset();
        return 0;
    case WM_PARENTNOTIFY:
    case WM_WEBCTRL_1065:
        return 0;
    case WM_WEBCTRL_CASHCOMPLETE: {
        // The request is the 12-byte header alone; no payload follows it.
        uint8_t request[12];
        WriteGameHeader(request, kGameMagic, PKT_CASH_STORAGE_REQ, sizeof request, 0);
        g_FieldServer.Send(request, sizeof request);
        return 0;
    }
    default:
        return DefProc(m_hWnd, msg, wp, lp);
    }
}
