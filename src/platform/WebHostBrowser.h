#pragma once
// The browser control a "WebCtrl32" window hosts. Linux has none: the host makes no browser and
// the window stays an empty one. Tests stand in a browser that records what it was asked and
// lets them play its ready state and its navigation events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace plat::web {

class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address; the form body and the headers are empty when absent, emptyExtras passes
    // neither (not even empty ones).
    virtual bool Navigate(std::u16string_view url, std::string_view post, std::u16string_view headers,
                          bool emptyExtras) = 0;
    // 0 uninitialised, 1 loading, 2 loaded, 3 interactive, 4 complete.
    virtual int ReadyState() = 0;
    // Where the browser lies inside its window.
    virtual void SetRect(win::Rect r) = 0;
    // Called before every navigation (frames too) with its address.
    virtual void OnBeforeNavigate(std::function<void(std::u16string_view url)> sink) = 0;
};

// The host's browser for a window; null when there is none (Linux, and tests without one).
std::unique_ptr<Browser> CreateBrowser(win::Wnd host);

// What a test browser was asked.
struct NavigationRecord {
    std::u16string url;
    std::string post;
    std::u16string headers;
    bool emptyExtras = false;
};
class TestBrowser final : public Browser {
public:
    bool Navigate(std::u16string_view url, std::string_view post, std::u16string_view headers,
                  bool emptyExtras) override;
    int ReadyState() override { return m_nReadyState; }
    void SetRect(win::Rect r) override { m_rect = r, ++m_nRects; }
    void OnBeforeNavigate(std::function<void(std::u16string_view url)> sink) override { m_sink = std::move(sink); }
    // Plays a navigation event as the browser would.
    void FireBeforeNavigate(std::u16string_view url) {
        if (m_sink) m_sink(url);
    }

    int m_nReadyState = 0;
    win::Rect m_rect;
    int m_nRects = 0;
    std::vector<NavigationRecord> m_Navigations;

private:
    std::function<void(std::u16string_view)> m_sink;
};
// Tests: every browser made from now on is a TestBrowser, reachable here by its window (false:
// none again, as on Linux).
void UseTestBrowsers(bool on);
TestBrowser* TestBrowserOf(win::Wnd host);

}  // namespace plat::web
