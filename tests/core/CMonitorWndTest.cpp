/*
 * Checks the monitor window's three outputs: the list of printed lines, the numbered value slots
 * and the static texts on its surface. The static functions of CMonitorWnd work on g_pMonitorWnd,
 * so a test first calls them without a window and then points that variable at a local one.
 * SetValue and finished CTimers only fill slots, and Update copies them to the static texts. The
 * virtual clock drives the elapsed times and the update interval.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/CTimer.h"
#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::clock::UseVirtualClock(true, 10000);
        m_savedCp = g_nCodePage;
        g_nCodePage = 949;
        // Opening empties Vesk.log in this test's own directory, so Log() returns only what the
        // current test wrote.
        g_Log.Open();
    }
    void TearDown() override {
        // The window is a local of the test body, so the pointer must not be carried into the next
        // test.
        g_pMonitorWnd = nullptr;
        // Names keep their ids for the whole process; without clearing them the first timer of a
        // later test would not get id 1.
        CTimer::ClearNames();
        plat::clock::UseVirtualClock(false);
        g_nCodePage = m_savedCp;
    }
    std::string Log() const {
        auto bytes = fixture::ReadAll(m_cwd.Path() / "Vesk.log");
        return std::string(bytes.begin(), bytes.end());
    }
    fixture::ScopedCwd m_cwd{"vdmonitor"};
    int m_savedCp = 0;
};

TEST_F(MonitorTest, PrintLogsTheTextAsDataWithAndWithoutWindow) {
    // The percent signs arrive as an argument and must come out unchanged, both in the log and in
    // the list.
    EXPECT_FALSE(CMonitorWnd::Print("%s", "rate %d%%"));
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(CMonitorWnd::Print("%s", "load %d"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "load %d\n");  // the list has no screen here
    std::string log = Log();
    EXPECT_NE(log.find("] rate %d%%\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("] load %d\r\n"), std::string::npos) << log;
    ASSERT_EQ(w.ListLines().size(), 1u);
    EXPECT_EQ(w.ListLines()[0], u"load %d");
}

TEST_F(MonitorTest, PrintWLogsOnlyWithoutWindow) {
    // PrintW logs only when there is no window; with one, the line goes to the list alone. Print
    // logs in both cases.
    EXPECT_FALSE(CMonitorWnd::PrintW(u"wide %d", 7));
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    EXPECT_TRUE(CMonitorWnd::PrintW(u"shown %d", 8));
    std::string log = Log();
    EXPECT_NE(log.find("] wide 7\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("shown"), std::string::npos) << log;
    ASSERT_EQ(w.ListLines().size(), 1u);
    EXPECT_EQ(w.ListLines()[0], u"shown 8");
}

TEST_F(MonitorTest, TheLineAfterAMarkCarriesTheElapsedTimeOnce) {
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    // The mark stores the time, and the next printed line uses it up by showing the time since
    // then, padded to five places: 42 becomes "[   42]". A longer number such as 123456 widens the
    // field instead of being cut.
    CMonitorWnd::PrintMark("start");
    plat::clock::AdvanceVirtual(42);
    CMonitorWnd::Print("first");
    CMonitorWnd::Print("second");
    CMonitorWnd::PrintMarkW(u"%d%%", 5);
    plat::clock::AdvanceVirtual(123456);
    CMonitorWnd::PrintW(u"wide");
    ASSERT_EQ(w.ListLines().size(), 5u);
    EXPECT_EQ(w.ListLines()[0], u"start");
    EXPECT_EQ(w.ListLines()[1], u"[   42] first");
    EXPECT_EQ(w.ListLines()[2], u"second");
    EXPECT_EQ(w.ListLines()[3], u"5%");
    EXPECT_EQ(w.ListLines()[4], u"[123456] wide");
}

TEST_F(MonitorTest, SetValueTakesSlotsOneToFourteen) {
    EXPECT_FALSE(CMonitorWnd::SetValue(1, "no window"));
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    struct Case {
        int slot;
        bool stored;
    };
    // Slot n is stored under n - 1, so 1 and 14 are found at keys 0 and 13. Numbers outside the
    // range are refused and leave no entry.
    for (Case c : {Case{0, false}, Case{1, true}, Case{14, true}, Case{15, false}, Case{-1, false}})
        EXPECT_EQ(CMonitorWnd::SetValue(c.slot, "v%d", c.slot), c.stored) << c.slot;
    EXPECT_EQ(w.Values().size(), 2u);
    EXPECT_EQ(w.Values().at(0), "v1");
    EXPECT_EQ(w.Values().at(13), "v14");
}

TEST_F(MonitorTest, UpdateShowsValuesAtMostEveryHundredMilliseconds) {
    EXPECT_FALSE(CMonitorWnd::Update());
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    CMonitorWnd::SetValue(1, "one");
    CMonitorWnd::SetValue(12, "twelve");
    CMonitorWnd::SetValue(13, "hidden");
    EXPECT_EQ(w.StaticText(1071), "");  // only Update changes the screen
    // The first Update is not held back by the interval. Slot n appears in control 1070 + n, so
    // slot 12 is control 1082.
    EXPECT_TRUE(CMonitorWnd::Update());
    EXPECT_EQ(w.StaticText(1071), "one");
    EXPECT_EQ(w.StaticText(1082), "twelve");
    CMonitorWnd::SetValue(1, "again");
    // The interval counts from the last Update that did something: 50 + 49 = 99 ms is refused, one
    // more makes 100 and passes. The refused calls do not restart it.
    plat::clock::AdvanceVirtual(50);
    EXPECT_FALSE(CMonitorWnd::Update());
    EXPECT_EQ(w.StaticText(1071), "one");
    plat::clock::AdvanceVirtual(49);
    EXPECT_FALSE(CMonitorWnd::Update());  // 99 ms
    plat::clock::AdvanceVirtual(1);
    EXPECT_TRUE(CMonitorWnd::Update());
    EXPECT_EQ(w.StaticText(1071), "again");
    // Slot 13 has no static: 1083 is not a control of the window.
    EXPECT_EQ(w.StaticText(1083), "");
}

TEST_F(MonitorTest, TimerIdsFollowTheFirstUseOfANameAndIndentByDepth) {
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    {
        // A timer writes its value when it is destroyed, so the inner scopes decide the order: B
        // finishes first with 0 ms, and A, which saw the 3 ms advance, after it.
        CTimer a("A");
        EXPECT_EQ(a.Id(), 1);
        plat::clock::AdvanceVirtual(3);
        {
            CTimer b("B");
            EXPECT_EQ(b.Id(), 2);
            EXPECT_EQ(CTimer::Depth(), 2);
        }
    }
    // The name is known already, so it gets its old id 1 and not 3.
    CTimer again("A");
    EXPECT_EQ(again.Id(), 1);
    ASSERT_TRUE(w.Values().count(0) && w.Values().count(1));
    // B inside A: field 1072 with two blanks; A: field 1071 with one.
    EXPECT_EQ(w.Values().at(1).rfind("  >>  0 ms] B - ", 0), 0u) << w.Values().at(1);
    // rfind with position 0 tests for a prefix. The microsecond figure that follows is not
    // compared, only its unit at the end.
    EXPECT_EQ(w.Values().at(0).rfind(" >>  3 ms] A - ", 0), 0u) << w.Values().at(0);
    EXPECT_EQ(w.Values().at(0).substr(w.Values().at(0).size() - 3), " us");
}

TEST_F(MonitorTest, DeepTimersKeepTheLastIndentAndLateNamesStayOffScreen) {
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    {
        // The timers are destroyed from the innermost outwards, so that the depth at each end
        // matches the timer's place in the nest.
        std::vector<std::unique_ptr<CTimer>> live;
        for (int i = 0; i < 15; ++i) live.push_back(std::make_unique<CTimer>(("T" + std::to_string(i)).c_str()));
        EXPECT_EQ(live[12]->Id(), 13);
        while (!live.empty()) live.pop_back();
    }
    // Id 15 has no slot; depths 12 and 13 after the decrease keep the deepest indent.
    EXPECT_EQ(w.Values().count(14), 0u);
    const std::string deepest = std::string(12, ' ') + ">>";
    EXPECT_EQ(w.Values().at(13).rfind(deepest, 0), 0u) << w.Values().at(13);
    // Timer i ends with i + 1 blanks, but no more than 12: key 10 has 11 blanks, and keys 11, 12
    // and 13 share 12.
    EXPECT_EQ(w.Values().at(12).rfind(deepest, 0), 0u);
    EXPECT_EQ(w.Values().at(11).rfind(deepest, 0), 0u);
    EXPECT_EQ(w.Values().at(10).rfind(std::string(11, ' ') + ">>", 0), 0u);
    CMonitorWnd::Update();
    // Id 13 has a value at key 12, but no control 1083 exists to show it.
    EXPECT_EQ(w.StaticText(1071 + 12), "");
}

}  // namespace
