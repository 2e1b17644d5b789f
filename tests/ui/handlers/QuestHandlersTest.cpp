// The quest handlers on the two quest windows of the GUI harness: the journal's groups, both
// trees filled from our quest lists through the real tree, the answers of the NPC dialog, the
// quest window's level quest and give-up button, the completion's checks and the journal's
// tabs. What they send is checked at the loopback field server elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ListTables.h"
#include "features/CWorldMap.h"
#include "game/AboveHeadPicture.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/QuestTables.h"
#include "support/QuestTreeFixture.h"
#include "support/ScopedTextTables.h"
#include "support/NpcDialogSetUp.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/npc/QuestConversation.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/windows/QuestTree.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/JournalTabs.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "ui/handlers/quests/NpcQuestAnswers.h"
#include "ui/handlers/quests/QuestComplete.h"
#include "ui/handlers/quests/QuestGiveUp.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/handlers/quests/QuestWindowEvents.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

namespace {

using fixture::ScriptQuestSpec;
using fixture::TableQuestSpec;

// Runs the quest handlers on a quest window (16000) and a journal (15335) built by the harness. A
// test fills the quest tables, the script answers and the player's quest states, checks the tab it
// is about, calls the handler and then reads the tree nodes, controls, message box and globals it
// left. Category 0 of a tree holds the available quests, 1 those in progress and 2 the finished
// ones. Much of this state is global, so the base fixture resets it after a test; the derived
// fixtures add the setup for one part of the windows.
std::vector<std::u16string> RegionNames(int n) {
    std::vector<std::u16string> names;
    for (int i = 0; i < n; ++i) names.push_back(u"Region" + std::u16string(1, char16_t(u'A' + i)));
    return names;
}

// Base of the other fixtures here. m_window and m_journal are the trees inside the two dialogs,
// while Window and JournalWindow return the dialogs themselves.
class QuestHandlers : public fixture::QuestTreeHarness {
protected:
    void SetUp() override {
        QuestTreeHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byLevel = 30;
        fixture::ResetMessageBox();
        // The region names are a global that other suites may use too; the saved copy goes back in
        // TearDown.
        m_savedRegions = g_WorldMapRegionNames;
        g_WorldMapRegionNames = RegionNames(kJournalRegionGroups);
        m_window = MakeQuestWindow();
        m_journal = MakeQuestListWindow();
        ASSERT_NE(m_window, nullptr);
        ASSERT_NE(m_journal, nullptr);
        CGUIDialog* w = FindGameDialog(16000);
        // The level quest tab writes its title, description, money, experience and notice into
        // 16045 to 16049, so these must exist before it is shown.
        for (int id = 16045; id <= 16049; ++id) ASSERT_TRUE(w->AddStatic(id, 10, 200 + id - 16045, nullptr, 0, true));
        CGUIDialog* j = FindGameDialog(15335);
        for (int id : {15345, 15346, 15347, 15348}) ASSERT_TRUE(j->AddStatic(id, 10, 300, nullptr, 0, true));
        for (int id : {15349, 15350, 15351, 15353, 24231}) ASSERT_TRUE(j->AddButton(id, 0, 0, nullptr, 0, true));
        ASSERT_TRUE(j->AddCheckBox(15359, 0, 0, nullptr, 0, true, false));
        // The quest timer dialog starts hidden, so a test that finds it visible knows that the
        // handler showed it.
        MakeDialog(16011, 0, 0, 10, 10)->SetVisible(false);
        fixture::BuildNpcDialog();
        // The group nodes must exist before quests are added. Tests look up their keys with
        // QuestTreeTopNode and QuestTreeLevelNode, whose second argument is the category.
        for (int c = 0; c < 4; ++c) BuildQuestTreeNodes(c);
        CheckTab(16000, 16006);
    }
    void TearDown() override {
        fixture::DestroyNpcDialog();
        g_WorldMapRegionNames = m_savedRegions;
        fixture::ResetMyInfoState();
        // An accepted timed quest marks the leave checks outside the player record.
        g_nTimedQuestActive = 0;
        g_nTimedQuestId = -1;
        // A reward choice left behind would get a later completion test past the check for a
        // choice.
        g_anRewardSelection[0] = g_anRewardSelection[1] = -1;
        g_nRewardQuestId = -1;
        QuestTreeHarness::TearDown();
    }

    CGUIDialog& Window() { return *FindGameDialog(16000); }
    CGUIDialog& JournalWindow() { return *FindGameDialog(15335); }
    // An absent control gives a marker text, so a test that expects an empty text does not pass on
    // a control that is not there.
    std::u16string StaticText(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s ? s->GetText() : u"<none>";
    }
    // False both for a hidden control and for one that was removed from the dialog.
    bool Shown(CGUIDialog& d, int id) {
        CGUIControl* c = d.FindControl(id);
        return c && c->m_bVisible;
    }
    // (parent key, node) of every node holding the quest in a category, in tree order.
    static std::vector<int32_t> ParentsOf(CGUIListBoxTree& tree, int category, int questId) {
        // A group key is added for each place where the quest is found, so the size is the number
        // of its nodes and a duplicate shows. A node at the top has no parent and gives -1. In
        // category 0 of the quest window the id to pass is the entry index, not the quest number.
        std::vector<int32_t> parents;
        for (const auto& top : tree.m_aCategory[category]) {
            if (top->nQuestId == questId) parents.push_back(-1);
            for (const auto& child : top->vChildren) {
                if (child->nQuestId == questId) parents.push_back(top->nKey);
                // The third depth is needed for the level bands, which lie below a top group.
                for (const auto& grand : child->vChildren)
                    if (grand->nQuestId == questId) parents.push_back(child->nKey);
            }
        }
        return parents;
    }
    // The limit is written as well, so a call without it also removes a time limit set before.
    void SetState(int q, int state, int limit = 0) {
        g_MyInfoState.m_QuestData[q].state = static_cast<uint8_t>(state);
        g_MyInfoState.m_QuestData[q].limitTime = limit;
    }
    // Makes an answer button of the NPC dialog. The handlers take the number they work on from the
    // kept value of the button they are given.
    CGUIButton* NpcButton(int id, int kept) {
        CGUIButton* b = nullptr;
        EXPECT_TRUE(g_NpcDialog.AddButton(id, 10, 10, nullptr, 0, false, &b));
        if (b) b->m_nKeptValue = kept;
        return b;
    }
    static std::u16string LastLine() { return g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]; }

