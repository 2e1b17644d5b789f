#include "support/LockHolder.h"

namespace fixture {

LockHolder::LockHolder(std::recursive_mutex& mutex, std::chrono::milliseconds hold) {
    m_thread = std::thread([this, &mutex, hold] {
        std::unique_lock<std::recursive_mutex> lk(mutex);
        m_holding = true;
        std::this_thread::sleep_for(hold);
        m_released = true;  // set before the unlock, so a waiter that gets in sees it
    });
    while (!m_holding) std::this_thread::yield();
}

LockHolder::~LockHolder() { m_thread.join(); }

}  // namespace fixture
