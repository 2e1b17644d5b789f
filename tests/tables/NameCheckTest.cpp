/*
 * Pins down which names the checks accept, from whole strings down to the byte ranges of several
 * code pages. The fixture tests depend on the global code page, the string table and the filter
 * words, while the classifier tests pass page and bytes as arguments. In CheckCharName the second
 * argument turns on the word filter and the third the length rule; the flag of CheckNameText is
 * the filter's. The classifiers answer 0 for an accepted single byte, -1 for an accepted byte pair
 * and 1 for a refusal.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "tables/NameCheck.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "support/ScopedCodePage.h"
#include "support/SampleStringTable.h"

namespace {

// Filter words are global, so they are cleared on both sides of a test and cannot leak between
// tests. googletest builds a new fixture object per test, so the page is set to 949 again even
// after a test assigned g_nCodePage.
class NameCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFilterWords(); }
    void TearDown() override { ClearFilterWords(); }
    fixture::ScopedCodePage m_codePage{949};
    fixture::SampleStringTable m_strings;  // text 100010 is "Vardelune"
};

}  // namespace

TEST_F(NameCheckTest, HangulSyllablesAndDigitsAreValidUnder949) {
    EXPECT_EQ(CheckCharName(u"한글12", 0, 0), kNameValid);
    EXPECT_EQ(CheckCharName(u"一二", 0, 0), kNameBadChar);  // Hanja
    EXPECT_EQ(CheckCharName(u"한 글", 0, 0), kNameBadChar);  // a blank is neither letter nor digit
    EXPECT_EQ(CheckCharName(u"ab_c", 0, 0), kNameBadChar);
    // Empty wins over too short even with both flags on, and null counts as empty.
    EXPECT_EQ(CheckCharName(u"", 1, 1), kNameEmpty);
    EXPECT_EQ(CheckCharName(nullptr, 1, 1), kNameEmpty);
}

// Length is counted in code-page bytes, two for a Hangul syllable: two syllables make 4 and pass,
// seven make 14 and fail, one syllable plus a letter makes 3 and fails.
TEST_F(NameCheckTest, CharacterNameLengthIsFourToTwelveBytes) {
    struct Case { std::u16string name; int result; };
    const std::vector<Case> cases = {
        {u"abcdefghijklm", kNameTooLong}, {u"abcdefghijkl", kNameValid}, {u"abc", kNameTooShort},
        {u"abcd", kNameValid},            {u"한글", kNameValid},          {u"한글한글한글한", kNameTooLong},
        {u"한a", kNameTooShort},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCharName(c.name.c_str(), 0, 1), c.result);
    EXPECT_EQ(CheckCharName(u"abc", 0, 0), kNameValid);  // no length rule without the flag
}

TEST_F(NameCheckTest, TheGameTitleIsRefusedEvenWithoutTheFilter) {
    // The title comes from the string table, so the refusals below need it loaded. SetUp emptied
    // the filter words, so those cannot be the cause.
    ASSERT_TRUE(m_strings.Loaded());
    EXPECT_EQ(CheckCharName(u"Vardelune", 0, 0), kNameFiltered);
    EXPECT_EQ(CheckNameText(u"Vardelune", 0), kNameFiltered);
    EXPECT_EQ(CheckCharName(u"vardelune", 0, 0), kNameValid);  // case-sensitive
}

// The words sit in the middle of the names, so matching whole names would not be enough.
// CheckCharName reacts to words of either list.
TEST_F(NameCheckTest, FilteredWordsOnlyWithTheFlag) {
    SetChatFilterWord(0, "bad");
    BuildChatFilterList();
    SetNameFilterWord(0, "evil");
    BuildNameFilterList();
    EXPECT_EQ(CheckCharName(u"xbadx", 1, 0), kNameFiltered);
    EXPECT_EQ(CheckCharName(u"xevilx", 1, 0), kNameFiltered);
    EXPECT_EQ(CheckCharName(u"xbadx", 0, 0), kNameValid);
    EXPECT_EQ(CheckNameText(u"xevilx", 1), kNameFiltered);
    EXPECT_EQ(CheckNameTextA("xbadx", 1), kNameFiltered);
    EXPECT_EQ(CheckNameTextA("xbadx", 0), kNameValid);
}

// Three letters fail even with the flag off, so the lower bound does not hang on it. The last text
// has five characters, which leaves the blanks as the cause.
TEST_F(NameCheckTest, NameTextHasNoUpperBound) {
    EXPECT_EQ(CheckNameText(std::u16string(40, u'a').c_str(), 1), kNameValid);
    EXPECT_EQ(CheckNameText(u"abc", 0), kNameTooShort);
    EXPECT_EQ(CheckNameText2(u"abc", 0), kNameTooShort);
    EXPECT_EQ(CheckNameText(u"a b c", 0), kNameBadChar);
}

TEST_F(NameCheckTest, UnderOtherCodePagesEveryCharacterPasses) {
    g_nCodePage = 1252;
    EXPECT_EQ(CheckCharName(u"a b!?", 0, 0), kNameValid);
    EXPECT_EQ(CheckNameText(u"é è-_", 0), kNameValid);
}

// Both ß on page 1258 and ฿ on page 874 encode as 0xDF, which the single-byte rule refuses.
// CheckNameText applies that rule on 874 but not on 1258. The Thai text is four bytes, enough for
// the minimum length.
TEST_F(NameCheckTest, Cp1258UsesTheSingleByteRuleOnlyForCharacterNames) {
    g_nCodePage = 1258;
    EXPECT_EQ(CheckCharName(u"abcß", 0, 0), kNameBadChar);  // 0xDF
    EXPECT_EQ(CheckNameText(u"abcß", 0), kNameValid);
    g_nCodePage = 874;
    EXPECT_EQ(CheckCharName(u"abc฿", 0, 0), kNameBadChar);  // 0xDF
    EXPECT_EQ(CheckNameText(u"abc฿", 0), kNameBadChar);
    EXPECT_EQ(CheckNameText(u"กขคง", 0), kNameValid);
}

// A question mark in the middle passes. The three-byte text also shows that this check lacks the
// four-byte minimum of CheckNameText.
TEST_F(NameCheckTest, NarrowCheckRefusesATrailingQuestionMark) {
    EXPECT_EQ(CheckNameTextA("abc?", 0), kNameQuestion);
    EXPECT_EQ(CheckNameTextA("a?c", 0), kNameValid);
    EXPECT_EQ(CheckNameTextA("", 0), kNameEmpty);
}

TEST_F(NameCheckTest, KoreanNameAndAsciiText) {
    // The result has three values: 1 accepted, -1 a refused character, 0 empty.
    EXPECT_EQ(CheckKoreanName(u"한글"), 1);
    EXPECT_EQ(CheckKoreanName(u"한 글"), -1);
    EXPECT_EQ(CheckKoreanName(u""), 0);
    // The blank that failed under 949 passes on this page, which stays set for the ASCII checks
    // below.
    g_nCodePage = 936;
    EXPECT_EQ(CheckKoreanName(u"a b"), 1);
    EXPECT_EQ(IsAsciiAlnumText(u"abc123"), 1);
    EXPECT_EQ(IsAsciiAlnumText(u"ab c"), 0);
    EXPECT_EQ(IsAsciiAlnumText(u"한"), 0);
    EXPECT_EQ(IsAsciiAlnumText(u""), 0);
}

namespace {
// second is 0 where a single byte is classified; result is what both the page's own classifier and
// the dispatcher must return.
struct ClassCase {
    int codePage;
    uint8_t first, second;
    int result;
};
class NameClassifierTest : public ::testing::TestWithParam<ClassCase> {};
// googletest finds this by argument-dependent lookup and uses it instead of dumping the struct's
// raw bytes.
void PrintTo(const ClassCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(NameClassifierTest, RangesHoldAtTheirEdgeBytes) {
    const ClassCase& c = GetParam();
    // 99 is none of the expected results, so a page missing from the switch fails the test.
    int r = 99;
    switch (c.codePage) {
    case 949: r = ClassifyNameChar949(c.first, c.second); break;
    case 950: r = ClassifyNameChar950(c.first, c.second); break;
    case 936: r = ClassifyNameChar936(c.first, c.second); break;
    case 932: r = ClassifyNameChar932(c.first, c.second); break;
    case 874: r = ClassifyNameCharSingle(c.first, c.second); break;
    }
    EXPECT_EQ(r, c.result) << c.codePage << std::hex << " " << int(c.first) << " " << int(c.second);
    // The same case goes through the dispatcher, which must pick the same rule for the page.
    EXPECT_EQ(ClassifyNameChar(c.codePage, c.first, c.second), c.result);
}

// Cases sit on both sides of a boundary: under 950 with first byte 0xA2, second bytes 0x59 and
// 0x61 are accepted while 0x58 and 0x62 are refused. Holes are probed too, such as 0xB0 between
// 0xAF and 0xB1 under 932. Moving a boundary in a classifier means changing the cases around it.
INSTANTIATE_TEST_SUITE_P(
    Edges, NameClassifierTest,
    ::testing::Values(
        // ASCII letters and digits everywhere; other ASCII never.
        ClassCase{949, 'a', 0, 0}, ClassCase{949, 'Z', 0, 0}, ClassCase{949, '0', 0, 0}, ClassCase{949, '9', 0, 0},
        ClassCase{949, ' ', 0, 1}, ClassCase{949, '?', 0, 1}, ClassCase{932, '_', 0, 1},
        // 949
        ClassCase{949, 0xB0, 0x41, -1}, ClassCase{949, 0xC8, 0xFE, -1}, ClassCase{949, 0xAF, 0xA1, 1},
        ClassCase{949, 0xC9, 0xA1, 1},
        // 950
        ClassCase{950, 0xA2, 0x59, -1}, ClassCase{950, 0xA2, 0x61, -1}, ClassCase{950, 0xA2, 0x58, 1},
        ClassCase{950, 0xA2, 0x62, 1}, ClassCase{950, 0xA2, 0xC3, -1}, ClassCase{950, 0xA2, 0xCE, -1},
        ClassCase{950, 0xA2, 0xCF, 1}, ClassCase{950, 0xA3, 0x74, -1}, ClassCase{950, 0xA3, 0x7E, -1},
        ClassCase{950, 0xA3, 0x73, 1}, ClassCase{950, 0xA3, 0xA1, -1}, ClassCase{950, 0xA3, 0xBA, -1},
        ClassCase{950, 0xA3, 0xBB, 1}, ClassCase{950, 0xA4, 0x40, -1}, ClassCase{950, 0xC5, 0xFE, -1},
        ClassCase{950, 0xA4, 0x7F, 1}, ClassCase{950, 0xA4, 0xA0, 1}, ClassCase{950, 0xC6, 0x40, -1},
        ClassCase{950, 0xC6, 0x7E, -1}, ClassCase{950, 0xC6, 0xA1, 1}, ClassCase{950, 0xC7, 0x40, 1},
        ClassCase{950, 0xC9, 0x40, -1}, ClassCase{950, 0xF8, 0xFE, -1}, ClassCase{950, 0xF9, 0x40, -1},
        ClassCase{950, 0xF9, 0xDC, -1}, ClassCase{950, 0xF9, 0xDD, 1}, ClassCase{950, 0xFA, 0x40, 1},
        // 936
        ClassCase{936, 0xA4, 0xA1, -1}, ClassCase{936, 0xA4, 0xF3, -1}, ClassCase{936, 0xA4, 0xF4, 1},
        ClassCase{936, 0xA5, 0xF6, -1}, ClassCase{936, 0xA5, 0xF7, 1}, ClassCase{936, 0xA8, 0xC5, -1},
        ClassCase{936, 0xA8, 0xC4, 1}, ClassCase{936, 0xA8, 0xE9, -1}, ClassCase{936, 0xA8, 0xEA, 1},
        ClassCase{936, 0xA9, 0x40, -1}, ClassCase{936, 0xA9, 0x48, -1}, ClassCase{936, 0xA9, 0x49, 1},
        ClassCase{936, 0x81, 0x40, -1}, ClassCase{936, 0xA0, 0xFE, -1}, ClassCase{936, 0x81, 0x7F, 1},
        ClassCase{936, 0xB0, 0x80, -1}, ClassCase{936, 0xF7, 0xFE, -1}, ClassCase{936, 0xAA, 0xA0, -1},
        ClassCase{936, 0xAA, 0xA1, 1}, ClassCase{936, 0xFD, 0x40, -1}, ClassCase{936, 0xFE, 0x4F, -1},
        ClassCase{936, 0xFE, 0x50, 1}, ClassCase{936, 0xA6, 0xA1, 1}, ClassCase{936, 0xA7, 0xA1, 1},
        // 932
        ClassCase{932, 0xA6, 0, 0}, ClassCase{932, 0xAF, 0, 0}, ClassCase{932, 0xB0, 0, 1},
        ClassCase{932, 0xB1, 0, 0}, ClassCase{932, 0xDD, 0, 0}, ClassCase{932, 0xDE, 0, 1},
        ClassCase{932, 0xA5, 0, 1}, ClassCase{932, 0x81, 0x57, -1}, ClassCase{932, 0x81, 0x58, 1},
        ClassCase{932, 0x82, 0x9F, -1}, ClassCase{932, 0x82, 0xF1, -1}, ClassCase{932, 0x82, 0xF2, 1},
        ClassCase{932, 0x82, 0x9E, 1}, ClassCase{932, 0x83, 0x40, -1}, ClassCase{932, 0x83, 0x96, -1},
        ClassCase{932, 0x83, 0x97, 1}, ClassCase{932, 0x87, 0x5F, -1}, ClassCase{932, 0x87, 0x6E, -1},
        ClassCase{932, 0x87, 0x6F, 1}, ClassCase{932, 0x87, 0x7E, -1}, ClassCase{932, 0x87, 0x8D, -1},
        ClassCase{932, 0x87, 0x8F, -1}, ClassCase{932, 0x87, 0x90, 1}, ClassCase{932, 0x88, 0x9F, -1},
        ClassCase{932, 0x88, 0x9E, 1}, ClassCase{932, 0x88, 0xFC, -1}, ClassCase{932, 0x89, 0x40, -1},
        ClassCase{932, 0x97, 0xFC, -1}, ClassCase{932, 0x89, 0x7F, 1}, ClassCase{932, 0x99, 0x80, -1},
        ClassCase{932, 0x9F, 0xFC, -1}, ClassCase{932, 0xE0, 0x40, -1}, ClassCase{932, 0xE9, 0xFC, -1},
        ClassCase{932, 0xED, 0x80, -1}, ClassCase{932, 0xFB, 0x7E, -1}, ClassCase{932, 0x98, 0x72, -1},
        ClassCase{932, 0x98, 0x73, 1}, ClassCase{932, 0x98, 0x9F, -1}, ClassCase{932, 0x98, 0x9E, 1},
        ClassCase{932, 0xEA, 0xA4, -1}, ClassCase{932, 0xEA, 0xA5, 1}, ClassCase{932, 0xEE, 0xEC, -1},
        ClassCase{932, 0xEE, 0xED, 1}, ClassCase{932, 0xFA, 0x5C, -1}, ClassCase{932, 0xFA, 0x5B, 1},
        ClassCase{932, 0xFA, 0xFC, -1}, ClassCase{932, 0xFC, 0x4B, -1}, ClassCase{932, 0xFC, 0x4C, 1},
        ClassCase{932, 0xEB, 0x40, 1},
        // 874 (and 1258 for character names)
        ClassCase{874, 0xA0, 0, 0}, ClassCase{874, 0xDE, 0, 0}, ClassCase{874, 0xDF, 0, 1},
        ClassCase{874, 0xE0, 0, 0}, ClassCase{874, 0xEC, 0, 0}, ClassCase{874, 0xED, 0, 1},
        ClassCase{874, 0xF0, 0, 0}, ClassCase{874, 0xF9, 0, 0}, ClassCase{874, 0xFA, 0, 1},
        ClassCase{874, 0x9F, 0, 1}));

// 0xDF is refused and 0xDE accepted just as in the 874 cases, while on 1252 even a blank gives 0,
// in line with the whole names that pass on that page.
TEST(NameClassifier, Cp1258SharesThe874RowsAndOtherPagesHaveNone) {
    EXPECT_EQ(ClassifyNameChar(1258, 0xDF, 0), 1);
    EXPECT_EQ(ClassifyNameChar(1258, 0xDE, 0), 0);
    EXPECT_EQ(ClassifyNameChar(1252, ' ', 0), 0);
}
