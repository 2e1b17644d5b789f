// The debug console: its stream to the terminal's descriptor, closing without closing the
// descriptor, and the cursor position sequences.
#include "ui/DebugConsole.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace {

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe(m_fds), 0);
        ASSERT_EQ(::fcntl(m_fds[0], F_SETFL, O_NONBLOCK), 0);
    }
    void TearDown() override {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    // What the console wrote so far (the read end does not wait).
    std::string Written() {
        std::string out;
        char buf[256];
        while (true) {
            const ssize_t n = ::read(m_fds[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    int m_fds[2] = {-1, -1};
};

TEST_F(DebugConsoleTest, PrintsToTheDescriptorUntilClosedAndLeavesItOpen) {
    CDebugConsole console(m_fds[1]);
    EXPECT_FALSE(console.IsOpen());
    EXPECT_EQ(console.Stream(), nullptr);
    ASSERT_TRUE(console.Open());
    std::FILE* first = console.Stream();
    ASSERT_TRUE(console.Open());
    EXPECT_EQ(console.Stream(), first) << "a second open keeps the stream";
    std::fputs("hello\n", console.Stream());
    console.Close();
    EXPECT_FALSE(console.IsOpen());
    EXPECT_EQ(Written(), "hello\n");
    EXPECT_EQ(::write(m_fds[1], "x", 1), 1) << "the descriptor itself stays open";
    EXPECT_EQ(Written(), "x");
}

TEST_F(DebugConsoleTest, TheCursorMovesByTerminalPositionSequences) {
    CDebugConsole console(m_fds[1]);
    EXPECT_FALSE(console.SetCursorPlace(1, 1)) << "nothing to move while closed";
    ASSERT_TRUE(console.Open());
    EXPECT_EQ(console.GetCursorPlace().x, 0);
    EXPECT_EQ(console.GetCursorPlace().y, 0);
    ASSERT_TRUE(console.SetCursorPlace(0, 0));
    ASSERT_TRUE(console.SetCursorPlace(12, 3));
    EXPECT_EQ(Written(), "\x1b[1;1H\x1b[4;13H");
    EXPECT_EQ(console.GetCursorPlace().x, 12);
    EXPECT_EQ(console.GetCursorPlace().y, 3);
    EXPECT_FALSE(console.SetCursorPlace(-1, 0));
    EXPECT_FALSE(console.SetCursorPlace(0, -1));
    EXPECT_EQ(console.GetCursorPlace().x, 12) << "a refused place keeps the last one";
    console.Close();
    ASSERT_TRUE(console.Open());
    EXPECT_EQ(console.GetCursorPlace().x, 0) << "a new console starts at the corner";
}

}  // namespace
