// What the scripts learn of the player through the queries, the quest reward they set, the
// exchange buttons, and the quest item window that a carried quest fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "game/QuestRewards.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "scenes/MyCharSelect.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/NpcDialog.h"
#include "ui/GameDialogs.h"
#include "ScriptFixture.h"
#include "support/MonsterDictionaryTable.h"
#include "support/NpcDialogSetUp.h"

namespace {

// Adds a known player to the script state of the base fixture. The scripts read the player from
// the global g_MyInfoState, so it is reset on both sides of a test; otherwise items or quests of
// one test would show up in the answers of the next.
class ScriptQueries : public scriptfix::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        fixture::ResetMyInfoState();
        // Set after the reset, so that the reset cannot undo it.
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        // PlayerValuesAreAnsweredAsTheyAre leaves 5 here, and IS_ORX_SERVER(0) would then answer
        // true in a later test that expects the index at 0.
        g_MyCharSelect.m_nServerIndex = 0;
        ScriptFixture::TearDown();
    }
    // The answer of one call as the script sees it ("true"/"false" for booleans).
    std::string Ask(const std::string& call) {
        // Run drops whatever the chunk returns, so the answer travels through the global r. The
        // tostring is needed because lua_tostring gives NULL for a boolean, which Global would
        // turn into an empty text.
        const std::string error = Run("local v = " + call + " r = tostring(v)");
        // When the call fails, r still holds the answer of an earlier Ask, so it is read only
        // after a run without error.
        return error.empty() ? Global("r") : "error: " + error;
    }
    // Page 0 is the equipment; the inventory pages count from 1 while their array counts from 0,
    // so page 3 is m_aInven[2]. Neither index is checked, the caller keeps them in range.
    static _ITEM_INFO& Slot(int page, int slot) {
        return page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
    }
    // Writes these four fields and leaves the rest of the slot alone. A quest number in nState4
    // therefore has to be set separately through Slot.
    static void Put(int page, int slot, int32_t id, int16_t count, int16_t percent = 0, uint8_t level = 0) {
        _ITEM_INFO& it = Slot(page, slot);
        it.nItemID = id, it.sCount = count, it.sPercent = percent, it.byLevel = level;
    }
};

TEST_F(ScriptQueries, EveryFunctionOfTheTwoGroupsIsRegistered) {
    const char* names[] = {
        "ADD_EX_BTN", "ADD_MINIGAME_PET_EXIT", "CHECK_ALLI_USER", "CHECK_BLOOD_ROOM", "CHECK_GUILD_MYUSER",
        "CHECK_INVENTORY_CNT", "CHECK_ITEM_CNT", "CHECK_PCROOM_USER", "CHECK_SKILL", "EVENT_KEYBOARD_BATTLE_STATE",
        "EVENT_OX_STATE", "FACTION_ON_OFF", "GET_PLAYER_EQUIPCHECK", "GET_PLAYER_EQUIPSEANCEID",
        "GET_PLAYER_EQUIPSEANCELEVEL", "GET_PLAYER_FACTION", "GET_PLAYER_FAME", "GET_PLAYER_JOB1", "GET_PLAYER_JOB2",
        "GET_PLAYER_LEVEL", "GET_PLAYER_PVPLPoint", "GET_PLAYER_SKILLPOINT", "GET_PLAYER_STATEPOINT",
        "GET_PLAYER_TRANSFORMER", "GET_PLAYER_USESKILLPOINT_C", "GET_PVP_POINT", "GET_SEAL_BOX_SOUL_EQUIP5_PERSENT",
        "GET_SEAL_BOX_SOUL_INVENTORY_PERSENT", "GET_SEAL_BOX_SOUL_PERSENT", "GET_TOY_EXP_CHECK", "GET_VLM_LEVEL",
        "IS_ORX_SERVER", "SET_ITEM_PERCENT", "SET_PLAYER_SEX", "SET_QUEST_COMPLETE_USEQUESTITEM", "SET_QUEST_STATE",
        // The quest buttons and quest-state functions.
        "ADD_QUEST_ANSWER", "ADD_QUEST_BTN", "QSTATE", "SET_DELIVERY", "SET_INFO"};
    // Holds the list to 36 query functions and 5 quest functions at compile time, so a name
    // dropped or added by accident stops the build.
    static_assert(std::size(names) == 36 + 5);
    // A global that was not registered has the type nil. EXPECT lets the loop go on, so one run
    // names each missing function.
    for (const char* name : names) EXPECT_EQ(GlobalType(name), LUA_TFUNCTION) << name;
}

