/*
 * Checks plat's runtime-style functions against fixed results: random numbers, text to number,
 * case-insensitive comparison and string helpers. The random state belongs to a thread, so a test
 * seeds it before drawing, while a new thread begins as if seeded with 1. One list of texts feeds
 * both the wide and the narrow conversions, which must therefore agree. The plain-decimal test
 * takes its expected values from strtod_l instead of a table.
 */
#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <cstdint>
#include <cstring>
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
    // Seeding again restarts the sequence, so the four draws made above have no influence on the
    // next values.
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
    // Rand gives no negative value, so -1 can only remain if the thread did not store its draw.
    int otherFirst = -1;
    // This thread has already drawn 10000 numbers from seed 7. If the state were shared, the new
    // thread would continue that sequence instead of giving 41, the first value for seed 1.
    std::thread t([&] { otherFirst = plat::Rand(); });  // fresh thread starts from seed 1
    t.join();
    EXPECT_EQ(otherFirst, 41);
}

TEST(CrtNumbers, TextToIntegerAsTheRuntime) {
    // Parsing skips leading white space, takes one sign and stops at the first non-digit, so
    // "0x1A" gives 0. Values out of range stop at the nearest limit instead of wrapping:
    // 2147483648 becomes 2147483647.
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
        // Narrowing keeps only the low byte, which would turn U+0661 into 0x61, the letter 'a', so
        // this case is meaningful for the wide function only.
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
    // A 'd' introduces an exponent just as 'e' does, and an exponent letter without digits is
    // ignored. Unlike standard strtod, "inf" and "0x10" are not read as infinity and 16 but give
    // 0.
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

// Plain decimals take a shorter road than the runtime's conversion; every bit of the result
// must still be the runtime's, sign of zero included, on both sides of each of the road's
// limits (digits, places after the point, 2^53) and on many generated numbers.
TEST(CrtNumbers, PlainDecimalsGiveTheRuntimesBitsExactly) {
    // The reference conversion uses an explicit "C" locale, so its decimal point is '.' whatever
    // locale the process has set.
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c, static_cast<locale_t>(0));
    std::vector<std::string> cases = {
        "0", "-0", "+0", "-0.0", "0.1", "0.2", "0.3", "-0.7", "1.5", "100", "3.14159", "2.5", "0.05",
        "123456789012345", "1234567890123456", "12345678901234567", "9007199254740991", "9007199254740992",
        "9007199254740993", "0.9007199254740993", "0.0000000000000000000001", "0.00000000000000000000001",
        "1.0000000000000000000000", "1.00000000000000000000000", "000000000000000000000000012.5",
        "4.35", "0.1234567890123456", "9999999999999999", "1e5", "-12.75x", "5.", ".25", "-.125", "7 8",
        "0.000", "00.00100", "17976931348623157", "2.2250738585072014", "4.9406564584124654",
        "1.7976931348623157", "0.30000000000000004", "123.456", "-98765.4321",
    };
    // A fixed non-zero start gives the same texts on every run. Zero would not work, because the
    // xorshift steps below would leave it at zero.
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        // Up to 11 digits before the point and up to 23 after it.
        const int whole = static_cast<int>(x % 12), after = static_cast<int>((x >> 8) % 24);
        std::string t = (x >> 20) & 1 ? "-" : "";
        // Digits are drawn from a copy, so the number of digits used does not disturb the sequence
        // of x.
        uint64_t d = x;
        for (int k = 0; k < whole; ++k, d = d * 6364136223846793005u + 1) t += static_cast<char>('0' + (d >> 60) % 10);
        // The point is left out only for whole numbers: 3 and 0 digits give "123", 0 and 3 give
        // ".123". With no digits at all the text is "." and the '5' added below makes it ".5".
        if (after || !whole) t += '.';
        for (int k = 0; k < after; ++k, d = d * 6364136223846793005u + 1) t += static_cast<char>('0' + (d >> 60) % 10);
        if (whole + after == 0) t += '5';
        cases.push_back(t);
    }
    for (const std::string& t : cases) {
        const double want = strtod_l(t.c_str(), nullptr, c);
        const double got = plat::Atof(t.c_str());
        const std::u16string wide(t.begin(), t.end());
        const double gotWide = plat::Wtof(wide.c_str());
        // The bytes are compared because == would accept -0.0 for 0.0.
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t << ": " << got << " against " << want;
        ASSERT_EQ(std::memcmp(&gotWide, &want, sizeof got), 0) << t;
    }
    freelocale(c);
}

TEST(CrtText, CaseInsensitiveComparisonFoldsAsciiToLowerCase) {
    EXPECT_EQ(plat::WcsIcmp(u"Data\\KEY.cfg", u"data\\key.CFG"), 0);
    EXPECT_LT(plat::WcsIcmp(u"abc", u"abd"), 0);
    EXPECT_GT(plat::WcsIcmp(u"abc", u"ab"), 0);
    // '_' sorts before letters because letters fold to lower case.
    EXPECT_LT(plat::StrIcmp("_", "A"), 0);
    EXPECT_NE(plat::WcsIcmp(u"\u00C4", u"\u00E4"), 0);  // nothing but ASCII folds
    // The count of 5 ends the comparison before 'x' meets 'y'. In the next check the terminator
    // ends it before the count of 10 is reached.
    EXPECT_EQ(plat::StrNIcmp("HELLOx", "helloy", 5), 0);
    EXPECT_EQ(plat::WcsNIcmp(u"ab", u"AB", 10), 0);
}

TEST(CrtText, WideStringHelpers) {
    // Seven units with '/' at 1 and 5, the backslash at 3 and 'c' at 4; the offsets below follow
    // from this.
    const char16_t* s = u"a/b\\c/d";
    EXPECT_EQ(plat::WcsLen(s), 7u);
    EXPECT_EQ(plat::WcsChr(s, u'/'), s + 1);
    EXPECT_EQ(plat::WcsRChr(s, u'/'), s + 5);
    EXPECT_EQ(plat::WcsChr(s, u'z'), nullptr);
    EXPECT_EQ(plat::WcsStr(s, u"c/"), s + 4);
    EXPECT_EQ(plat::WcsStr(s, u"zz"), nullptr);
    EXPECT_LT(plat::WcsCmp(u"a", u"b"), 0);
    // Room for three units and the terminator. After "ab" only one unit is left, too little for a
    // surrogate pair, so the copy stops at 2.
    char16_t buf[4];
    EXPECT_EQ(plat::WcsCopy(buf, u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(buf), u"abc");
    EXPECT_EQ(plat::WcsCopy(buf, u"ab\U0001F600"), 2u);  // the pair is not split
    EXPECT_EQ(std::u16string(buf), u"ab");
    char nb[3];
    EXPECT_EQ(plat::StrCopy(nb, "xyz"), 2u);
    EXPECT_STREQ(nb, "xy");
}
