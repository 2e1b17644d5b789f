#pragma once
// The display device's recursive lock. A frame's drawing holds it around each sprite and takes
// it again inside for every state set and draw, thousands of times a frame: taken again by the
// thread that holds it, it is a compare and a count in place, without a call into the system
// mutex. The first taking by a thread goes through a plain mutex, which also orders what the
// threads see.
#include <atomic>
#include <mutex>

namespace plat::gfx {

class DeviceLock {
public:
    void lock() {
        const void* me = Self();
        // Only this thread ever stores its own mark, so it reads that mark only while it holds
        // the lock; any other value means it does not.
        if (m_owner.load(std::memory_order_relaxed) == me) {
            ++m_depth;
            return;
        }
        m_mutex.lock();
        m_owner.store(me, std::memory_order_relaxed);
        m_depth = 1;
    }
    bool try_lock() {
        const void* me = Self();
        if (m_owner.load(std::memory_order_relaxed) == me) {
            ++m_depth;
            return true;
        }
        if (!m_mutex.try_lock()) return false;
        m_owner.store(me, std::memory_order_relaxed);
        m_depth = 1;
        return true;
    }
    void unlock() {
        if (--m_depth != 0) return;
        m_owner.store(nullptr, std::memory_order_relaxed);
        m_mutex.unlock();
    }

private:
    // A mark of the calling thread: the address of a byte of its own.
    static const void* Self() {
        static thread_local const char mark = 0;
        return &mark;
    }
    std::mutex m_mutex;
    std::atomic<const void*> m_owner{nullptr};
    unsigned m_depth = 0;  // read and written by the holder only
};

}  // namespace plat::gfx