    fixture::ScopedQuestTables m_tables;
    std::vector<std::u16string> m_savedRegions;
    CGUIListBoxTree* m_window = nullptr;
    CGUIListBoxTree* m_journal = nullptr;
};

TEST_F(QuestHandlers, JournalGroupsAreAHeaderAndOneGroupPerRegionName) {
    fixture::ScopedTextTables texts({{1120100, "Ongoing"}}, {});
    BuildJournalGroups(0);
    // One variable holds the header key and each build overwrites it, so the key of category 0 is
    // copied before category 1 is built.
    const int32_t header0 = g_nJournalHeaderGroup;
    // One header and 23 region groups make 24 nodes.
    ASSERT_EQ(m_journal->m_aCategory[0].size(), 24u);
    EXPECT_EQ(m_journal->m_aCategory[0][0]->nKey, header0);
    EXPECT_EQ(std::u16string(m_journal->m_aCategory[0][0]->strText), u"Ongoing");
    for (int i = 0; i < kJournalRegionGroups; ++i) {
        const QuestTreeNode& n = *m_journal->m_aCategory[0][static_cast<size_t>(i + 1)];
        EXPECT_EQ(n.nQuestId, 0);
        EXPECT_EQ(n.nKey, g_anJournalGroups[0][i]);
        EXPECT_EQ(std::u16string(n.strText), g_WorldMapRegionNames[static_cast<size_t>(i)]);
    }
    // Each category has its own row of group keys; the copy shows that building category 1 leaves
    // row 0 alone.
    std::vector<int32_t> row0(std::begin(g_anJournalGroups[0]), std::end(g_anJournalGroups[0]));
    BuildJournalGroups(1);
    EXPECT_NE(g_nJournalHeaderGroup, header0);
    EXPECT_EQ(m_journal->m_aCategory[1][0]->nKey, g_nJournalHeaderGroup);
    EXPECT_EQ(std::vector<int32_t>(std::begin(g_anJournalGroups[0]), std::end(g_anJournalGroups[0])), row0);

    // Fewer region names than groups: as many groups as names, the others without a node.
    g_WorldMapRegionNames = RegionNames(3);
    BuildJournalGroups(2);
    // Three names give the header and three groups. Index 2 is the last with a node and index 3
    // holds -1, so a quest of that region has no group to go under.
    EXPECT_EQ(m_journal->m_aCategory[2].size(), 4u);
    EXPECT_NE(g_anJournalGroups[2][2], -1);
    EXPECT_EQ(g_anJournalGroups[2][3], -1);
    // The groups run from 0 to 22; group 23 and category 4 are answered with -1.
    EXPECT_EQ(JournalGroupNode(2, 23), -1);
    EXPECT_EQ(JournalGroupNode(4, 0), -1);
}

