/*
 * Implements the auto-reset event, the thread wrapper and the thread identity helpers. Each
 * started thread shares a reference-counted State with its OsThread and publishes its exit code
 * there as its last step. A detached thread can therefore finish after its OsThread is gone. Hooks
 * are looked up by the running thread, so set them before Start if they must cover the whole
 * function.
 */
#include "platform/Thread.h"

#include <atomic>

#include <pthread.h>

#include <chrono>
#include <functional>

namespace plat::thread {

namespace {
const std::thread::id g_mainThread = std::this_thread::get_id();  // static init runs on main
}

// Several calls before a Wait merge into one signal.
void AutoResetEvent::Set() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_signalled = true;
    }
    m_cv.notify_one();
}

void AutoResetEvent::Reset() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_signalled = false;
}

bool AutoResetEvent::Wait(uint32_t ms) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (ms == kInfinite) {
        // The predicate handles spurious wake-ups and a Set that came before the wait.
        m_cv.wait(lock, [this] { return m_signalled; });
    } else if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_signalled; })) {
        return false;
    }
    // Cleared under the same lock, so one Set lets one waiter through.
    m_signalled = false;
    return true;
}

OsThread::~OsThread() {
    // Never blocks: a thread that has not ended is left to finish alone.
    if (m_thread.joinable()) {
        // Once done is published only the thread's last instructions remain, so this join is
        // brief.
        if (!IsCurrent() && !IsRunning()) m_thread.join();
        else m_thread.detach();
    }
}

namespace {
struct ThreadHooks {
    std::atomic<void (*)()> start{nullptr};
    std::atomic<void (*)()> end{nullptr};
} g_threadHooks;
}  // namespace

void SetThreadHooks(void (*onStart)(), void (*onEnd)()) {
    g_threadHooks.start.store(onStart);
    g_threadHooks.end.store(onEnd);
}

bool OsThread::Start(std::function<int()> fn) {
    // A finished thread stays attached until Join or Detach, and Start refuses until then.
    if (m_thread.joinable() || !fn) return false;
    auto state = std::make_shared<State>();
    try {
        m_thread = std::thread([state, fn = std::move(fn)] {
            if (auto hook = g_threadHooks.start.load()) hook();
            int code = fn();
            if (auto hook = g_threadHooks.end.load()) hook();
            // The end hook has already run here. Code and flag change under one lock, so a waiter
            // that sees done also sees the code.
            std::lock_guard<std::mutex> lock(state->lock);
            state->exitCode = code;
            state->done = true;
            state->cv.notify_all();
        });
    } catch (...) {
        // m_state still describes the previous run, if there was one.
        return false;
    }
    m_state = std::move(state);
    return true;
}

bool OsThread::Join(uint32_t ms) {
    // After a detach this tells whether the thread has ended since; with no run at all it is true.
    if (!m_thread.joinable()) return m_state ? m_state->done : true;
    if (IsCurrent()) {
        m_thread.detach();
        return false;
    }
    bool done;
    {
        std::unique_lock<std::mutex> lock(m_state->lock);
        // There is no infinite value here: 0xFFFFFFFF is a plain count, about 49 days.
        done = m_state->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_state->done; });
    }
    if (done) m_thread.join();
    else m_thread.detach();
    return done;
}

void OsThread::Detach() {
    if (m_thread.joinable()) m_thread.detach();
}

bool OsThread::IsRunning() const {
    if (!m_state) return false;
    std::lock_guard<std::mutex> lock(m_state->lock);
    return !m_state->done;
}

bool OsThread::IsCurrent() const { return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id(); }

// Gives 0 before any start and while the function is still running.
int OsThread::ExitCode() const {
    if (!m_state) return 0;
    std::lock_guard<std::mutex> lock(m_state->lock);
    return m_state->exitCode;
}

void OsThread::SetTimeCritical() {
    // A detached or joined thread has no handle to adjust.
    if (!m_thread.joinable()) return;
    sched_param p{};
    p.sched_priority = sched_get_priority_max(SCHED_RR);
    // Needs privileges on most systems; without them the thread keeps its priority.
    (void)pthread_setschedparam(m_thread.native_handle(), SCHED_RR, &p);
}

// A hash of the standard library's id, not the kernel's thread number.
uint64_t CurrentId() { return static_cast<uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id())); }

bool IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

}  // namespace plat::thread