TEST_F(ScriptQueries, PlayerValuesAreAnsweredAsTheyAre) {
    MyInfoState& s = g_MyInfoState;
    // The values sit where a wrong width or sign would show: 200 read as a signed byte would be
    // -56, 65535 as a signed 16-bit number -1, and a job of -1 read unsigned 255.
    s.m_byLevel = 200, s.m_cJob2 = -1, s.m_cSex = 2, s.m_nFame = -40, s.m_sVLMLevel = -3, s.m_wStatPoint = 65535;
    // Each skill counts its level less one: levels 1, 3 and 5 give 0 + 2 + 4 = 6. The level 9 in
    // slot 10 would raise that to 14 if it were counted.
    s.m_aSkillList[0] = {.nSkillID = 101, .cLevel = 1};
    s.m_aSkillList[3] = {.nSkillID = 102, .cLevel = 3};
    s.m_aSkillList[9] = {.nSkillID = 103, .cLevel = 5};
    s.m_aSkillList[10] = {.nSkillID = 104, .cLevel = 9};  // list 1: not counted
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"GET_PLAYER_LEVEL()", "200"},         {"GET_PLAYER_JOB2()", "-1"},
        {"SET_PLAYER_SEX()", "2"},             {"GET_PLAYER_FAME()", "-40"},
        {"GET_VLM_LEVEL()", "-3"},             {"GET_PLAYER_STATEPOINT()", "65535"},
        {"GET_PLAYER_USESKILLPOINT_C()", "6"}, {"GET_PLAYER_EQUIPSEANCELEVEL()", "1"},
        {"GET_PLAYER_EQUIPSEANCEID()", "-1"},  {"CHECK_GUILD_MYUSER()", "0"},
        {"CHECK_SKILL(102)", "true"},          {"CHECK_SKILL(999)", "false"},
        {"IS_ORX_SERVER(0)", "false"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.call), c.answer) << c.call;
    EXPECT_EQ(s.m_cSex, 2) << "SET_PLAYER_SEX only reads";
    // The argument stays 0 in both calls; the answer turns from false to true through the server
    // index alone.
    g_MyCharSelect.m_nServerIndex = 5;
    EXPECT_EQ(Ask("IS_ORX_SERVER(0)"), "true");
    EXPECT_NE(Ask("IS_ORX_SERVER()").find("error"), std::string::npos) << "its number is required";
}

TEST_F(ScriptQueries, ItemCountsFollowThePagesInTheirOrder) {
    constexpr int32_t kGem = 8800001;
    // Pages 3 and 4 are added up: 5 + 7 = 12. The 100 in slot 30 would make it 112 if the count
    // ran past the slots in use.
    Put(3, 0, kGem, 5);
    Put(4, 2, kGem, 7);
    Put(4, 30, kGem, 100);  // past the 24 slots in use
    EXPECT_EQ(Ask("CHECK_ITEM_CNT(8800001)"), "12");
    Put(5, 1, kGem, 9);
    EXPECT_EQ(Ask("CHECK_ITEM_CNT(8800001)"), "9") << "page 5's stack is the answer, not the sum";
    // Page 1 now comes before page 5, so the answer drops from 9 to 2 although the other stacks
    // are all still there.
    Put(1, 3, kGem, 2);
    EXPECT_EQ(Ask("CHECK_ITEM_CNT(8800001)"), "2");

    // Of two worn items the one in slot 4 counts 0 and the one in slot 5 counts 1.
    // CHECK_INVENTORY_CNT answers free slots: page 3 holds one stack, so 24 - 1 = 23, and the
    // empty page 2 gives 24. Pages 0 and 6 answer 0.
    Put(0, 4, 8590002, 1);
    Put(0, 5, 8010001, 1);
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"CHECK_ITEM_CNT(8590002)", "0"}, {"CHECK_ITEM_CNT(8010001)", "1"},   {"CHECK_ITEM_CNT(0)", "0"},
        {"CHECK_ITEM_CNT(-5)", "0"},      {"GET_PLAYER_EQUIPCHECK(8010001)", "1"},
        {"GET_PLAYER_EQUIPCHECK(0)", "0"}, {"CHECK_INVENTORY_CNT(6)", "0"},   {"CHECK_INVENTORY_CNT(0)", "0"},
        {"CHECK_INVENTORY_CNT(3)", "23"}, {"CHECK_INVENTORY_CNT(2)", "24"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.call), c.answer) << c.call;
}