TEST_F(QuestHandlers, LevelBands) {
    // Within 1 to 200 the band is (level - 1) / 10: 11 gives 1 and 191 gives 19. Level 0 needs a
    // test of its own, because -1 / 10 is 0 in C++ and would land in the first band.
    const struct {
        int level, band;
    } cases[] = {{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {191, 19}, {200, 19}, {0, -1}, {201, -1}, {-5, -1}};
    for (const auto& c : cases) EXPECT_EQ(QuestLevelBand(c.level), c.band) << c.level;
}

TEST_F(QuestHandlers, ScriptQuestsEnterTheQuestWindowTwice) {
    // A listed quest stands under the all group and again under the group of its kind. Kind 0 goes
    // by level instead: level 11 gives band 1 and so the second level node. Kinds 1 to 3 map to
    // top nodes 3 to 5, kind 4 to node 1 and kind 5 to node 6, so kind and node index do not run
    // in step.
    struct Case {
        int questId, kind, needLevel;
        std::vector<int32_t> parents;  // all group first, then the second group
    };
    const int all = QuestTreeTopNode(0, 1, 0);
    const std::vector<Case> cases = {
        {101, 0, 10, {all, QuestTreeLevelNode(0, 1, 0)}},
        {102, 0, 11, {all, QuestTreeLevelNode(0, 1, 1)}},
        {103, 0, 200, {all, QuestTreeLevelNode(0, 1, 19)}},
        {104, 1, 5, {all, QuestTreeTopNode(0, 1, 3)}},  // group B
        {105, 2, 5, {all, QuestTreeTopNode(0, 1, 4)}},  // group C
        {106, 3, 5, {all, QuestTreeTopNode(0, 1, 5)}},  // group D
        {107, 4, 5, {all, QuestTreeTopNode(0, 1, 1)}},  // group A
        {108, 5, 5, {all, QuestTreeTopNode(0, 1, 6)}},  // group E
        {109, 0, 201, {all}},                            // no band: the all group only
        {110, 0, 0, {all}},
        {111, 9, 5, {all}},   // another kind: the all group only
        {112, -1, 5, {}},     // not listed
        {1474, 1, 5, {}},     // never in the quest window
        {1538, 1, 5, {}},
        {1650, 1, 5, {}},
    };
    for (const Case& c : cases) {
        m_tables.AddScriptQuest({c.questId, c.kind, {}});
        // The unlisted quests get a name and a level too, so an absent node comes from the kind,
        // the level or the number and not from a gap in the script data.
        m_scripts.AddQuest(c.questId, u"Q", c.needLevel);
    }
    for (const Case& c : cases) {
        m_window->EnsureQuestNode(1, c.questId);
        EXPECT_EQ(ParentsOf(*m_window, 1, c.questId), c.parents) << c.questId;
    }
    m_window->EnsureQuestNode(1, 999);  // not in the script list
    EXPECT_TRUE(ParentsOf(*m_window, 1, 999).empty());
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(QuestHandlers, TableQuestsEnterTheJournalUnderTheirGroup) {
    // Quests are put under the keys of the groups, so the groups have to be there first.
    BuildJournalGroups(1);
    // The second value is the group, counted from 1: 3 goes to index 2. 101 goes to the header; 0
    // and 24, one past the last region, go nowhere. 1650 has a valid group and is left out because
    // of its number.
    m_tables.AddTableQuest({201, 3, u"Third", 0, {}});
    m_tables.AddTableQuest({202, 0, u"Unlisted", 0, {}});
    m_tables.AddTableQuest({203, 101, u"Special", 0, {}});
    m_tables.AddTableQuest({204, 24, u"Beyond", 0, {}});
    m_tables.AddTableQuest({1650, 1, u"Level", 0, {}});
    for (int q : {201, 202, 203, 204, 1650, 999}) m_journal->ResetAndEnsureQuestNode(1, q);
    EXPECT_EQ(ParentsOf(*m_journal, 1, 201), std::vector<int32_t>{g_anJournalGroups[1][2]});
    EXPECT_EQ(ParentsOf(*m_journal, 1, 203), std::vector<int32_t>{g_nJournalHeaderGroup});
    for (int q : {202, 204, 1650, 999}) EXPECT_TRUE(ParentsOf(*m_journal, 1, q).empty()) << q;
}

TEST_F(QuestHandlers, ProgressAndDoneTabsAddTheQuestsOfTheirState) {
    // 194 stays off the in-progress tab though it is in state 1, while 197, just past the numbers
    // 194 to 196, is listed. 195 is finished and does appear on the done tab.
    for (int q : {101, 103, 194, 195, 196, 197}) {
        m_tables.AddScriptQuest({q, 1, {}});
        m_scripts.AddQuest(q, u"Q", 5);
    }
    SetState(101, 1);
    SetState(194, 1);
    SetState(195, 2);
    SetState(197, 1);
    SetState(103, 2);
    CheckTab(16000, 16002);
    ASSERT_EQ(FindGuiEventRow(16002)->handler, &OnQuestWindowEvent);
    CGUIControl* control = Window().GetRadioButton(16002);
    // Going through the event row also tests that the button is tied to this handler; the later
    // calls in this test go straight to the tab functions.
    FindGuiEventRow(16002)->handler(0, 16002, control);
    EXPECT_EQ(ParentsOf(*m_window, 1, 101).size(), 2u);
    EXPECT_EQ(ParentsOf(*m_window, 1, 197).size(), 2u);
    EXPECT_TRUE(ParentsOf(*m_window, 1, 194).empty());
    EXPECT_TRUE(ParentsOf(*m_window, 1, 103).empty());
    CGUIControl* giveUp = Window().FindControl(16001);
    ASSERT_NE(giveUp, nullptr);
    EXPECT_EQ(giveUp->m_x, 95);
    EXPECT_EQ(giveUp->m_y, 347);
    EXPECT_FALSE(giveUp->m_bKeep);
    EXPECT_GT(m_window->GetRowCount(), 0);

    // Again: nothing twice.
    ShowQuestWindowProgressTab();
    // Two is the right count: the all group and the group of the kind. A refill that added without
    // looking would give four.
    EXPECT_EQ(ParentsOf(*m_window, 1, 101).size(), 2u);

    CheckTab(16000, 16003);
    ShowQuestWindowDoneTab();
    EXPECT_EQ(ParentsOf(*m_window, 2, 103).size(), 2u);
    EXPECT_EQ(ParentsOf(*m_window, 2, 195).size(), 2u) << "the done tab lists 194-196";
    EXPECT_EQ(Window().FindControl(16001), nullptr) << "the give-up button only on the in-progress tab";
}

TEST_F(QuestHandlers, JobChangeAndSkillAnswersHandTheTalkToTheScript) {
    std::vector<fixture::FakeQuestScripts::Call> log;
    m_scripts.log = &log;
    for (const auto& [id, function] : std::vector<std::pair<int, std::string>>{{49013, "saychjob"}, {49014, "saycanleanskill"}}) {
        log.clear();
        g_NpcDialog.SetSpeechText(u"old talk");
        CGUIButton* b = NpcButton(id, 4213001);
        // This second button shows that the whole answer list is cleared, not just the button that
        // was clicked.
        NpcButton(49999, 0);
        if (id == 49013) AskJobChange(b);
        else AskLearnableSkills(b);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].function, function);
        EXPECT_EQ(log[0].questId, 4213001);
        EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"");
        // The handler took b out of the dialog, so the button is looked up by id and the pointer
        // is not used again.
        EXPECT_EQ(g_NpcDialog.FindControl(id), nullptr);
        EXPECT_EQ(g_NpcDialog.FindControl(49999), nullptr);
    }
    // The log is a local of this test, so the scripts must let go of it before the test ends.
    m_scripts.log = nullptr;
}

TEST_F(QuestHandlers, AcceptQuestRefusalsPicturesAndCountdown) {
    fixture::ScopedTextTables texts({{1032006, "One timed quest"}, {1052003, "Join a side"}}, {});
    // A second timed quest while one runs.
    SetState(300, 0, 30);
    g_MyInfoState.StartTimedQuest(10);
    // Quest 300 has a limit of 30 and another timed quest is running; the refusal needs both, as
    // quest 1106 below shows.
    AcceptQuest(NpcButton(49012, 300));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"One timed quest");
    // A quest without a limit is still accepted meanwhile.
    fixture::ResetMessageBox();
    AcceptQuest(NpcButton(49012, 1106));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(g_AboveHeadPicture.bShown);
    EXPECT_EQ(g_AboveHeadPicture.nKind, 13);
    // Without this the timed quest would still run, and quest 500 further down, which has a limit,
    // would be refused.
    g_MyInfoState.ClearTimedQuest();

    // Kind 0 is a picture too (quest 1102), so bShown has to tell whether one is up. Quest 1105
    // lies between numbers that have a picture and gets none.
    const struct {
        int quest, kind;
    } pictures[] = {{1101, 2}, {1102, 0}, {1103, 1}, {1104, 3}, {1106, 13}, {1107, 14}, {1112, 4}};
    for (const auto& p : pictures) {
        // Cleared each time, so that the picture of the quest before cannot pass for this one's.
        g_AboveHeadPicture.Clear();
        AcceptQuest(NpcButton(49012, p.quest));
        EXPECT_TRUE(g_AboveHeadPicture.bShown) << p.quest;
        EXPECT_EQ(g_AboveHeadPicture.nKind, p.kind) << p.quest;
    }
    g_AboveHeadPicture.Clear();
    AcceptQuest(NpcButton(49012, 1105));
    EXPECT_FALSE(g_AboveHeadPicture.bShown);

    // Quests 60 and 64 without messenger and faction close the dialog.
    for (int q : {60, 64}) {
        fixture::ResetMessageBox();
        // With -1 for no faction both quests are refused. The refusal also clears the answers,
        // which the extra button 49560 or 49564 shows.
        g_MyInfoState.m_cFaction = -1;
        g_NpcDialog.SetVisible(true);
        NpcButton(49500 + q, 0);
        AcceptQuest(NpcButton(49012, q));
        EXPECT_FALSE(g_NpcDialog.m_bVisible) << q;
        EXPECT_EQ(g_NpcDialog.FindControl(49500 + q), nullptr);
        EXPECT_EQ(fixture::MessageBoxText(), u"Join a side") << q;
    }
    // With a faction they are accepted.
    fixture::ResetMessageBox();
    g_MyInfoState.m_cFaction = 1;
    AcceptQuest(NpcButton(49012, 60));
    EXPECT_FALSE(fixture::MessageBoxShown());

    // A 30-second quest: 30 x 40 + 40 ticks and the timer shown.
    SetState(500, 0, 30);
    // A value left from before: accepting the quest must put it back to 0.
    g_MyInfoState.m_QuestData[500].info = 7;
    AcceptQuest(NpcButton(49012, 500));
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestTicks, 1240);
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestID, 500);
    EXPECT_EQ(g_MyInfoState.m_QuestData[500].info, 0);
    EXPECT_TRUE(FindGameDialog(16011)->IsVisible());

    // Quest 861 starts its count; a quest id of 0 does nothing.
    g_MyInfoState.m_nQuest861Count = 5;
    // A count left over, so the 0 below shows that accepting restarts it.
    AcceptQuest(NpcButton(49012, 861));
    EXPECT_EQ(g_MyInfoState.m_bQuest861Active, 1);
    EXPECT_EQ(g_MyInfoState.m_nQuest861Count, 0);
    // These two calls only have to return; no button is treated like the number 0.
    AcceptQuest(NpcButton(49012, 0));
    AcceptQuest(nullptr);
}

