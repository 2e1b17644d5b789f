// The quest list table copied into the quest records: every field to its place, the joined
// description, the refused ids, and the table deleted after the one copy.
#include "ui/QuestRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/ListTables.h"
#include "core/AccountGrade.h"
#include "game/ScriptEngine.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"
#include "tables/TblClasses.h"

namespace {

using fixture::ListQuestRow;

// Writes a quest table file, loads it and checks what CopyQuestList puts into g_TextEntryTable and
// g_QuestGoalTable. Table does the writing and loading; the copy then consumes the loaded table,
// so each further copy needs a new call to Table. The records are globals shared with other tests,
// so the touched ones are saved in SetUp and put back in TearDown.
class QuestRecordsTest : public fixture::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_count = g_TextEntryTable.nCount;
        for (int id : kTouched) m_saved.push_back(g_TextEntryTable.entries[id]);
    }
    void TearDown() override {
        // m_saved was filled in the order of kTouched, so the same index pairs them. Goal texts
        // and kinds are not saved, only emptied.
        for (size_t i = 0; i < std::size(kTouched); ++i) {
            g_TextEntryTable.entries[kTouched[i]] = m_saved[i];
            g_QuestGoalTable.aszText[kTouched[i]][0] = 0;
            g_QuestGoalTable.anKind[kTouched[i]] = 0;
        }
        g_TextEntryTable.nCount = m_count;
        // Usually null by now, since the copy deletes the table; a test that stopped before its
        // copy still leaves one.
        delete g_pListQuestTbl;
        g_pListQuestTbl = nullptr;
        UiFixture::TearDown();
    }
    // A failed ASSERT here returns from this helper only, not from the test that called it.
    void Table(const std::vector<ListQuestRow>& rows) {
        fixture::WriteAll(m_cwd.Path() / "zKorea" / "Chart" / "tb_ListQuest.tbl", fixture::ListQuestTable(rows));
        delete g_pListQuestTbl;
        g_pListQuestTbl = new ListQuestTbl;
        ASSERT_TRUE(g_pListQuestTbl->Load());
    }
    static std::u16string Text(const char16_t* s) { return s; }
    // Each id that a test copies into the records has to be listed here, or its record stays
    // changed for later tests. 3999 is the last valid id.
    static constexpr int kTouched[] = {0, 1, 5, 7, 3999};
    std::vector<TextEntry> m_saved;
    int m_count = 0;
};