TEST_F(ScriptQueries, SoulAndToyValuesOfTheirPages) {
    fixture::ItemFileWriter w;
    auto box = fixture::MakeItem<ItemRec8510000>(8510011, u"seal box");
    box.d1[0] = 200;  // its capacity
    w.items.cat15.Append(box);
    const auto bytes = w.Plain();
    // The soul queries divide by the capacity in the item record, so the record has to be loaded
    // before they are asked.
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // With a capacity of 200 the stored 30, 50 and 20 become 15, 25 and 10 percent.
    // SET_ITEM_PERCENT answers the stored 50 without that division.
    Put(2, 0, 8510011, 1, 30);
    Put(2, 1, 8510011, 1, 50);
    Put(0, 5, 8510011, 1, 20);
    // The last argument is the level, which GET_TOY_EXP_CHECK answers: 10 for the toy held at
    // levels 4 and 10, and 0 for one that is not held.
    Put(5, 0, 9010001, 1, 0, 4);
    Put(5, 1, 9010001, 1, 0, 10);
    Put(5, 2, 9010002, 1, 0, 7);
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"GET_SEAL_BOX_SOUL_PERSENT(8510011)", "25"},           // the best of 30, 50 and 20 of 200
        {"GET_SEAL_BOX_SOUL_INVENTORY_PERSENT(8510011)", "15"},  // the first on page 2
        {"GET_SEAL_BOX_SOUL_EQUIP5_PERSENT(8510011)", "10"},
        {"GET_SEAL_BOX_SOUL_PERSENT(8510099)", "0"},            // no record
        {"SET_ITEM_PERCENT(8510011)", "50"},
        {"SET_ITEM_PERCENT(0)", "0"},
        {"GET_TOY_EXP_CHECK(9010001)", "10"},
        {"GET_TOY_EXP_CHECK(9010002)", "7"},
        {"GET_TOY_EXP_CHECK(9010003)", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(c.call), c.answer) << c.call;
    // The item manager is global. An empty table takes the box's record out again, as the quest
    // window test counts on finding no item data.
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

// Quest 1801's rewards: six items 8010001-8010006 of counts 1-6, or skill 301 for quest 1802;
// monster 2000001 is its hunting goal (10) and item 8800001 its goal item (5).
constexpr const char* kRewardChunk = R"(
function getRewardSkill(id) if id == 1802 then return 301 end return 0 end
function getRewardItemKind(id) if id == 1801 or id == 1802 then return 6 end return 0 end
function getRewardItem(id, n) return 8010000 + n end
function getRewardItemCount(id, n) return n end
function getName(id) return "Quest " .. id end
function getContents(id) return { "Bring ", "them." } end
function getInfo(id) return { "Step one", "Step two" } end
function getkillMonsterID(id) return 2000001 end
function getkillMonsterCount(id) return 10 end
function getGoalItemKind(id) return 1 end
function getGoalItem(id, n) return 8800001 end
function getGoalItemCount(id, n) return 5 end
function getRewardMoney(id) return 1000 end
function getRewardExp(id) return 20 end
function getRewardFame(id) return 3 end
function getRewardMileage(id) return 4 end
function getRewardPvpPoint(id) return 5 end
)";