TEST_F(QuestHandlers, AvailabilityFilterConditionsInOrder) {
    g_MyInfoState.m_byLevel = 30;
    g_MyInfoState.m_cJob1 = 3;
    g_MyInfoState.m_cFaction = 2;
    g_MyInfoState.m_cTransformer = 0;
    g_MyInfoState.m_cSex = 1;
    // State 2 means done, so quest 50 serves both as the prerequisite of the last cases and as a
    // quest that is taken already.
    SetState(50, 2);
    struct Case {
        const char* what;
        fixture::QuestOffer offer;
        int questId;
        bool passes;
    };
    // Each offer starts from the defaults and changes one to three fields, so the condition named
    // in the case decides the result.
    auto offer = [](auto change) {
        fixture::QuestOffer o;
        change(o);
        return o;
    };
    // The player is level 30, so a minimum of 31 and a maximum of 29 each miss by one. Job 21 in
    // an offer accepts any job, while job 0 refuses this player, who has job 3. Faction 1 against
    // the player's 2 fails until the switch value 32 turns that test off. Quest 50 is in state 2,
    // so wanting state 1 fails, but wanting 5 is not compared at all.
    const std::vector<Case> cases = {
        {"plain", {}, 100, true},
        {"not listed", offer([](auto& o) { o.listed = false; }), 101, false},
        {"below the minimum", offer([](auto& o) { o.minLevel = 31; }), 102, false},
        {"above the maximum", offer([](auto& o) { o.maxLevel = 29; }), 103, false},
        {"job 0 needs no job", offer([](auto& o) { o.job = 0; }), 104, false},
        {"job 3", offer([](auto& o) { o.job = 3; }), 105, true},
        {"job 4", offer([](auto& o) { o.job = 4; }), 106, false},
        {"job 21: any job", offer([](auto& o) { o.job = 21; }), 107, true},
        {"faction 2", offer([](auto& o) { o.faction = 2; }), 108, true},
        {"faction 1", offer([](auto& o) { o.faction = 1; }), 109, false},
        {"faction 1 switched off", offer([](auto& o) { o.faction = 1; o.factionSwitch = 32; }), 110, true},
        {"transformation", offer([](auto& o) { o.transform = 0; }), 111, false},
        {"sex 1", offer([](auto& o) { o.sex = 1; }), 112, true},
        {"sex 2", offer([](auto& o) { o.sex = 2; }), 113, false},
        {"quest 60 with a faction", {}, 60, false},
        {"taken already", {}, 50, false},
        {"prerequisite done", offer([](auto& o) { o.beforeQuestId = 50; o.beforeState = 2; }), 114, true},
        {"prerequisite in progress", offer([](auto& o) { o.beforeQuestId = 50; o.beforeState = 1; }), 115, false},
        {"prerequisite state 5: no test", offer([](auto& o) { o.beforeQuestId = 50; o.beforeState = 5; }), 116, true},
    };
    for (const Case& c : cases) {
        // AddScriptQuest returns the index of the entry. The filter takes it beside the conditions
        // because some entries depend on the server by their index.
        const int i = m_tables.AddScriptQuest({c.questId, 1, c.offer});
        EXPECT_EQ(PassesAvailabilityFilter(i, QuestConditions::Of(g_QuestListDialog.entries[i])), c.passes) << c.what;
    }
    // Entries 745-747 only on server index 5.
    EXPECT_FALSE(PassesAvailabilityFilter(746, QuestConditions::Of(g_QuestListDialog.entries[0])));
    // Quest 1100's state is copied before its own state refuses it.
    SetState(1100, 1);
    const int i1100 = m_tables.AddScriptQuest({1100, 1, {}});
    EXPECT_FALSE(PassesAvailabilityFilter(i1100, QuestConditions::Of(g_QuestListDialog.entries[i1100])));
    // The copy is a side effect of a call that returned false, so the copying has to stay ahead of
    // the state test.
    EXPECT_EQ(g_nQuest1100State, 1);
}