TEST_F(QuestRecordsTest, EveryFieldGoesToTheRecordOfItsQuestId) {
    ListQuestRow r;
    r.id = 7;
    r.enabled = 9;
    r.settings = {10, 30, 1, 2, 3, 4, 5, 6, 7};
    // 0xFFFF checks that the full 16 bits survive.
    r.values = {6, 0xFFFF, 300, 40};
    r.value = 12;
    r.name = "Lost ring";
    r.desc = {"Find it.", "", "Ask the smith.", "Come back."};
    r.goal = "[Smith]";
    r.goalKind = 2;
    r.more = {"one", "two", "", "four"};
    ListQuestRow off;
    // The lower id comes second in the file, so a copy that went by row number would miss both
    // records.
    off.id = 5;
    off.enabled = 0;
    off.desc = {"", "only the second", "", ""};
    Table({r, off});
    CopyQuestList();

    const TextEntry& e = g_TextEntryTable.entries[7];
    EXPECT_EQ(e.aby[0], 1) << "a non-zero flag is stored as 1";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(e.aby[1 + i], r.settings[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.awValue[i], r.values[i]) << i;
    EXPECT_EQ(e.awValue[4], 12);
    EXPECT_EQ(Text(e.szTitle), u"Lost ring");
    // The empty second part adds no separator of its own, so one blank line stands between the
    // parts on either side.
    EXPECT_EQ(Text(e.aszText[0]), u"Find it.\n\nAsk the smith.\n\nCome back.");
    EXPECT_EQ(Text(e.aszText[1]), u"one");
    EXPECT_EQ(Text(e.aszText[2]), u"two");
    // Unlike the description parts, an empty extra text keeps its place and the fourth does not
    // move up.
    EXPECT_EQ(Text(e.aszText[3]), u"");
    EXPECT_EQ(Text(e.aszText[4]), u"four");
    EXPECT_EQ(Text(g_QuestGoalTable.aszText[7]), u"[Smith]");
    EXPECT_EQ(g_QuestGoalTable.anKind[7], 2);

    const TextEntry& o = g_TextEntryTable.entries[5];
    EXPECT_EQ(o.aby[0], 0);
    // The first text starts the description even when empty; the later ones join after a blank line.
    EXPECT_EQ(Text(o.aszText[0]), u"\n\nonly the second");
    // The count is the number of rows, not the highest id.
    EXPECT_EQ(g_TextEntryTable.nCount, 2);
}

TEST_F(QuestRecordsTest, TheTableIsCopiedOnceAndThenDeleted) {
    ListQuestRow r;
    r.id = 7;
    r.name = "first";
    Table({r});
    CopyQuestList();
    EXPECT_EQ(g_pListQuestTbl, nullptr);
    // A mark that a second copy would overwrite with the f of the name.
    g_TextEntryTable.entries[7].szTitle[0] = u'X';
    CopyQuestList();  // nothing without the table
    EXPECT_EQ(g_TextEntryTable.entries[7].szTitle[0], u'X');
}

TEST_F(QuestRecordsTest, TheScriptStartLoadsTheQuestListAndCopiesIt) {
    ListQuestRow r;
    r.id = 5;
    r.name = "from the start";
    r.desc = {"one", "", "", "two"};
    // Written directly and not through Table, which would load it; here the load has to come from
    // InitScriptEngine.
    fixture::WriteAll(m_cwd.Path() / "zKorea" / "Chart" / "tb_ListQuest.tbl", fixture::ListQuestTable({r}));
    delete g_pListQuestTbl;
    g_pListQuestTbl = nullptr;
    fixture::WriteAll(m_cwd.Path() / "zKorea" / "Script" / "quest.luc", {});
    // The files were written a moment ago, so cached knowledge of the directory is dropped before
    // the start looks for them.
    plat::fs::InvalidateCache();
    InitScriptEngine();
    CloseScriptState();
    EXPECT_EQ(Text(g_TextEntryTable.entries[5].szTitle), u"from the start");
    EXPECT_EQ(Text(g_TextEntryTable.entries[5].aszText[0]), u"one\n\ntwo");
    EXPECT_EQ(g_pListQuestTbl, nullptr) << "the table is gone after the copy";
    EXPECT_EQ(BoxesStartingWith(u"LinkFail"), 0);
}

TEST_F(QuestRecordsTest, IdsPastTheRecordsAreSkippedWithAGameMasterNotice) {
    for (int grade : {1, 0}) {
        g_nAccountGrade = grade;
        // Boxes of the first round would otherwise be counted in the second, which expects none.
        plat::dialog::ClearRecords();
        ListQuestRow last, past, far;
        last.id = 3999;
        last.name = "last";
        past.id = 4000;
        past.name = "past";
        far.id = 65535;
        Table({last, past, far});
        CopyQuestList();
        EXPECT_EQ(Text(g_TextEntryTable.entries[3999].szTitle), u"last");
        // Ids 4000 and 65535 are each refused with a box of their own, which only grade 1 sees.
        EXPECT_EQ(BoxesStartingWith(u"QuestList id"), grade == 1 ? 2 : 0) << grade;
        EXPECT_EQ(g_pListQuestTbl, nullptr);
    }
}

TEST_F(QuestRecordsTest, LongTextsAreCutToTheirFields) {
    ListQuestRow r;
    r.id = 0;
    r.name = std::string(100, 'n');
    r.desc = {std::string(300, 'a'), std::string(300, 'b'), "", ""};
    r.goal = std::string(80, 'g');
    r.more = {std::string(600, 'm'), "", "", ""};
    Table({r});
    CopyQuestList();
    const TextEntry& e = g_TextEntryTable.entries[0];
    EXPECT_EQ(Text(e.szTitle), std::u16string(63, u'n'));
    // The description holds 511 characters in all: 300, the two line feeds and 209 of the second
    // part. The separator counts towards the limit.
    EXPECT_EQ(Text(e.aszText[0]), std::u16string(300, u'a') + u"\n\n" + std::u16string(209, u'b'));
    EXPECT_EQ(Text(e.aszText[1]), std::u16string(511, u'm'));
    EXPECT_EQ(Text(g_QuestGoalTable.aszText[0]), std::u16string(65, u'g'));
}

}  // namespace
