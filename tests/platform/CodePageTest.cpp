#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CodePage.h"

using plat::text::ToMb;
using plat::text::ToMbString;
using plat::text::ToWide;
using plat::text::ToWideString;

namespace {

struct Sample {
    int cp;
    std::u16string text;
    std::string firstBytes;  // what the first character becomes in the page
};

// Real text of each edition. The Vietnamese sample is written as the 1258 page holds it:
// base letters with the tone marks as separate characters.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> s = {
        {949, u"\uC548\uB155\uD558\uC138\uC694, \uAC8C\uC784 \uC138\uACC4\uC5D0 \uC624\uC2E0 \uAC83\uC744 \uD658\uC601\uD569\uB2C8\uB2E4!",
         "\xBE\xC8"},
        {936, u"\u6B22\u8FCE\u6765\u5230\u6E38\u620F\u4E16\u754C\uFF0C\u8BF7\u9009\u62E9\u670D\u52A1\u5668\u3002", "\xBB\xB6"},
        {950, u"\u6B61\u8FCE\u4F86\u5230\u904A\u6232\u4E16\u754C\uFF0C\u8ACB\u9078\u64C7\u4F3A\u670D\u5668\u3002", "\xC5\x77"},
        {874, u"\u0E22\u0E34\u0E19\u0E14\u0E35\u0E15\u0E49\u0E2D\u0E19\u0E23\u0E31\u0E1A\u0E2A\u0E39\u0E48\u0E42\u0E25\u0E01\u0E02\u0E2D\u0E07\u0E40\u0E01\u0E21",
         "\xC2"},
        {1258, u"Ch\u00E0o m\u01B0\u0300ng ba\u0323n \u0111\u00EA\u0301n Vi\u00EA\u0323t Nam", "C"},
        {932, u"\u3088\u3046\u3053\u305D\u30B2\u30FC\u30E0\u306E\u4E16\u754C\u3078", "\x82\xE6"},
        {1252, u"Caf\u00E9 \u00FCber \u20AC5", "C"},
        {65001, u"\uD55C\uAE00 \u4E2D\u6587 \u0E44\u0E17\u0E22 \U0001F600", "\xED\x95\x9C"},
    };
    return s;
}

}  // namespace

TEST(CodePage, EditionTextRoundTripsThroughEveryPage) {
    for (const Sample& s : Samples()) {
        std::string narrow = ToMbString(s.cp, s.text);
        ASSERT_FALSE(narrow.empty()) << s.cp;
        EXPECT_EQ(narrow.find('?'), std::string::npos) << "unmapped character in page " << s.cp;
        EXPECT_EQ(narrow.substr(0, s.firstBytes.size()), s.firstBytes) << s.cp;
        EXPECT_EQ(ToWideString(s.cp, narrow), s.text) << s.cp;
    }
}

TEST(CodePage, SingleBytePagesMapEveryByteToOneUnit) {
    // glibc's 1258 composes a letter with a following tone mark; the system does not.
    std::u16string w = ToWideString(1258, "a\xEC");
    EXPECT_EQ(w, u"a\u0301");
    for (int cp : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        for (int b = 1; b < 256; ++b) {
            char c = static_cast<char>(b);
            char16_t out[4] = {};
            ASSERT_EQ(ToWide(cp, &c, 1, out, 4), 1) << cp << " byte " << b;
        }
    }
    // Undefined bytes of the 0x80 row are the C1 controls and come back unchanged.
    EXPECT_EQ(ToWideString(1252, "\x81\x8D"), u"\u0081\u008D");
    EXPECT_EQ(ToMbString(1252, u"\u0081"), "\x81");
}

