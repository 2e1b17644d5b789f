/*
 * Lets child processes die of a real SIGSEGV and checks, from the parent, the line on stderr, the
 * ending signal and, in the first test, the files left behind. Parent and child share a folder and
 * a sanitizer setting through environment variables, which must be set before the child starts and
 * are put back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/LocalePath.h"
#include "core/MiniDumper.h"
#include "scenes/CrashFilter.h"
#include "support/FixtureDir.h"

// A child at grade 1 (always reported) dies of a real fault: the report stays, the line
// names it, and the process still ends by the signal.
TEST(MiniDumperDeathTest, ACrashWritesTheReportAndDiesOfTheSignal) {
    // This style runs the test binary again for the child, so everything above EXPECT_EXIT runs a
    // second time there. Without the variable read below, the child would make a folder of its own
    // and the parent would look in the wrong one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The re-run child finds the folder and the sanitizer setting the parent chose.
    const char* given = std::getenv("VD_CRASH_TEST_DIR");
    // Stays null in the child, so only the parent owns the folder and keeps it until its checks
    // are done.
    std::unique_ptr<fixture::FixtureDir> own;
    std::string dir;
    if (given) {
        dir = given;
    } else {
        own = std::make_unique<fixture::FixtureDir>("vdcrash");
        dir = own->Path().string();
        setenv("VD_CRASH_TEST_DIR", dir.c_str(), 1);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string savedAsan = asan ? asan : "";
    // AddressSanitizer otherwise keeps SIGSEGV for itself and the program's handler would not run.
    // Options are joined by a colon: "a=1" becomes "a=1:allow_user_segv_handler=1".
    setenv("ASAN_OPTIONS", (savedAsan + (savedAsan.empty() ? "" : ":") + "allow_user_segv_handler=1").c_str(), 1);
    // Writing to a page mapped with PROT_NONE is a sure fault. The pattern is matched against the
    // child's stderr.
    EXPECT_EXIT(
        {
            ASSERT_EQ(chdir(dir.c_str()), 0);
            RegisterCrashFilter();
            g_Log.Open();
            g_nAccountGrade = 1;
            g_nNation = 2;
            MiniDumper::PrepareNames(u"victim");
            void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            *static_cast<volatile int*>(page) = 1;
        },
        ::testing::KilledBySignal(SIGSEGV), "crash: signal 11 at 0x[0-9a-f]+, report UserData/CN_[0-9]+__[0-9]{8}_victim\\.dmp");
    // A variable that was not set before is removed, not left behind as an empty one.
    if (asan) setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    else unsetenv("ASAN_OPTIONS");
    unsetenv("VD_CRASH_TEST_DIR");
    int reports = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(dir) / "UserData")) {
        ++reports;
        auto bytes = fixture::ReadAll(e.path());
        std::string text(bytes.begin(), bytes.end());
        EXPECT_NE(text.find("signal 11"), std::string::npos) << text;
        EXPECT_NE(text.find("rip 0x"), std::string::npos) << text;
    }
    EXPECT_EQ(reports, 1);
    // With logging on, the same line ends the log.
    auto log = fixture::ReadAll(std::filesystem::path(dir) / "Vesk.log");
    // The log is compared as raw bytes, so the CRLF line end is part of the check.
    std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("] crash: signal 11 at 0x"), std::string::npos) << text;
    EXPECT_NE(text.find("_victim.dmp\r\n"), std::string::npos) << text;
}

// A crash that writes no report of its own names none, though a report was written earlier.
TEST(MiniDumperDeathTest, ACrashWithoutAReportNamesNoEarlierOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* given = std::getenv("VD_CRASH_TEST_DIR");
    std::unique_ptr<fixture::FixtureDir> own;
    std::string dir;
    if (given) {
        dir = given;
    } else {
        own = std::make_unique<fixture::FixtureDir>("vdcrashnone");
        dir = own->Path().string();
        setenv("VD_CRASH_TEST_DIR", dir.c_str(), 1);
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string savedAsan = asan ? asan : "";
    setenv("ASAN_OPTIONS", (savedAsan + (savedAsan.empty() ? "" : ":") + "allow_user_segv_handler=1").c_str(), 1);
    // The report written by hand leaves a non-empty last name behind. The filter set after it
    // returns 0 and writes nothing, so a ", report " in the crash line could only come from that
    // earlier name.
    EXPECT_EXIT(
        {
            ASSERT_EQ(chdir(dir.c_str()), 0);
            MiniDumper::PrepareNames(u"earlier");
            CrashInfo earlier;
            earlier.signal = SIGSEGV;
            ASSERT_EQ(g_MiniDumper.WriteDump(&earlier), 1);
            ASSERT_NE(MiniDumper::LastReportName()[0], '\0');
            SetCrashFilter([](const CrashInfo*) { return 0; });
            void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            *static_cast<volatile int*>(page) = 1;
        },
        ::testing::KilledBySignal(SIGSEGV),
        ::testing::AllOf(::testing::HasSubstr("crash: signal 11 at 0x"), ::testing::Not(::testing::HasSubstr(", report "))));
    if (asan) setenv("ASAN_OPTIONS", savedAsan.c_str(), 1);
    else unsetenv("ASAN_OPTIONS");
    // Left set, it would make a later test in this process take the parent for a re-run child and
    // use this folder.
    unsetenv("VD_CRASH_TEST_DIR");
}
