// The faction ranking's rules: the interleaved second list and the lines of each tab's pages
// with their ranks, the job texts by class, sex and grade, the empty second name, the cleared
// entry's bytes and the search request byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "features/CFactionRank.h"
#include "support/FieldSessionTest.h"
#include "support/ScopedTextTables.h"

namespace factionranktest {

// A first list whose entries name their faction and place ("A0".."A107", "B0".."B107").
void FillList(FactionRankEntry (&list)[CFactionRank::kEntries]) {
    for (int i = 0; i < CFactionRank::kEntries; ++i) {
        list[i].Clear();
        // The index restarts at 108, so entry 107 is "A107", entry 108 is "B0" and entry 215 is
        // "B107".
        std::snprintf(list[i].szName, sizeof list[i].szName, "%c%d", i < 108 ? 'A' : 'B', i % 108);
    }
}

TEST(FactionRank, TheSecondListInterleavesTheFactionsAndTheTabsPageThem) {
    static FactionRankEntry list[CFactionRank::kEntries];
    FillList(list);
    auto* rank = new CFactionRank();
    rank->SetRankData(list);
    EXPECT_STREQ(rank->SecondList(0).szName, "A0");
    EXPECT_STREQ(rank->SecondList(1).szName, "B0");
    // Even places hold the A half and odd places the B half, each at index / 2: place 5 is odd and
    // 5 / 2 = 2, hence "B2".
    EXPECT_STREQ(rank->SecondList(5).szName, "B2");
    EXPECT_STREQ(rank->SecondList(215).szName, "B107");
    // Ten lines fill a page: the 216 interleaved entries need 22 pages with 6 lines on the last,
    // and each faction's 108 need 11 with 8 on the last.
    EXPECT_EQ(CFactionRank::PageCount(0), 22);
    EXPECT_EQ(CFactionRank::PageCount(1), 11);
    EXPECT_EQ(CFactionRank::PageCount(2), 11);
    struct Line {
        int tab, page, line;
        const char* name;  // nullptr: past the list
        int rank;
    } const lines[] = {
        {0, 0, 5, "B2", 3},   {0, 0, 0, "A0", 1},    {0, 10, 9, "B54", 55}, {0, 11, 0, "A55", 56},
        {0, 21, 5, "B107", 108}, {0, 21, 6, nullptr, 0}, {1, 0, 0, "A0", 1},  {1, 10, 7, "A107", 108},
        {1, 10, 8, nullptr, 0}, {2, 0, 0, "B0", 1},   {2, 10, 7, "B107", 108}, {2, 11, 0, nullptr, 0},
        {0, 22, 0, nullptr, 0}, {1, 0, 10, nullptr, 0},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(testing::Message() << l.tab << "/" << l.page << "/" << l.line);
        const int i = CFactionRank::EntryIndexOf(l.tab, l.page, l.line);
        if (!l.name) {
            EXPECT_EQ(i, -1);
            continue;
        }
        ASSERT_GE(i, 0);
        EXPECT_STREQ(rank->FirstList(i).szName, l.name);
        // RankOf wants the interleaved place for tab 0 but the first-list index for the other
        // tabs. Place 109 gives 109 / 2 + 1 = 55, while index 215 on tab 2 gives 108.
        const int listIndex = l.tab == 0 ? l.page * 10 + l.line : i;
        EXPECT_EQ(CFactionRank::RankOf(l.tab, listIndex), l.rank);
    }
    delete rank;
}

TEST(FactionRank, JobTextsFollowClassSexAndGrade) {
    struct Case {
        int jobClass, sex, text;
    } const cases[] = {{4, 0, 1021030}, {4, 1, 1021026}, {1, 1, 1021037}, {3, 0, 1112012}, {6, 1, 1021043},
                       {10, 0, 1021047}, {11, 1, 1021066}, {0, 0, 1021032}, {12, 1, 1021032}, {4, 2, 0},
                       {7, 5, 1021044}};
    // Classes 0 and 12 share one text. An unlisted sex gives 0 for class 4, yet class 7 still has
    // its text with sex 5.
    for (const Case& c : cases) EXPECT_EQ(CFactionRank::JobTextId(c.jobClass, c.sex), c.text) << c.jobClass << "/" << c.sex;
    fixture::ScopedTextTables texts{{{1021030, "Knight"}, {1021026, "Lady knight"}}, {}};
    ASSERT_TRUE(texts.Loaded());
    FactionRankEntry e;
    e.Clear();
    e.byClass = 4;
    e.bySex = 1;
    e.byGrade = 3;
    EXPECT_EQ(CFactionRank::JobText(e), u"Lady knight");
    // Class and sex stay as they were, so the grade alone empties the text.
    e.byGrade = 128;
    EXPECT_EQ(CFactionRank::JobText(e), u"") << "grades 128-254 show no job";
    std::memcpy(e.szSecondName, "Second", 6);
    EXPECT_EQ(CFactionRank::SecondNameText(e), u"") << "no name table: the second name stays empty";
}

TEST(FactionRank, AClearedEntryKeepsItsFourMarkedBytes) {
    FactionRankEntry e;
    // The filler is neither 0 nor 0xFF, so a byte that Clear misses shows up below.
    std::memset(&e, 0x5A, sizeof e);
    e.Clear();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&e);
    for (int i = 0; i < FactionRankEntry::kBytes; ++i) EXPECT_EQ(bytes[i], i >= 34 && i <= 37 ? 0xFF : 0) << i;
}

class FactionRankSearch : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
    }
};

TEST_F(FactionRankSearch, TheSearchSendsTwentyBytesOfTheName) {
    CFactionRank::SendSearch(u"Ardent");
    CFactionRank::SendSearch(std::u16string(30, u'q'));
    const auto sent = Received(463, 2);
    ASSERT_EQ(sent.size(), 2u);
    // The id 463 is 0x01CF, low byte first, and the size 0x20 counts the 12 header bytes plus the
    // 20 of the name.
    std::vector<uint8_t> want = {0x05, 0x01, 0xCF, 0x01, 0x20, 0x00, 0xF4, 0x02, 0, 0, 0, 0};
    std::vector<uint8_t> name(20, 0);
    std::memcpy(name.data(), "Ardent", 6);
    want.insert(want.end(), name.begin(), name.end());
    EXPECT_EQ(sent[0], want);
    ASSERT_EQ(sent[1].size(), 32u);
    // A name of 30 is cut to 20 and fills the field with no terminating zero, unlike "Ardent",
    // which is padded with 14 zeros.
    EXPECT_EQ(std::string(sent[1].begin() + 12, sent[1].end()), std::string(20, 'q'));
}

}  // namespace factionranktest
