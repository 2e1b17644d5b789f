#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "platform/Crt.h"

// The first values of the runtime's generator for seed 1 and seed 42 are fixed; the
// particle and effect code relies on reproducing them exactly.
TEST(CrtRand, SequenceMatchesRuntimeForKnownSeeds) {
    plat::Srand(1);
    EXPECT_EQ(plat::Rand(), 41);
    EXPECT_EQ(plat::Rand(), 18467);
    EXPECT_EQ(plat::Rand(), 6334);
    EXPECT_EQ(plat::Rand(), 26500);
    plat::Srand(42);
    EXPECT_EQ(plat::Rand(), 175);
    EXPECT_EQ(plat::Rand(), 400);
    EXPECT_EQ(plat::Rand(), 17869);
}

TEST(CrtRand, StaysWithinRangeAndStateIsPerThread) {
    plat::Srand(7);
    for (int i = 0; i < 10000; ++i) {
        int v = plat::Rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, plat::kRandMax);
    }
    int otherFirst = -1;
    std::thread t([&] { otherFirst = plat::Rand(); });  // fresh thread starts from seed 1
    t.join();
    EXPECT_EQ(otherFirst, 41);
}

TEST(CrtNumbers, TextToIntegerAsTheRuntime) {
    struct Case { std::u16string in; int out; };
    const std::vector<Case> cases = {
        {u"42", 42}, {u"  -17xyz", -17}, {u"+8", 8}, {u"\t\n 9", 9}, {u"yes", 0}, {u"", 0},
        {u"12 34", 12}, {u"2147483647", 2147483647}, {u"2147483648", 2147483647},
        {u"-2147483648", -2147483647 - 1}, {u"-99999999999999999999", -2147483647 - 1}, {u"0x1A", 0},
        {u"\u0661", 0},  // only ASCII digits count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::Wtoi(c.in.c_str()), c.out);
        std::string narrow(c.in.begin(), c.in.end());
        if (c.in.find(u'\u0661') == std::u16string::npos) {
            EXPECT_EQ(plat::Atoi(narrow.c_str()), c.out);
        }
    }
    EXPECT_EQ(plat::Wtoi(nullptr), 0);
    EXPECT_EQ(plat::Wtoi64(u"9223372036854775807"), INT64_MAX);
    EXPECT_EQ(plat::Atoi64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(plat::Atoi64("5000000000"), 5000000000LL);
}

TEST(CrtNumbers, TextToDoubleAsTheRuntime) {
    struct Case { std::u16string in; double out; };
    const std::vector<Case> cases = {
        {u"1.5", 1.5}, {u"  -2.25e2x", -225.0}, {u".5", 0.5}, {u"3.", 3.0}, {u"1d3", 1000.0},
        {u"7e", 7.0}, {u"abc", 0.0}, {u"inf", 0.0}, {u"0x10", 0.0}, {u"", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(plat::Wtof(c.in.c_str()), c.out);
        std::string narrow(c.in.begin(), c.in.end());
        EXPECT_DOUBLE_EQ(plat::Atof(narrow.c_str()), c.out);
    }
}

TEST(CrtText, CaseInsensitiveComparisonFoldsAsciiToLowerCase) {
    EXPECT_EQ(plat::WcsIcmp(u"Data\\KEY.cfg", u"data\\key.CFG"), 0);
    EXPECT_LT(plat::WcsIcmp(u"abc", u"abd"), 0);
    EXPECT_GT(plat::WcsIcmp(u"abc", u"ab"), 0);
    // '_' sorts before letters because letters fold to lower case.
    EXPECT_LT(plat::StrIcmp("_", "A"), 0);
    EXPECT_NE(plat::WcsIcmp(u"\u00C4", u"\u00E4"), 0);  // nothing but ASCII folds
    EXPECT_EQ(plat::StrNIcmp("HELLOx", "helloy", 5), 0);
    EXPECT_EQ(plat::WcsNIcmp(u"ab", u"AB", 10), 0);
}

TEST(CrtText, WideStringHelpers) {
    const char16_t* s = u"a/b\\c/d";
    EXPECT_EQ(plat::WcsLen(s), 7u);
    EXPECT_EQ(plat::WcsChr(s, u'/'), s + 1);
    EXPECT_EQ(plat::WcsRChr(s, u'/'), s + 5);
    EXPECT_EQ(plat::WcsChr(s, u'z'), nullptr);
    EXPECT_EQ(plat::WcsStr(s, u"c/"), s + 4);
    EXPECT_EQ(plat::WcsStr(s, u"zz"), nullptr);
    EXPECT_LT(plat::WcsCmp(u"a", u"b"), 0);
    char16_t buf[4];
    EXPECT_EQ(plat::WcsCopy(buf, u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(buf), u"abc");
    EXPECT_EQ(plat::WcsCopy(buf, u"ab\U0001F600"), 2u);  // the pair is not split
    EXPECT_EQ(std::u16string(buf), u"ab");
    char nb[3];
    EXPECT_EQ(plat::StrCopy(nb, "xyz"), 2u);
    EXPECT_STREQ(nb, "xy");
}
