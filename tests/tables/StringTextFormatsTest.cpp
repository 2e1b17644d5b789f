/*
 * Checks amount formatting with unit characters and date formatting against explicit expectations,
 * and against the same text templates the helpers take from the string table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "tables/StringTbl.h"
#include "tables/StringTextFormats.h"

TEST(TextHelpers, AmountUnitsUseMyriadGrouping) {
    struct Case { double amount; std::u16string out; };
    const std::vector<Case> cases = {
        {0, u"0"}, {1234, u"1234"}, {12345, u"1M2345"}, {123456789, u"1Y2345M6789"},
        {12345678, u"1234M5678"}, {1234567890123.0, u"12345Y6789M0123"}, {-123456, u"-12M3456"},
    };
    // Digits split in fours from the right, and the top group is not split again: 1234567890123
    // gives 12345, 6789 and 0123, with lower groups padded to four digits.
    for (const Case& c : cases) {
        char16_t buf[64];
        FormatAmountWithUnits(c.amount, u'M', u'Y', buf, 64);
        EXPECT_EQ(std::u16string(buf), c.out) << c.amount;
    }
    char16_t viaTable[64], expect[64];
    FormatAmountUnits(123456789, viaTable);
    FormatAmountWithUnits(123456789, GetStringText(1040051)[0], GetStringText(1040052)[0], expect, 64);
    EXPECT_EQ(std::u16string(viaTable), std::u16string(expect));
}

TEST(TextHelpers, FormatDateHourUsesLocalTimeAndTheNextHour) {
    setenv("TZ", "UTC", 1);
    tzset();
    char16_t out[64], expect[64];
    FormatDateHour(-1, out);  // sign-extended: one second before 1970 in UTC
    // 23:59:59 counts as hour 24 of the same day, not hour 0 of the next.
    const int args[4] = {1969, 12, 31, 24};
    FormatWithInts(expect, 64, GetStringText(1074013), args, 4);
    EXPECT_EQ(std::u16string(out), std::u16string(expect));
}
