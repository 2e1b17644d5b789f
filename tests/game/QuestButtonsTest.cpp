// The quest functions of the NPC dialog's scripts: which quests are offered as buttons and with
// which caption, the answer buttons with their codes, a quest's info value, and the rewards the
// hand-in shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ListTables.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "media/misc/CSystemMsg.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "ScriptFixture.h"

// Decides between quests that exclude each other: with 0 quest 60 is offered and 64 is not, with 1
// it is the other way round. TearDown sets it back to 0.
extern int32_t g_nQuestSelector;

namespace {

// Quest 30 and 100 need level 50; every quest asked is counted in `asked`.
constexpr const char* kQuestChunk = R"(
asked = 0
function getNeedLevel(id) asked = asked + 1 if id == 30 or id == 100 then return 50 end return 5 end
)";

// What a test compares of a button: its id, caption, row and the code kept in it. The defaulted
// equality lets whole vectors be compared, which checks order and number at once.
struct Shown {
    int id;
    std::u16string caption;
    int y;
    int code;
    bool operator==(const Shown&) const = default;
};

// Runs script calls against a freshly built dialog and reads the resulting buttons back. The
// player is level 10, between the needs of 5 and 50 that the script chunk returns.
class QuestButtons : public scriptfix::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_byLevel = 10;
        // A dialog left from elsewhere is taken down before a new one is built, so the dialog
        // starts with its fixed controls alone.
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        ASSERT_EQ(Run(kQuestChunk), "");
        ASSERT_TRUE(texts.Loaded());
    }
    void TearDown() override {
        fixture::DestroyNpcDialog();
        // The loop must run before the count is zeroed, since the count tells how many entries
        // were filled. The second bound keeps it inside the table.
        for (int i = 0; i < g_TextEntryTable.nCount && i < kListTableEntries; ++i) g_TextEntryTable.entries[i] = {};
        g_TextEntryTable.nCount = 0;
        g_nQuestSelector = 0;
        fixture::ResetMyInfoState();
        ScriptFixture::TearDown();
    }
    // The script buttons after the dialog's fixed controls.
    static std::vector<Shown> Buttons() {
        std::vector<Shown> out;
        for (int i = 0; i < g_NpcDialog.GetControlCount(); ++i) {
            CGUIControl* c = g_NpcDialog.GetControlAt(i);
            auto* b = dynamic_cast<CGUIButton*>(c);
            // Fixed controls are skipped by their keep flag. Quest buttons have the id 40000 plus
            // the quest number, so quest 30 is 40030.
            if (!b || c->m_bKeep || c->m_nID < 40000 || c->m_nID > 49499) continue;
            out.push_back({c->m_nID, b->m_szText, c->GetY(), b->m_nKeptValue});
        }
        return out;
    }
    int Asked() { return std::stoi(Global("asked")); }
    fixture::ScopedTextTables texts{{{1022002, "%s [Lv.%d]"}, {1074017, "got %s x%d"}, {100063, "+%s x%d"}}, {}};
    const int firstRow = CNpcDialog::kSpeechY + 15;  // below an empty speech text
};

// Quest 100 needs level 50 and is withheld from a level 10 player, while quest 30 has the same
// need but is offered with "[Lv.50]" in its caption. Quest 685 shows its need although the player
// meets it. The asked count separates quests refused by number from those refused after the script
// was consulted.
TEST_F(QuestButtons, AQuestIsOfferedByItsLevelOrAlwaysWithTheNeedInItsCaption) {
    const struct {
        const char* call;
        std::vector<Shown> shown;
        int asked;
    } cases[] = {
        {"ADD_QUEST_BTN(30, 'Hunt')", {{40030, u"Hunt [Lv.50]", firstRow, 0}}, 1},  // 22-51 are always offered
        {"ADD_QUEST_BTN(100, 'Far')", {}, 1},
        {"ADD_QUEST_BTN(101, 'Near')", {{40101, u"Near", firstRow, 0}}, 1},
        {"ADD_QUEST_BTN(4000, 'Out')", {}, 0},  // not even asked
        {"ADD_QUEST_BTN(0, 'Out')", {}, 0},
        {"ADD_QUEST_BTN(64, 'Other side')", {}, 1},
        {"ADD_QUEST_BTN(60, 'This side')", {{40060, u"This side", firstRow, 0}}, 1},
        {"ADD_QUEST_BTN(685, 'Last')", {{40685, u"Last [Lv.5]", firstRow, 0}}, 1},
    };
    for (const auto& c : cases) {
        // The old button is removed so that the next one starts on the first row again, and the
        // counter is reset for the same reason.
        g_NpcDialog.RemoveTempControls();
        ASSERT_EQ(Run("asked = 0"), "");
        ASSERT_EQ(Run(c.call), "") << c.call;
        EXPECT_EQ(Buttons(), c.shown) << c.call;
        EXPECT_EQ(Asked(), c.asked) << c.call;
    }
    g_nQuestSelector = 1;
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("ADD_QUEST_BTN(64, 'Other side') ADD_QUEST_BTN(60, 'This side')"), "");
    EXPECT_EQ(Buttons(), (std::vector<Shown>{{40064, u"Other side", firstRow, 0}}));
}

