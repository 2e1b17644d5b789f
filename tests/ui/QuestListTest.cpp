// The quest progress list: the order of the quests, the title and goal lines with their
// colours, the charge items, the empty list, the letter quest and the wrapping of long lines.
#include "ui/QuestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "core/ListTables.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "ui/CGUIListBoxTree.h"
#include "support/FakeQuestScripts.h"
#include "support/GuiHarness.h"
#include "tables/StringTbl.h"
#include "support/ItemTraitRecords.h"

namespace {

// Runs UpdateQuestList and AddQuestListLine against a list box in a harness dialog and compares
// the rows they leave there. Running puts a quest in the three places it must exist at once: the
// quest table, its progress record and the fake script state that answers for its name, level and
// goals. Rows then reads the text and colour back. The tables and the inventory are globals, so
// they are cleared before and after a test.
class QuestListTest : public fixture::GuiHarness {
protected:
    static constexpr int kWindowW = 300;  // limit 270: 45 characters of 6 pixels
    void SetUp() override {
        GuiHarness::SetUp();
        m_window = MakeDialog(kQuestWindowId, 0, 0, kWindowW, 400);
        ASSERT_TRUE(m_window->AddListBox(kQuestListId, 10, 10, 280, 300, nullptr, 0, &m_list));
        m_scripts.Install(OpenScriptState());
        ClearQuests();
        g_LetterQuestProgress = {};
    }
    void TearDown() override {
        CloseScriptState();
        ClearQuests();
        // The charge item test leaves an item in the inventory; without this it would still count
        // towards the goals of later tests.
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
        GuiHarness::TearDown();
    }
    // The quest list's copies written here and the progress records.
    static void ClearQuests() {
        // Only the first nCount entries are cleared, so the count must still be intact here and is
        // zeroed afterwards. The second bound keeps a count larger than the array from running
        // past its end.
        for (int i = 0; i < g_TextEntryTable.nCount && i < kListTableEntries; ++i) g_TextEntryTable.entries[i] = {};
        g_TextEntryTable.nCount = 0;
        g_MyInfoState.m_QuestData.clear();
        fixture::ClearItemData();
    }
    // Appends a quest, so calls add up until ClearQuests. The level goes only to the script state,
    // which is where the sort and the title's bracketed number have to get it from.
    void Running(int id, int level, uint8_t kind, const std::u16string& name) {
        TextEntry& e = g_TextEntryTable.entries[g_TextEntryTable.nCount++];
        e.aby[0] = kind;
        // The table holds the id less one, quest 1700 as 1699, while the progress record and the
        // script use the id itself.
        e.awValue[0] = static_cast<uint16_t>(id - 1);
        GetQuestEntry(id).state = 1;
        m_scripts.AddQuest(id, name, level);
    }
    struct Row {
        std::u16string text;
        uint32_t colour;
    };
    // Returns copies, so the rows stay valid after the list is rebuilt.
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        for (int i = 0; i < m_list->GetSize(); ++i) out.push_back({m_list->GetItem(i)->strText, m_list->GetItem(i)->dwColor});
        return out;
    }
    CGUIDialog* m_window = nullptr;
    CGUIListBox* m_list = nullptr;
    fixture::FakeQuestScripts m_scripts;
};

TEST_F(QuestListTest, LowerLevelsComeFirstAndTitlesAreCyan) {
    // The higher level is added first, so that the order of insertion would fail the test.
    Running(1700, 30, 1, u"High");
    Running(1650, 10, 1, u"Low");
    UpdateQuestList();
    EXPECT_EQ(g_ActiveQuestOrder[0].id, 1650);
    EXPECT_EQ(g_ActiveQuestOrder[1].id, 1700);
    // Places behind the last running quest hold -1 in both fields.
    EXPECT_EQ(g_ActiveQuestOrder[2].id, -1);
    EXPECT_EQ(g_ActiveQuestOrder[2].needLevel, -1);
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, u"[10]Low");
    EXPECT_EQ(rows[0].colour, 0xFF00FFFFu);
    EXPECT_EQ(rows.back().text, u"[30]High");
}

TEST_F(QuestListTest, KillGoalsShowTheirCountOrTheRequiredWhenMet) {
    // "     %s %d / %d\n": the line keeps its line feed.
    const struct {
        // Kills above the goal are shown as the goal: 12 of 10 reads 10 / 10, in the same colour
        // as exactly 10.
        int kills;
        std::u16string tail;
        uint32_t colour;
    } cases[] = {{12, u" 10 / 10\n", 0xFFFF6533u}, {10, u" 10 / 10\n", 0xFFFF6533u}, {7, u" 7 / 10\n", 0xFFFFFFFFu}};
    for (const auto& c : cases) {
        // Running appends, so without this the second round would list the quest twice and the row
        // count would no longer be 2.
        ClearQuests();
        Running(1600, 5, 0, u"Hunt");
        m_scripts.SetInt("getkillMonsterID", 1600, 2000001);
        m_scripts.SetInt("getkillMonsterCount", 1600, 10);
        GetQuestEntry(1600).killMonster[2000001] = c.kills;
        UpdateQuestList();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 2u) << c.kills;
        EXPECT_EQ(rows[1].text.substr(0, 5), u"     ");
        // A row shorter than the tail would make the subtraction below wrap around and substr
        // throw.
        ASSERT_GE(rows[1].text.size(), c.tail.size());
        EXPECT_EQ(rows[1].text.substr(rows[1].text.size() - c.tail.size()), c.tail) << c.kills;
        EXPECT_EQ(rows[1].colour, c.colour) << c.kills;
    }
}

