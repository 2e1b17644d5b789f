/*
 * Checks the system report: which sections WriteAll produces, what the single Report functions
 * read from the machine, and how the result is laid out as text and as a file. The fixture
 * replaces /proc by a small folder of known files and fixes the processor count, so the figures
 * can be worked out by hand. The tests without the fixture cover audio format names, section
 * order, the file name and the cpuinfo parser.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <filesystem>
#include <string>

#include "core/CSystemReport.h"
#include "core/SystemInfo.h"
#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

// The report holds UTF-16 while the labels here are UTF-8 literals, so they are converted before
// comparing.
std::u16string U(const char* s) { return plat::text::ToWideString(plat::text::kCpUtf8, s); }

// A /proc of our own: cpuinfo, meminfo and three processes.
class SystemReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second processor block carries another name and speed that must not show up in the
        // report.
        m_proc.Write("cpuinfo",
                     "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                     "model name\t: Test CPU @ 3.40GHz\nstepping\t: 10\ncpu MHz\t\t: 3400.123\n\n"
                     "processor\t: 1\nmodel name\t: Other\ncpu MHz\t\t: 800.000\n\n");
        // 1048576 kB is 1 GiB, and the 262144 kB available are a quarter of it, which makes 75% in
        // use.
        m_proc.Write("meminfo", "MemTotal:        1048576 kB\nMemFree:  1 kB\nMemAvailable:     262144 kB\n"
                                "VmallocTotal:   34359738367 kB\nVmallocUsed:       65536 kB\n");
        m_proc.Write("1/comm", "init\n");
        m_proc.Write("42/comm", "Vardelune.exe\n");
        // The folder name is not a number, so the process list has to pass over it.
        m_proc.Write("self/comm", "not a process folder\n");
        sysinfo::SetProcRoot(m_proc.Path().string());
        plat::win::SetProcessorCountForTest(8);
    }
    // The proc root, processor count, display query and account are shared by all reports of the
    // process and would otherwise reach later tests.
    void TearDown() override {
        sysinfo::SetProcRoot("/proc");
        plat::win::SetProcessorCountForTest(0);
        CSystemReport::SetDisplayDeviceQuery(nullptr);
        CSystemReport::SetAccount(u"");
    }
    // Returns the first item with this label; the marker tells a missing item from one with an
    // empty value.
    static std::u16string Value(const CSystemReport& r, const char16_t* section, const char* key) {
        for (const auto& [k, v] : r.Items(section))
            if (k == U(key)) return v;
        return u"<none>";
    }
    fixture::FixtureDir m_proc{"vdproc"};
};

TEST_F(SystemReportTest, WriteAllGathersTheSectionsInOrder) {
    CSystemReport r;
    r.WriteAll(0);
    std::vector<std::u16string> expect = {u"CPU", u"WINDOW", u"MEMORY", u"AUDIO", u"DEVICE", u"PROCESSOR"};
    EXPECT_EQ(r.Sections(), expect);  // no display device: no VGA section
    CSystemReport::SetDisplayDeviceQuery([] { return true; });
    r.WriteAll(0);
    // VGA belongs right after CPU. Finding it there shows that the second WriteAll starts afresh,
    // since a section merely added to the earlier ones would come last.
    expect.insert(expect.begin() + 1, u"VGA");
    EXPECT_EQ(r.Sections(), expect);
    // No video memory query here: the section stops before its memory item.
    for (const auto& [k, v] : r.Items(u"VGA")) EXPECT_NE(k, U("VGA 메모리 : "));
    EXPECT_TRUE(r.Items(u"DEVICE").empty());
}

TEST_F(SystemReportTest, CpuItemsComeFromCpuinfoAndTheProcessorCount) {
    CSystemReport r;
    r.ReportCpu();
    EXPECT_EQ(Value(r, u"CPU", "CPU이름 :"), u"Test CPU @ 3.40GHz");
    // The count comes from the fixed 8, for which there is no word, and not from the two cpuinfo
    // blocks. The speed 3400.123 loses its fraction.
    EXPECT_EQ(Value(r, u"CPU", "CPU코어 :"), u"Unknown 3400 MHz");
    EXPECT_EQ(Value(r, u"CPU", "CPU모델 :"), u"x86 Family 6 Model 158 Stepping 10");
    struct Case {
        int count;
        const char* text;
    };
    for (Case c : {Case{1, "싱글 코어 3400 MHz"}, Case{2, "듀얼 코어 3400 MHz"}, Case{4, "쿼드 코어 3400 MHz"},
                   Case{3, "Unknown 3400 MHz"}}) {
        plat::win::SetProcessorCountForTest(c.count);
        CSystemReport s;
        s.ReportCpu();
        EXPECT_EQ(Value(s, u"CPU", "CPU코어 :"), U(c.text)) << c.count;
    }
}

TEST_F(SystemReportTest, MemoryFiguresAreThirtyTwoBitsSaturatedAndSigned) {
    CSystemReport r;
    r.ReportMemory();
    EXPECT_EQ(Value(r, u"MEMORY", "현제사용퍼센트 :"), u"  75%");
    EXPECT_EQ(Value(r, u"MEMORY", "총 메모리양 :"), u" 1073741824 Byte");
    // 262144 kB times 1024 is 268435456, the available figure of meminfo.
    EXPECT_EQ(Value(r, u"MEMORY", "현제 사용중인 메모리양 :"), u" 268435456 Byte");
    EXPECT_EQ(Value(r, u"MEMORY", "전체 가상메모리 :"), u" -1 Byte");  // saturated at 0xFFFFFFFF
    struct Case {
        const char* meminfo;
        const char* total;
    };
    // The byte counts are printed as signed 32-bit numbers: 2097152 kB is exactly 2 to the power
    // of 31 and comes out negative, while 1 kB less still fits. A value that is not a number, or
    // an empty file, gives 0.
    for (Case c : {Case{"MemTotal: 2097152 kB\n", " -2147483648 Byte"}, Case{"MemTotal: 2097151 kB\n", " 2147482624 Byte"},
                   Case{"MemTotal: nonsense\n", " 0 Byte"}, Case{"", " 0 Byte"}}) {
        m_proc.Write("meminfo", c.meminfo);
        CSystemReport s;
        s.ReportMemory();
        EXPECT_EQ(Value(s, u"MEMORY", "총 메모리양 :"), U(c.total)) << c.meminfo;
    }
}

TEST_F(SystemReportTest, OsIsTheKernelNameNeverAWindowsName) {
    CSystemReport r;
    r.ReportWindows();
    // The expected text is asked from the running kernel, so the test holds on any machine.
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(Value(r, u"WINDOW", "OS :"), U((std::string(u.sysname) + " " + u.release).c_str()));
}

TEST_F(SystemReportTest, ProcessesAreListedThenCounted) {
    CSystemReport r;
    r.ReportProcesses();
    const auto& items = r.Items(u"PROCESSOR");
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::u16string> names = {items[0].second, items[1].second};
    // A directory is listed in no fixed order, so the names are sorted first; capitals sort before
    // small letters.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Vardelune.exe", u"init"}));
    EXPECT_EQ(items[2].first, U("프로세스 갯수 :"));
    EXPECT_EQ(items[2].second, u"2");
    // Without a readable folder the section is still added, but neither names nor the count item
    // follow.
    sysinfo::SetProcRoot((m_proc.Path() / "missing").string());
    CSystemReport none;
    none.ReportProcesses();
    EXPECT_EQ(none.Sections().size(), 1u);
    EXPECT_TRUE(none.Items(u"PROCESSOR").empty());
}

TEST_F(SystemReportTest, AudioWithoutADeviceIsUnknown) {
    CSystemReport r;
    r.ReportAudio();  // SDL's audio is not started in this process
    EXPECT_EQ(Value(r, u"AUDIO", "사운드카드 :"), u"Unknown");
}

TEST(AudioFormat, TheWholeWordPicksTheText) {
    struct Case {
        uint32_t word;
        const char16_t* text;
    };
    // The word is compared as a whole and not bit by bit: 0x801 combines two known formats and is
    // still unknown.
    for (Case c : {Case{0, u"invalid format"}, Case{0x1, u" 11.025 kHz, mono, 8-bit"},
                   Case{0x800, u" 44.1 kHz, stereo, 16-bit"}, Case{0x80000, u" 96 kHz, stereo, 16-bit"},
                   Case{0x801, u"Unknown"}, Case{0x100000, u"Unknown"}})
        EXPECT_EQ(std::u16string(AudioFormatText(c.word)), c.text) << c.word;
}

TEST(SystemReport, SectionsAreNeverTwiceAndItemsKeepTheirOrder) {
    CSystemReport r;
    r.AddSection(u"X");
    r.AddItem(u"X", u"a :", u"1");
    r.AddSection(u"Y");
    // Adding X again changes nothing: it keeps its place before Y and its first item, and the next
    // item joins it there.
    r.AddSection(u"X");
    r.AddItem(u"X", u"b :", 2);
    EXPECT_EQ(r.Sections(), (std::vector<std::u16string>{u"X", u"Y"}));
    ASSERT_EQ(r.Items(u"X").size(), 2u);
    EXPECT_EQ(r.Items(u"X")[1].second, u"2");
    EXPECT_EQ(r.Text(), u"==============================[ X ]================================\na : 1\nb : 2\n"
                        u"==============================[ Y ]================================\n");
}

TEST(SystemReport, WriteReportWritesUtf16WithoutBomAndCutsLongLines) {
    fixture::ScopedCwd cwd("vdreport");
    // The separators, dots and line ends must not reach the file name; "acc/../x" leaves "accx".
    CSystemReport::SetAccount(u"acc/../x\r\n");
    CSystemReport r;
    r.AddSection(u"S");
    r.AddItem(u"S", u"k :", std::u16string(200, u'v'));
    r.WriteReport();
    CSystemReport::SetAccount(u"");
    const std::u16string name = r.FileName();
    // The report uses the real time here, so only the part before the date is compared. Its digits
    // have fixed widths, so the length can be checked against a sample name.
    ASSERT_EQ(name.rfind(u"CHINA_Performance_accx-", 0), 0u) << plat::fs::PathToUtf8(name);
    EXPECT_EQ(name.size(), std::u16string(u"CHINA_Performance_accx-0305_14hour_07min_09sec.dat").size());
    auto bytes = fixture::ReadAll(cwd.Path() / plat::fs::PathToUtf8(name));
    std::u16string header = u"==============================[ S ]================================\n";
    // A line is cut at 127 characters before its newline: 4 for "k : " and 123 of the 200 letters.
    std::u16string item = u"k : " + std::u16string(123, u'v') + u"\n";
    std::u16string expect = header + item;
    // Two bytes for each character and none to spare leave no room for a byte order mark; the low
    // byte comes first.
    ASSERT_EQ(bytes.size(), expect.size() * 2);
    for (size_t i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(bytes[i * 2], expect[i] & 0xFF);
        EXPECT_EQ(bytes[i * 2 + 1], expect[i] >> 8);
    }
}

TEST(SystemReport, TheFileNameCarriesAccountAndLocalTime) {
    EXPECT_EQ(CSystemReport::BuildFileName("acc", 3, 5, 14, 7, 9), u"CHINA_Performance_acc-0305_14hour_07min_09sec.dat");
    // An empty account leaves its place empty but keeps the separators, and each time field is
    // padded to two digits.
    EXPECT_EQ(CSystemReport::BuildFileName("", 12, 31, 0, 0, 0), u"CHINA_Performance_-1231_00hour_00min_00sec.dat");
}

TEST(CpuInfo, TheFirstProcessorBlockCounts) {
    // The blank line ends the first block, so B is never read, and 99.9 is truncated to 99.
    sysinfo::CpuFacts f = sysinfo::ParseCpuInfo("model name: A\ncpu MHz: 99.9\n\nmodel name: B\n");
    EXPECT_EQ(f.name, "A");
    EXPECT_EQ(f.mhz, 99);
    sysinfo::CpuFacts none = sysinfo::ParseCpuInfo("");
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.identifier, "");
    // A speed beyond the int range is held at the largest int instead of wrapping around.
    EXPECT_EQ(sysinfo::ParseCpuInfo("cpu MHz: 99999999999999\n").mhz, 0x7FFFFFFF);
}

}  // namespace
