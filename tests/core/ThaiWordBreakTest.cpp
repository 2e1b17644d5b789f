#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "core/ThaiWordBreak.h"
#include "support/ScopedCwd.h"
#include "support/ThaiDictWriter.h"

namespace {

// Thai consonants of code page 874 (class 0x20001), a combining mark and a leading vowel.
const std::string kKo = "\xA1", kKho = "\xA2", kKhho = "\xA3", kKhwo = "\xA4", kKhrm = "\xA5";
const std::string kMark = "\xD4";   // combining vowel sign
const std::string kLead = "\xE0";   // leading vowel

class ThaiBreakTest : public ::testing::Test {
protected:
    void SetUp() override { UnloadThaiDictionary(); }
    void TearDown() override { UnloadThaiDictionary(); }
    void Dict(const std::vector<std::string>& words, bool chains = true) {
        UnloadThaiDictionary();
        m_cwd.Dir().Write("dict.lex", fixture::ThaiDictFile(words, chains));
    }
    // The segment lengths up to the closing 0, and the count returned.
    static std::vector<int> Break(const std::string& text, int capacity, int* count = nullptr) {
        std::vector<uint8_t> out(static_cast<size_t>(capacity) + 1, 0xEE);
        const int n = ThaiWordBreak(text.data(), static_cast<int>(text.size()), out.data(), capacity);
        if (count) *count = n;
        std::vector<int> segs;
        for (size_t i = 0; i < out.size() && out[i]; ++i) segs.push_back(out[i]);
        return segs;
    }
    fixture::ScopedCwd m_cwd{"thai"};
};

}  // namespace

TEST_F(ThaiBreakTest, NoDictionaryNoSegmentsAndALaterCallTriesAgain) {
    int n = -1;
    EXPECT_TRUE(Break("ab", 8, &n).empty());
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(IsThaiDictionaryLoaded());
    Dict({kKo + kKho});
    EXPECT_EQ(Break("ab", 8, &n), (std::vector<int>{2}));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(IsThaiDictionaryLoaded());
}

TEST_F(ThaiBreakTest, AHeaderThatFailsItsCheckOrAShortBlockIsRefused) {
    std::vector<uint8_t> file = fixture::ThaiDictFile({kKo + kKho});
    std::vector<uint8_t> bad = file;
    bad[268] ^= 1;  // C is no longer B + 2A
    m_cwd.Dir().Write("dict.lex", bad);
    EXPECT_FALSE(LoadThaiDictionary());
    bad = file;
    bad.pop_back();  // the block is one byte short
    m_cwd.Dir().Write("dict.lex", bad);
    EXPECT_FALSE(LoadThaiDictionary());
    m_cwd.Dir().Write("dict.lex", std::vector<uint8_t>(file.begin(), file.begin() + 100));
    EXPECT_FALSE(LoadThaiDictionary());
    m_cwd.Dir().Write("dict.lex", file);
    EXPECT_TRUE(LoadThaiDictionary());
}

TEST_F(ThaiBreakTest, EmptyTextGivesNothingAndClosesTheResult) {
    Dict({kKo + kKho});
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(ThaiWordBreak("", 0, out, 3), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(ThaiWordBreak("ab", 2, out, 0), 0);
    EXPECT_EQ(ThaiWordBreak(nullptr, 2, out, 3), 0);
    EXPECT_EQ(ThaiWordBreak("ab", 2, nullptr, 3), 0);
}

TEST_F(ThaiBreakTest, LatinBytesAreOneByteUnitsJoinedUpToTheBlank) {
    Dict({kKo + kKho});
    int n = 0;
    // Each byte is a unit; letters join the unit before them, a blank joins the word it
    // ends, and the next word starts a new segment.
    EXPECT_EQ(Break("ab cd", 8, &n), (std::vector<int>{3, 2}));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Break("abc", 8), (std::vector<int>{3}));
    // Zero length means up to the terminating zero.
    uint8_t out[8] = {};
    EXPECT_EQ(ThaiWordBreak("ab cd", 0, out, 7), 2);
}

TEST_F(ThaiBreakTest, ALeadingVowelJoinsTheThaiUnitAfterIt) {
    Dict({kKo + kKho});
    EXPECT_EQ(Break(kLead + kKo + kKho, 8), (std::vector<int>{3}));
    // After a blank the leading vowel starts the next segment.
    EXPECT_EQ(Break(kKo + kKho + " " + kLead + kKo + kKho, 8), (std::vector<int>{3, 3}));
}

