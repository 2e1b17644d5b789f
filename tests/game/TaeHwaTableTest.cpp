// The TaeHwa skill table: reading taehwaskill.etb from the locale folder, its failure box, the
// cut of long texts and the lookups by key and by skill id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalePath.h"
#include "game/TaeHwaTable.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/EtbWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"

namespace {

using fixture::EtbValue;

// Builds small skill tables in memory, writes them to disk and checks what TaeHwaTable makes of
// them. Rows pass through Writer into bytes, then WriteLocaleFile or WriteFile stores them, and
// Load or ReadFile brings them back. Load takes its path from the locale folder, while ReadFile is
// handed one. Failures are seen through the recorded message boxes, which the fixture clears
// around each test.
struct Row {
    int32_t a, b;
    std::u16string c;
    int32_t d;
    std::u16string e;
    int32_t f;
};

// The column list and the cells of AddRow must stay in the same order. C and E, declared with 2,
// hold texts; the four declared with 0 hold integers.
fixture::EtbWriter Writer(const std::vector<Row>& rows) {
    fixture::EtbWriter w({{u"A", 0}, {u"B", 0}, {u"C", 2}, {u"D", 0}, {u"E", 2}, {u"F", 0}});
    for (const Row& r : rows)
        w.AddRow({EtbValue{r.a}, EtbValue{r.b}, EtbValue{r.c}, EtbValue{r.d}, EtbValue{r.e}, EtbValue{r.f}});
    return w;
}

class TaeHwaTableTest : public ::testing::Test {
protected:
    // FailBoxes counts over all the records, so a box left by an earlier test would add to this
    // one's count.
    void SetUp() override { plat::dialog::ClearRecords(); }
    void TearDown() override { plat::dialog::ClearRecords(); }

    // Writes the table where Load looks for it: ./<locale>/taehwaskill.etb.
    void WriteLocaleFile(const std::vector<uint8_t>& bytes) {
        const std::string locale = plat::fs::PathToUtf8(GetLocaleFolder());
        cwd.Dir().Write(locale + "/taehwaskill.etb", bytes);
    }
    // The name is t.etb each time, so a second call replaces the first file. A test that writes
    // twice must read the first one before it writes again, as the loop over both file forms does.
    std::u16string WriteFile(const std::vector<uint8_t>& bytes) {
        return plat::fs::PathFromUtf8(cwd.Dir().Write("t.etb", bytes).string());
    }
    static int FailBoxes() {
        int n = 0;
        for (const auto& r : plat::dialog::Records())
            if (r.text == u"TaeHwaTable Loading Fail" && r.caption == u"ERROR") ++n;
        return n;
    }

    fixture::ScopedCwd cwd{"taehwa"};
};

TEST_F(TaeHwaTableTest, LoadReadsTheLocaleFileOnceAndFetchesTheThreeTexts) {
    // The three texts must be in place before Load, which fetches them along with the rows.
    fixture::ScopedTextTables texts{{{1015193, "first"}, {1015194, "second"}, {1015195, "third"}}, {}};
    WriteLocaleFile(Writer({{1, 13101, u"c0", 5, u"e0", 9}, {2, 20000, u"c1", 6, u"e1", 10}}).Plain());
    TaeHwaTable t;
    t.Load();
    t.Load();  // a second stage reset
    // Two rows, not four: the second Load does not append the file again.
    ASSERT_EQ(t.Rows().size(), 2u);
    EXPECT_EQ(t.Rows()[0].nA, 1);
    EXPECT_EQ(t.Rows()[0].nSkillID, 13101);
    EXPECT_EQ(std::u16string(t.Rows()[0].szC), u"c0");
    EXPECT_EQ(t.Rows()[0].nKey, 5);
    EXPECT_EQ(std::u16string(t.Rows()[1].szE), u"e1");
    EXPECT_EQ(t.Rows()[1].nF, 10);
    EXPECT_EQ(std::u16string(t.GetText(0)), u"first");
    EXPECT_EQ(std::u16string(t.GetText(1)), u"second");
    EXPECT_EQ(std::u16string(t.GetText(2)), u"third");
    EXPECT_EQ(FailBoxes(), 0);
}

TEST_F(TaeHwaTableTest, AMissingFileShowsTheBoxOncePerLoadAndEmptiesTheTable) {
    TaeHwaTable t;
    // One row is read first, so that the empty table after the failed read shows the old rows were
    // dropped and not merely that none were added.
    t.ReadFile(WriteFile(Writer({{1, 2, u"", 3, u"", 4}}).Plain()).c_str());
    ASSERT_EQ(t.Rows().size(), 1u);
    t.ReadFile(u"./nothing/here.etb");
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_EQ(FailBoxes(), 1);
    EXPECT_FALSE(t.HasSkill(2));
    t.Load();  // no locale file either
    // The count runs on from the box above, so this Load added exactly one.
    EXPECT_EQ(FailBoxes(), 2);
}

TEST_F(TaeHwaTableTest, AFileWithoutRowsGivesAnEmptyTableAndNoBox) {
    TaeHwaTable t;
    t.ReadFile(WriteFile(Writer({}).Plain()).c_str());
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_EQ(FailBoxes(), 0);
}

// The 40-unit text comes back as 31 units and the text of exactly 31 stays whole. Column F still
// reads 3, so the cut does not disturb the column behind the texts.
TEST_F(TaeHwaTableTest, LongTextsAreCutTo31UnitsInBothFileForms) {
    const std::u16string longText(40, u'x');
    const std::u16string exact(31, u'y');
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed);
        auto w = Writer({{0, 1, longText, 2, exact, 3}});
        TaeHwaTable t;
        t.ReadFile(WriteFile(packed ? w.Packed() : w.Plain()).c_str());
        ASSERT_EQ(t.Rows().size(), 1u);
        EXPECT_EQ(std::u16string(t.Rows()[0].szC), std::u16string(31, u'x'));
        EXPECT_EQ(std::u16string(t.Rows()[0].szE), exact);
        EXPECT_EQ(t.Rows()[0].nF, 3);
    }
}

