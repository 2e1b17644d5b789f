#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Format.h"

using plat::FormatA;
using plat::FormatW;
using plat::FormatWString;

TEST(Format, WideFormatTakesWideTextForPercentS) {
    EXPECT_EQ(FormatWString(u"[%s:%s] %s", u"09", u"05", u"abc"), u"[09:05] abc");
    EXPECT_EQ(FormatWString(u"%S|%hs|%ls|%ws", "n1", "n2", u"w1", u"w2"), u"n1|n2|w1|w2");
    EXPECT_EQ(FormatWString(u"%c%C", u'\uD55C', 'x'), u"\uD55Cx");
    EXPECT_EQ(FormatWString(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
}

TEST(Format, NarrowFormatTakesNarrowTextForPercentS) {
    char buf[64];
    FormatA(buf, sizeof buf, "%s-%S-%ls", "a", u"b", u"c");
    EXPECT_STREQ(buf, "a-b-c");
    FormatA(buf, sizeof buf, "[%02d:%02d:%02d] %s\n", 9, 5, 7, "abc");
    EXPECT_STREQ(buf, "[09:05:07] abc\n");
}

TEST(Format, IntegerSizesAreThoseOfWindows) {
    // %ld reads 32 bits; %I64d and %lld read 64.
    EXPECT_EQ(FormatWString(u"%ld %d", static_cast<int32_t>(-5), 7), u"-5 7");
    EXPECT_EQ(FormatWString(u"%I64d %lld %I64u", INT64_MAX, static_cast<long long>(-1), UINT64_MAX),
              u"9223372036854775807 -1 18446744073709551615");
    EXPECT_EQ(FormatWString(u"%hd %hu %hhd", 40000, 70000, 300), u"-25536 4464 44");
    EXPECT_EQ(FormatWString(u"%5dmsec  -%2ld / %ldMB %s", 1234, 0, 150, u"T"), u" 1234msec  - 0 / 150MB T");
    EXPECT_EQ(FormatWString(u"%-4d|%04x|%X|%+d|%.3f|%*d", 7, 255, 0xABu, 3, 1.5, 3, 9), u"7   |00ff|AB|+3|1.500|  9");
    EXPECT_EQ(FormatWString(u"%.2s|%5s|%-3s|", u"abcdef", u"ab", u"x"), u"ab|   ab|x  |");
}

TEST(Format, PercentNWritesNothingAndOddFormatsPrintAsTheyStand) {
    int target = 1234;
    EXPECT_EQ(FormatWString(u"a%nb", &target), u"ab");
    EXPECT_EQ(target, 1234);
    EXPECT_EQ(FormatWString(u"100%% %q %"), u"100% %q %");
}

TEST(Format, OutputIsCutAndTerminatedInsideTheBuffer) {
    char16_t buf[6];
    EXPECT_EQ(FormatW(buf, u"%s", u"abcdefgh"), -1);
    EXPECT_EQ(std::u16string(buf), u"abcde");
    EXPECT_EQ(FormatW(buf, u"abcd\U0001F600"), -1);  // the pair would not fit whole
    EXPECT_EQ(std::u16string(buf), u"abcd");
    EXPECT_EQ(FormatW(buf, u"%d", 42), 2);
    char nb[4];
    EXPECT_EQ(FormatA(nb, sizeof nb, "%d", 123456), -1);
    EXPECT_STREQ(nb, "123");
    EXPECT_EQ(FormatA(nb, 0, "x"), -1);
}

TEST(Format, PercentSignsInArgumentsStayText) {
    EXPECT_EQ(FormatWString(u"%s", u"100%s%d"), u"100%s%d");
}

// Format strings come from data files (string-table texts are formats), so the digits of a
// width or precision may be any number: a field longer than 4096 characters is cut to 4096,
// however many digits ask for it.
TEST(Format, HugeWidthsAndPrecisionsAreCutToTheLargestField) {
    const std::u16string spaces(4095, u' ');
    const std::u16string zeros(4095, u'0');
    struct Case { const char16_t* format; std::u16string expect; };
    const std::vector<Case> cases = {
        {u"%4001401400d", spaces + u"7"},  // the line a fuzzer found: more digits than an int holds
        {u"%99999999999999999999d", spaces + u"7"},
        {u"%-4001401400d|", u"7" + spaces + u"|"},
        {u"%.4001401400d", zeros + u"7"},
        {u"%4097d", spaces + u"7"},
        {u"%4096d", spaces + u"7"},
        {u"%4095d", std::u16string(4094, u' ') + u"7"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::u16string out = FormatWString(cases[i].format, 7);
        EXPECT_EQ(out.size(), cases[i].expect.size()) << "case " << i;
        EXPECT_TRUE(out == cases[i].expect) << "case " << i;
    }
    // A star width of the most negative int: left-aligned, cut like any other.
    EXPECT_TRUE(FormatWString(u"%*d|", INT32_MIN, 7) == u"7" + spaces + u"|");
}
