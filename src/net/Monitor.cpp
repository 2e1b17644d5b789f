#include "net/Monitor.h"

#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {
constexpr char16_t kUnspecified[] = u"Unspecified.";
}

NetError::NetError() { m_wszMessage[0] = 0; }

NetError::NetError(const char16_t* text) {
    if (!text) text = kUnspecified;
    int n = 0;
    while (n < kLength - 1 && text[n]) {
        m_wszMessage[n] = text[n];
        ++n;
    }
    m_wszMessage[n] = 0;
}

Thread::~Thread() {
    Stop();
    for (std::thread& t : m_Outliving) {
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else
            t.join();
    }
}

int Thread::ThreadProc(Thread* self) {
    self->m_dwThreadId = static_cast<uint32_t>(gettid());
    const int code = self->Run();
    {
        std::lock_guard<std::mutex> g(self->m_EndLock);
        self->m_bEnded = true;
    }
    self->m_EndSignal.notify_all();
    return code;
}

void Thread::Start() {
    if (m_hThread.joinable()) Stop();
    {
        std::lock_guard<std::mutex> g(m_EndLock);
        m_bEnded = false;
    }
    // Set before the thread exists: a Run that looks at its flag at once (the intro's loader
    // gives up its interface start-up when the flag is down) must not find it still 0.
    m_bRunning.store(1, std::memory_order_release);
    try {
        m_hThread = std::thread([this] { ThreadProc(this); });
    } catch (...) {
        m_bRunning.store(0, std::memory_order_release);
        std::lock_guard<std::mutex> g(m_EndLock);
        m_bEnded = true;
        throw NetError(u"Thread() - Thread creation failed.");
    }
}

int Thread::Stop() {
    if (!m_hThread.joinable()) return 0;
    m_bRunning.store(0, std::memory_order_release);
    const bool self = m_hThread.get_id() == std::this_thread::get_id();
    bool ended;
    {
        std::unique_lock<std::mutex> g(m_EndLock);
        // A thread cannot wait for itself: it only spends the stop wait.
        ended = !self && m_EndSignal.wait_for(g, std::chrono::milliseconds(m_nStopWait), [this] { return m_bEnded; });
        if (self) m_EndSignal.wait_for(g, std::chrono::milliseconds(m_nStopWait), [] { return false; });
    }
    if (ended)
        m_hThread.join();
    else
        m_Outliving.push_back(std::move(m_hThread));
    m_hThread = std::thread();
    return 1;
}