// Puts three things around the queries: the Lua functions that describe the quests, the controls
// of the quest item window, and an NPC dialog. The window and the reward arrays are globals that
// outlive a test, so TearDown empties what SetUp filled.
class QuestItemWindow : public ScriptQueries {
protected:
    void SetUp() override {
        ScriptQueries::SetUp();
        // The functions become globals of the state that the base SetUp has just opened. They go
        // with that state, so each test defines them anew.
        ASSERT_EQ(Run(kRewardChunk), "");
        // The texts stand 10 apart, from y 50 for 16025 to y 110 for 16031. Together with the four
        // slots and three buttons below they have to exist before a test runs, since the tests use
        // the looked-up controls without a null check.
        for (int id = 16025; id <= 16031; ++id) ASSERT_TRUE(window.AddStatic(id, 10, 10 * (id - 16020), nullptr, 0, true));
        for (int id = 16032; id <= 16035; ++id) ASSERT_TRUE(window.AddSlot(id, 10, 10, 0, 32, 32, true));
        for (int id = 16036; id <= 16038; ++id) ASSERT_TRUE(window.AddButton(id, 10, 10, nullptr, 0, true));
        fixture::SetMonsterName(2000001, u"Boar");
        ResetQuestReward();
        ResetQuestItemReward();
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
    }
    void TearDown() override {
        // The next SetUp adds the same ids to the same global dialog, so the controls must be gone
        // by then.
        window.RemoveAllControls();
        window.SetVisible(false);
        fixture::ResetMonsterDictionary();
        ResetQuestReward();
        ResetQuestItemReward();
        fixture::DestroyNpcDialog();
        ScriptQueries::TearDown();
    }
    std::u16string StaticText(int id) { return window.GetStatic(id)->GetText(); }
    // The cast and the access are unchecked: the id has to be one of 16032 to 16035, which SetUp
    // adds as slots.
    int ShownId(int slot) { return static_cast<CGUISlot*>(window.GetControl(slot, GUI_CONTROL_SLOT))->m_nShownId; }
    // A reference to the global dialog, because UpdateUseItemQuestData takes no window and a
    // dialog of the test's own would stay empty.
    CGUIDialog& window = g_Dialog16024;
    // The two formats behind text 16031. Their %d order fixes which reward lands where: money and
    // PvP points first, then experience, fame and mileage.
    fixture::ScopedTextTables texts{{{140002, "money %d pvp %d"}, {140003, "exp %d fame %d mileage %d"}}, {}};
};

TEST_F(QuestItemWindow, TheCarriedQuestFillsTheWindowAndFourRewardEntries) {
    Put(3, 0, 8890155, 1);  // carries no quest: skipped
    Put(3, 1, 8890155, 1);
    // The quest number in nState4 is what makes the item carry a quest. The same item in slot 0
    // has none, so the search has to go on to slot 1.
    Slot(3, 1).nState4 = 1801;
    Put(3, 2, 8800001, 3);  // the goal item's own page
    Put(3, 6, 8800001, 4);
    Put(1, 0, 8800001, 50);  // another page does not count
    g_MyInfoState.m_QuestData[1801].killMonster[2000001] = 12;
    g_MyInfoState.UpdateUseItemQuestData();

    // The script offers six items but the window has four slots, so the first four are checked.
    // The script counts from 1, hence entry 0 is item 8010001 with a count of 1.
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(g_QuestReward[n].nId, 8010001 + n) << n;
        EXPECT_EQ(g_QuestReward[n].nCount, n + 1) << n;
        EXPECT_EQ(g_QuestItemReward[n].nId, 8010001 + n) << n;
        EXPECT_EQ(ShownId(16032 + n), 8010001 + n) << n;
    }
    EXPECT_EQ(g_nRewardQuestId, 1801);
    EXPECT_EQ(g_nQuestItemRewardQuestId, 1801);
    EXPECT_EQ(g_nQuestItemRewardChoice, -1);
    EXPECT_EQ(StaticText(16025), u"Quest 1801");
    EXPECT_EQ(StaticText(16026), u"Bring them.");
    EXPECT_EQ(StaticText(16028), u"Step one");
    EXPECT_EQ(StaticText(16029), u"[Boar] 10 / 10\n") << "12 kills of 10";
    // No item data: the goal item's name is empty; held over two stacks, not capped.
    EXPECT_EQ(StaticText(16030), u"[] 7 / 5\n");
    // SetUp placed these texts at y 90 and 100, so a distance of 15 shows that the fill moved the
    // second one below the first.
    EXPECT_EQ(window.GetStatic(16030)->GetY(), window.GetStatic(16029)->GetY() + 15);
    EXPECT_EQ(StaticText(16031), u"money 1000 pvp 5\nexp 20 fame 3 mileage 4");
}

TEST_F(QuestItemWindow, ASkillRewardTakesTheFirstSlotAndNoQuestLeavesTheWindow) {
    // A marker that any fill would overwrite with the quest's name.
    window.GetStatic(16025)->SetText(u"kept");
    g_MyInfoState.UpdateUseItemQuestData();
    EXPECT_EQ(StaticText(16025), u"kept") << "no quest item";
    EXPECT_EQ(g_nRewardQuestId, 0);

    Put(3, 4, 8890155, 1);
    // Quest 1802 names both a skill and six item kinds; the skill wins and the items are left out.
    Slot(3, 4).nState4 = 1802;
    static_cast<CGUISlot*>(window.GetControl(16033, GUI_CONTROL_SLOT))->m_nShownId = 77;
    g_MyInfoState.UpdateUseItemQuestData();
    EXPECT_EQ(ShownId(16032), 301);
    EXPECT_EQ(ShownId(16033), 77) << "the other slots stay as they were";
    EXPECT_EQ(g_QuestItemReward[0].nId, 301);
    EXPECT_EQ(g_QuestItemReward[1].nId, -1);
}

