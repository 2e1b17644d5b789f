#include "net/CUserData.h"
#include "net/Monitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace {

// A worker whose Run never looks at its flag: it ends only when the test lets it.
class Stubborn : public Thread {
public:
    int Run() override {
        while (!m_release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_ended = true;
        return 7;
    }
    std::atomic<bool> m_release{false};
    std::atomic<bool> m_ended{false};
};

class Polite : public Thread {
public:
    int Run() override {
        m_started = true;
        while (IsRunning() || !m_started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    }
    std::atomic<bool> m_started{false};
};

// Tells whether its running flag was up at the first line of Run.
class Eager : public Thread {
public:
    int Run() override {
        m_sawRunning.set_value(IsRunning());
        return 0;
    }
    std::promise<bool> m_sawRunning;
};

std::u16string Text(const NetError& e) { return e.Message(); }

}  // namespace

TEST(Thread, StopWithoutAThreadReturnsZero) {
    Thread t;
    EXPECT_EQ(t.Stop(), 0);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(t.StopWait(), 500);
    EXPECT_EQ(t.Stop(), 0);
}

TEST(Thread, StopOfAWorkerIgnoringItsFlagReturnsAfterTheStopWait) {
    Stubborn t;
    t.Start();
    EXPECT_TRUE(t.IsRunning());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(t.Stop(), 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(490));
    EXPECT_FALSE(t.IsRunning());
    EXPECT_FALSE(t.m_ended);
    EXPECT_EQ(t.Stop(), 0);  // the thread is forgotten
    // Run reads this object's own members: it must be done with them before they are
    // destroyed, since only the base's destructor joins the thread.
    t.m_release = true;
    while (!t.m_ended) std::this_thread::yield();
}

TEST(Thread, StopOfAWorkerThatWatchesItsFlagEndsIt) {
    Polite t;
    t.Start();
    while (!t.m_started) std::this_thread::yield();
    EXPECT_NE(t.Stop(), 0);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_NE(t.ThreadId(), 0u);
}

// The flag was set only after the thread was made, so a Run that started at once (a busy
// machine, the starter not scheduled) found it down.
TEST(Thread, RunFindsItsFlagUpFromItsFirstLine) {
    for (int i = 0; i < 200; ++i) {
        Eager t;
        std::future<bool> saw = t.m_sawRunning.get_future();
        t.Start();
        const bool up = saw.get();
        t.Stop();
        ASSERT_TRUE(up) << "start " << i;
    }
}

TEST(Monitor, NestedLocksOfOneThreadNeedAsManyUnlocks) {
    Monitor m;
    m.Lock();
    m.Lock();  // re-entered, does not block
    std::atomic<int> state{0};
    std::thread other([&] {
        m.Lock();  // waits until both unlocks
        state = 1;
        m.Unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(state.load(), 0);
    m.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(state.load(), 0);  // still held once
    m.Unlock();
    other.join();
    EXPECT_EQ(state.load(), 1);
}

TEST(NetError, TextsAndTheirLimits) {
    EXPECT_EQ(Text(NetError(nullptr)), u"Unspecified.");
    EXPECT_EQ(Text(NetError()), u"");
    EXPECT_EQ(Text(NetError(u"Monitor() - Mutex creation failed.")), u"Monitor() - Mutex creation failed.");
    const std::u16string exact(999, u'a');
    EXPECT_EQ(Text(NetError(exact.c_str())), exact);
    const std::u16string longer(1500, u'b');
    EXPECT_EQ(Text(NetError(longer.c_str())), std::u16string(999, u'b'));
    NetError copy = NetError(u"x");
    NetError other(copy);
    EXPECT_EQ(Text(other), u"x");
}

TEST(CUserData, ResetGivesTheEmptyRecord) {
    CUserData u;
    u.m_PeerAddr.family = 2;
    u.m_PeerAddr.port = 0x1234;
    u.m_nUserId = 5;
    u.m_nInUse = 1;
    u.m_szPublicIP[0] = '1';
    u.m_szLocalIP[0] = '2';
    u.m_wszName[0] = u'n';
    u.m_wszName2[0] = u'm';
    u.m_nTheme = 3;
    u.m_nStage = 4;
    u.m_bFlag = 0;
    u.m_nValue1 = u.m_nValue2 = 9;
    EXPECT_EQ(u.Reset(), 0);
    EXPECT_EQ(u.m_nUserId, -1);
    EXPECT_EQ(u.m_nInUse, 0);
    EXPECT_EQ(u.m_nTheme, -1);
    EXPECT_EQ(u.m_nStage, -1);
    EXPECT_EQ(u.m_bFlag, 1);
    EXPECT_EQ(u.m_nValue1, 0);
    EXPECT_EQ(u.m_nValue2, 0);
    EXPECT_EQ(u.m_PeerAddr.family, 0);
    EXPECT_EQ(u.m_PeerAddr.port, 0);
    EXPECT_EQ(u.m_szPublicIP[0], 0);
    EXPECT_EQ(u.m_szLocalIP[0], 0);
    EXPECT_EQ(u.m_wszName[0], 0);
    EXPECT_EQ(u.m_wszName2[0], 0);
    EXPECT_FALSE(u.IsRunning());
}

TEST(CUserData, TheTableHoldsTwoThousandEmptyRecords) {
    EXPECT_EQ(sizeof g_UserData / sizeof g_UserData[0], 2000u);
    for (const int i : {0, 1, 1999}) {
        EXPECT_EQ(g_UserData[i].m_nUserId, -1) << i;
        EXPECT_EQ(g_UserData[i].m_nTheme, -1) << i;
        EXPECT_EQ(g_UserData[i].m_bFlag, 1) << i;
    }
}