TEST(CodePage, UnmappableCharactersBecomeTheDefaultCharacter) {
    struct Case { int cp; std::u16string in; std::string out; };
    const std::vector<Case> cases = {
        {949, u"a\u0E01b", "a?b"},          // Thai letter in the Korean page
        {874, u"\uD55C", "?"},
        {1258, u"\u1EEB", "?"},             // precomposed letter the page only holds decomposed
        {1252, u"\U0001F600", "?"},          // one default character for a surrogate pair
        {936, u"\xD800x", "?x"},             // lone surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(ToMbString(c.cp, c.in), c.out) << c.cp;
}

TEST(CodePage, BrokenDoubleByteInputGivesTheDefaultCharacter) {
    EXPECT_EQ(ToWideString(949, "a\xB0"), u"a?");         // lead byte at the end
    char16_t buf[8];
    // A lead byte before the terminator keeps the terminator.
    ASSERT_EQ(ToWide(949, "\xB0", -1, buf, 8), 2);
    EXPECT_EQ(buf[0], u'?');
    EXPECT_EQ(buf[1], u'\0');
    EXPECT_EQ(ToWideString(932, "\x81\xFF"), u"\u30FB");    // the Japanese page's default
}

TEST(CodePage, Utf8FollowsTheSystemRulesForIllFormedInput) {
    struct Case { std::string in; std::u16string out; };
    const std::vector<Case> cases = {
        {"\xC3", u"\uFFFD"},
        {"\xE2\x82" "A", u"\uFFFDA"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToWideString(65001, c.in), c.out);
    EXPECT_EQ(ToMbString(65001, u"\xDC00"), "\xEF\xBF\xBD");
}

TEST(CodePage, BufferRulesOfTheSystemCalls) {
    char16_t w[16];
    EXPECT_EQ(ToWide(949, "abc", -1, nullptr, 0), 4);      // size query counts the NUL
    EXPECT_EQ(ToWide(949, "abc", -1, w, 16), 4);
    EXPECT_EQ(std::u16string(w), u"abc");
    EXPECT_EQ(ToWide(949, "abc", 3, w, 2), 0);             // does not fit
    EXPECT_EQ(ToWide(949, "abc", 0, w, 16), 0);
    EXPECT_EQ(ToWide(12345, "abc", -1, w, 16), 0);         // unknown page
    char n[16];
    EXPECT_EQ(ToMb(949, u"\uD55C\uAE00", -1, nullptr, 0), 5);
    // A double-byte character is not split at the end of the buffer.
    std::fill(std::begin(n), std::end(n), 'x');
    EXPECT_EQ(ToMb(949, u"a\uD55C", 2, n, 2), 0);
    EXPECT_EQ(n[0], 'a');
    EXPECT_EQ(n[1], 'x');
}

TEST(CodePage, LeadBytesAndCharNext) {
    EXPECT_TRUE(plat::text::IsLeadByte(949, 0xB0));
    EXPECT_FALSE(plat::text::IsLeadByte(949, 'a'));
    EXPECT_FALSE(plat::text::IsLeadByte(874, 0xB0));
    EXPECT_FALSE(plat::text::IsLeadByte(65001, 0xE0));
    EXPECT_TRUE(plat::text::IsLeadByte(932, 0x81));
    EXPECT_FALSE(plat::text::IsLeadByte(932, 0xA1));   // half-width katakana
    const char* s = "\xC7\xD1" "a";
    EXPECT_EQ(plat::text::CharNext(949, s), s + 2);
    EXPECT_EQ(plat::text::CharNext(949, s + 2), s + 3);
    EXPECT_EQ(plat::text::CharNext(949, s + 3), s + 3);
    const char* lone = "\xC7";
    EXPECT_EQ(plat::text::CharNext(949, lone), lone + 1);  // never past the terminator
}

TEST(CodePage, CharsetToCodePageMap) {
    const std::vector<std::pair<int, int>> map = {
        {128, 932}, {129, 949}, {134, 936}, {136, 950}, {161, 1253}, {162, 1254}, {163, 1258},
        {177, 1255}, {178, 1256}, {186, 1257}, {222, 874}, {238, 1250}, {0, 1252}, {1, 1252}, {204, 1252},
    };
    for (auto [cs, cp] : map) EXPECT_EQ(plat::text::CodePageOfCharset(cs), cp) << cs;
}

TEST(CodePage, AnsiPageStandsForTheChosenPage) {
    int before = plat::text::AnsiCodePage();
    plat::text::SetAnsiCodePage(949);
    EXPECT_EQ(ToMbString(plat::text::kCpAnsi, u"\uD55C"), "\xC7\xD1");
    plat::text::SetAnsiCodePage(4242);  // unknown: ignored
    EXPECT_EQ(plat::text::AnsiCodePage(), 949);
    plat::text::SetAnsiCodePage(before);
}
