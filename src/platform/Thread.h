#pragma once
// Threads and synchronisation: a recursive mutex (the system mutex and critical section the
// game re-enters), an auto-reset event, and a thread whose stop waits a bounded time.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace plat::thread {

class RecursiveMutex {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    // BasicLockable, for std::lock_guard.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// Set releases exactly one waiter (or the next Wait when nobody waits); the event then
// returns to unsignalled by itself.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool signalled = false) : m_signalled(signalled) {}
    void Set();
    void Reset();
    // Waits up to ms milliseconds (kInfinite: no limit); true when the event was taken.
    bool Wait(uint32_t ms = kInfinite);
    static constexpr uint32_t kInfinite = 0xFFFFFFFFu;

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_signalled;
};

class OsThread {
public:
    OsThread() = default;
    ~OsThread();
    OsThread(const OsThread&) = delete;
    OsThread& operator=(const OsThread&) = delete;

    // Starts fn on a new thread; false when a thread is still attached or creation failed.
    bool Start(std::function<int()> fn);
    // Waits up to ms for the end; true when it ended. A thread that does not end in time is
    // detached and left to finish alone; a thread joining itself detaches at once.
    bool Join(uint32_t ms);
    void Detach();
    bool IsRunning() const;
    bool IsCurrent() const;
    int ExitCode() const;
    void SetTimeCritical();

private:
    struct State {
        std::mutex lock;
        std::condition_variable cv;
        bool done = false;
        int exitCode = 0;
    };
    std::thread m_thread;
    std::shared_ptr<State> m_state;
};

// Run on each OsThread before and after its function (the crash handler's per-thread stack).
void SetThreadHooks(void (*onStart)(), void (*onEnd)());

uint64_t CurrentId();
bool IsMainThread();

}  // namespace plat::thread
