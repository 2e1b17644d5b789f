#pragma once
// The lock of the UDP client's packet queues: recursive like a Win32 critical section, and it
// spins a while on contention before it waits.
#include <mutex>

class CCriticalSection {
public:
    static constexpr int kSpinCount = 4000;
    CCriticalSection() = default;
    ~CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Lock();
    bool TryLock() { return m_mutex.try_lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