// Nothing has been loaded here, so index 0 is empty as well, though it is a valid index after
// Load.
TEST_F(TaeHwaTableTest, GetTextOutsideTheThreeIndexesIsEmpty) {
    TaeHwaTable t;
    for (int i : {-1, 0, 3}) EXPECT_EQ(std::u16string(t.GetText(i)), u"");
}

// The rows sit at the edges of the job ranges: 13101, 13609, 14201 and 14511 count as job skills,
// while 13100, 13112, 13610 and 13612 do not. Key 8 has 20000 first and 13101 later and still
// answers false, so the search stops at the first row of the key. Key 1 answers true in mode 1 but
// false in modes 0 and 2, and key 100 has no row.
TEST_F(TaeHwaTableTest, JobSkillKeyTakesTheFirstRowOfTheKeyAndOnlyTheJobRanges) {
    TaeHwaTable t;
    t.ReadFile(WriteFile(Writer({
                                    {0, 13101, u"", 1, u"", 0},
                                    {0, 13609, u"", 2, u"", 0},
                                    {0, 13612, u"", 3, u"", 0},
                                    {0, 13610, u"", 4, u"", 0},
                                    {0, 14511, u"", 5, u"", 0},
                                    {0, 13100, u"", 6, u"", 0},
                                    {0, 13112, u"", 7, u"", 0},
                                    {0, 20000, u"", 8, u"", 0},
                                    {0, 13101, u"", 8, u"", 0},  // a later row of key 8
                                    {0, 14201, u"", 9, u"", 0},
                                })
                             .Plain())
                   .c_str());
    struct Case {
        int mode, key;
        bool job;
    } cases[] = {
        {1, 1, true},  {1, 2, true},  {1, 3, false}, {1, 4, false}, {1, 5, true},   {1, 6, false},
        {1, 7, false}, {1, 8, false}, {1, 9, true},  {0, 1, false}, {2, 1, false}, {1, 100, false},
    };
    for (const Case& c : cases) EXPECT_EQ(t.IsJobSkillKey(c.mode, c.key), c.job) << c.mode << " " << c.key;
}

// A key without a row gives 0 from both column lookups, which a caller can't tell from a stored 0.
TEST_F(TaeHwaTableTest, ColumnLookupsAnswerTheFirstRowOfTheKey) {
    TaeHwaTable t;
    EXPECT_EQ(t.GetColumnA(1), 0);
    EXPECT_EQ(t.GetColumnF(1), 0);
    EXPECT_FALSE(t.HasSkill(0));
    t.ReadFile(WriteFile(Writer({
                                    {-1, 500, u"", 1, u"", -7},
                                    {70000, 501, u"", 2, u"", 8},
                                    {3, 502, u"", 1, u"", 9},
                                })
                             .Plain())
                   .c_str());
    EXPECT_EQ(t.GetColumnA(1), 65535);  // column A is read as unsigned 16 bits
    // Only the low 16 bits survive: 70000 comes back as 4464. Column F keeps its sign and gives
    // -7.
    EXPECT_EQ(t.GetColumnA(2), 70000 - 65536);
    EXPECT_EQ(t.GetColumnF(1), -7);
    EXPECT_EQ(t.GetColumnF(2), 8);
    EXPECT_EQ(t.GetColumnA(3), 0);
    EXPECT_EQ(t.GetColumnF(3), 0);
    // HasSkill looks through all the rows by skill id, so it finds 502 although that row is the
    // second of key 1, which the column lookups never reach.
    EXPECT_TRUE(t.HasSkill(502));
    EXPECT_FALSE(t.HasSkill(503));
}

}  // namespace
