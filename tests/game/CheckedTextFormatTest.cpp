// Formats from the data with one text argument: only a lone "%s" takes it.
#include <gtest/gtest.h>

#include <string>

#include "game/CheckedTextFormat.h"

TEST(CheckedTextFormat, OnlyALoneTextConversionTakesTheArgument) {
    struct Case {
        const char16_t* fmt;
        const char16_t* expected;
    } cases[] = {
        {u"Tab %s extended", u"Tab Bag extended"},
        {u"100%% of %s", u"100% of Bag"},
        {u"%s and %s", u"%s and %s"},  // two texts: one argument would not cover them
        {u"%d slots", u"%d slots"},
        {u"%n", u"%n"},
        {u"no conversion", u"no conversion"},
        {u"%", u"%"},
    };
    for (const Case& c : cases) {
        char16_t out[64];
        FormatWithText(out, 64, c.fmt, u"Bag");
        EXPECT_EQ(std::u16string(out), std::u16string(c.expected));
    }
    char16_t small[6];
    FormatWithText(small, 6, u"%s!", u"Longer");
    EXPECT_EQ(std::u16string(small), u"Longe");
}
