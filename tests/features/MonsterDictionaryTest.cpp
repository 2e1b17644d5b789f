// The dictionary's records from our own Mon_Data.etb: names of monster kinds and piece items,
// the fixed texts and unnamed kinds, the piece lookups, the cut text cells and a missing file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/MonsterDictionary.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/MonsterDictionaryTable.h"
#include "support/SampleMonsterDictionary.h"
#include "support/ScopedTextTables.h"

namespace {

// Each test starts with the same five records in the global g_MonsterDictionary and empties it
// afterwards, so piece flags and a focus set by one test do not reach the next. An id is read as
// 1000000 + group * 100 + a tens digit + a variant: 1000205 is group 2, variant 5. Piece items sit
// 100000 higher, so 1100205 belongs to the same record.
class MonsterDictionaryData : public ::testing::Test {
protected:
    void SetUp() override {
        // Group 41 variant 1 comes twice: the first in file order names it.
        fixture::LoadMonsterRows({{1004101, u"Fox", 41, u"i", u"slow", u"near", u"d", 0, u"17"},
                                  {1004121, u"Second fox", 41},
                                  {1000205, u"Wolf", 2},
                                  {1010005, u"Hidden", 100},
                                  {1099801, u"Plate", 998}});
    }
    void TearDown() override {
        fixture::ResetMonsterDictionary();
        plat::dialog::ClearRecords();
    }
    // The buffer is filled beforehand so that a call which writes nothing ("untouched") can be
    // told from one which writes an empty name.
    static std::u16string Name(int kind) {
        char16_t b[64] = u"untouched";
        g_MonsterDictionary.GetMonsterName(kind, b, std::size(b));
        return b;
    }
    // The pointer from FindRecord is dereferenced unchecked, so the kind must have a record.
    // Callers get the live record: flags set through it are what the lookups read.
    static MonsterDictionaryRecord& Record(int kind) { return *g_MonsterDictionary.FindRecord(kind); }
    // Texts behind the fixed names in the cases below: 1005803 shows text 1031011, 1099801 and
    // 1099802 show 1031014, and 1090016 shows 1140100. None of them comes from a table row.
    fixture::ScopedTextTables texts{{{1031011, "Fixed eleven"}, {1031014, "Fourteen"}, {1140100, "One hundred"}}, {}};
};

// Traced for 1104131: less 100000 it is 1004131, and with the tens digit set aside it meets the
// row 1004101, "Fox". The row 1004121 has the same group and variant but stands later in the file,
// so its name must not appear.
TEST_F(MonsterDictionaryData, NamesFollowGroupAndVariantForKindsAndPieces) {
    const struct {
        int kind;
        std::u16string name;
    } cases[] = {
        {1004111, u"Fox"},            // stands for 1004101's record (group 41, variant 1)
        {1004101, u"untouched"},      // has no name of its own
        {1104131, u"Fox"},            // piece item of the same record
        {1004191, u"Fox"},            // the tens digit plays no part
        {1000205, u"Wolf"},           // monster kind and
        {1100205, u"Wolf"},           // piece item match the same record
        {1000206, u"untouched"},      // another variant
        {1010005, u"untouched"},      {1010021, u"Hidden"},  // stands for 1010005, which has none itself
        {1005803, u"Fixed eleven"},   {1090016, u"One hundred"},
        {1090002, u"untouched"},      {999999, u"untouched"},
    };
    for (const auto& c : cases) EXPECT_EQ(Name(c.kind), c.name) << c.kind;
}

// The return value and the buffer must agree: false goes with a buffer left as it was. 1099801 has
// a row named "Plate", yet the fixed text takes precedence over it.
TEST_F(MonsterDictionaryData, DisplayNamesSayWhetherTheyWroteAText) {
    const struct {
        int kind;
        bool written;
        std::u16string name;
    } cases[] = {{1099801, true, u"Fourteen"}, {1099802, true, u"Fourteen"}, {1006005, false, u"untouched"},
                 {1010202, false, u"untouched"}, {1000205, true, u"Wolf"}, {1004111, true, u"Fox"},
                 {1090003, false, u"untouched"}, {1000206, false, u"untouched"}};
    for (const auto& c : cases) {
        char16_t b[64] = u"untouched";
        EXPECT_EQ(g_MonsterDictionary.GetDisplayName(c.kind, b, std::size(b)), c.written) << c.kind;
        EXPECT_EQ(std::u16string(b), c.name) << c.kind;
    }
}

TEST_F(MonsterDictionaryData, NamesStayInsideTheCallersBuffer) {
    char16_t b[4] = {u'x', u'x', u'x', u'x'};
    // A size of 3 leaves room for two characters and the terminator, so "Wolf" becomes "Wo". The
    // fourth unit is a guard that shows any write past the given size.
    g_MonsterDictionary.GetMonsterName(1000205, b, 3);
    // Both strings are built with an explicit length of 3, since a plain conversion would stop at
    // the terminator and leave it out of the comparison.
    EXPECT_EQ(std::u16string(b, 3), std::u16string(u"Wo\0", 3));
    EXPECT_EQ(b[3], u'x');
    // With a size of 0 not even a terminator may be written, so the W of the previous call is
    // still there.
    g_MonsterDictionary.GetMonsterName(1000205, b, 0);
    EXPECT_EQ(b[0], u'W');
}

TEST_F(MonsterDictionaryData, LongCellsAreCutWithTheirTerminator) {
    // The reader keeps text cells of at most 511 units: the description's field holds them whole.
    const std::u16string longName(40, u'n'), longDesc(511, u'd');
    fixture::LoadMonsterRows({{1000300, longName, 3, u"a", u"left", u"right", longDesc, 4, u"-25"}});
    ASSERT_NE(g_MonsterDictionary.FindRecord(1000300), nullptr);
    // The reference is taken after the load, because loading replaces the records and would leave
    // an earlier reference dangling.
    const MonsterDictionaryRecord& r = Record(1000300);
    // The 40-character name ends after 23 characters. Reading it back as a plain string also
    // depends on the terminator being there, as an unterminated field would run on into the next
    // one.
    EXPECT_EQ(std::u16string(r.m_szName), longName.substr(0, 23));
    EXPECT_EQ(std::u16string(r.m_szDesc), longDesc);
    EXPECT_EQ(std::u16string(r.m_szInfo2), u"left / right");
    EXPECT_EQ(r.m_nImageFrame, 4);
    EXPECT_EQ(r.m_nValueI, -25);
    EXPECT_EQ(r.m_nGroup, 3);
}

TEST_F(MonsterDictionaryData, PiecesAreLookedUpByTheirTensDigit) {
    MonsterDictionaryRecord& wolf = Record(1000205);
    // The flags count from 0 while the tens digits count from 1, so digits 1, 5 and 9 land in
    // slots 0, 4 and 8.
    for (int k : {1, 5, 9}) wolf.m_abPiece[k - 1] = 1;
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000205), 3);
    // A kind without a usable record gives -1, which keeps it apart from a known monster with no
    // pieces. 1010005 gives -1 too, although it has a row.
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000206), -1);
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1010005), -1) << "excluded kind";
    // 1100215 is the wolf's id 1000205 plus 100000 with tens digit 1, so slot 0 answers. 1100225
    // asks slot 1, which was never set.
    EXPECT_TRUE(g_MonsterDictionary.HasPiece(1100215));
    EXPECT_TRUE(g_MonsterDictionary.HasPiece(1100255));
    EXPECT_FALSE(g_MonsterDictionary.HasPiece(1100225));
    EXPECT_FALSE(g_MonsterDictionary.HasPiece(1100205)) << "a tens digit of 0 names no piece";
    EXPECT_FALSE(g_MonsterDictionary.HasPiece(1000215)) << "a monster kind is no piece item";
    EXPECT_FALSE(g_MonsterDictionary.HasPiece(INT32_MIN + 1)) << "far below the piece ids, nothing";
    g_MonsterDictionary.SetFocusFromPiece(INT32_MIN + 1);  // no overflow for the sanitizers to trap
    EXPECT_TRUE(MonsterDictionary::TestPieces(wolf, 1));
    EXPECT_FALSE(MonsterDictionary::TestPieces(wolf, 0));
    EXPECT_FALSE(MonsterDictionary::TestPieces(wolf, 2));
    EXPECT_FALSE(MonsterDictionary::TestPieces(wolf, 3));

    // The focus has three outcomes: a piece that is held focuses its record's kind, a known record
    // lacking the piece clears the focus to -1, and an id without a record leaves it alone.
    g_MonsterDictionary.SetFocusFromPiece(1100215);
    EXPECT_EQ(g_MonsterDictionary.FocusKind(), 1000205);
    g_MonsterDictionary.SetFocusFromPiece(1104111);  // the fox has no piece yet
    EXPECT_EQ(g_MonsterDictionary.FocusKind(), -1);
    // The focus is set again first, since after the previous step it is -1 and a kept focus would
    // look the same as a cleared one.
    g_MonsterDictionary.SetFocusFromPiece(1100215);
    g_MonsterDictionary.SetFocusFromPiece(1199999);  // no record: the focus stays
    EXPECT_EQ(g_MonsterDictionary.FocusKind(), 1000205);
}

