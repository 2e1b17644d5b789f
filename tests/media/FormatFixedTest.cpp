/*
 * Runs FixedText's formatter over a table of patterns, then fills its fixed buffer past the end. A
 * pattern and its arguments must agree in number and kind; otherwise the call returns false and
 * the text is the raw pattern.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/device/FormatFixed.h"

namespace {

// Cuts each unit to one byte, which is lossless here because the texts are plain ASCII.
std::string Narrow(std::u16string_view t) { return std::string(t.begin(), t.end()); }

// args only refers to its values, which live as long as the Case they were brace-initialised in.
struct Case {
    const char16_t* pattern;
    std::initializer_list<FixedArg> args;
    const char* expected;
    bool matched;
};

}  // namespace

TEST(FormatFixed, DirectivesTakeTheirArgumentsAndMismatchesShowThePattern) {
    ResetFormatFixedLogForTest();
    const Case cases[] = {
        {u"Item ID : %d", {8010001}, "Item ID : 8010001", true},
        {u"%.2f %%", {99.5}, "99.50 %", true},
        {u"  %0.1f", {3.25}, "  3.2", true},  // printf's rounding of the binary value
        {u"%4d|%-4d|%04d", {7, 7, 7}, "   7|7   |0007", true},
        {u"%s x%d", {u"Stone", 5}, "Stone x5", true},
        {u"%.3s|%5s|%-5s|", {u"abcdef", u"ab", u"ab"}, "abc|   ab|ab   |", true},
        {u"%I64d %lld", {int64_t{10000000000}, int64_t{-10000000000}}, "10000000000 -10000000000", true},
        // Without a 64-bit length the text reads an int, as the client passes one.
        {u"%d %u", {int64_t{0x1FFFFFFFF}, -1}, "-1 4294967295", true},
        {u"%x %X %o %c", {255, 255, 8, 65}, "ff FF 10 A", true},
        {u"%Id", {12}, "12", true},
        // Mismatches: the pattern as it stands.
        {u"%d %d", {1}, "%d %d", false},
        {u"%d", {1, 2}, "%d", false},
        {u"%s", {5}, "%s", false},
        {u"%d", {1.5}, "%d", false},
        {u"%f", {3}, "%f", false},
        {u"%*d", {3, 4}, "%*d", false},
        {u"%n", {1}, "%n", false},
        {u"50%", {}, "50%", false},
        {u"no directives", {}, "no directives", true},
    };
    for (const Case& c : cases) {
        FixedText t;
        EXPECT_EQ(t.Format(c.pattern, c.args), c.matched) << Narrow(c.pattern);
        EXPECT_EQ(Narrow(t.view()), c.expected) << Narrow(c.pattern);
        EXPECT_EQ(t.c_str()[t.size()], u'\0');
    }
}

TEST(FormatFixed, OutputStopsAtTheCapacity) {
    const std::u16string long600(600, u'x');
    FixedText t;
    // Cutting is not a mismatch, so the call still returns true. The 600 letters fill the buffer
    // and the "!" is dropped.
    EXPECT_TRUE(t.Format(u"%s!", {long600}));
    EXPECT_EQ(t.size(), FixedText::kCapacity);
    EXPECT_EQ(t.view().back(), u'x');

    // A width past the capacity is bounded, never written past the buffer.
    EXPECT_TRUE(t.Format(u"%99999d", {1}));
    EXPECT_EQ(t.size(), FixedText::kCapacity);
    EXPECT_EQ(t.view().back(), u'1');

    t.Assign(u"ab");
    t.Append(long600);
    EXPECT_EQ(t.size(), FixedText::kCapacity);
    EXPECT_EQ(t.view().substr(0, 3), u"abx");
}
