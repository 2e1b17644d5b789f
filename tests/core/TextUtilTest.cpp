/*
 * Checks the text helpers: conversion between code pages and UTF-16, word and character edits,
 * price colours, number formatting, scrambling, the error box and the message pump. Most of them
 * write into a buffer of fixed size, so the tests look closely at what happens when a text does
 * not fit. The rule there is that the result is cut on a whole character and always terminated.
 * The last two tests use global records and a global hook, which they reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"

TEST(TextConvert, AnsiToWideAndBackInTheClientPage) {
    char16_t wide[64];
    EXPECT_EQ(AnsiToWide(wide, "\xC7\xD1\xB1\xDB abc", 949, 64), wide);
    EXPECT_EQ(std::u16string(wide), u"\uD55C\uAE00 abc");
    char narrow[64];
    EXPECT_EQ(WideToAnsi(narrow, wide, 949, 64), narrow);
    EXPECT_STREQ(narrow, "\xC7\xD1\xB1\xDB abc");
    // The same character takes three bytes in UTF-8 and two in page 949, so the page argument
    // decides the length.
    WideToAnsi(narrow, u"\uD55C", kCodePageUtf8, 64);
    EXPECT_STREQ(narrow, "\xED\x95\x9C");
}

TEST(TextConvert, TextThatDoesNotFitIsCutOnACharacterAndTerminated) {
    char narrow[4];
    // Filled with x so that a missing terminator or leftover bytes become visible.
    std::memset(narrow, 'x', sizeof narrow);
    WideToAnsi(narrow, u"a\uD55C\uAE00", 949, 4);  // 5 bytes needed with the NUL
    EXPECT_STREQ(narrow, "a\xC7\xD1");
    WideToAnsi(narrow, u"ab\uD55C", 949, 4);       // the double-byte character is left out whole
    EXPECT_STREQ(narrow, "ab");
    EXPECT_EQ(narrow[3], '\0') << "nothing of the cut character stays after the terminator";
    // A fixed field: every byte after the cut text is zero, whatever the buffer held.
    char field[8];
    std::memset(field, 'x', sizeof field);
    WideToAnsi(field, u"a\uD55C\uD55C\uD55C\uD55C", 949, sizeof field);
    // One letter and three double-byte characters make 7 bytes, and the terminator fills the
    // eighth; the fourth character has no room. The comparison covers all 8 bytes, not just the
    // text up to the terminator.
    EXPECT_EQ(std::string(field, sizeof field), std::string("a\xC7\xD1\xC7\xD1\xC7\xD1\0", 8));
    std::memset(field, 'x', sizeof field);
    WideToAnsi(field, u"abcdefghij", 949, sizeof field);
    EXPECT_EQ(std::string(field, sizeof field), std::string("abcdefg\0", 8));
    char16_t wide[3];
    AnsiToWide(wide, "abcdef", 949, 3);
    EXPECT_EQ(std::u16string(wide), u"ab");
    AnsiToWide(wide, nullptr, 949, 3);
    EXPECT_EQ(wide[0], 0);
    WideToAnsi(narrow, u"abc", 4242, 4);           // unknown page: empty rather than stale bytes
    EXPECT_STREQ(narrow, "");
}

TEST(TextConvert, CutOnCharBoundary) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    const char* s = "a\xC7\xD1" "b";
    EXPECT_EQ(CutOnCharBoundary(s, 4, 10, 949), 4u);
    // A limit of 2 falls between the two bytes of the Korean character, so the cut moves back to
    // 1. In page 1252 each byte is a character, and the same limit stands.
    EXPECT_EQ(CutOnCharBoundary(s, 4, 2, 949), 1u);
    EXPECT_EQ(CutOnCharBoundary(s, 4, 3, 949), 3u);
    EXPECT_EQ(CutOnCharBoundary(s, 4, 2, 1252), 2u);
    const char* u8 = "a\xED\x95\x9C";
    // Three bytes would take in only two of the character's three, so just the letter a remains.
    EXPECT_EQ(CutOnCharBoundary(u8, 4, 3, kCodePageUtf8), 1u);
}

TEST(TextHelpers, GetWord) {
    struct Case { std::u16string line; int n; std::u16string word; int len; };
    const std::vector<Case> cases = {
        {u"/w a b", 2, u"a", 1},
        {u"/w a b", 1, u"/w", 2},
        {u"/w a b", 3, u"b", 1},
        {u"/w a b", 4, u"", 0},
        {u"/w \t  a\tb", 3, u"b", 1},
        {u"  lead", 1, u"", 0},   // the first word starts at the very beginning
        {u"  lead next", 2, u"next", 4},
        {u"", 1, u"", 0},
    };
    for (const Case& c : cases) {
        // Starts with old text, so a word that is not found must really be cleared in the buffer.
        char16_t word[64] = u"junk";
        EXPECT_EQ(GetWord(c.line.c_str(), word, c.n), c.len) << c.n;
        EXPECT_EQ(std::u16string(word), c.word) << c.n;
    }
    char16_t small[3];
    EXPECT_EQ(GetWord(u"abcdef", small, 1), 2);  // cut to the buffer
}

TEST(TextHelpers, TrimStripUpperReverseDigits) {
    char16_t t[] = u"   text \t\n";
    // The result is the length after trimming, and the text is moved to the front of the same
    // buffer.
    EXPECT_EQ(TrimText(t), 4);
    EXPECT_EQ(std::u16string(t), u"text");
    char16_t tabs[] = u"\tx\r";  // only blanks lead; CR is not trimmed
    EXPECT_EQ(TrimText(tabs), 3);
    char16_t empty[] = u"";
    EXPECT_EQ(TrimText(empty), 0);

    char16_t q[] = u"it's \uFFFDok'";
    // The result is false although characters were removed, so it cannot be taken to mean that the
    // text was unchanged. Both the apostrophes and the replacement character U+FFFD go.
    EXPECT_FALSE(StripQuotesW(q));
    EXPECT_EQ(std::u16string(q), u"its ok");

    char16_t up[] = u"abc\u00E9xyz1";
    // Only the letters a to z change; the accented letter stays, and the result is the whole
    // length of 8.
    EXPECT_EQ(ToUpperW(up), 8);
    EXPECT_EQ(std::u16string(up), u"ABC\u00E9XYZ1");
    // Bytes above 127 must stay as they are, since in a double-byte page they can be half of a
    // character.
    char upa[] = "login_id\xE9";
    ToUpperA(upa);
    EXPECT_STREQ(upa, "LOGIN_ID\xE9");

    char16_t r[8];
    ReverseTextW(u"abc", r);
    EXPECT_EQ(std::u16string(r), u"cba");
    ReverseTextW(u"", r);
    EXPECT_EQ(r[0], 0);

    EXPECT_FALSE(IsDigitsW(u""));
    EXPECT_FALSE(IsDigitsW(nullptr));
    EXPECT_FALSE(IsDigitsW(u"12a3"));
    EXPECT_TRUE(IsDigitsW(u"000123"));
    // A sign is not a digit, so negative numbers are refused; leading zeros are accepted.
    EXPECT_FALSE(IsDigitsA("-1"));
    EXPECT_TRUE(IsDigitsA("0042"));
}

TEST(TextHelpers, PriceColours) {
    struct Case { int64_t amount; uint32_t colour; };
    // The colour changes at each power of ten from 10000 to 100000000, then not again until
    // 10000000000. So 9999999999 still has the colour of 100000000. Negative amounts look like
    // small ones.
    const std::vector<Case> cases = {
        {-5, 0xFFFFFFFF}, {0, 0xFFFFFFFF}, {9999, 0xFFFFFFFF}, {10000, 0xFF1EF6FF}, {99999, 0xFF1EF6FF},
        {100000, 0xFFFFEA1E}, {1000000, 0xFF30FF1E}, {10000000, 0xFFFF8686}, {100000000, 0xFFFA3232},
        {9999999999LL, 0xFFFA3232}, {10000000000LL, 0xFFFF00FF}, {INT64_MAX, 0xFFFF00FF},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPriceColor(c.amount), c.colour) << c.amount;
}

TEST(TextHelpers, FormatWithIntsRefusesFormatsThatReadOtherArguments) {
    const int args[4] = {2024, 3, 9, 15};
    struct Case { std::u16string fmt, out; };
    // A refused format comes back whole, with no part filled in: %d %s does not become 2024 %s.
    // The doubled percent sign takes no argument, so the %d after it still gets the first value.
    // %lld is refused because it would read a wider value than the int that is given.
    const std::vector<Case> cases = {
        {u"%d-%02d-%02d %dh", u"2024-03-09 15h"},
        {u"%d %s", u"%d %s"},       // a text conversion: shown as it stands
        {u"%n%d", u"%n%d"},
        {u"%d %d %d %d %d", u"%d %d %d %d %d"},  // more conversions than arguments
        {u"100%% %d", u"100% 2024"},
        {u"%lld", u"%lld"},
    };
    for (const Case& c : cases) {
        char16_t out[64];
        FormatWithInts(out, 64, c.fmt.c_str(), args, 4);
        EXPECT_EQ(std::u16string(out), c.out);
    }
}

TEST(TextHelpers, DescrambleUndoesTheScramble) {
    uint8_t text[] = {'a', 'b', 'c', 0xEA};
    uint8_t copy[sizeof text];
    std::memcpy(copy, text, sizeof text);
    EXPECT_EQ(ScrambleText(text, 4), 1);
    // The last byte comes first, combined with the key by XOR. Descrambling must undo both steps
    // to give the copy back.
    EXPECT_EQ(text[0], static_cast<uint8_t>(0xEA ^ kTextScrambleKey));  // reversed and keyed
    EXPECT_EQ(DescrambleText(text, 4), 1);
    EXPECT_EQ(std::memcmp(text, copy, sizeof text), 0);
    // A null text or a length of 0 gives 0, where a text that was processed gives 1.
    EXPECT_EQ(DescrambleText(nullptr, 4), 0);
    EXPECT_EQ(DescrambleText(text, 0), 0);
}

TEST(TextHelpers, ShowSystemErrorShowsOnlyKnownTexts) {
    // The records are shared by the whole program, so boxes from earlier tests have to go before
    // the count means anything.
    plat::dialog::ClearRecords();
    // A code without a known text opens no box at all, rather than an empty one.
    ShowSystemError(987654);
    EXPECT_TRUE(plat::dialog::Records().empty());
    ShowSystemError(5);
    auto r = plat::dialog::Records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].caption, u"Error");
    EXPECT_EQ(r[0].flags, plat::dialog::kMbIconInformation);
    plat::dialog::ClearRecords();
}

TEST(TextHelpers, PumpMessagesRunsTheInstalledPump) {
    plat::SetMessagePumpHook(nullptr);
    EXPECT_EQ(PumpMessages(), 0);
    // The hook's own result is passed through; with no hook installed the result is 0.
    plat::SetMessagePumpHook([] { return 5; });
    EXPECT_EQ(PumpMessages(), 5);
    // Removes the hook so that later tests do not run it.
    plat::SetMessagePumpHook(nullptr);
}
