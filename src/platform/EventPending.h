#pragma once
// TODO(platform): the platform thread service replaces this.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace plat {
// Each Set releases exactly one Wait.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool signalled) : m_signalled(signalled) {}
    void Set() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_signalled = true;
        }
        m_cv.notify_one();
    }
    // Waits up to ms (~0u: forever); true when signalled.
    bool Wait(uint32_t ms = ~0u) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (ms == ~0u) m_cv.wait(lock, [&] { return m_signalled; });
        else if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_signalled; })) return false;
        m_signalled = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled;
};
}  // namespace plat