TEST_F(MonsterDictionaryData, TheFileIsReadFromDiskAndAMissingOneEmptiesTheDictionary) {
    fixture::FixtureDir dir("mondic");
    const auto path = dir.Write("Mon_Data.etb", fixture::MonDataFile({{1000700, u"Bat", 7}}));
    g_MonsterDictionary.LoadData(path.u16string());
    EXPECT_EQ(Name(1000700), u"Bat");
    EXPECT_EQ(Name(1000205), u"untouched") << "a second load replaces every record";
    // The flag makes 1100710 a piece that is held, so that its loss after the failed load shows
    // the records themselves are gone.
    Record(1000700).m_abPiece[0] = 1;
    ASSERT_TRUE(g_MonsterDictionary.HasPiece(1100710));

    // Earlier boxes are dropped so that the count of one below can only come from the missing
    // file.
    plat::dialog::ClearRecords();
    g_MonsterDictionary.LoadData((dir.Path() / "missing.etb").u16string());
    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"error_MonExecl88888");
    EXPECT_EQ(boxes[0].caption, u"");
    EXPECT_TRUE(g_MonsterDictionary.Records().empty());
    for (int id : {1100710, 1100215, 1104111}) EXPECT_FALSE(g_MonsterDictionary.HasPiece(id)) << id;
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000700), -1);
    EXPECT_EQ(Name(1000700), u"untouched");
}

