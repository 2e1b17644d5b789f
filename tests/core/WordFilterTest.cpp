/*
 * Checks the word filters for chat and for names, and the masking of long numbers and the counting
 * of look-alike letters beside them. Words are set in numbered slots and then built into a list,
 * which the tests do again after they set new slots. A text is stripped of its delimiters before
 * the search, and a masked text comes back stripped, while a text without a hit comes back as it
 * was. Chat hits turn into four stars; name hits take the word's own replacement or empty the
 * text. At the end a plain walk written out here is compared with the real search on random lists
 * and texts.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "support/ScopedCodePage.h"

namespace {

// The word slots and lists are global, so they are cleared before and after each test. The sample
// bytes are Korean: in code page 949 a byte with the high bit set starts a two-byte character.
class WordFilterTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFilterWords(); }
    void TearDown() override { ClearFilterWords(); }
    // Fills slots 0 to n-1 and builds the list. Slots past the last word keep what they held, so a
    // second call with fewer words in one test needs ClearFilterWords first if the old words must
    // go.
    static void Chat(const std::vector<std::string>& words) {
        for (size_t i = 0; i < words.size(); ++i) SetChatFilterWord(static_cast<int>(i), words[i].c_str());
        BuildChatFilterList();
    }
    static void Name(const std::vector<std::string>& words) {
        for (size_t i = 0; i < words.size(); ++i) SetNameFilterWord(static_cast<int>(i), words[i].c_str());
        BuildNameFilterList();
    }
    static std::string MaskChat(const std::string& text, int capacity) {
        // The buffer holds at least the text and its terminator, even where the capacity passed on
        // is smaller or 0; otherwise the memcpy below would run past the end in the small-capacity
        // tests.
        std::vector<char> buf(static_cast<size_t>(std::max<int>(capacity, static_cast<int>(text.size()) + 1)), '\0');
        std::memcpy(buf.data(), text.c_str(), text.size() + 1);
        MaskChatFilterWords(buf.data(), capacity);
        return buf.data();
    }
    static std::string MaskName(const std::string& text, int capacity) {
        std::vector<char> buf(static_cast<size_t>(std::max<int>(capacity, static_cast<int>(text.size()) + 1)), '\0');
        std::memcpy(buf.data(), text.c_str(), text.size() + 1);
        MaskNameFilterWords(buf.data(), capacity);
        return buf.data();
    }
    fixture::ScopedCodePage m_codePage{949};
};

}  // namespace

TEST_F(WordFilterTest, EntriesStartingWithDollarSemicolonOrLineFeedNeverFilter) {
    // Four of the five entries are dropped while the list is built, so it holds one line, and each
    // line ends with a line feed.
    Chat({"$bad", ";bad", "\nbad", "", "good"});
    EXPECT_STREQ(GetChatFilterList(), "good\n");
    EXPECT_FALSE(ContainsChatFilterWord("xx$badxx"));
    EXPECT_FALSE(ContainsChatFilterWord("x;badx"));
    EXPECT_TRUE(ContainsChatFilterWord("a good one"));
}

TEST_F(WordFilterTest, EmptyAndStarWordsAreDroppedSoTheMaskEnds) {
    // A hit is replaced by "****" and the text is searched again, so a word made of stars would be
    // found in its own mask without end. In "\t**\tx" the leading tab is skipped and the first
    // field "**" is the word, so it is dropped as well.
    Chat({"***", "\t", "*", "\t**\tx"});
    EXPECT_STREQ(GetChatFilterList(), "");
    EXPECT_FALSE(ContainsChatFilterWord("a *** b"));
    EXPECT_EQ(MaskChat("a *** b", 64), "a *** b");
}

namespace {
struct ContainCase {
    const char* text;
    bool chat, name;
};
class FilterContainTest : public ::testing::TestWithParam<ContainCase> {};
void PrintTo(const ContainCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(FilterContainTest, FindsTheWordThroughItsOwnDelimiters) {
    // This suite does not derive from WordFilterTest, so it sets the code page and fills both
    // lists itself.
    g_nCodePage = 949;
    ClearFilterWords();
    SetChatFilterWord(0, "fool");
    SetNameFilterWord(0, "fool");
    BuildChatFilterList();
    BuildNameFilterList();
    EXPECT_EQ(ContainsChatFilterWord(GetParam().text), GetParam().chat) << GetParam().text;
    EXPECT_EQ(ContainsNameFilterWord(GetParam().text), GetParam().name) << GetParam().text;
    ClearFilterWords();
}

// Both filters drop blanks, tabs and marks such as - _ . : and ^, so "\tf_o.o:l^" is searched as
// "fool". The chat filter also drops brackets, braces and stars; the name filter keeps them, and
// "f[o]o{l}" passes it.
INSTANTIATE_TEST_SUITE_P(Texts, FilterContainTest,
                         ::testing::Values(ContainCase{"fool", true, true},
                                           ContainCase{"f o-o l", true, true},
                                           ContainCase{"\tf_o.o:l^", true, true},
                                           ContainCase{"f[o]o{l}", true, false},  // chat-only delimiters
                                           ContainCase{"f*o*o*l", true, false},
                                           ContainCase{"Fool", false, false},     // case-sensitive
                                           ContainCase{"foo", false, false},      // the text ends first
                                           ContainCase{"fo ol!", true, true},
                                           ContainCase{"", false, false}));

TEST_F(WordFilterTest, AOneByteWordAsTheLastByteIsNotFound) {
    // A match may not start on the last byte of the stripped text. In "abx" the x is at 2 of 3
    // bytes and is skipped; in "axb" it is at 1 and is found.
    Chat({"x"});
    EXPECT_FALSE(ContainsChatFilterWord("abx"));
    EXPECT_FALSE(ContainsChatFilterWord("x"));
    EXPECT_TRUE(ContainsChatFilterWord("axb"));
    EXPECT_FALSE(ContainsChatFilterWord("ab x "));  // the blank goes, so x is last
}

TEST_F(WordFilterTest, MatchesStartOnCharacterBoundaries) {
    // 0xC7 0xD1 is one character; "\xD1" inside it is not a match start.
    Chat({"\xD1" "a"});
    // The search steps over two bytes at 0xC7, so it looks at offsets 0 and 2 and never at 1,
    // where the word's bytes begin. In the next text z is a single byte, so offset 1 is a start.
    EXPECT_FALSE(ContainsChatFilterWord("\xC7\xD1" "ab"));
    EXPECT_TRUE(ContainsChatFilterWord("z\xD1" "ab"));
}

// A delimiter byte can be the second half of a double-byte character, and removing it would break
// that character. The lead ranges used are those of code page 932, although the fixture runs with
// 949.
TEST_F(WordFilterTest, DelimitersAfterA932LeadByteStay) {
    struct Case { const char* text; const char* chat; };
    const std::vector<Case> cases = {
        {"\x83^x", "\x83^x"},    // 0x83 with 0x40-0x96
        {"\x88_x", "\x88_x"},    // 0x88-0x9F with 0x40-0xFC
        {"\xE0[x", "\xE0[x"},    // 0xE0-0xFC with 0x40-0xFC
        {"\xFD[x", "\xFDx"},     // past the lead range
        {"\x87^x", "\x87x"},     // between the ranges
        {"\x82^x", "\x82x"},     // 0x82 takes only 0x9F-0xF1, no delimiter there
        {"^a b", "ab"},          // the first byte has nothing before it
    };
    for (const Case& c : cases) {
        char out[64];
        // The false argument picks the chat delimiters: "[" goes after 0xFD here, and the name
        // filter would keep it.
        NormalizeFilterText(c.text, false, out, sizeof out);
        EXPECT_STREQ(out, c.chat) << c.text;
    }
}

TEST_F(WordFilterTest, MaskedLinesLoseTheirDelimiters) {
    Chat({"fool"});
    // The whole line comes back stripped, not just the part around the hit: "hello big fool" is
    // searched as "hellobigfool".
    EXPECT_EQ(MaskChat("hello big fool", 64), "hellobig****");
    EXPECT_EQ(MaskChat("f o-o l", 64), "****");
    // The comma is no delimiter and stays, and both hits are masked.
    EXPECT_EQ(MaskChat("a fool, a fool", 64), "a****,a****");
    EXPECT_EQ(MaskChat("nothing here", 64), "nothing here");  // no word: unchanged, blanks kept
}

TEST_F(WordFilterTest, WordsAreMaskedInListOrderAndTheRestIsSearchedAgain) {
    Chat({"ab", "b**c"});
    // "ab" first: "xabc" -> "x****c"; then "b**c" is not there.
    EXPECT_EQ(MaskChat("xabc", 64), "x****c");
    // A later word that only appears after an earlier mask is still masked.
    ClearFilterWords();
    // "q" turns "zqc" into "z****c". Then "**c" matches the last two stars and the c, which leaves
    // "z**" plus a new "****", so z is followed by six stars.
    Chat({"q", "**c"});
    EXPECT_EQ(MaskChat("zqc", 64), "z******");
}

TEST_F(WordFilterTest, CapacityTooSmallForTheMaskCutsTheWordOut) {
    Chat({"fool"});
    // The stripped "abfool" has 6 bytes; taking out 4 and adding 4 gives 6, which must be at most
    // capacity - 1. With 7 it fits, with 6 it does not and the word is removed without a mask.
    EXPECT_EQ(MaskChat("ab fool", 7), "ab****");   // 6 bytes fit in 7
    EXPECT_EQ(MaskChat("ab fool", 6), "ab");       // "ab****" needs 7
    EXPECT_EQ(MaskChat("abc fool", 6), "abc");
    // The whole result must fit for the mask to go in; then it is cut to the capacity.
    Chat({"x"});
    // "xabcdefgh" would grow from 9 to 12 bytes, over the 5 allowed, so x is cut out and
    // "abcdefgh" is then shortened to 5 bytes.
    EXPECT_EQ(MaskChat("x abcdefgh", 6), "abcde");
}

TEST_F(WordFilterTest, CapacityZeroOrTooLargeLeavesTheText) {
    Chat({"fool"});
    // The blank is still there, which shows that the text was not even stripped.
    EXPECT_EQ(MaskChat("a fool", 0), "a fool");
    EXPECT_EQ(MaskChat("a fool", kFilterListBytes), "a fool");
    EXPECT_EQ(MaskChatFilterWords(nullptr, 10), nullptr);
}

TEST_F(WordFilterTest, TextsOver32767BytesAreRefusedUnchanged) {
    Chat({"fool"});
    // This text is 4 bytes over the limit and is refused although it holds the word. The next one
    // is a byte below the limit, so its last word is still found.
    const std::string big = std::string(kFilterTextMax, 'a') + "fool";
    EXPECT_FALSE(ContainsChatFilterWord(big.c_str()));
    const std::string fits = std::string(kFilterTextMax - 5, 'a') + "fool";
    EXPECT_TRUE(ContainsChatFilterWord(fits.c_str()));
}

TEST_F(WordFilterTest, NameMaskUsesTheSecondFieldOrEmptiesTheText) {
    // A tab parts the word from its replacement. "ugly" has no second field, so a hit on it
    // empties the whole text, not just the word.
    Name({"bad\tgood", "ugly"});
    EXPECT_EQ(MaskName("a bad one", 64), "agoodone");
    EXPECT_EQ(MaskName("so ugly", 64), "");
    EXPECT_EQ(MaskName("fine", 64), "fine");
    ClearFilterWords();
    // The search has to go on behind the inserted text: started over, it would find "bad" inside
    // "badder" again and never end.
    Name({"bad\tbadder"});  // a replacement holding its own word still ends
    EXPECT_EQ(MaskName("bad bad", 64), "badderbadder");
}

TEST_F(WordFilterTest, NameMaskMatchesAtAnyByte) {
    Name({"\xD1" "a\tX"});
    // Found at a character start, then replaced wherever its bytes are.
    EXPECT_EQ(MaskName("z\xD1" "ab\xC7\xD1" "ab", 64), "zXb\xC7" "Xb");
    // Inside a double-byte character alone it is not found at all.
    EXPECT_EQ(MaskName("\xC7\xD1" "ab", 64), "\xC7\xD1" "ab");
}

TEST_F(WordFilterTest, SetWordTakesIndexesUpTo29999) {
    SetChatFilterWord(29999, "last");
    SetChatFilterWord(30000, "over");
    // Indexes outside 0 to 29999 are ignored, so neither word reaches the list. A longer word is
    // cut to 63 bytes plus its terminator.
    SetChatFilterWord(-1, "under");
    BuildChatFilterList();
    EXPECT_TRUE(ContainsChatFilterWord("the last one"));
    EXPECT_FALSE(ContainsChatFilterWord("over and under"));
    SetChatFilterWord(1, std::string(100, 'w').c_str());
    EXPECT_EQ(std::strlen(g_aszChatFilterWord[1]), 63u);
}

TEST_F(WordFilterTest, ARebuiltListKeepsNoWordOfTheListBefore) {
    // Words sharing their first two bytes, then other words under those and new first bytes.
    Chat({"abc", "abd", "x", "qq"});
    EXPECT_TRUE(ContainsChatFilterWord("zabd"));
    EXPECT_TRUE(ContainsChatFilterWord("zqq"));
    SetChatFilterWord(0, "");
    SetChatFilterWord(1, "qqz");
    SetChatFilterWord(2, "");
    SetChatFilterWord(3, "ab");
    SetChatFilterWord(9, "abc");
    BuildChatFilterList();
    // Lines follow the slot number, and emptied slots leave no line.
    EXPECT_EQ(std::string(GetChatFilterList()), "qqz\nab\nabc\n");
    // "qq" is now just the start of "qqz", so it must not count as a word of its own.
    EXPECT_FALSE(ContainsChatFilterWord("zqq"));
    EXPECT_FALSE(ContainsChatFilterWord("zx"));
    EXPECT_TRUE(ContainsChatFilterWord("zqqz"));
    EXPECT_TRUE(ContainsChatFilterWord("zab"));
    // The stripped text is "abcdqqz". "qqz" goes first and gives "abcd****", then "ab" gives
    // "****cd****"; "abc" comes later in the list and finds nothing.
    EXPECT_EQ(MaskChat("abcd qqz", 64), "****cd****");
    ClearFilterWords();
    // Clearing takes effect on the search at once, without a new build.
    EXPECT_FALSE(ContainsChatFilterWord("zab"));
    EXPECT_FALSE(ContainsChatFilterWord("zqqz"));
}

TEST_F(WordFilterTest, AFullListKeepsOnlyWholeLines) {
    // Each line takes 8 bytes, so 4095 whole lines, or 32760 bytes, fit below 32767. The last word
    // in is w104094 and the first one left out is w104095, which must be missing entirely and not
    // cut short.
    for (int i = 0; i < kFilterWordCount; ++i) {
        const std::string w = "w" + std::to_string(100000 + i);  // 7 bytes + line feed
        std::memcpy(g_aszChatFilterWord[i], w.c_str(), w.size() + 1);
    }
    BuildChatFilterList();
    const std::string list = GetChatFilterList();
    EXPECT_LE(list.size(), static_cast<size_t>(kFilterTextMax));
    EXPECT_EQ(list.size() % 8, 0u);
    EXPECT_EQ(list.back(), '\n');
    EXPECT_EQ(list.size() / 8, static_cast<size_t>(kFilterTextMax / 8));
    EXPECT_TRUE(ContainsChatFilterWord("w100000 "));
    const std::string lastIn = "w" + std::to_string(100000 + kFilterTextMax / 8 - 1) + " ";
    const std::string firstOut = "w" + std::to_string(100000 + kFilterTextMax / 8) + " ";
    EXPECT_TRUE(ContainsChatFilterWord(lastIn.c_str()));
    EXPECT_FALSE(ContainsChatFilterWord(firstOut.c_str()));
}

TEST_F(WordFilterTest, WideFormsConvertWithTheClientCodePage) {
    Chat({"\xC7\xD1\xB1\xDB"});  // 한글
    Name({"\xC7\xD1"});
    // The blanks between the two syllables go before the search. A single syllable is just half of
    // the chat word, but it is the whole name word.
    EXPECT_TRUE(ContainsChatFilterWordW(u"나 한 글 x"));
    EXPECT_FALSE(ContainsChatFilterWordW(u"한"));
    EXPECT_TRUE(ContainsNameFilterWordW(u"한가"));
    char16_t line[64] = u"a 한-글 b";
    MaskChatFilterWordsW2(line, 57);
    EXPECT_EQ(std::u16string(line), u"a****b");
}

TEST_F(WordFilterTest, FieldChatPathMasksWordsThenLongNumbers) {
    Chat({"fool"});
    char16_t line[64] = u"fool 1234 5678";
    // Masking strips the blanks, which leaves "****12345678". The eight digits then pass the limit
    // and turn into stars too, twelve in all.
    if (ContainsChatFilterWordW(line)) MaskChatFilterWordsW2(line, 57);
    EXPECT_EQ(MaskLongNumberW(line), 1);
    EXPECT_EQ(std::u16string(line), u"************");
}

namespace {
struct DigitCase {
    const char* text;
    int result;
    const char* after;
};
// Digits are counted over the whole text, whatever stands between them. With eight or more, each
// digit becomes a star, the first seven included; with seven the text stays and the result is 0.
class LongNumberTest : public ::testing::TestWithParam<DigitCase> {};
void PrintTo(const DigitCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(LongNumberTest, MasksEveryDigitPastSevenInTotal) {
    std::string narrow = GetParam().text;
    EXPECT_EQ(MaskLongNumber(narrow.data()), GetParam().result);
    EXPECT_EQ(narrow, GetParam().after);
    // The samples are ASCII, so widening them unit by unit gives the same text for the wide form.
    std::u16string w(GetParam().text, GetParam().text + std::strlen(GetParam().text));
    EXPECT_EQ(MaskLongNumberW(w.data()), GetParam().result);
    EXPECT_EQ(std::string(w.begin(), w.end()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Texts, LongNumberTest,
                         ::testing::Values(DigitCase{"call 1234 5678", 1, "call **** ****"},
                                           DigitCase{"1234567", 0, "1234567"},
                                           DigitCase{"1a2b3c4d5e6f7g8", 1, "*a*b*c*d*e*f*g*"},
                                           DigitCase{"no digits", 0, "no digits"}, DigitCase{"", 0, ""}));

TEST(HasManyIlLetters, CountsI_i_AndLowerL) {
    // Six such letters are enough and five are not; a capital L does not count.
    EXPECT_TRUE(HasManyIlLetters(u"Illlli"));
    EXPECT_FALSE(HasManyIlLetters(u"Illll"));
    EXPECT_FALSE(HasManyIlLetters(u"LLLLLLLL"));
    EXPECT_FALSE(HasManyIlLetters(nullptr));
}

// The walk of every list line at every character start, as the filter is described, to
// check the indexed search against on random lists and texts.
namespace {
// Takes the first field of each list line, after any leading tabs, as the word. Without a second
// tab, find gives npos and the huge count makes substr run to the line's end.
std::vector<std::string> ListWords(const char* list) {
    std::vector<std::string> out;
    std::string s(list);
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find('\n', p);
        if (e == std::string::npos) e = s.size();
        std::string line = s.substr(p, e - p);
        const size_t start = line.find_first_not_of('\t');
        if (start != std::string::npos) out.push_back(line.substr(start, line.find('\t', start) - start));
        p = e + 1;
    }
    return out;
}
bool PlainContains(const std::vector<std::string>& words, const std::string& text) {
    char norm[kFilterListBytes];
    NormalizeFilterText(text.c_str(), false, norm, sizeof norm);
    const std::string t = norm;
    for (const std::string& w : words) {
        // p + 1 < size leaves out the last byte as a start, and a byte with the high bit set is
        // stepped over together with the one after it.
        for (size_t p = 0; p + 1 < t.size(); p += (static_cast<uint8_t>(t[p]) & 0x80) ? 2 : 1)
            if (t.compare(p, w.size(), w) == 0 && t.size() - p >= w.size()) return true;
    }
    return false;
}
std::string PlainMask(const std::vector<std::string>& words, const std::string& text, int capacity) {
    if (!PlainContains(words, text)) return text;
    char norm[kFilterListBytes];
    NormalizeFilterText(text.c_str(), false, norm, sizeof norm);
    std::string s = norm;
    for (const std::string& w : words) {
        for (;;) {
            size_t found = std::string::npos;
            // Unlike PlainContains, this walk also starts on the last byte: once "axbx" counts as
            // a hit for x through offset 1, the x at the end is masked as well.
            for (size_t p = 0; p < s.size(); p += (static_cast<uint8_t>(s[p]) & 0x80) ? 2 : 1)
                if (s.compare(p, w.size(), w) == 0 && s.size() - p >= w.size()) {
                    found = p;
                    break;
                }
            if (found == std::string::npos) break;
            const bool fits = s.size() - w.size() + 4 <= static_cast<size_t>(capacity - 1);
            // Each round removes at least one byte that is not a star and adds only stars, so the
            // loop ends. It relies on the list holding no empty or all-star words.
            s.replace(found, w.size(), fits ? "****" : "");
        }
    }
    return s.substr(0, CutOnCharBoundary(s.data(), s.size(), static_cast<size_t>(capacity - 1), g_nCodePage));
}
}  // namespace

TEST_F(WordFilterTest, IndexedSearchAgreesWithThePlainWalk) {
    // The fixed seed repeats the same lists and texts on each run, so a failing round can be
    // replayed.
    std::mt19937 rng(1234);
    // The bytes are chosen to collide: delimiters, stars that look like a mask, a chat-only
    // bracket, and two high bytes that form characters or get torn apart.
    const std::string alphabet = "ab c-\xB0\xA1*[";
    auto pick = [&](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s.push_back(alphabet[rng() % alphabet.size()]);
        return s;
    };
    for (int round = 0; round < 40; ++round) {
        ClearFilterWords();
        const int count = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < count; ++i) SetChatFilterWord(i, pick(1 + rng() % 4).c_str());
        BuildChatFilterList();
        // The words are read back from the built list, so the plain walk sees just the entries
        // that survived the build.
        const std::vector<std::string> words = ListWords(GetChatFilterList());
        for (int t = 0; t < 40; ++t) {
            const std::string text = pick(rng() % 24);
            ASSERT_EQ(ContainsChatFilterWord(text.c_str()), PlainContains(words, text)) << round << " " << text;
            const int capacity = 4 + static_cast<int>(rng() % 30);
            ASSERT_EQ(MaskChat(text, capacity), PlainMask(words, text, capacity)) << round << " " << text;
        }
    }
}
