/*
 * Checks the platform layer's clock, thread tools, message boxes without a display and message
 * pump hook. Virtual time, box records, the log hook and the pump hook are process-wide, so the
 * tests that change them put them back at the end. The thread tests order their steps with events,
 * mostly instead of sleeping, and share those events through shared pointers where a thread may
 * outlive the object that started it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "platform/Thread.h"

namespace clk = plat::clock;
namespace thr = plat::thread;
namespace dlg = plat::dialog;

// The lower bound is 19 for a sleep of 20 to allow for tick rounding, and the upper one is loose
// so that a busy machine does not fail it. The counter is compared in its own units, 19 ms worth
// of its frequency per second.
TEST(Clock, RealTickAndCounterMoveForward) {
    uint32_t a = clk::Ms();
    int64_t pa = clk::PerfCounter();
    clk::Sleep(20);
    uint32_t elapsed = clk::Ms() - a;  // unsigned difference survives a wrap
    EXPECT_GE(elapsed, 19u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_GE(clk::PerfCounter() - pa, 19 * clk::PerfFrequency() / 1000);
    EXPECT_GT(clk::UnixTime(), 1600000000);
}

// The start values are 5000 ms and Unix second 1000000000. After 250 + 1000 ms the tick is 6250,
// the counter shows the same time in nanoseconds, and the Unix time has gained one whole second.
TEST(Clock, VirtualClockMovesOnlyWhenAdvancedOrSlept) {
    clk::UseVirtualClock(true, 5000, 1000000000);
    EXPECT_EQ(clk::Ms(), 5000u);
    clk::AdvanceVirtual(250);
    EXPECT_EQ(clk::Ms(), 5250u);
    clk::Sleep(1000);  // returns at once and moves the clock
    EXPECT_EQ(clk::Ms(), 6250u);
    EXPECT_EQ(clk::PerfCounter(), 6250LL * 1000000);
    EXPECT_EQ(clk::UnixTime(), 1000000001);
    // Setting the Unix time drops the fraction gathered so far, so 1500 ms later it is one second
    // on with 500 ms left over, not 750.
    clk::SetVirtualUnixTime(2000000000);
    clk::AdvanceVirtual(1500);
    EXPECT_EQ(clk::UnixTime(), 2000000001);
    EXPECT_EQ(clk::NowLocal().millisecond, 500);
    clk::UseVirtualClock(false);
    EXPECT_FALSE(clk::IsVirtualClock());
}

TEST(Clock, LocalTimeSplitsTheTimeValue) {
    // The C library takes the zone from TZ when tzset runs, and without it the hour would depend
    // on the machine. 32707 is 9 * 3600 + 5 * 60 + 7, and weekdays count from Sunday as 0.
    setenv("TZ", "UTC", 1);
    tzset();
    clk::LocalTime t = clk::ToLocal(32707);  // 1970-01-01 09:05:07, a Thursday
    EXPECT_EQ(t.year, 1970);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 7);
    EXPECT_EQ(t.weekday, 4);
}

TEST(AutoResetEvent, EachSetReleasesOneWait) {
    thr::AutoResetEvent signalled(true), unsignalled(false);
    EXPECT_TRUE(signalled.Wait(0));
    EXPECT_FALSE(signalled.Wait(0));  // reset by the wait
    EXPECT_FALSE(unsignalled.Wait(10));
    unsignalled.Set();
    unsignalled.Set();  // a second set before a wait is not counted twice
    EXPECT_TRUE(unsignalled.Wait(0));
    EXPECT_FALSE(unsignalled.Wait(0));
}

// presentDone starts signalled so that the first round can pass. After that each thread waits for
// the other, which is why the count is exactly i when it is read: the presenter cannot add to it
// until frameReady is set.
TEST(AutoResetEvent, PingPongBetweenTwoThreads) {
    thr::AutoResetEvent frameReady(false), presentDone(true);
    std::atomic<int> presented{0};
    std::thread presenter([&] {
        for (int i = 0; i < 100; ++i) {
            frameReady.Wait();
            presented.fetch_add(1);
            presentDone.Set();
        }
    });
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(presentDone.Wait(5000));
        EXPECT_EQ(presented.load(), i);
        frameReady.Set();
    }
    presenter.join();
    EXPECT_EQ(presented.load(), 100);
}

TEST(OsThread, RunsJoinsAndReportsItsExitCode) {
    thr::OsThread t;
    std::atomic<bool> ran{false};
    ASSERT_TRUE(t.Start([&] {
        ran = true;
        return 7;
    }));
    EXPECT_TRUE(t.Join(5000));
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(t.ExitCode(), 7);
    EXPECT_FALSE(t.IsRunning());
}

TEST(OsThread, BoundedJoinDetachesAThreadThatDoesNotEnd) {
    // The event is shared and captured by value because the thread goes on after the failed join
    // and may still use it when this test has returned.
    auto release = std::make_shared<thr::AutoResetEvent>(false);
    thr::OsThread t;
    ASSERT_TRUE(t.Start([release] {
        release->Wait();
        return 0;
    }));
    EXPECT_FALSE(t.Start([] { return 0; }));  // still attached
    // The thread is still waiting, so the join gives up after 20 ms and reports false while the
    // thread keeps running.
    EXPECT_FALSE(t.Join(20));
    EXPECT_TRUE(t.IsRunning());
    release->Set();
}

// The thread waits for started so that Start has returned before it calls Join on its own object.
// Its copy of the shared pointer keeps that object alive. The result begins as true, so false
// proves that Join returned and refused.
TEST(OsThread, AThreadStoppingItselfDoesNotDeadlock) {
    auto t = std::make_shared<thr::OsThread>();
    thr::AutoResetEvent started(false), finished(false);
    std::atomic<bool> joinResult{true};
    ASSERT_TRUE(t->Start([&, t] {
        started.Wait();
        joinResult = t->Join(500);
        finished.Set();
        return 0;
    }));
    started.Set();
    EXPECT_TRUE(finished.Wait(5000));
    EXPECT_FALSE(joinResult.load());
}

TEST(ThreadIds, MainThreadIsKnown) {
    EXPECT_TRUE(thr::IsMainThread());
    bool other = true;
    std::thread([&] { other = thr::IsMainThread(); }).join();
    EXPECT_FALSE(other);
}

// Ownership belongs to a thread, so TryLock must be tried from another one; the owner would just
// enter again. Two locks need two unlocks before the other thread gets in, and it then unlocks
// what it took itself.
TEST(RecursiveMutex, OwnerMayReenter) {
    thr::RecursiveMutex m;
    m.Lock();
    m.Lock();
    bool otherGot = true;
    std::thread([&] { otherGot = m.TryLock(); }).join();
    EXPECT_FALSE(otherGot);
    m.Unlock();
    m.Unlock();
    std::thread([&] {
        otherGot = m.TryLock();
        if (otherGot) m.Unlock();
    }).join();
    EXPECT_TRUE(otherGot);
}

// Without a display, an OK box answers OK and a yes/no box answers No. A queued answer replaces
// that default for the next box. Boxes from other threads are recorded too, marked as not from the
// main thread.
TEST(MessageBoxHeadless, RecordsLogsAndAnswersByDefault) {
    dlg::ClearRecords();
    std::vector<std::u16string> logged;
    dlg::SetLogHook([&](std::u16string_view text, std::u16string_view caption) {
        logged.push_back(std::u16string(caption) + u": " + std::u16string(text));
    });
    ASSERT_TRUE(dlg::IsHeadless());
    EXPECT_EQ(dlg::MessageBox(u"Game Service Version Error", u"Error", dlg::kMbOk), dlg::kIdOk);
    EXPECT_EQ(dlg::MessageBox(u"Write a dump?", u"Crash", dlg::kMbYesNo | dlg::kMbIconQuestion), dlg::kIdNo);
    dlg::QueueAnswer(dlg::kIdYes);
    EXPECT_EQ(dlg::MessageBox(u"Again?", u"Q", dlg::kMbYesNo), dlg::kIdYes);
    int fromThread = 0;
    // The narrow variant converts its text from the given code page: in 949 the two bytes are one
    // Korean character, U+D55C.
    std::thread([&] { fromThread = dlg::MessageBoxA("\xC7\xD1", "T", dlg::kMbOk, 949); }).join();
    EXPECT_EQ(fromThread, dlg::kIdOk);
    auto records = dlg::Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].text, u"Game Service Version Error");
    EXPECT_EQ(records[0].caption, u"Error");
    EXPECT_TRUE(records[0].mainThread);
    EXPECT_EQ(records[1].answer, dlg::kIdNo);
    EXPECT_EQ(records[3].text, u"\uD55C");
    EXPECT_FALSE(records[3].mainThread);
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[0], u"Error: Game Service Version Error");
    // The hook holds a reference to the local list, so it must be removed before the test returns.
    dlg::SetLogHook(nullptr);
    dlg::ClearRecords();
}

// A run that shows box after box keeps only the latest ones.
TEST(MessageBoxHeadless, KeepsOnlyTheLatestBoxes) {
    dlg::ClearRecords();
    // Each text is a letter that follows from its number, so the ends of the list show which boxes
    // were kept: the last is number 99, a V since 99 % 26 is 21, and the first is number 100 -
    // kKeptRecords.
    for (int i = 0; i < 100; ++i) dlg::MessageBox(std::u16string(1, static_cast<char16_t>(u'A' + i % 26)), u"N");
    const auto records = dlg::Records();
    ASSERT_EQ(records.size(), dlg::kKeptRecords);
    EXPECT_EQ(records.back().text, std::u16string(1, static_cast<char16_t>(u'A' + 99 % 26)));
    EXPECT_EQ(records.front().text, std::u16string(1, static_cast<char16_t>(u'A' + (100 - dlg::kKeptRecords) % 26)));
    dlg::ClearRecords();
}

// A known code gives its text with the line break at the end, so callers that join it to other
// text must expect that. An unknown code gives an empty string.
TEST(MessageBoxHeadless, SystemErrorTextOfKnownAndUnknownCodes) {
    EXPECT_EQ(dlg::SystemErrorText(2), u"The system cannot find the file specified.\r\n");
    EXPECT_TRUE(dlg::SystemErrorText(987654).empty());
}

// The hook's own return value is passed through, here a running count of calls. With no hook
// installed the answer is 0.
TEST(MessagePump, DoesNothingUntilAPumpIsInstalled) {
    plat::SetMessagePumpHook(nullptr);
    EXPECT_EQ(plat::RunMessagePumpHook(), 0);
    int calls = 0;
    plat::SetMessagePumpHook([&] { return ++calls; });
    EXPECT_EQ(plat::RunMessagePumpHook(), 1);
    EXPECT_EQ(plat::RunMessagePumpHook(), 2);
    plat::SetMessagePumpHook(nullptr);
    EXPECT_EQ(plat::RunMessagePumpHook(), 0);
}

// The thread cannot end until release is set after the inner block, so a destructor that waited
// for it would hang here. The ended event then shows that the thread finishes by itself after its
// object is gone.
TEST(OsThread, DestructionDoesNotWaitForAThreadStillRunning) {
    auto release = std::make_shared<thr::AutoResetEvent>(false);
    auto ended = std::make_shared<thr::AutoResetEvent>(false);
    {
        thr::OsThread t;
        ASSERT_TRUE(t.Start([release, ended] {
            release->Wait();
            ended->Set();
            return 0;
        }));
    }  // returns at once
    release->Set();
    EXPECT_TRUE(ended->Wait(5000));
}