TEST_F(QuestButtons, TheQuestListCanBarAQuest) {
    // Adds one entry to the quest list. The list stores quest numbers from 0, so quest 101 is
    // written as 100.
    const auto list = [](int questId, uint8_t enabled, uint8_t maxLevel) {
        TextEntry& e = g_TextEntryTable.entries[g_TextEntryTable.nCount++];
        e.aby[0] = enabled, e.aby[1] = 1, e.aby[2] = maxLevel;
        e.awValue[0] = static_cast<uint16_t>(questId - 1);
    };
    list(101, 1, 10);  // up to the player's level: offered
    list(102, 1, 9);   // below it
    list(103, 0, 99);  // disabled
    list(30, 1, 9);    // even an always-offered quest
    // Four quests are requested and one passes. A maximum equal to the player's level 10 still
    // allows the quest, and the refused ones take up no row.
    ASSERT_EQ(Run("for _, id in ipairs({101, 102, 103, 30}) do ADD_QUEST_BTN(id, 'q' .. id) end"), "");
    EXPECT_EQ(Buttons(), (std::vector<Shown>{{40101, u"q101", firstRow, 0}}));
}

// The third argument is judged by Lua's own rule, in which only false and nil are false. The
// number 0 therefore gives the "yes" code 49015, like true, and nil gives 49016, like false. Quest
// 5000 is accepted here, while the offer function already refuses 4000.
TEST_F(QuestButtons, AnswersCarryTheirCodeAndFollowOneAnother) {
    ASSERT_EQ(Run("ADD_QUEST_ANSWER(12, 'Yes', true) ADD_QUEST_ANSWER(12, 'No', false) "
                  "ADD_QUEST_ANSWER(5000, 'Maybe', nil) ADD_QUEST_ANSWER(7, 'Zero', 0)"),
              "");
    EXPECT_EQ(Buttons(), (std::vector<Shown>{{40012, u"Yes", firstRow, 49015},
                                             {40012, u"No", firstRow + 15, 49016},
                                             {45000, u"Maybe", firstRow + 30, 49016},
                                             {40007, u"Zero", firstRow + 45, 49015}}));
    // Below a quest button the next quest button starts under the button's own height.
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("ADD_QUEST_BTN(101, 'One') ADD_QUEST_BTN(102, 'Two')"), "");
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 2u);
    // The expected distance is read from the button itself and not written as 15, the step between
    // answers.
    EXPECT_EQ(b[1].y, b[0].y + g_NpcDialog.GetControl(40101, GUI_CONTROL_BUTTON)->m_height);
}

// Run() returns the error text, and an empty string means success. A failed call must also leave
// no half-made button behind.
TEST_F(QuestButtons, WrongArgumentsRaiseTheScriptsArgumentError) {
    EXPECT_NE(Run("ADD_QUEST_BTN(30, {})"), "");
    EXPECT_NE(Run("ADD_QUEST_BTN('x', 'Hunt')"), "");
    EXPECT_NE(Run("QSTATE(4000001)"), "");
    EXPECT_TRUE(Buttons().empty());
}

// Lua passes arguments on a stack, and a function that reads too far down could take its caller's
// locals for its own arguments. The locals 12, 13 and 14 would then make a believable answer
// button.
TEST_F(QuestButtons, ArgumentsMissingFromTheEndAreAnErrorNotTheCallersValues) {
    // The caller's 13 and 14 lie just below a call without arguments.
    EXPECT_NE(Run("local a, b, c = 12, 13, 14 ADD_QUEST_ANSWER()"), "");
    EXPECT_NE(Run("local a, b, c = 12, 13, 14 ADD_QUEST_BTN()"), "");
    EXPECT_TRUE(Buttons().empty());
    // Called from the host with nothing below it on the stack.
    lua_settop(L, 0);
    lua_getglobal(L, "ADD_QUEST_ANSWER");
    ASSERT_NE(lua_pcall(L, 0, 0, 0), 0);
    // The text belongs to the Lua state, so it is compared before the stack is cleared.
    EXPECT_STREQ(lua_tostring(L, -1), "bad argument #3 (value expected)");
    lua_settop(L, 0);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(QuestButtons, InfoIsSetOnlyOnQuestsTheMapHolds) {
    // The index operator creates the entry for quest 6, which makes it the one quest the map
    // holds.
    g_MyInfoState.m_QuestData[6].info = 1;
    ASSERT_EQ(Run("SET_INFO(6, 2147483000) SET_INFO(7, 3) SET_INFO(4000, 3)"), "");
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(6).info, 2147483000) << "the whole 32 bits";
    // count() is used because the index operator would insert the missing quest while looking for
    // it.
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(7), 0u);
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(4000), 0u);
}

TEST_F(QuestButtons, AHandInShowsOnlyTheRewardItemsWithACount) {
    // Two reward items, the second of count 0; no NPC on the map: only the system line.
    ASSERT_EQ(Run("function getRewardItemKind(id) return 2 end\n"
                  "function getRewardItem(id, n) return 8010000 + n end\n"
                  "function getRewardItemCount(id, n) if n == 2 then return 0 end return 3 end"),
              "");
    g_SystemMsg = CSystemMsg();
    // A known speech text is set first, so that a hand-in which replaced it would be noticed.
    g_NpcDialog.SetSpeechText(u"Well done.");
    ASSERT_EQ(Run("SET_DELIVERY(30, 4000001, 1)"), "");
    int lines = 0;
    // The used flags are 0 or 1, so their sum is the number of lines shown.
    for (int i = 0; i < CSystemMsg::kLines; ++i) lines += g_SystemMsg.m_abUsed[i];
    EXPECT_EQ(lines, 1);
    // The newest line sits in the last row. With an empty name "got %s x%d" leaves two spaces:
    // "got  x3".
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]), u"got  x3") << "no item data: no name";
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Well done.") << "no NPC: the dialog keeps its text";
    g_SystemMsg = CSystemMsg();
}

}  // namespace