TEST_F(QuestHandlers, AvailableTabListsEntryIndexesUnderTheirGroups) {
    // Item ids are entry indexes: entry 0 (unlisted) keeps them apart from the groups' 0.
    m_tables.AddScriptQuest({99, 0, fixture::QuestOffer{false}});
    // A minimum level of 10 gives band 0. Further down, 25 gives band 2 and kind 2 gives top node
    // 4.
    m_tables.AddScriptQuest({100, 0, fixture::QuestOffer{true, 10, 200}});
    m_tables.AddScriptQuest({101, 2, {}});
    m_tables.AddScriptQuest({102, 0, {}});
    m_tables.AddScriptQuest({103, 0, fixture::QuestOffer{true, 25, 200}});
    // Quest 102 is entry 3. Once in progress it is no longer offered, and entry 4 keeps its index,
    // so the gap is not closed up.
    SetState(102, 1);
    ShowAvailableQuests();
    EXPECT_EQ(ParentsOf(*m_window, 0, 1), (std::vector<int32_t>{QuestTreeTopNode(0, 0, 0), QuestTreeLevelNode(0, 0, 0)}));
    EXPECT_EQ(ParentsOf(*m_window, 0, 2), (std::vector<int32_t>{QuestTreeTopNode(0, 0, 0), QuestTreeTopNode(0, 0, 4)}));
    EXPECT_TRUE(ParentsOf(*m_window, 0, 3).empty());
    EXPECT_EQ(ParentsOf(*m_window, 0, 4), (std::vector<int32_t>{QuestTreeTopNode(0, 0, 0), QuestTreeLevelNode(0, 0, 2)}));
    // Refilled: the old nodes go first.
    ShowAvailableQuests();
    EXPECT_EQ(ParentsOf(*m_window, 0, 1).size(), 2u);
}


// Adds one level quest each for levels 16, 17 and 18 under the number 1600 + level, so level 17
// has quest 1617. Kind -1 keeps them out of the ordinary groups, and minimum and maximum level are
// the same.
class LevelQuests : public QuestHandlers {
protected:
    void SetUp() override {
        QuestHandlers::SetUp();
        for (int level : {16, 17, 18}) {
            const int q = 1600 + level;
            m_tables.AddScriptQuest({q, -1, fixture::QuestOffer{true, level, level}});
            // The title ends in the last digit of the level: 17 - 10 gives Hunt7.
            m_scripts.AddQuest(q, u"Hunt" + std::u16string(1, char16_t(u'0' + level - 10)), level);
            // The script answers with two strings; the tab shows the first.
            m_scripts.lists[{"getInfo", q}] = {u"Go hunting", u"second"};
            m_scripts.SetInt("getRewardMoney", q, 500);
            // With 0 experience the line must stay empty instead of reading Exp 0.
            m_scripts.SetInt("getRewardExp", q, 0);
        }
        CheckTab(16000, 16044);
    }
    fixture::ScopedTextTables m_texts{{{1032021, "From level 17"}, {1015557, "Money %d"}, {1015558, "Exp %d"}}, {}};
};

TEST_F(LevelQuests, BelowLevel17TheNoticeAndNoButton) {
    // Quest 1616 exists for level 16 and is still not offered, so the lower bound of 17 is a rule
    // of the tab and not a lack of quests.
    g_MyInfoState.m_byLevel = 16;
    ShowLevelQuestTab();
    EXPECT_EQ(StaticText(Window(), 16049), u"From level 17");
    for (int id : {16050, 16051, 16052}) EXPECT_FALSE(Shown(Window(), id)) << id;
    EXPECT_FALSE(UpdateLevelQuestButtons());
}

TEST_F(LevelQuests, TheQuestOfTheLevelWithItsAcceptButton) {
    g_MyInfoState.m_byLevel = 17;
    ShowLevelQuestTab();
    EXPECT_EQ(g_nLevelQuestId, 1617);
    EXPECT_EQ(g_nLevelQuestLevel, 17);
    EXPECT_EQ(StaticText(Window(), 16045), u"{0xFF00FF00}[17] Hunt7{END}");
    EXPECT_EQ(StaticText(Window(), 16046), u"Go hunting");
    EXPECT_EQ(StaticText(Window(), 16047), u"Money 500");
    EXPECT_EQ(StaticText(Window(), 16048), u"");
    // The notice for the levels below 17 is empty once a quest is shown.
    EXPECT_EQ(StaticText(Window(), 16049), u"");
    EXPECT_TRUE(Shown(Window(), 16050));
    EXPECT_FALSE(Shown(Window(), 16051));
    EXPECT_FALSE(Shown(Window(), 16052));
    CGUIControl* accept = Window().FindControl(16050);
    EXPECT_EQ(accept->m_x, 95);
    EXPECT_EQ(accept->m_y, 347);
}

TEST_F(LevelQuests, AQuestInProgressShowsCancelUntilItsGoalThenComplete) {
    // Level 40 has no quest of its own here, so 1616 can only come from its state: a level quest
    // in progress is shown whatever the player's level.
    g_MyInfoState.m_byLevel = 40;
    SetState(1616, 1);
    ShowLevelQuestTab();
    EXPECT_EQ(g_nLevelQuestId, 1616);
    EXPECT_TRUE(Shown(Window(), 16051));
    EXPECT_FALSE(Shown(Window(), 16050));
    EXPECT_FALSE(Shown(Window(), 16052));
    // With the goal reached, the same tab shows complete in the place of cancel; the three buttons
    // exclude one another.
    g_bLevelQuestGoalDone = 1;
    ShowLevelQuestTab();
    EXPECT_TRUE(Shown(Window(), 16052));
    EXPECT_FALSE(Shown(Window(), 16051));
    EXPECT_FALSE(Shown(Window(), 16050));
}

TEST_F(LevelQuests, SeveralRewardsWithoutAChoiceAreRefused) {
    g_MyInfoState.m_byLevel = 17;
    ShowLevelQuestTab();
    m_scripts.SetInt("getRewardItemKind", 1617, 2);
    // Showing the tab may have asked the scripts already; clearing the counts leaves just the
    // calls made by the completion.
    m_scripts.callsOf.clear();
    fixture::ScopedTextTables line({{1074173, "Pick a reward"}}, {});
    CompleteLevelQuest();
    EXPECT_EQ(LastLine(), u"Pick a reward");
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 0);
    EXPECT_EQ(m_scripts.callsOf["getGoalItemKind"], 0) << "stopped before the goals";
}