TEST_F(ThaiBreakTest, TrailingBlanksStayInTheWordsUnit) {
    Dict({kKo + kKho});
    EXPECT_EQ(Break(kKo + kKho + "  ab", 8), (std::vector<int>{4, 2}));
}

TEST_F(ThaiBreakTest, DictionaryWordsBecomeUnits) {
    Dict({kKo + kKho, kKhho + kKhwo}, false);
    // Two words: the second starts a new segment after a unit longer than one byte.
    EXPECT_EQ(Break(kKo + kKho + kKhho + kKhwo, 8), (std::vector<int>{2, 2}));
    // An unknown consonant is a unit of one and joins the segment before it.
    EXPECT_EQ(Break(kKo + kKho + kKhrm, 8), (std::vector<int>{3}));
}

TEST_F(ThaiBreakTest, ACandidateReachingTheTextEndScoresAThousandPlusItsLength) {
    Dict({kKo + kKho, kKo + kKho + kKhho, kKhho});
    const std::string t = kKo + kKho + kKhho;
    const auto* p = reinterpret_cast<const uint8_t*>(t.data());
    ASSERT_TRUE(LoadThaiDictionary());
    EXPECT_EQ(ThaiMatchLength(p + 3, p + 3), 1000);
    EXPECT_EQ(ThaiMatchLength(p + 2, p + 3), 1);
    EXPECT_EQ(ThaiMatchLength(p, p + 3), 3);
    // Candidates 2 (then 1 more) and 3 (then the end): the one reaching the end wins.
    EXPECT_EQ(Break(t, 8), (std::vector<int>{3}));
}

TEST_F(ThaiBreakTest, NoCandidateEndsBeforeACombiningMark) {
    // The word ko-kho would end before the mark, so the unit is one byte that grows over
    // the marks and vowels that follow it, and kho then joins it with its mark.
    Dict({kKo + kKho});
    EXPECT_EQ(Break(kKo + kKho + kMark + kKhho + kKhwo, 8), (std::vector<int>{5}));
    Dict({kKo + kKho, kKhho + kKhwo});
    EXPECT_EQ(Break(kKo + kKho + kMark + kKhho + kKhwo, 8), (std::vector<int>{3, 2}));
}

TEST_F(ThaiBreakTest, MatchLengthWalksBothRecordKinds) {
    // Single-character records: ko-kho-khho is the longest word at the start.
    // Chain records: a chain read to its end without a child list leaves the walk in the
    // list it came from, so the walk goes on into khwo-khrm, the next entry of the root.
    struct Case { bool chains; int atStart; std::vector<int> segments; };
    for (const Case& c : {Case{false, 3, {3, 2}}, Case{true, 5, {5}}}) {
        Dict({kKo + kKho, kKo + kKho + kKhho, kKhwo + kKhrm}, c.chains);
        ASSERT_TRUE(LoadThaiDictionary());
        const std::string t = kKo + kKho + kKhho + kKhwo + kKhrm;
        const auto* p = reinterpret_cast<const uint8_t*>(t.data());
        const uint8_t* end = p + t.size();
        EXPECT_EQ(ThaiMatchLength(p, end), c.atStart) << c.chains;
        EXPECT_EQ(ThaiMatchLength(p + 3, end), 2) << c.chains;
        EXPECT_EQ(ThaiMatchLength(p + 4, end), 0) << c.chains;
        EXPECT_EQ(Break(t, 8), c.segments) << c.chains;
    }
}

