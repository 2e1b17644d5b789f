/*
 * Checks the crash reporter: how a report's file name is built, that only one dumper is installed,
 * and that a report is really written to disk. No crash is raised; a filled CrashInfo is handed to
 * WriteDump directly. The last test looks at the signal stack that a platform thread gets, since a
 * handler cannot run on a stack that has overflowed.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/CLog.h"
#include "core/LocalePath.h"
#include "core/MiniDumper.h"
#include "core/SafeNamePart.h"
#include "platform/Thread.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// Takes the name by the returned length, not by searching for a terminator.
std::string Name(int nation, intptr_t address, const std::string& token, int month, int day, int hour, int minute,
                 const std::string& account) {
    char out[MiniDumper::kNameBytes];
    size_t n = MiniDumper::BuildDumpName(out, sizeof out, nation, address, token.data(), token.size(), month, day, hour,
                                         minute, account.data(), account.size());
    return std::string(out, n);
}

TEST(MiniDumper, TheNameCarriesEditionAddressTokenTimeAndAccount) {
    struct Case {
        int nation;
        intptr_t address;
        const char* token;
        const char* account;
        const char* name;
    };
    // The eight digits are month, day, hour and minute, two each: 3, 5, 14, 7 gives 03051407. An
    // empty token keeps its underscores, the address is printed with its sign, and nation 9 falls
    // back to KR. Dots, slashes, blanks and line ends are dropped from the token and account, so
    // neither can add a folder to the path.
    for (Case c : {Case{2, 4198400, "T", "A", "CN_4198400_T_03051407_A.dmp"},
                   Case{2, 4198400, "", "A", "CN_4198400__03051407_A.dmp"},
                   Case{0, -16, "T\r\n", "A", "KR_-16_T_03051407_A.dmp"},
                   Case{5, 1, "a/../b", "x y\\z", "VN_1_ab_03051407_xyz.dmp"},
                   Case{9, 1, "T", "A", "KR_1_T_03051407_A.dmp"}})
        EXPECT_EQ(Name(c.nation, c.address, c.token, 3, 5, 14, 7, c.account), c.name) << c.token;
}

TEST(MiniDumper, NamePartsAreCutToThirtyTwoBytes) {
    // Forty characters, eight over the limit, used for both token and account, as each is cut by
    // itself.
    std::string longPart(40, 'k');
    EXPECT_EQ(Name(1, 7, longPart, 12, 31, 23, 59, longPart),
              "QTR_7_" + std::string(32, 'k') + "_12312359_" + std::string(32, 'k') + ".dmp");
    EXPECT_EQ(SafeNamePart("ab\ncd\n"), "abcd");
    EXPECT_EQ(SafeNamePart("\r\n"), "");
}

TEST(MiniDumper, ASecondDumperInstallsNothing) {
    ASSERT_EQ(g_pMiniDumper, &g_MiniDumper);
    EXPECT_TRUE(MiniDumper::IsInstalled());
    MiniDumper second;
    // Checked while the second dumper is still alive: its constructor must leave the global
    // pointer alone.
    EXPECT_EQ(g_pMiniDumper, &g_MiniDumper);
}

TEST(MiniDumper, WriteDumpLeavesAReportInUserData) {
    fixture::ScopedCwd cwd("vddump");
    // Only the first line, without its line end, reaches the report's name as TOKEN7.
    cwd.Dir().Write("DATA/common.dat", std::string("TOKEN7\r\nsecond line"));
    const int savedNation = g_nNation;
    g_nNation = 2;
    MiniDumper::PrepareNames(u"player_1");
    CrashInfo info;
    info.signal = SIGSEGV;
    info.address = 4198400;
    info.faultAddress = 0x10;
    info.thread = 99;
    EXPECT_EQ(g_MiniDumper.WriteDump(&info), 1);
    std::string name = MiniDumper::LastReportName();
    const std::string head = "CN_4198400_TOKEN7_", tail = "_player_1.dmp";
    ASSERT_EQ(name.size(), head.size() + 8 + tail.size()) << name;
    EXPECT_EQ(name.substr(0, head.size()), head);
    // The time comes from the running clock, so its value is not compared: there must be exactly
    // eight digits between head and tail.
    EXPECT_EQ(name.find_first_not_of("0123456789", head.size()), head.size() + 8) << name;
    EXPECT_EQ(name.substr(head.size() + 8), tail);
    auto path = cwd.Path() / "UserData" / name;
    ASSERT_TRUE(std::filesystem::exists(path));
    // The report may be read and written by its owner only; any group or other bit fails the test.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto bytes = fixture::ReadAll(path);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("signal 11"), std::string::npos) << text;
    EXPECT_NE(text.find("thread 99"), std::string::npos);
    EXPECT_NE(text.find("backtrace"), std::string::npos);
    g_nNation = savedNation;
    // Prepares the names again with an empty account, so that player_1 does not stay in later
    // reports.
    MiniDumper::PrepareNames(u"");
}

// The platform layer's threads get an alternate signal stack of their own, so a stack
// overflow there can still be reported.
TEST(MiniDumper, PlatformThreadsRunOnTheirOwnSignalStack) {
    plat::thread::OsThread t;
    // The value -1 means the thread's body did not run; 0 means it ran without a signal stack.
    std::atomic<int> state{-1};
    ASSERT_TRUE(t.Start([&] {
        stack_t st{};
        // With a null new stack the call changes nothing and only reports this thread's current
        // one.
        sigaltstack(nullptr, &st);
        state = (st.ss_flags & SS_DISABLE) == 0 && st.ss_sp != nullptr ? 1 : 0;
        return 0;
    }));
    ASSERT_TRUE(t.Join(5000));
    EXPECT_EQ(state.load(), 1);
}

}  // namespace
