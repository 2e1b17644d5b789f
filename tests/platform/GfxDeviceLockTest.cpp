// The device's lock: taken again by its holder it counts, another thread waits until the holder
// has let go of every taking, and what the holder wrote is seen by the next one.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/GfxDeviceLock.h"

namespace {

using plat::gfx::DeviceLock;

// Whether another thread can take the lock now (and let it go again at once).
bool OtherThreadTakes(DeviceLock& lock) {
    bool took = false;
    std::thread t([&] {
        took = lock.try_lock();
        if (took) lock.unlock();
    });
    t.join();
    return took;
}

TEST(GfxDeviceLock, HolderTakesAgainAndOthersWaitForTheLastLettingGo) {
    DeviceLock lock;
    EXPECT_TRUE(OtherThreadTakes(lock));
    for (int depth : {1, 2, 5}) {
        for (int i = 0; i < depth; ++i) {
            if (i % 2)
                ASSERT_TRUE(lock.try_lock());
            else
                lock.lock();
        }
        for (int i = 0; i < depth; ++i) {
            EXPECT_FALSE(OtherThreadTakes(lock)) << "depth " << depth << ", let go " << i;
            lock.unlock();
        }
        EXPECT_TRUE(OtherThreadTakes(lock)) << "depth " << depth;
    }
}

TEST(GfxDeviceLock, ThreadsTakingInTurnSeeEachOthersWrites) {
    DeviceLock lock;
    long counter = 0;
    constexpr int kThreads = 4, kRounds = 20000;
    std::atomic<int> ready{0};
    auto work = [&] {
        ready.fetch_add(1);
        while (ready.load() < kThreads) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i) {
            std::lock_guard outer(lock);
            std::lock_guard inner(lock);  // the taking again inside a drawing
            ++counter;
        }
    };
    std::thread threads[kThreads];
    for (auto& t : threads) t = std::thread(work);
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, static_cast<long>(kThreads) * kRounds);
}

}  // namespace