TEST_F(ThaiBreakTest, ReachingCapacityDropsTheLastSegmentAndReturnsTheCapacity) {
    Dict({kKo + kKho});
    int n = 0;
    EXPECT_EQ(Break("ab cd ef", 8, &n), (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Break("ab cd ef", 2, &n), (std::vector<int>{3}));
    EXPECT_EQ(n, 2);
}

TEST_F(ThaiBreakTest, UnitsOver255BytesAreSplit) {
    Dict({kKho + kKhho});
    // One consonant followed by 300 combining marks: one unit of 301 bytes.
    std::string t = kKo;
    for (int i = 0; i < 300; ++i) t += kMark;
    int n = 0;
    EXPECT_EQ(Break(t, 8, &n), (std::vector<int>{255, 46}));
    EXPECT_EQ(n, 2);
}

TEST_F(ThaiBreakTest, TrieOffsetsOutsideTheBlockEndTheList) {
    // A root entry pointing far past the block, and a record whose child list runs off it.
    std::vector<uint8_t> file = fixture::ThaiDictFile({kKo + kKho});
    file[280] = 0x3F;
    file[281] = 0xFF;
    file[282] = 0xFF;
    m_cwd.Dir().Write("dict.lex", file);
    EXPECT_EQ(Break(kKo + kKho + " ab", 8), (std::vector<int>{3, 2}));
    const std::string t = kKo + kKho;
    const auto* p = reinterpret_cast<const uint8_t*>(t.data());
    EXPECT_EQ(ThaiMatchLength(p, p + 2), 0);
}

namespace {
struct JoinCase {
    uint8_t a, b;
    bool join;
};
class ThaiJoinTest : public ::testing::TestWithParam<JoinCase> {};
void PrintTo(const JoinCase&, std::ostream* os) { *os << "case"; }
}  // namespace

TEST_P(ThaiJoinTest, AnswersInTheRuleOrder) {
    EXPECT_EQ(ThaiMustJoin(GetParam().a, GetParam().b), GetParam().join)
        << std::hex << int(GetParam().a) << " " << int(GetParam().b);
}

INSTANTIATE_TEST_SUITE_P(Rules, ThaiJoinTest,
                         ::testing::Values(JoinCase{0xDD, 'a', true},    // 1
                                           JoinCase{0xA1, 0xD4, true},   // 2: a combining mark
                                           JoinCase{0xA1, 0xD2, true},   // 2: a following vowel
                                           JoinCase{'a', ' ', true},     // 3
                                           JoinCase{' ', ' ', true},     // 3 before 4
                                           JoinCase{' ', 'a', false},    // 4
                                           JoinCase{'a', '(', false},    // 5
                                           JoinCase{'(', '(', true},     // 5 needs no bracket before; 7
                                           JoinCase{'a', ')', true},     // 6
                                           JoinCase{'a', '?', true},     // 6
                                           JoinCase{'(', 'a', true},     // 7
                                           JoinCase{0xE0, 0xA1, true},   // 8
                                           JoinCase{'!', 'a', true},     // 9
                                           JoinCase{'!', '5', true},     // 9
                                           JoinCase{'a', '!', true},     // 10
                                           JoinCase{'a', 'b', false},    // 11
                                           JoinCase{0xA1, 0xA2, false}));

TEST(ThaiClass, ClassWordsOfSampleBytes) {
    const std::vector<std::pair<int, uint32_t>> cases = {
        {0x00, 0x0},       {0x1F, 0x0},      {0x7F, 0x0},      {0xFF, 0x0},       {0xDD, 0x0},
        {0xE6, 0x1},       {0x28, 0x10},     {0x7D, 0x20},     {0x3F, 0x40},      {0x81, 0x101},
        {0xFD, 0x101},     {0xCF, 0x201},    {0x21, 0x400},    {0xFA, 0x400},     {0x2E, 0x404},
        {0x93, 0x414},     {0x94, 0x424},    {0xE4, 0x1001},   {0xE5, 0x2001},    {0xEE, 0x4101},
        {0x9E, 0x8101},    {0xF8, 0x10001},  {0x39, 0x10002},  {0xA1, 0x20001},   {0xCE, 0x20001},
        {0x90, 0x20001},   {0x5A, 0x100002}, {0x61, 0x200002}, {0xA0, 0x1000000}, {0xDB, 0x2000000},
    };
    for (const auto& [b, word] : cases) EXPECT_EQ(g_ThaiClass[b], word) << std::hex << b;
}

TEST_F(ThaiBreakTest, TheSampleWordListLoadsFromAnImage) {
    const std::vector<uint8_t> image = fixture::ThaiDictFile(fixture::SampleThaiWords());
    ASSERT_TRUE(LoadThaiDictionaryImage(image.data(), image.size()));
    const std::string play = "\xA1\xD2\xC3\xE0\xC5\xE8\xB9";  // the longer of two words that share a start
    const auto* p = reinterpret_cast<const uint8_t*>(play.data());
    EXPECT_EQ(ThaiMatchLength(p, p + play.size()), 7);
    EXPECT_FALSE(LoadThaiDictionaryImage(image.data(), image.size() - 1));
    EXPECT_FALSE(IsThaiDictionaryLoaded());
    EXPECT_FALSE(LoadThaiDictionaryImage(image.data(), 100));
}