// This test does not use the fixture class, so it loads the sample table itself and resets the
// global dictionary and the recorded boxes at its end. The table must be loaded before the
// registration list, which sets pieces on records that already exist.
TEST(MonsterDictionarySample, TheSampleFilesLoadAndTheEntryStateRegistersTheirPieces) {
    fixture::FixtureDir dir("mondic_sample");
    ASSERT_TRUE(fixture::WriteSampleMonsterDictionary(dir.Path()));
    const auto table = dir.Path() / "zKorea" / "table";
    g_MonsterDictionary.LoadData((table / "Mon_Data.etb").u16string());
    ASSERT_EQ(g_MonsterDictionary.Records().size(), 4u);
    const std::vector<uint8_t> packet = fixture::SampleMonsterStatePacket();
    ASSERT_EQ(packet.size(), static_cast<size_t>(MonsterDictionary::kListBytes));
    EXPECT_TRUE(g_MonsterDictionary.OnRegistrationList((table / "mob.mdd").u16string(), packet.data(),
                                                       static_cast<int>(packet.size())));
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000101), 9) << "the map's slime";
    EXPECT_TRUE(g_MonsterDictionary.HasPiece(1100220));
    EXPECT_TRUE(g_MonsterDictionary.HasPiece(1100240));
    EXPECT_FALSE(g_MonsterDictionary.HasPiece(1100210));
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000300), 2);
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1071200), 2);
    fixture::ResetMonsterDictionary();
    plat::dialog::ClearRecords();
}

TEST(MonsterDictionaryGray, PixelsTurnGreyAndTransparentStaysClear) {
    const struct {
        // Pixels hold one opacity bit and three 5-bit channels. Pure red 0xFC00 becomes 8 in all
        // three channels, 0x8000 | 8 << 10 | 8 << 5 | 8 = 0xA108. White comes out as 29 and not
        // 31, and a pixel without the opacity bit becomes 0 whatever its colour.
        uint16_t in, out;
    } cases[] = {{0xFFFF, 0xF7BD}, {0x8C63, 0x8421}, {0x8421, 0x8421}, {0x7FFF, 0}, {0x8000, 0x8000}, {0xFC00, 0xA108}};
    for (const auto& c : cases) EXPECT_EQ(MonsterDictionary::GrayPixel(c.in), c.out) << std::hex << c.in;
}

}  // namespace
