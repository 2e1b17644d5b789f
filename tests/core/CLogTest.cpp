/*
 * Checks the bytes CLog puts into Vesk.log, from narrow and wide writes, through the stages
 * before, during and after Open. The fixture gives each test its own working directory, a virtual
 * clock and code page 949, so whole files can be compared literally. Later tests cover the CTLog
 * timing lines, which are written through a CLog, and the start-up lines a log holds until it is
 * opened. Open empties the file, so the order of Open and Write decides what LogText finds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/CLog.h"
#include "core/CTLog.h"
#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProcessMemory.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// 09:05:07 on 1 January 1970 in UTC, on the virtual clock.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stamps are in local time, so the zone is pinned; otherwise the expected hours would
        // depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        // 32707 seconds are 9 * 3600 + 5 * 60 + 7, which gives the stamp 09:05:07.
        plat::clock::UseVirtualClock(true, 10000, 32707);
        m_savedCp = g_nCodePage;
        g_nCodePage = 949;
    }
    // Clock, memory override and code page are shared by the whole process, so they are put back
    // for the tests that follow.
    void TearDown() override {
        plat::clock::UseVirtualClock(false);
        plat::sys::OverrideProcessPrivateBytes(std::nullopt);
        g_nCodePage = m_savedCp;
    }
    std::string LogText() const {
        std::filesystem::path p = m_cwd.Path() / "Vesk.log";
        // The marker keeps an absent file apart from an empty one; Open alone creates an empty
        // file, which reads as "".
        if (!std::filesystem::exists(p)) return "<missing>";
        auto bytes = fixture::ReadAll(p);
        return std::string(bytes.begin(), bytes.end());
    }
    fixture::ScopedCwd m_cwd;
    int m_savedCp = 0;
};

}  // namespace

TEST_F(LogTest, NothingIsWrittenBeforeOpen) {
    CLog log;
    EXPECT_FALSE(log.IsEnabled());
    EXPECT_FALSE(log.Write("early %d", 1));
    EXPECT_FALSE(log.WriteW(u"early %s", u"w"));
    EXPECT_EQ(LogText(), "<missing>");
}

TEST_F(LogTest, EarlyWritesLeaveThePreviousRunsFileAlone) {
    m_cwd.Dir().Write("Vesk.log", "[01:02:03] old run\r\n");
    CLog log;
    log.Write("dropped");
    EXPECT_EQ(LogText(), "[01:02:03] old run\r\n");
}

TEST_F(LogTest, LineFormatFromNarrowAndWideWrites) {
    CLog log;
    ASSERT_TRUE(log.Open());
    EXPECT_EQ(LogText(), "");
    EXPECT_TRUE(log.Write("abc"));
    EXPECT_TRUE(log.WriteW(u"abc"));
    EXPECT_EQ(LogText(), "[09:05:07] abc\r\n[09:05:07] abc\r\n");
    // Moving the clock between writes shows that the stamp is taken at each write and not once at
    // Open.
    plat::clock::SetVirtualUnixTime(86399);  // 23:59:59
    log.Write("n=%d s=%s", 5, "x");
    log.WriteW(u"w=%s %d", u"\uD55C", 7);
    // U+D55C becomes the two bytes C7 D1 in code page 949; the wide text is converted before it
    // reaches the file.
    EXPECT_EQ(LogText(), "[09:05:07] abc\r\n[09:05:07] abc\r\n[23:59:59] n=5 s=x\r\n[23:59:59] w=\xC7\xD1 7\r\n");
}

TEST_F(LogTest, OpenAgainEmptiesTheFile) {
    CLog log;
    log.Open();
    log.Write("first login");
    log.Open();
    log.Write("second login");
    EXPECT_EQ(LogText(), "[09:05:07] second login\r\n");
}

TEST_F(LogTest, UnmappableWideCharacterBecomesTheDefaultCharacter) {
    CLog log;
    log.Open();
    // U+0E01 is a Thai letter with no place in code page 949, so the conversion puts '?' there and
    // keeps the rest of the line.
    log.WriteW(u"thai \u0E01 here");
    EXPECT_EQ(LogText(), "[09:05:07] thai ? here\r\n");
}

TEST_F(LogTest, PercentSignsInArgumentsStayText) {
    CLog log;
    log.Open();
    // The text is formatted once. If the finished message were used as a format again, its %s and
    // %n would ask for arguments that do not exist.
    log.WriteW(u"%s", u"100%s%n");
    EXPECT_EQ(LogText(), "[09:05:07] 100%s%n\r\n");
}

TEST_F(LogTest, OverlongMessagesAreCutOnACharacterBoundary) {
    CLog log;
    log.Open();
    log.Write("%s", std::string(1500, 'a').c_str());
    std::string text = LogText();
    EXPECT_EQ(text, "[09:05:07] " + std::string(CLog::kMaxMessageBytes, 'a') + "\r\n");
    // 11 bytes of stamp with its blank, 243 bytes of message and 2 for CR LF; the limit applies to
    // the message alone.
    EXPECT_EQ(text.size(), 11u + 243u + 2u);

    log.Open();
    // The two letters and the two-byte characters can only add up to even lengths, so the limit of
    // 243 falls inside a character: 2 + 121 * 2 would be 244.
    std::u16string wide = u"ab" + std::u16string(200, u'\uD55C');
    log.WriteW(u"%s", wide.c_str());
    text = LogText();
    std::string expect = "[09:05:07] ab";
    for (int i = 0; i < 120; ++i) expect += "\xC7\xD1";  // 242 bytes: the next would split
    EXPECT_EQ(text, expect + "\r\n");
}

TEST_F(LogTest, AnUnwritableLogGivesUpTheLine) {
    CLog log;
    log.Open();
    // A directory under the log's name makes opening it for writing fail, even for a user whom
    // file permissions would not stop. The write has to go by the name: a handle kept since Open
    // would still reach the removed file.
    std::filesystem::remove(m_cwd.Path() / "Vesk.log");
    std::filesystem::create_directory(m_cwd.Path() / "Vesk.log");
    EXPECT_FALSE(log.Write("lost"));
}

TEST_F(LogTest, ConcurrentWritesDoNotInterleaveInsideALine) {
    CLog log;
    log.Open();
    constexpr int kThreads = 8, kLines = 150;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number picks the letter of the body, so a piece of another thread's line
        // would show up as a foreign letter. Odd and even lines alternate between Write and WriteW
        // to make both paths compete for the file.
        threads.emplace_back([&log, t] {
            std::string body(100, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i) {
                if (i % 2) log.Write("T%d-%03d %s", t, i, body.c_str());
                else log.WriteW(u"T%d-%03d %S", t, i, body.c_str());
            }
        });
    }
    for (auto& th : threads) th.join();
    std::istringstream in(LogText());
    std::string line;
    std::set<std::string> seen;
    // Each line: "[09:05:07] T<t>-<iii> " and 100 copies of the thread's letter, then CR.
    while (std::getline(in, line)) {
        // 11 for the stamp, 7 for text such as "T3-042 ", 100 letters, and the CR that getline
        // leaves because it strips only the LF.
        ASSERT_EQ(line.size(), 11u + 7u + 100u + 1u) << line;
        ASSERT_EQ(line.substr(0, 12), "[09:05:07] T") << line;
        int t = line[12] - '0';
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        ASSERT_EQ(line[13], '-');
        ASSERT_EQ(line[17], ' ');
        EXPECT_EQ(line.substr(18, 100), std::string(100, static_cast<char>('a' + t))) << line;
        EXPECT_EQ(line.back(), '\r');
        // Five characters from offset 12 are the thread and line number, such as "3-042", unique
        // to one write.
        seen.insert(line.substr(12, 5));
    }
    // 8 * 150 = 1200 different numbers; a lost line would leave the set smaller.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
}

TEST_F(LogTest, HeadlessMessageBoxesLandInTheLog) {
    // In a child process: the program-wide log stays on once opened.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit status, 0 for a match, because an expectation that failed
    // inside it would not reach the parent. The log is compared before the folder is removed.
    EXPECT_EXIT(
        {
            g_Log.Open();
            plat::dialog::MessageBox(u"Game Service Version Error", u"Error", plat::dialog::kMbOk);
            const bool logged = LogText() == "[09:05:07] [MessageBox] Error: Game Service Version Error\r\n";
            // std::exit skips the fixture's destructor: the child's own scratch folder goes here.
            std::error_code ec;
            std::filesystem::remove_all(m_cwd.Path(), ec);
            std::exit(logged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(LogTest, InertTimingLogWritesNothing) {
    CLog log;
    log.Open();
    {
        // With level 0 neither the constructor, the checkpoint nor the destructor writes. The
        // inner scope ends first so that the destructor has run when the file is read.
        CTLog t(&log, u"T", 0);
        EXPECT_EQ(t.Checkpoint(u"mid"), 1);
    }
    EXPECT_EQ(LogText(), "");
}

TEST_F(LogTest, TimingLogLines) {
    CLog log;
    log.Open();
    // 150 shifted by 20 bits is 150 MB, the figure expected in the closing lines; the real memory
    // use would change from run to run.
    plat::sys::OverrideProcessPrivateBytes(150ull << 20);
    {
        // Level 1 adds the "begin" and "wnd" lines. The checkpoint shows the 500 ms since
        // construction, and the destructor the total, 500 + 734 = 1234, by which time the stamp
        // has moved on to 09:05:08.
        CTLog t(&log, u"T", 1);
        plat::clock::AdvanceVirtual(500);
        t.Checkpoint(u"half");
        plat::clock::AdvanceVirtual(734);
    }
    {
        CTLog quiet(&log, u"Q");  // no begin lines
        plat::clock::AdvanceVirtual(7);
    }
    EXPECT_EQ(LogText(),
              "[09:05:07] T begin\r\n"
              "[09:05:07] T wnd\r\n"
              "[09:05:07] T half 500\r\n"
              "[09:05:08]  1234msec  - 0 / 150MB T\r\n"
              "[09:05:08]     7msec  - 0 / 150MB Q\r\n");
}

// The shell holds what the start-up writes before the login opens the log.
TEST_F(LogTest, HeldStartUpLinesLeadEveryOpenedLog) {
    CLog log;
    // Once holding, a write still returns false but the line is kept with the stamp of its own
    // time. That is why the first line shows 09:05:07 although the log is opened at 23:59:59.
    log.HoldUntilOpen();
    EXPECT_FALSE(log.Write("backend %s", "headless"));  // not written yet, as before
    plat::clock::SetVirtualUnixTime(86399);
    log.WriteW(u"step %d", 2);
    EXPECT_EQ(LogText(), "<missing>");
    ASSERT_TRUE(log.Open());
    EXPECT_EQ(LogText(), "[09:05:07] backend headless\r\n[23:59:59] step 2\r\n");
    log.Write("after login");
    log.Open();  // a second login empties the file, the start-up stays
    log.Write("second login");
    EXPECT_EQ(LogText(), "[09:05:07] backend headless\r\n[23:59:59] step 2\r\n[23:59:59] second login\r\n");
    EXPECT_FALSE(log.WriteHeldLines());  // the log was opened: nothing more to put down
}

TEST_F(LogTest, ARunThatNeverOpensTheLogWritesTheHeldLinesAtItsEnd) {
    struct Case {
        bool hold;
        const char* expect;
    };
    // With holding on, WriteHeldLines replaces the old run's text by the held line and returns
    // true. Without it there is nothing to write, so the old file stays as it was.
    for (const Case& c : {Case{true, "[09:05:07] Start fail\r\n"}, Case{false, "[01:02:03] old run\r\n"}}) {
        m_cwd.Dir().Write("Vesk.log", "[01:02:03] old run\r\n");
        CLog log;
        if (c.hold) log.HoldUntilOpen();
        log.Write("Start fail");
        EXPECT_EQ(LogText(), "[01:02:03] old run\r\n");
        EXPECT_EQ(log.WriteHeldLines(), c.hold);
        EXPECT_EQ(LogText(), c.expect);
        EXPECT_FALSE(log.WriteHeldLines());  // once
        EXPECT_EQ(LogText(), c.expect);
    }
}

TEST_F(LogTest, HeldLinesAreBoundedAndTheRestIsCounted) {
    CLog log;
    log.HoldUntilOpen();
    for (size_t i = 0; i < CLog::kHeldLines + 5; ++i) log.Write("line %u", static_cast<unsigned>(i));
    log.Open();
    const std::string text = LogText();
    EXPECT_NE(text.find("[09:05:07] line 999\r\n"), std::string::npos);
    EXPECT_EQ(text.find("line 1000"), std::string::npos);
    EXPECT_NE(text.find("(5 more start-up lines were not kept)\r\n"), std::string::npos);
}

// Runs that watch the log live open it at the start; the login's Open still keeps the start-up.
TEST_F(LogTest, ALogOpenedFromTheStartKeepsItsStartUpForTheLogin) {
    CLog log;
    log.HoldUntilOpen();
    log.Write("first");
    // OpenFromStart writes what is held but goes on collecting, so "backend" lands in the file at
    // once and is also kept. The first Open ends the collecting: "after login" is gone after the
    // second Open, while both start-up lines return.
    ASSERT_TRUE(log.OpenFromStart());
    EXPECT_EQ(LogText(), "[09:05:07] first\r\n");
    EXPECT_TRUE(log.Write("backend"));
    EXPECT_EQ(LogText(), "[09:05:07] first\r\n[09:05:07] backend\r\n");
    log.Open();
    log.Write("after login");
    log.Open();
    EXPECT_EQ(LogText(), "[09:05:07] first\r\n[09:05:07] backend\r\n");
    EXPECT_FALSE(log.WriteHeldLines());
}