TEST_F(QuestItemWindow, TheButtonsFollowTheCarriedQuestsState) {
    Put(3, 0, 8890155, 1);
    Slot(3, 0).nState4 = 1801;
    // One digit per button in the order 16036, 16037, 16038, so "010" means that only the middle
    // one shows.
    const auto visible = [&] {
        std::string v;
        for (int id = 16036; id <= 16038; ++id) v += window.GetButton(id)->m_bVisible ? '1' : '0';
        return v;
    };
    // All three start visible, so that a refresh which hides one can be told from a refresh that
    // does nothing.
    for (int id = 16036; id <= 16038; ++id) window.GetButton(id)->m_bVisible = true;
    g_MyInfoState.RefreshQuestItemButtons();
    EXPECT_EQ(visible(), "111") << "not in the map: only the layout";
    g_MyInfoState.m_QuestData[1801].state = 0;
    g_MyInfoState.RefreshQuestItemButtons();
    EXPECT_EQ(visible(), "100");
    g_MyInfoState.m_QuestData[1801].state = 2;
    g_MyInfoState.RefreshQuestItemButtons();
    EXPECT_EQ(visible(), "100") << "done: kept as they were";
    // In progress the quest item window's NPC speaks.
    WriteScript("npc_300117.luc", "function npcsay(npc) spoken = npc end");
    g_MyInfoState.m_QuestData[1801].state = 1;
    // The refresh itself runs the NPC's script, so the file has to be written first. The file is
    // named 300117 while npcsay receives 4300117.
    g_MyInfoState.RefreshQuestItemButtons();
    EXPECT_EQ(visible(), "010");
    EXPECT_EQ(Global("spoken"), "4300117");
    // The call adds the third button to the second, turning "010" into "011".
    ASSERT_EQ(Run("SET_QUEST_COMPLETE_USEQUESTITEM(0)"), "");
    EXPECT_EQ(visible(), "011");
    EXPECT_EQ(g_bQuestScriptHandled, 1);
}

TEST_F(QuestItemWindow, SetQuestStateShowsTheNpcDialogsRewardButton) {
    // Cleared first, so that the 1 checked below can only come from the call.
    g_bQuestScriptHandled = 0;
    ASSERT_EQ(Run("SET_QUEST_STATE(1801, 0)"), "");
    for (int n = 0; n < 4; ++n) EXPECT_EQ(g_QuestReward[n].nId, 8010001 + n) << n;
    EXPECT_EQ(g_nRewardQuestId, 1801);
    EXPECT_TRUE(g_NpcDialog.GetButton(CNpcDialog::kRewardButton)->m_bVisible);
    EXPECT_EQ(g_bQuestScriptHandled, 1);
    // Quest 1801 left four items in the array. The -1 in entry 1 shows that they are cleared
    // before the skill is entered.
    ASSERT_EQ(Run("SET_QUEST_STATE(1802, 0)"), "");
    EXPECT_EQ(g_QuestReward[0].nId, 301);
    EXPECT_EQ(g_QuestReward[1].nId, -1) << "the reset sets every entry to -1";
}

TEST_F(QuestItemWindow, ExchangeButtonsSitBelowTheSpeechOrTheLastButton) {
    // One call makes two buttons that share the same kept value. The first sits 45 below the
    // speech, the second 15 below the first.
    ASSERT_EQ(Run("ADD_EX_BTN(4314011)"), "");
    CGUIButton* first = g_NpcDialog.GetButton(49013);
    CGUIButton* second = g_NpcDialog.GetButton(49014);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetY(), g_NpcDialog.GetSpeechBottom() + 45);
    EXPECT_EQ(second->GetY(), first->GetY() + 15);
    EXPECT_EQ(first->m_nKeptValue, 4314011);
    EXPECT_EQ(second->m_nKeptValue, 4314011);
    const int before = g_NpcDialog.GetControlCount();
    // A number without exchange buttons is no script error, so the unchanged control count is what
    // shows that nothing was added.
    ASSERT_EQ(Run("ADD_EX_BTN(4314099)"), "");
    EXPECT_EQ(g_NpcDialog.GetControlCount(), before);
}

}  // namespace