// Giving up works on the selected row of the in-progress tab, so a test first has to make a row
// for its quest and select it.
class GiveUp : public QuestHandlers {
protected:
    // Quest q in progress as the selected row of the in-progress tab.
    void Select(int q, int limit = 0) {
        m_tables.AddScriptQuest({q, 1, {}});
        SetState(q, 1, limit);
        CheckTab(16000, 16002);
        m_window->EnsureQuestNode(1, q);
        // A quest has a row only while its group is open. The group is opened and the rows are
        // rebuilt before the search; with closed groups no row would carry the quest.
        m_window->FindNodeByKey(1, QuestTreeTopNode(0, 1, 0))->bOpen = true;
        m_window->RefreshRows();
        for (int r = 0; r < m_window->GetRowCount(); ++r)
            if (m_window->GetItem(r)->nQuestId == q) m_window->m_nSelected = r;
        // Stops here if no row was found, since the handler does nothing without a selection and
        // the later checks would mislead.
        ASSERT_GE(m_window->m_nSelected, 0);
    }
    fixture::ScopedTextTables m_texts{{{1032020, "Item quest"}, {1032022, "Event quest"}}, {}};
};

TEST_F(GiveUp, ProtectedQuestsAreRefused) {
    // 1831 and 1837 lie just outside 1832 to 1836, which can be given up. The two sorts of refusal
    // differ in the kind of box as well: 16041 for item quests and 31102 for event quests.
    const struct {
        int quest, kind;
        const char16_t* text;
    } cases[] = {{1801, 16041, u"Item quest"},  {1831, 16041, u"Item quest"},  {1837, 16041, u"Item quest"},
                 {1900, 16041, u"Item quest"},  {1507, 31102, u"Event quest"}, {1516, 31102, u"Event quest"},
                 {1528, 31102, u"Event quest"}, {1529, 31102, u"Event quest"}, {2258, 31102, u"Event quest"},
                 {2267, 31102, u"Event quest"}};
    for (const auto& c : cases) {
        fixture::ResetMessageBox();
        Select(c.quest);
        GiveUpQuestInWindow();
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << c.quest;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.quest;
    }
}

TEST_F(GiveUp, OrdinaryQuestsGoWithTheirTraces) {
    // 1832-1836 may be given up.
    for (int q : {1832, 1835, 1836, 1113, 1340}) {
        fixture::ResetMessageBox();
        // Set again each round, because 1113 and 1340 put it to 0 while the others must leave it.
        g_nTalkNpcId = 4210031;
        Select(q);
        GiveUpQuestInWindow();
        EXPECT_FALSE(fixture::MessageBoxShown()) << q;
        EXPECT_EQ(g_nTalkNpcId, q == 1113 || q == 1340 ? 0 : 4210031) << "the talked-to NPC dropped: " << q;
        EXPECT_NE(Window().FindControl(16001), nullptr) << "the give-up button added again";
    }
    // A timed quest clears the tracker and hides the timer; quest 861 its count.
    Select(861, 20);
    // The pending number equals the quest being given up, which ties the running timer to it.
    g_MyInfoState.m_nPendingQuestID = 861;
    g_MyInfoState.StartTimedQuest(20);
    g_MyInfoState.m_bQuest861Active = 1;
    g_MyInfoState.m_nQuest861Count = 3;
    FindGameDialog(16011)->SetVisible(true);
    g_NpcDialog.SetVisible(true);
    GiveUpQuestInWindow();
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestTicks, 0);
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestID, 0);
    EXPECT_FALSE(FindGameDialog(16011)->IsVisible());
    EXPECT_FALSE(g_NpcDialog.m_bVisible);
    EXPECT_EQ(g_MyInfoState.m_bQuest861Active, 0);
    EXPECT_EQ(g_MyInfoState.m_nQuest861Count, 0);
    // Without a selected row nothing happens.
    m_window->m_nSelected = -1;
    GiveUpQuestInWindow();
}

// Completes quest 700. The reward table is emptied and nothing is chosen, so each test adds just
// the goals, rewards and items that its check needs.
class Completion : public QuestHandlers {
protected:
    void SetUp() override {
        QuestHandlers::SetUp();
        g_nRewardQuestId = 700;
        g_anRewardSelection[0] = -1;
        for (QuestRewardEntry& r : g_QuestReward) r = {-1, -1, -1};
    }
    // Goals count from 1 and the last call sets their number, so several have to be added in
    // rising order: goal 2 followed by goal 1 would leave the script with a single goal.
    void Goal(int i, int item, int need) {
        m_scripts.SetInt("getGoalItemKind", 700, i);
        m_scripts.SetInt("getGoalItem", 700, item, i);
        m_scripts.SetInt("getGoalItemCount", 700, need, i);
    }
    // The page counts from 1 here and from 0 in the inventory array.
    void Put(int page, int slot, int item, int count) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = static_cast<int16_t>(count);
    }
    fixture::ScopedTextTables m_texts{{{1074173, "Pick a reward"}, {1074231, "Not yet"}, {110021, "Bag full"}}, {}};
};

TEST_F(Completion, SeveralRewardsNeedAChoice) {
    // Two kinds of reward and no selection; a single kind, as in the goal and timer tests, needs
    // no choice.
    m_scripts.SetInt("getRewardItemKind", 700, 2);
    g_NpcDialog.SetVisible(true);
    OnQuestComplete();
    EXPECT_EQ(LastLine(), u"Pick a reward");
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 0);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 1600);
    EXPECT_TRUE(g_NpcDialog.m_bVisible) << "the dialog stays for a choice";
}

TEST_F(Completion, GoalsCountEveryStackOfTheirOwnPage) {
    m_scripts.SetInt("getRewardItemKind", 700, 1);
    Goal(1, 8010001, 10);  // a first-page item
    // Three stacks of 4 make 12 where 10 are needed, so no stack is enough by itself, and the gaps
    // between the slots must not end the count.
    for (int s : {0, 3, 7}) Put(1, s, 8010001, 4);
    Put(2, 0, 8010001, 50);  // not its page
    g_NpcDialog.SetVisible(true);
    OnQuestComplete();
    EXPECT_NE(LastLine(), u"Not yet");
    EXPECT_FALSE(g_NpcDialog.m_bVisible) << "completed: the dialog closes";

    // Empties the inventory for the second half. The first page then holds 8 of 10, and the 50 on
    // the second page would meet the goal if they counted.
    fixture::ResetMyInfoState();
    Put(1, 0, 8010001, 4);
    Put(1, 1, 8010001, 4);
    Put(2, 0, 8010001, 50);
    g_NpcDialog.SetVisible(true);
    OnQuestComplete();
    EXPECT_EQ(LastLine(), u"Not yet");
    // The green part of 50 tells this line from the one about the choice, which has 0.
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 50);
    EXPECT_TRUE(g_NpcDialog.m_bVisible);
}

