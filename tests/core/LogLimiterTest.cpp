// A line that can come with every frame or datagram reaches the log at most once an interval,
// with the count of those left out on the next one written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CLog.h"
#include "core/LogLimiter.h"
#include "platform/Clock.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Runs the limiter against a real log file in a scratch folder, with a virtual clock that stands
// still until a test moves it. The expected lines can therefore be compared exactly.
class LogLimiterTest : public ::testing::Test {
protected:
    void SetUp() override { plat::clock::UseVirtualClock(true, 10000, 0); }
    void TearDown() override { plat::clock::UseVirtualClock(false); }
    // The log's lines without their time stamps.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        const auto bytes = fixture::ReadAll(m_cwd.Path() / "Vesk.log");
        std::string text(bytes.begin(), bytes.end());
        // Splits at CR LF and also takes a last line that has no line end.
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            // The first 11 characters are the time stamp. A shorter line is kept whole, so that an
            // unexpected one still shows up in the comparison.
            out.push_back(line.size() > 11 ? line.substr(11) : line);
            at = end + 2;
        }
        return out;
    }
    fixture::ScopedCwd m_cwd;
};

TEST_F(LogLimiterTest, AFloodOfRefusalsGivesOneLineASecondWithTheCountLeftOut) {
    CLog log;
    ASSERT_TRUE(log.Open());
    LogLimiter limiter(log);
    // Five refusals a second for three seconds, at times the test gives.
    int written = 0;
    // Fifteen calls, at 0, 200 and so on up to 2800. Those at 0, 1000 and 2000 are written, and
    // each is followed by four that are held. The last four have no written line after them, so
    // Held still reports them.
    for (uint32_t ms = 0; ms < 3000; ms += 200)
        written += limiter.WriteAt(50000 + ms, "message %d for player %d dropped", 38, 30) ? 1 : 0;
    EXPECT_EQ(written, 3);
    EXPECT_EQ(limiter.Held(), 4u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"message 38 for player 30 dropped",
                                                 "message 38 for player 30 dropped (and 4 more like it before this one)",
                                                 "message 38 for player 30 dropped (and 4 more like it before this one)"}));
}

TEST_F(LogLimiterTest, TheIntervalCountsAcrossTheClocksWrapAndALineFeedLeavesNoEmptyLine) {
    CLog log;
    ASSERT_TRUE(log.Open());
    LogLimiter limiter(log, 1000);
    const struct {
        // The first time lies 500 ms before the 32-bit counter wraps. Time 499 is thus 999 ms
        // later and still held, while 500 completes the 1000 ms. A signed or plain comparison of
        // the two times would get this wrong.
        uint32_t ms;
        bool written;
    } steps[] = {{0xFFFFFE0Cu, true}, {0xFFFFFF00u, false}, {100, false}, {499, false}, {500, true}};
    for (const auto& s : steps) EXPECT_EQ(limiter.WriteAt(s.ms, "PLAYER_SYNC_C\n"), s.written) << s.ms;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"PLAYER_SYNC_C", "PLAYER_SYNC_C (and 3 more like it before this one)"}));
}

TEST_F(LogLimiterTest, WithoutAnInjectedTimeTheClockDecides) {
    CLog log;
    ASSERT_TRUE(log.Open());
    LogLimiter limiter(log);
    EXPECT_TRUE(limiter.Write("a"));
    EXPECT_FALSE(limiter.Write("a"));
    // The limiter was made without an interval, so this also shows that the default is no longer
    // than 1000 ms.
    plat::clock::AdvanceVirtual(1000);
    EXPECT_TRUE(limiter.Write("a"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "a (and 1 more like it before this one)"}));
}

}  // namespace
