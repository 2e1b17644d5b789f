#pragma once
// The bases of every shared object and worker: a re-entrant mutex, a thread whose stop waits a
// bounded time, and the exception the two throw when the system refuses them.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Thread.h"

class NetError {
public:
    static constexpr int kLength = 1000;  // units, terminator included
    NetError();
    // A null text reports "Unspecified."; a longer text is cut to kLength - 1 units.
    explicit NetError(const char16_t* text);
    virtual ~NetError() = default;
    const char16_t* Message() const { return m_wszMessage; }

private:
    char16_t m_wszMessage[kLength];
};

class Monitor {
public:
    Monitor() = default;
    virtual ~Monitor() = default;
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;
    // Re-entrant: each Lock of the owning thread needs its own Unlock.
    void Lock() { m_Mutex.Lock(); }
    void Unlock() { m_Mutex.Unlock(); }

private:
    plat::thread::RecursiveMutex m_Mutex;
};

class Thread : public Monitor {
public:
    Thread() = default;
    ~Thread() override;

    // Starts Run on a new thread; throws NetError "Thread() - Thread creation failed.".
    void Start();
    // 0 without a thread; otherwise clears the running flag, waits up to the stop wait and
    // forgets the thread (non-zero). A thread still running then is joined at destruction.
    int Stop();
    bool IsRunning() const { return m_bRunning.load(std::memory_order_acquire) != 0; }
    virtual int Run() { return 0; }
    static int ThreadProc(Thread* self);

    uint32_t ThreadId() const { return m_dwThreadId; }
    int StopWait() const { return m_nStopWait; }
    void SetStopWait(int ms) { m_nStopWait = ms; }

private:
    std::thread m_hThread;
    uint32_t m_dwThreadId = 0;
    int m_nStopWait = 500;
    std::atomic<uint8_t> m_bRunning{0};
    std::mutex m_EndLock;
    std::condition_variable m_EndSignal;
    bool m_bEnded = true;
    std::vector<std::thread> m_Outliving;  // threads that did not end within a stop wait
};
