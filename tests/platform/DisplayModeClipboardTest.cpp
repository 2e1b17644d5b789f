/*
 * Checks display mode changes and the clipboard on the headless backend, and the reading of memory
 * figures from text. The headless tests first reset the window state and select the backend, since
 * both are shared by the whole process. Memory parsing is tested on fixed texts with known
 * results, while the machine's own figures are only checked for plausible relations.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <thread>

#include "platform/Clipboard.h"
#include "platform/DisplayMode.h"
#include "platform/HeadlessWindow.h"
#include "platform/SystemMemory.h"
#include "platform/Window.h"

using namespace plat::win;

TEST(DisplayModeHeadless, RestoreBringsBackTheDesktopModeSavedAtStart) {
    ResetForTest();
    UseHeadless();
    headless::SetDesktopSize(1366, 768);
    // The desktop size has to be set before this call, because the saved mode is what
    // RestoreDesktopMode returns to later.
    SaveDesktopMode();
    ASSERT_TRUE(EnterFullscreenMode(800, 600, 16));
    EXPECT_EQ(CurrentDisplayMode().width, 800);
    EXPECT_EQ(CurrentDisplayMode().height, 600);
    EXPECT_EQ(CurrentDisplayMode().bitsPerPixel, 16);
    // The desktop changing meanwhile does not change what was saved.
    headless::SetDesktopSize(1920, 1080);
    ASSERT_TRUE(RestoreDesktopMode());
    EXPECT_EQ(CurrentDisplayMode().width, 1366);
    EXPECT_EQ(CurrentDisplayMode().height, 768);
    // A width of zero is refused.
    EXPECT_FALSE(EnterFullscreenMode(0, 600, 16));
    headless::SetDesktopSize(1920, 1080);
}

TEST(ClipboardHeadless, KeepsTheTextInMemoryAndOnlyForTheMainThread) {
    ResetForTest();
    UseHeadless();
    // Makes the calling thread the one that may use the clipboard; the second thread below is
    // refused.
    SetMainThread();
    // The counter may already have counted earlier writes, so only the difference is checked.
    const int before = plat::sys::ClipboardWrites();
    ASSERT_TRUE(plat::sys::ClipboardSetText(u"복사 text"));
    EXPECT_EQ(plat::sys::ClipboardGetText(), std::u16string(u"복사 text"));
    EXPECT_EQ(plat::sys::ClipboardWrites(), before + 1);
    // Both start as true, so finding false afterwards shows that the thread ran and both calls
    // were refused.
    bool setOk = true, got = true;
    std::thread([&] {
        setOk = plat::sys::ClipboardSetText(u"other");
        got = plat::sys::ClipboardGetText().has_value();
    }).join();
    EXPECT_FALSE(setOk);
    EXPECT_FALSE(got);
    // The refused write must leave the earlier text in place.
    EXPECT_EQ(plat::sys::ClipboardGetText(), std::u16string(u"복사 text"));
}

namespace {
struct MemInfoCase {
    const char* text;
    bool ok;
    uint64_t total, avail;
    uint32_t load;
};
class MemInfoTest : public ::testing::TestWithParam<MemInfoCase> {};
// GoogleTest finds this by argument-dependent lookup. Without it the parameter would be printed as
// raw bytes, including the value of the text pointer.
void PrintTo(const MemInfoCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(MemInfoTest, ReadsTheFiguresIn64Bits) {
    plat::sys::MemoryFigures m;
    ASSERT_EQ(plat::sys::ParseMemInfo(GetParam().text, m), GetParam().ok);
    // When parsing fails there are no figures to compare, so the numbers in such a case are not
    // used.
    if (!GetParam().ok) return;
    EXPECT_EQ(m.totalPhys, GetParam().total);
    EXPECT_EQ(m.availPhys, GetParam().avail);
    EXPECT_EQ(m.load, GetParam().load);
}

// Sizes given in kB come back in bytes, and load is the used share in percent: (16000000 -
// 4000000) / 16000000 is 75. Available memory above the total is cut to the total, so 5000 of 1000
// kB gives a load of 0. A text without a MemTotal line fails, and "MemTotalX" does not count as
// one.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemInfoTest,
    ::testing::Values(
        MemInfoCase{"MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    4000000 kB\n", true,
                    16000000ull * 1024, 4000000ull * 1024, 75},
        // Over 4 GiB in bytes and over 32 bits of kB.
        MemInfoCase{"MemTotal: 8589934592 kB\nMemAvailable: 4294967296 kB\n", true, 8589934592ull * 1024,
                    4294967296ull * 1024, 50},
        // Older kernels: free + buffers + cached.
        MemInfoCase{"MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 50 kB\n", true, 1024000, 204800, 80},
        MemInfoCase{"MemTotal: 1000 kB\nMemAvailable: 5000 kB\n", true, 1024000, 1024000, 0},
        MemInfoCase{"MemFree: 100 kB\n", false, 0, 0, 0}, MemInfoCase{"", false, 0, 0, 0},
        MemInfoCase{"MemTotalX: 5 kB\n", false, 0, 0, 0}));

TEST(SystemMemory, TheMachinesFiguresAreThere) {
    plat::sys::MemoryFigures m;
    ASSERT_TRUE(plat::sys::ReadMemoryFigures(m));
    EXPECT_GT(m.totalPhys, 0u);
    // The real figures differ between machines and moments, so only their order and range can be
    // checked.
    EXPECT_LE(m.availPhys, m.totalPhys);
    EXPECT_LE(m.load, 100u);
}
