/*
 * Stands in for a real window by keeping its title, geometry and frame count as plain data that
 * the backend writes and the headless functions at the end read or set. ShowFrame compares the
 * latest published serial with the one it saw last, counts a new frame, lets the test hooks run
 * and, at the chosen count, posts a close. That state is one record for the process behind one
 * mutex, while waiting and waking use a lock of the backend's own.
 */
#include "platform/HeadlessWindow.h"

#include "platform/HeadlessHooks.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace plat::win {
namespace {

struct HeadlessShared {
    std::mutex mutex;
    headless::WindowState window;
    int desktopW = 1920, desktopH = 1080;
    uint64_t closeAfter = 0;
    bool closePosted = false;
    uint64_t lastSerial = 0;
};

// Not deleted at exit, so the record still stands for callers that run while the process's statics
// are being destroyed.
HeadlessShared& H() {
    static HeadlessShared* h = new HeadlessShared;
    return *h;
}

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend() {
        {
            std::lock_guard<std::mutex> lock(H().mutex);
            // A new backend has no window yet: one the backend before left open went with it.
            H().window = headless::WindowState{};
            H().closePosted = false;
            // Lets a headless run of the client end by itself after a number of frames.
            if (const char* n = std::getenv("VD_HEADLESS_CLOSE_AFTER_FRAMES"))
                H().closeAfter = std::strtoull(n, nullptr, 10);
        }
        m_hooks.LoadFromEnvironment();
    }
    bool IsHeadless() const override { return true; }
    bool OpenWindow(const std::string& title, int x, int y, int w, int h) override {
        std::lock_guard<std::mutex> lock(H().mutex);
        auto& s = H().window;
        s = headless::WindowState{};
        s.open = true;
        s.titleUtf8 = title;
        s.x = x;
        s.y = y;
        s.clientW = w;
        s.clientH = h;
        H().closePosted = false;
        // Frames published before the window opened are not its own: with serial 7 already out,
        // ShowFrame counts nothing until the serial differs from 7.
        H().lastSerial = LatestFrameSerialUnlocked();
        return true;
    }
    void CloseWindow() override {
        std::lock_guard<std::mutex> lock(H().mutex);
        H().window.open = false;
        H().window.visible = false;
    }
    void SetTitle(const std::string& title) override {
        std::lock_guard<std::mutex> lock(H().mutex);
        H().window.titleUtf8 = title;
    }
    void SetGeometry(int x, int y, int w, int h) override {
        std::lock_guard<std::mutex> lock(H().mutex);
        auto& s = H().window;
        s.x = x;
        s.y = y;
        s.clientW = w;
        s.clientH = h;
    }
    void ShowWindow(bool visible) override {
        std::lock_guard<std::mutex> lock(H().mutex);
        H().window.visible = visible;
    }
    void PumpEvents() override {}
    void WaitEvents(uint32_t ms) override {
        std::unique_lock<std::mutex> lock(m_waitMutex);
        // The flag keeps a Wake that comes before the wait, which then returns at once. Several
        // wakes before one wait count as one, as the flag is cleared on the way out.
        m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_woken; });
        m_woken = false;
    }
    void Wake() override {
        {
            std::lock_guard<std::mutex> lock(m_waitMutex);
            m_woken = true;
        }
        m_cv.notify_all();
    }
    void ShowFrame() override {
        uint64_t serial = LatestFrameSerialUnlocked();
        bool post = false;
        uint64_t shown = 0;
        {
            std::lock_guard<std::mutex> lock(H().mutex);
            if (serial == H().lastSerial || !H().window.open) return;
            H().lastSerial = serial;
            shown = ++H().window.framesShown;
            // With closeAfter 3 the third shown frame sets closePosted and later frames post
            // nothing more; OpenWindow and SetCloseAfterFrames clear the flag again.
            if (H().closeAfter && !H().closePosted && H().window.framesShown >= H().closeAfter) {
                H().closePosted = true;
                post = true;
            }
        }
        // Runs with the lock released: the mutex is not recursive, so a hook that came back to
        // Window() would deadlock. The hooks go before the close, so a step due on the last frame
        // runs before the close is posted.
        if (m_hooks.Active()) m_hooks.OnFrameShown(shown);
        if (post) InjectClose();
    }
    Point DesktopSize() const override {
        std::lock_guard<std::mutex> lock(H().mutex);
        return {H().desktopW, H().desktopH};
    }

private:
    static uint64_t LatestFrameSerialUnlocked() { return LatestFrameSerial(); }
    headless::TestHooks m_hooks;
    std::mutex m_waitMutex;
    std::condition_variable m_cv;
    bool m_woken = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

std::vector<DisplayMode> HeadlessDisplayModes() {
    return {{1024, 768, 32, 60}, {1280, 720, 32, 60}, {1366, 768, 32, 60}, {1600, 900, 32, 60}, {1920, 1080, 32, 60}};
}

namespace headless {
WindowState Window() {
    std::lock_guard<std::mutex> lock(H().mutex);
    return H().window;
}
void SetDesktopSize(int w, int h) {
    std::lock_guard<std::mutex> lock(H().mutex);
    H().desktopW = w;
    H().desktopH = h;
}
void SetCloseAfterFrames(uint64_t frames) {
    std::lock_guard<std::mutex> lock(H().mutex);
    H().closeAfter = frames;
    H().closePosted = false;
}
}  // namespace headless

}  // namespace plat::win
