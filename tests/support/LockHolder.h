#pragma once
// Holds a lock on another thread for a while, as a worker pass does; the constructor returns
// once the lock is held, the destructor waits for the thread.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace fixture {

class LockHolder {
public:
    LockHolder(std::recursive_mutex& mutex, std::chrono::milliseconds hold);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // True once the holder has let go.
    bool Released() const { return m_released; }

private:
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

}  // namespace fixture