TEST_F(Completion, AFullPageForTheChosenRewardIsRefused) {
    m_scripts.SetInt("getRewardItemKind", 700, 2);
    // The selection is an index into this table, so 1 means this item, and its page is the one
    // tested for room.
    g_QuestReward[1].nId = 8210001;  // a second-page item
    g_anRewardSelection[0] = 1;
    // All 24 slots hold another item, so there is neither a free slot nor a stack of the reward
    // that could take it.
    for (int s = 0; s < 24; ++s) Put(2, s, 8210002, 1);
    OnQuestComplete();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Bag full");
}

TEST_F(Completion, TheTimerOfTheQuestClosesWithIt) {
    m_scripts.SetInt("getRewardItemKind", 700, 1);
    g_MyInfoState.StartTimedQuest(5);
    // 66236 has 700 as its low 16 bits; compared in full it would not match, and the timer would
    // stay.
    g_MyInfoState.m_nPendingQuestID = 700 + 65536;  // compared as 16 bits
    FindGameDialog(16011)->SetVisible(true);
    g_NpcDialog.SetVisible(true);
    // The dialog may be without this button, so both uses ask first.
    CGUIButton* reward = g_NpcDialog.GetButton(CNpcDialog::kRewardButton);
    if (reward) reward->SetVisible(true);
    OnQuestComplete();
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestTicks, 0);
    EXPECT_FALSE(FindGameDialog(16011)->IsVisible());
    EXPECT_FALSE(g_NpcDialog.m_bVisible);
    if (reward) EXPECT_FALSE(reward->m_bVisible);
}

class JournalTabs : public QuestHandlers {
protected:
    void SetUp() override {
        QuestHandlers::SetUp();
        FindGameDialog(15335)->SetVisible(true);
    }
    // The item ids of category c's nodes under a group node.
    std::vector<int> Under(int c, int32_t group) {
        // Only direct children are listed. An unknown group key gives an empty list, just as an
        // empty group does.
        std::vector<int> ids;
        if (QuestTreeNode* n = m_journal->FindNodeByKey(c, group))
            for (const auto& child : n->vChildren) ids.push_back(child->nQuestId);
        return ids;
    }
    fixture::ScopedTextTables m_texts{{{1120100, "In progress"}}, {}};
};

TEST_F(JournalTabs, TheLevelFilterKeepsQuestsNearThePlayer) {
    g_MyInfoState.m_byLevel = 60;
    g_bJournalLevelFilter = 1;
    // Available quests are listed by record index: 301 is 0 and 302 is 1. At level 60 the filter
    // keeps a minimum level of 40 and drops 39, so it reaches 20 levels down. Group 102 goes under
    // the header and passes with 39, while 304 has 40 but its group 103 is not shown.
    m_tables.AddTableQuest({301, 1, u"Low", 0, fixture::QuestOffer{true, 39, 200}});
    m_tables.AddTableQuest({302, 1, u"Near", 0, fixture::QuestOffer{true, 40, 200}});
    m_tables.AddTableQuest({303, 102, u"Low but special", 0, fixture::QuestOffer{true, 39, 200}});
    m_tables.AddTableQuest({304, 103, u"Hidden", 0, fixture::QuestOffer{true, 40, 200}});
    CheckTab(15335, 15339);
    ShowJournalAvailableTab();
    EXPECT_EQ(Under(0, g_anJournalGroups[0][0]), std::vector<int>{1}) << "record 1, min level 40";
    EXPECT_EQ(Under(0, g_nJournalHeaderGroup), std::vector<int>{2});
    for (int id : {15349, 15350, 15351, 15353}) EXPECT_FALSE(Shown(JournalWindow(), id)) << id;
    g_bJournalLevelFilter = 0;
    // With the filter off, record 0 comes back ahead of record 1, in table order.
    ShowJournalAvailableTab();
    EXPECT_EQ(Under(0, g_anJournalGroups[0][0]), (std::vector<int>{0, 1}));
}

TEST_F(JournalTabs, InProgressStartsWithTheHeaderAndFindsSecondNumbers) {
    CheckTab(15335, 15337);
    ShowJournalProgressTab();
    ASSERT_FALSE(m_journal->m_aCategory[1].empty());
    // 1474 stands under the header before a quest is in progress, and its text comes from the
    // string table, not from a record.
    EXPECT_EQ(Under(1, g_nJournalHeaderGroup), std::vector<int>{1474});
    EXPECT_EQ(std::u16string(m_journal->FindNodeByQuest(1, 1474)->strText), u"In progress");

    m_tables.AddTableQuest({410, 2, u"Main", 0, {}});
    // 420 is the second number of record 411. The node carries the number that is in progress,
    // 420, with the title and the group of the record: group 4 gives index 3.
    m_tables.AddTableQuest({411, 4, u"Chain", 420, {}});
    // 1474 is listed anyway, so being in progress must not add it a second time. 195 has no record
    // here and appears in none of the groups checked.
    for (int q : {410, 420, 195, 1474}) SetState(q, 1);
    ShowJournalProgressTab();
    EXPECT_EQ(Under(1, g_anJournalGroups[1][1]), std::vector<int>{410});
    EXPECT_EQ(Under(1, g_anJournalGroups[1][3]), std::vector<int>{420}) << "under the record of its second number";
    EXPECT_EQ(std::u16string(m_journal->FindNodeByQuest(1, 420)->strText), u"Chain");
    EXPECT_EQ(Under(1, g_nJournalHeaderGroup), std::vector<int>{1474});
    EXPECT_TRUE(Shown(JournalWindow(), 15353));
    EXPECT_EQ(FindGameDialog(15335)->FindControl(15354)->m_x, 481);
}

TEST_F(JournalTabs, SavedTreeStateIsLaidBackOverTheRows) {
    m_tables.AddTableQuest({410, 1, u"A", 0, {}});
    m_tables.AddTableQuest({411, 2, u"B", 0, {}});
    for (int q : {410, 411}) SetState(q, 2);
    CheckTab(15335, 15338);
    ShowJournalDoneTab();
    // Groups without quests take no row, so only the two with a finished quest count.
    ASSERT_EQ(m_journal->GetRowCount(), 2) << "two closed groups";
    QuestListTabState& saved = g_QuestListTabStates[1];
    // Of the flags only the last one of the second row is set. After the refill that group is
    // open, so its quest becomes row 2, and row 1 is selected.
    saved.rows = {{0, 0, 0, false, false}, {1, 0, 0, false, true}};
    ShowJournalDoneTab();
    ASSERT_EQ(m_journal->GetRowCount(), 3) << "the second group open";
    EXPECT_EQ(m_journal->GetItem(2)->nQuestId, 411);
    EXPECT_EQ(m_journal->m_nSelected, 1);
    for (const QuestRewardEntry& r : g_QuestReward) EXPECT_EQ(r.nId, -1);
}