TEST_F(QuestListTest, AChargeItemCountsOnlyOnceFullyCharged) {
    const int32_t charm = 8590001;  // kept in tab 2
    Running(100, 5, 1, u"Charge");
    m_scripts.SetInt("getGoalItemKind", 100, 1);
    m_scripts.SetInt("getGoalItem", 100, charm, 1);
    m_scripts.SetInt("getGoalItemCount", 100, 1, 1);
    // Tabs count from 1 and the array from 0, so tab 2 is page 1.
    g_MyInfoState.m_aInven[1][4].nItemID = charm;
    g_MyInfoState.m_aInven[1][4].sCount = 1;
    fixture::LoadItemTraits({{.id = charm, .maxDurability = 300}});
    const struct {
        int durability;
        std::u16string tail;
        uint32_t colour;
    } cases[] = {{0, u"  0 / 1\n", 0xFFFFFFFFu}, {299, u"  0 / 1\n", 0xFFFFFFFFu}, {300, u"  1 / 1\n", 0xFFFF6533u}};
    for (const auto& c : cases) {
        // Only the charge changes between rounds. The row count staying at 2 also shows that an
        // update replaces the old lines instead of adding to them.
        g_MyInfoState.m_aInven[1][4].sPercent = static_cast<int16_t>(c.durability);
        UpdateQuestList();
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].text.substr(rows[1].text.size() - c.tail.size()), c.tail) << c.durability;
        EXPECT_EQ(rows[1].colour, c.colour) << c.durability;
    }
}

TEST_F(QuestListTest, NothingRunningShowsFourEmptyLinesAndTheHint) {
    UpdateQuestList();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].text, u"") << i;
    EXPECT_EQ(rows[4].text, std::u16string(GetStringText(1032007)));
    EXPECT_EQ(rows[4].colour, 0xFFFFFFFFu);
}

TEST_F(QuestListTest, MoreThanSixteenQuestsAreCutToTheOrder) {
    // Levels run from 40 down to 21. The first sixteen added have 40 to 25, so the list is cut
    // before it is sorted: level 21 is in the table but never reaches the order.
    for (int i = 0; i < 20; ++i) Running(1600 + i, 40 - i, 0, u"Q");
    UpdateQuestList();
    for (const QuestSortEntry& e : g_ActiveQuestOrder) EXPECT_GE(e.id, 1600);
    // These quests have no goal, which leaves one title line each.
    EXPECT_EQ(m_list->GetSize(), 16);
    EXPECT_EQ(g_ActiveQuestOrder[0].needLevel, 25) << "the lowest of the first sixteen";
}

TEST_F(QuestListTest, LongLinesSplitWithEightTabsAndTheMarkerWithSeven) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> rows;
    };
    const std::u16string t8(8, u'\t'), t7(7, u'\t');
    const std::u16string a44(44, u'a');
    // 44 letters take 264 pixels and one more makes 270, which already splits. The 200 letters are
    // first cut to 127: 44 stay and the other 83 follow in one row that is not split again. A line
    // that is both too long and marked breaks at the marker, but its second row gets the eight
    // tabs of a long line.
    const Case cases[] = {
        {a44 + u"bcd", {a44, t8 + u"bcd"}},          // the 45th character reaches 270
        {a44 + u"]cd", {a44 + u"]", t8 + u"cd"}},    // a ']' at the split stays
        {u"short\\nxsecond", {u"short", t7 + u"second"}},
        {u"short\\nx", {u"short"}},                  // nothing after the marker: one line
        {std::u16string(10, u'a') + u"\\nx" + a44, {std::u16string(10, u'a'), t8 + a44}},
        {std::u16string(200, u'z'), {std::u16string(44, u'z'), t8 + std::u16string(127 - 44, u'z')}},
        // Blanks are 3 pixels: 89 of them and a letter reach 270.
        {std::u16string(89, u' ') + u"abc", {std::u16string(89, u' '), t8 + u"abc"}},
        // A colour tag takes no width, so the split comes ten characters later.
        {u"{0xFF0000}" + a44 + u"bcd", {u"{0xFF0000}" + a44, t8 + u"bcd"}},
    };
    for (const Case& c : cases) {
        // AddQuestListLine only appends, so the rows of the case before have to go first.
        m_list->RemoveAllItems();
        AddQuestListLine(c.text.c_str(), 0xFF123456u);
        const auto rows = Rows();
        // The texts are plain ASCII, so narrowing them for the message loses nothing.
        ASSERT_EQ(rows.size(), c.rows.size()) << std::string(c.text.begin(), c.text.end());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].text, c.rows[i]) << i;
            EXPECT_EQ(rows[i].colour, 0xFF123456u);
        }
    }
}

}  // namespace
