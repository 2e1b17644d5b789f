#include "net/NextCharCP.h"

#include <gtest/gtest.h>

TEST(NextCharCP, ThaiAndVietnameseClustersStayTogether) {
    struct Case {
        int cp;
        const char* text;
        int step;
    };
    const Case cases[] = {
        {874, "\xA1\xD4\xE8", 3},      // consonant, vowel mark, tone mark
        {874, "\xE0\xA1", 1},          // leading vowel before a consonant
        {874, "\xCE\xD1\xEE\xA1", 3},  // the last consonant and the edges of the mark ranges
        {874, "\xCF\xD4", 1},          // not a consonant: marks are not taken
        {874, "\xA1\xD2", 1},          // 0xD2 is not a combining mark
        {874, "a\xD4", 1},
        {1258, "a\xEC", 2},
        {1258, "a\xCC\xD2\xDE\xF2x", 5},
        {1258, "\xEC\xEC", 2},  // a mark after a mark is skipped too
        {1258, "ab", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(NextCharCP(c.cp, c.text) - c.text, c.step) << c.cp << " " << c.text;
}

TEST(NextCharCP, NeverStepsOverTheTerminator) {
    for (int cp : {874, 1258, 1252, 949}) {
        const char* empty = "";
        EXPECT_EQ(NextCharCP(cp, empty), empty) << cp;
    }
    const char* thai = "\xA1\xD4";
    EXPECT_EQ(NextCharCP(874, thai) - thai, 2);  // stops at the NUL after the mark
}

TEST(NextCharCP, OtherCodePagesTakeTheSystemStep) {
    const char* korean = "\xB0\xA1x";  // one double-byte character in 949
    EXPECT_EQ(NextCharCP(949, korean) - korean, 2);
    const char* latin = "\xA1\xD4";
    EXPECT_EQ(NextCharCP(1252, latin) - latin, 1);
}