TEST_F(JournalTabs, LetterModesShowTheirButton) {
    CheckTab(15335, 15340);
    const struct {
        int mode;
        bool accept, cancel, complete;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const auto& c : cases) {
        // The mode is read while the tab is shown, so the tab is shown again for each case. It
        // picks one of the three buttons; the check box stays in all three modes.
        g_nLetterQuestMode = c.mode;
        ShowJournalLetterTab();
        EXPECT_EQ(Shown(JournalWindow(), 15349), c.accept) << c.mode;
        EXPECT_EQ(Shown(JournalWindow(), 15350), c.cancel) << c.mode;
        EXPECT_EQ(Shown(JournalWindow(), 15351), c.complete) << c.mode;
        EXPECT_TRUE(Shown(JournalWindow(), 15359));
        EXPECT_FALSE(Shown(JournalWindow(), 15353));
    }
}

TEST_F(JournalTabs, LetterCaptionLosesItsFirstBrackets) {
    EXPECT_EQ(LetterGroupCaption(u"[North] letters"), u"North letters");
    // Just the first bracket of each sort goes, so one pair is left. A null caption below gives an
    // empty text, and 100 characters are cut to 63.
    EXPECT_EQ(LetterGroupCaption(u"[[a]]"), u"[a]");
    EXPECT_EQ(LetterGroupCaption(nullptr), u"");
    EXPECT_EQ(LetterGroupCaption(std::u16string(100, u'x').c_str()).size(), 63u);
}

TEST_F(JournalTabs, QuestListMessageRefillsBothWindows) {
    m_tables.AddTableQuest({410, 1, u"A", 0, {}});
    // This unlisted entry takes index 0, so 410, 411 and 412 are entries 1, 2 and 3 in category 0,
    // while categories 1 and 2 go by quest number.
    m_tables.AddScriptQuest({99, 1, fixture::QuestOffer{false}});
    m_tables.AddScriptQuest({410, 1, {}});
    m_tables.AddScriptQuest({411, 1, {}});
    m_tables.AddScriptQuest({412, 1, {}});
    SetState(410, 1);
    SetState(411, 2);
    CheckTab(15335, 15337);
    // A single call fills the journal and all three categories of the quest window, though only
    // the journal's in-progress tab was checked here.
    RefillQuestWindowsAfterList();
    EXPECT_EQ(Under(1, g_anJournalGroups[1][0]), std::vector<int>{410});
    EXPECT_EQ(ParentsOf(*m_window, 1, 410).size(), 2u);
    EXPECT_EQ(ParentsOf(*m_window, 2, 411).size(), 2u);
    EXPECT_TRUE(ParentsOf(*m_window, 0, 1).empty()) << "entry 1 is in progress: not offered";
    EXPECT_TRUE(ParentsOf(*m_window, 0, 2).empty());
    EXPECT_EQ(ParentsOf(*m_window, 0, 3).size(), 2u) << "entry 3 is offered";
}

// A filled quest window drawn: the tree's rows of the in-progress tab and the give-up button
// at (95, 347) of the window.
TEST_F(QuestHandlers, FilledQuestWindowFrame) {
    // The give-up button is drawn from this slot; plain green lets the pixel checks find its
    // edges.
    FillGUISprite(228, {{40, 16, 0x00FF00}});
    fixture::ScopedTextTables texts({{1015120, "All"}, {1015122, "By level"}, {1015123, "Group B"}}, {});
    Window().SetSize(300, 400);
    JournalWindow().SetVisible(false);  // it would cover the window
    m_window->RemoveAllItems();
    // SetUp built the nodes before the texts of this test were in place, so they are built again
    // to get captions that can be drawn.
    BuildQuestTreeNodes(1);
    m_tables.AddScriptQuest({101, 1, {}});
    m_tables.AddScriptQuest({102, 0, {}});
    m_scripts.AddQuest(101, u"[Wolf] hunt", 5);
    m_scripts.AddQuest(102, u"[Bee] hunt", 15);
    SetState(101, 1);
    SetState(102, 1);
    CheckTab(16000, 16002);
    ShowQuestWindowProgressTab();
    ASSERT_EQ(m_window->GetRowCount(), 3) << "the all group, the level group and group B, closed";
    RenderFrame();
    // Any pixel of a row's band that is not the window's background is its text.
    auto rowHasText = [&](int r) {
        // Rows are 22 pixels high from y 72 on, so row 2 covers 116 to 137. One pixel that differs
        // from the background is enough.
        for (int y = 72 + 22 * r; y < 72 + 22 * r + 22; ++y)
            for (int x = 414; x < 630; ++x)
                if (Px(x, y) != fixture::Rgb565(0x202020)) return true;
        return false;
    };
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(rowHasText(r)) << r;
    for (int r = 3; r < 6; ++r) EXPECT_FALSE(rowHasText(r)) << r;
    // The give-up button's sprite at (95, 347) of the window, 40 x 16.
    EXPECT_EQ(Px(400 + 95, 347), fixture::Rgb565(0x00FF00));
    // The window starts at x 400, so the button covers x 495 to 534 and y 347 to 362. This is its
    // last pixel; the next column must already be outside.
    EXPECT_EQ(Px(400 + 95 + 39, 347 + 15), fixture::Rgb565(0x00FF00));
    EXPECT_NE(Px(400 + 95 + 40, 347 + 15), fixture::Rgb565(0x00FF00));

    // The all group opened: its two quests below it.
    m_window->FindNodeByKey(1, QuestTreeTopNode(0, 1, 0))->bOpen = true;
    // Setting bOpen does not change the rows by itself; the refresh adds the two quests to the
    // three groups, which makes 5.
    m_window->RefreshRows();
    RenderFrame();
    ASSERT_EQ(m_window->GetRowCount(), 5);
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(rowHasText(r)) << r;
}

}  // namespace
