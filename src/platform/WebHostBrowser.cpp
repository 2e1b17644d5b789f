/*
 * Hands out browsers that record what they are asked once a test has switched them on, and null
 * until then. Each one enters itself in a map under its window when built and leaves it when
 * destroyed, which is how a test finds the browser behind a window. One mutex guards the switch
 * and the map.
 */
#include "platform/WebHostBrowser.h"

#include <map>
#include <mutex>

namespace plat::web {

namespace {
std::mutex g_browserLock;
bool g_bTestBrowsers = false;
std::map<win::Wnd, TestBrowser*> g_testBrowsers;

// Forgets the window's entry when its browser goes.
class OwnedTestBrowser final : public Browser {
public:
    explicit OwnedTestBrowser(win::Wnd host) : m_host(host) {
        std::lock_guard<std::mutex> lock(g_browserLock);
        g_testBrowsers[host] = &m_browser;
    }
    ~OwnedTestBrowser() override {
        std::lock_guard<std::mutex> lock(g_browserLock);
        auto it = g_testBrowsers.find(m_host);
        // A later browser for the same window takes over the entry, so the older one erases it
        // only while it still points to itself.
        if (it != g_testBrowsers.end() && it->second == &m_browser) g_testBrowsers.erase(it);
    }
    bool Navigate(std::u16string_view url, std::string_view post, std::u16string_view headers,
                  bool emptyExtras) override {
        return m_browser.Navigate(url, post, headers, emptyExtras);
    }
    int ReadyState() override { return m_browser.ReadyState(); }
    void SetRect(win::Rect r) override { m_browser.SetRect(r); }
    void OnBeforeNavigate(std::function<void(std::u16string_view url)> sink) override {
        m_browser.OnBeforeNavigate(std::move(sink));
    }

private:
    win::Wnd m_host;
    TestBrowser m_browser;
};
}  // namespace

bool TestBrowser::Navigate(std::u16string_view url, std::string_view post, std::u16string_view headers,
                           bool emptyExtras) {
    m_Navigations.push_back({std::u16string(url), std::string(post), std::u16string(headers), emptyExtras});
    return true;
}

std::unique_ptr<Browser> CreateBrowser(win::Wnd host) {
    {
        // The lock must end with this block: the constructor called below takes the same mutex and
        // would deadlock.
        std::lock_guard<std::mutex> lock(g_browserLock);
        if (!g_bTestBrowsers) return nullptr;
    }
    return std::make_unique<OwnedTestBrowser>(host);
}

void UseTestBrowsers(bool on) {
    std::lock_guard<std::mutex> lock(g_browserLock);
    g_bTestBrowsers = on;
}

// The pointer is borrowed and dies with the browser's owner.
TestBrowser* TestBrowserOf(win::Wnd host) {
    std::lock_guard<std::mutex> lock(g_browserLock);
    auto it = g_testBrowsers.find(host);
    return it == g_testBrowsers.end() ? nullptr : it->second;
}

}  // namespace plat::web
