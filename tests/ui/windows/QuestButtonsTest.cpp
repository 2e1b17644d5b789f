// The quest windows' buttons clicked: accept and give up in the quest window, the item quest
// with its timer, its rewards and goal items, the tracker's two forms, the reward box of 16063
// and the second quest window's requests, checked at the loopback field server.
#include "ui/events/windows/QuestButtons.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "ButtonsSession.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "support/FakeQuestScripts.h"
#include "support/QuestTables.h"
#include "support/QuestWindows.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

namespace {

using fixture::Bytes;

constexpr int kQuest = 321;
constexpr int32_t kScroll = 8890155;

// The tests share global quest state, so Reset runs before and after each of them. A test that
// needs script answers opens the Lua state into L, and TearDown closes it.
class QuestButtons : public fixture::ButtonsSession {
protected:
    void SetUp() override {
        ButtonsSession::SetUp();
        // The text tables are built with the fixture, before SetUp runs. The refusals are
        // recognised by their text, so a failed load stops the test here.
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
        // The timer window exists from the start but is hidden, so a test can see whether a click
        // showed it.
        m_timer = Window(16011, 600, 300, 100, 40);
        m_timer->SetVisible(false);
    }
    void TearDown() override {
        if (L) CloseScriptState();
        Reset();
        ButtonsSession::TearDown();
    }
    static void Reset() {
        g_nTimedQuestActive = 0;
        // The value -1 stands for no timed quest, as 0 is a possible index. The other values give
        // a test an expanded tracker, no boxes and no chosen reward.
        g_nTimedQuestId = -1;
        g_nLevelQuestId = 0;
        g_nQuestBoxCount = 0;
        g_anQuestBookValue[0] = g_anQuestBookValue[1] = 0;
        g_bQuestTrackerCollapsed = 0;
        g_bQuestTrackerExpanded = 1;
        ResetQuestItemReward();
    }
    // The quest scroll carrying a quest in page 3, and the quest's script answers.
    void CarryScroll(int quest, const std::string& script) {
        g_MyInfoState.m_aInven[2][5].nItemID = kScroll;
        g_MyInfoState.m_aInven[2][5].nState4 = quest;
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        // luaL_dostring gives 0 on success. On failure it leaves the error on top of the stack,
        // which is what the message prints.
        ASSERT_EQ(luaL_dostring(L, script.c_str()), 0) << lua_tostring(L, -1);
    }
    // The refusal box put away, so that the next click reaches the window again.
    static void CloseBox() {
        g_MessageBoxDialog.SetVisible(false);
        fixture::ResetMessageBox();
    }
    // Takes the page counted from 1, as the texts name it, and subtracts one for the array. An
    // item of 0 with count 0 empties the slot again.
    static void Hold(int page, int slot, int32_t item, int16_t count) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    // Sets window 16024 up before every click, so a test with several clicks does not depend on
    // what the earlier one did to the window.
    void ClickItemQuest(int id) {
        CGUIDialog* d = Window(16024, 100, 100);
        ClickOn(ButtonOf(d, id));
    }
    // Builds request 124: the quest at byte 12 and the reward at 16 to 19, low byte first. Reward
    // 8910002 is 0x87F4B2 and becomes B2 F4 87 00. The cast to unsigned keeps the shift free of
    // sign bits.
    static Bytes Complete(uint32_t seq, int quest, int32_t reward) {
        Bytes b = Request(124, 24, seq, {{12, quest}});
        for (int i = 0; i < 4; ++i) b[16 + i] = static_cast<uint8_t>(static_cast<uint32_t>(reward) >> (8 * i));
        return b;
    }

    lua_State* L = nullptr;
    CGUIDialog* m_timer = nullptr;
    fixture::ScopedTextTables m_texts{{{1032006, "Another timed quest runs."},
                                       {1074173, "Choose a reward."},
                                       {1074231, "Items missing."},
                                       {110021, "No room for the reward."},
                                       {1016087, "No room in page 3."},
                                       {1140442, "Not enough yet."},
                                       {1032270, "Choose a quest."}},
                                      {}};
};

// The quest window as the builder lays it out: the four tabs (16002 checked), the tree and the
// detail statics; the tab's bottom buttons take GUI sprites 230-232.
TEST_F(QuestButtons, TheLevelTabsQuestIsTakenAndGivenUpByTheTabsButtons) {
    fixture::ScopedQuestTables tables;
    fixture::FakeQuestScripts scripts;
    // Two quests differing in level are on offer. With the player at level 17 the tab has to pick
    // 1617, so offering 1616 by mistake would show in the title and in the request.
    tables.AddScriptQuest({1616, -1, fixture::QuestOffer{true, 16, 16}});
    tables.AddScriptQuest({1617, -1, fixture::QuestOffer{true, 17, 17}});
    L = OpenScriptState();
    ASSERT_NE(L, nullptr);
    scripts.Install(L);
    scripts.AddQuest(1616, u"Gather", 16);
    scripts.AddQuest(1617, u"Hunt", 17);
    g_MyInfoState.m_byLevel = 17;
    for (int sprite : {230, 231, 232}) FillGUISprite(sprite, {{40, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 20, 0x0000FF}});

    CGUIDialog* window = Window(16000, 100, 100, 400, 420);
    ASSERT_NE(fixture::AddQuestWindowControls(window), nullptr);
    // These statics receive the quest's details; 16045 is the one whose text is compared below.
    for (int id = 16045; id <= 16049; ++id) ASSERT_TRUE(window->AddStatic(id, 18, 125, nullptr, 0, true));
    CGUIRadioButton* levelTab = nullptr;
    const struct {
        int id, x;
    } tabs[] = {{16006, 9}, {16002, 64}, {16003, 119}, {16044, 174}};
    for (const auto& t : tabs) {
        CGUIRadioButton* r = nullptr;
        ASSERT_TRUE(window->AddRadioButton(t.id, 4, t.x, 34, Sprite({{40, 20, 0x404040}, {40, 20, 0xC0C0C0}}), 0, true,
                                           t.id == 16002, &r));
        // The level tab starts unchecked while 16002 is checked, so the click below is a real
        // change of tab.
        if (t.id == 16044) levelTab = r;
    }
    window->UpdateRects();

    ClickOn(levelTab);
    // The button is looked up after the click, because the tab adds it; before that there would be
    // nothing to find.
    CGUIButton* accept = window->GetButton(16050);
    ASSERT_NE(accept, nullptr) << "the level tab adds its buttons";
    ASSERT_TRUE(accept->GetVisible()) << "the quest of the player's level is offered";
    EXPECT_EQ(std::u16string(window->GetStatic(16045)->GetText()), u"{0xFF00FF00}[17] Hunt{END}");
    // The sequence number is read before the click, because the request carries the value the
    // counter has at that moment.
    uint32_t seq = g_PacketSeq;
    ClickOn(accept);
    auto sent = SentIds(122);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(122, 16, seq, {{12, 1617}}));
    CGUIButton* giveUp = window->GetButton(16051);
    ASSERT_NE(giveUp, nullptr);
    // Accept and give up replace each other: a taken quest shows 16051 alone, and giving it up
    // brings 16050 back.
    EXPECT_FALSE(accept->GetVisible());
    ASSERT_TRUE(giveUp->GetVisible());

    Mark();
    seq = g_PacketSeq;
    ClickOn(giveUp);
    sent = SentIds(123);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(123, 16, seq, {{12, 1617}}));
    EXPECT_TRUE(accept->GetVisible());
    EXPECT_FALSE(giveUp->GetVisible());
}

TEST_F(QuestButtons, ATimedItemQuestWaitsForTheRunningOneAndThenStartsItsTimer) {
    CarryScroll(kQuest, "function getRewardItemKind(q) return 0 end");
    // A limit other than 0 is what makes this a timed quest. The 9 in info is there so that its
    // reset to 0 on starting can be seen.
    g_MyInfoState.m_QuestData[kQuest].limitTime = 30;
    g_MyInfoState.m_QuestData[kQuest].info = 9;
    // Quest 77 is made the running one. The click must be refused with a box, send nothing and
    // leave 77 in place.
    g_nTimedQuestActive = 1;
    g_nTimedQuestId = 77;
    ClickItemQuest(16036);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Another timed quest runs.");
    EXPECT_TRUE(SentIds(122).empty());
    EXPECT_EQ(g_nTimedQuestId, 77);

    // The refusal box is put away before the second attempt, which differs in one thing: no timed
    // quest is active any more.
    CloseBox();
    g_nTimedQuestActive = 0;
    Mark();
    const uint32_t seq = g_PacketSeq;
    ClickItemQuest(16036);
    const auto sent = SentIds(122);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(122, 16, seq, {{12, kQuest}}));
    EXPECT_EQ(g_nTimedQuestId, kQuest);
    EXPECT_EQ(g_nTimedQuestActive, 1);
    // The limit counts as 40 ticks a unit plus 40 more: 30 gives 1240.
    EXPECT_EQ(g_MyInfoState.m_nPendingQuestTicks, 30 * 40 + 40);
    EXPECT_EQ(g_MyInfoState.m_QuestData[kQuest].info, 0);
    EXPECT_TRUE(m_timer->IsVisible());
}

TEST_F(QuestButtons, AnUntimedItemQuestStartsNoTimerAndNoScrollSendsNothing) {
    // This click comes before CarryScroll on purpose, while no slot holds the scroll. As it sends
    // nothing, the count of 1 after the second click needs no Mark.
    ClickItemQuest(16036);
    EXPECT_TRUE(SentIds(122).empty()) << "no scroll carried";
    // The quest's limitTime stays 0 here, so it has no timer, and the running quest 77 neither
    // blocks it nor is replaced by it.
    CarryScroll(kQuest, "");
    g_nTimedQuestActive = 1;
    g_nTimedQuestId = 77;
    ClickItemQuest(16036);
    EXPECT_EQ(SentIds(122).size(), 1u) << "another timed quest does not hold back an untimed one";
    EXPECT_EQ(g_nTimedQuestId, 77);
    EXPECT_FALSE(m_timer->IsVisible());
}

TEST_F(QuestButtons, GivingUpATimedItemQuestEndsItsTimerAndClosesTheWindow) {
    CarryScroll(kQuest, "");
    g_MyInfoState.m_QuestData[kQuest].limitTime = 5;
    g_nTimedQuestActive = 1;
    // The running timer belongs to the very quest that is given up, and its window is shown first,
    // so that its disappearance can be seen.
    g_nTimedQuestId = kQuest;
    m_timer->SetVisible(true);
    // The window is kept in a variable instead of using ClickItemQuest, because the test checks
    // afterwards that the click closed it.
    CGUIDialog* window = Window(16024, 100, 100);
    CloseBox();
    const uint32_t seq = g_PacketSeq;
    ClickOn(ButtonOf(window, 16042));
    const auto sent = SentIds(123);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(123, 16, seq, {{12, kQuest}}));
    EXPECT_EQ(g_nTimedQuestActive, 0);
    EXPECT_FALSE(m_timer->IsVisible());
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(QuestButtons, CompletingAnItemQuestChecksTheRewardChoiceTheRoomAndTheGoals) {
    // The goals are five of 8800101 and two of 8800102. Each case appends its own
    // getRewardItemKind to this text before the script is loaded.
    const std::string goals =
        "goals = {{8800101, 5}, {8800102, 2}}\n"
        "function getGoalItemKind(q) return table.getn(goals) end\n"
        "function getGoalItem(q, i) return goals[i][1] end\n"
        "function getGoalItemCount(q, i) return goals[i][2] end\n";
    // A choice of -1 means none was made, which matters with two kinds of reward but not with one.
    // A case with neither notice nor box text expects the request to go out.
    struct Case {
        const char* name;
        int kinds, choice;
        bool rewardPageFull, goalsHeld;
        const char16_t* notice;  // empty: request 124 with the reward
        const char16_t* box;
        int32_t reward;
    } cases[] = {
        {"two kinds and no choice", 2, -1, false, true, u"Choose a reward.", u"", 0},
        {"one kind goes with reward 0", 1, -1, false, true, u"", u"", 0},
        {"two kinds, the second chosen", 2, 1, false, true, u"", u"", 8910002},
        {"the reward's page full", 2, 0, true, true, u"", u"No room for the reward.", 0},
        {"a goal item short", 1, -1, false, false, u"Items missing.", u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's data, the notices and the box are cleared for each case, so that a text
        // left by the one before cannot satisfy a check. This has to come before CarryScroll, or
        // the scroll would be wiped with the rest.
        fixture::ResetMyInfoState();
        g_SystemMsg = CSystemMsg();
        CloseBox();
        if (L) CloseScriptState();
        CarryScroll(kQuest, goals + "function getRewardItemKind(q) return " + std::to_string(c.kinds) + " end");
        // The reward list is tied to a quest by this id. The choice is an index into it: choice 1
        // gives 8910002.
        g_nQuestItemRewardQuestId = kQuest;
        g_QuestItemReward[0].nId = 8910001;
        g_QuestItemReward[1].nId = 8910002;
        g_nQuestItemRewardChoice = c.choice;
        // The goals spread over several slots of page 3 count together.
        Hold(3, 0, 8800101, 2);
        // With the goals held, 2 + 3 makes the five that are needed; otherwise 2 + 2 leaves the
        // player one short.
        Hold(3, 7, 8800101, c.goalsHeld ? 3 : 2);
        Hold(3, 9, 8800102, 2);
        // The reward belongs in page 4, so its 24 slots are filled, each with a different item.
        if (c.rewardPageFull)
            for (int s = 0; s < 24; ++s) Hold(4, s, 8910100 + s, 1);
        Mark();
        const uint32_t seq = g_PacketSeq;
        ClickItemQuest(16038);
        const auto sent = SentIds(124);
        if (std::u16string(c.notice).empty() && std::u16string(c.box).empty()) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Complete(seq, kQuest, c.reward));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Refusals reach the player in two ways, a notice line or the message box, and each case
        // says which of them it expects.
        if (!std::u16string(c.notice).empty()) EXPECT_GE(NoticeSlot(c.notice), 0);
        if (!std::u16string(c.box).empty()) EXPECT_EQ(fixture::MessageBoxText(), c.box);
    }
}

// All five goal items are held in full, so the number of goals is the sole reason for the refusal.
// The player sees the same notice as for items that are missing.
TEST_F(QuestButtons, MoreThanFourGoalItemsNeverComplete) {
    CarryScroll(kQuest,
                "function getRewardItemKind(q) return 1 end\n"
                "function getGoalItemKind(q) return 5 end\n"
                "function getGoalItem(q, i) return 8800100 + i end\n"
                "function getGoalItemCount(q, i) return 1 end\n");
    g_nQuestItemRewardQuestId = kQuest;
    for (int i = 1; i <= 5; ++i) Hold(3, i, 8800100 + i, 1);
    ClickItemQuest(16038);
    EXPECT_TRUE(SentIds(124).empty());
    EXPECT_GE(NoticeSlot(u"Items missing."), 0);
}

TEST_F(QuestButtons, CompletingTheTimedQuestHidesTheTimerAndAnotherLeavesIt) {
    for (const bool timed : {true, false}) {
        if (L) CloseScriptState();
        fixture::ResetMyInfoState();
        CarryScroll(kQuest, "function getRewardItemKind(q) return 1 end function getGoalItemKind(q) return 0 end");
        g_nQuestItemRewardQuestId = kQuest;
        g_nTimedQuestActive = 1;
        // The second round lets quest 500 own the timer. Completing quest 321 still sends its
        // request but must leave that timer running and visible.
        g_nTimedQuestId = timed ? kQuest : 500;
        m_timer->SetVisible(true);
        Mark();
        ClickItemQuest(16038);
        EXPECT_EQ(SentIds(124).size(), 1u);
        EXPECT_EQ(m_timer->IsVisible(), !timed) << timed;
        EXPECT_EQ(g_nTimedQuestActive, timed ? 0 : 1);
    }
}

TEST_F(QuestButtons, TheRewardBoxNeedsFiveAndRoomInPageThree) {
    CGUIDialog* d = Window(16062, 100, 100);
    CGUIButton* b = ButtonOf(d, 16063);
    // Four is one below the needed five and page 3 still has room, so this refusal comes from the
    // count.
    g_nQuestBoxCount = 4;
    ClickOn(b);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not enough yet.");
    EXPECT_TRUE(SentIds(216).empty());

    g_nQuestBoxCount = 5;
    for (int s = 0; s < 24; ++s) Hold(3, s, 8800001, 1);
    CloseBox();
    ClickOn(b);
    EXPECT_EQ(fixture::MessageBoxText(), u"No room in page 3.");
    EXPECT_TRUE(SentIds(216).empty());

    // Emptying the last slot is enough: one free place in page 3 lets the request through.
    Hold(3, 23, 0, 0);
    CloseBox();
    Mark();
    ClickOn(b);
    const auto sent = SentIds(216);
    ASSERT_EQ(sent.size(), 1u);
    // The expected sequence field is 0 here, unlike the quest requests 122 to 124, which carry the
    // packet counter.
    EXPECT_EQ(sent[0], Request(216, 44, 0, {{12, 79}}));
}

TEST_F(QuestButtons, TheTrackerExpandsAndCollapsesAtTheRightEdge) {
    CGUIDialog* expanded = Window(16053, 10, 10, 150, 200);
    CGUIDialog* collapsed = Window(16060, 10, 10, 150, 30);
    expanded->SetVisible(false);
    // The minimap spans x 800 to 1024 and is 150 high, so the expanded tracker is expected
    // directly below it at y 150, against the right edge. Both trackers start at 10, 10 so that
    // the move shows.
    Window(28000, 800, 0, 224, 150);
    ClickOn(ButtonOf(collapsed, 16054));
    EXPECT_TRUE(expanded->IsVisible());
    EXPECT_FALSE(collapsed->IsVisible());
    EXPECT_EQ(expanded->m_x, GetScreenWidth() - 150);
    EXPECT_EQ(expanded->m_y, 150);
    EXPECT_TRUE(expanded->m_bFocus);
    EXPECT_EQ(g_bQuestTrackerExpanded, 1);
    ClickOn(ButtonOf(expanded, 16055, 100, 100));
    EXPECT_FALSE(expanded->IsVisible());
    EXPECT_TRUE(collapsed->IsVisible());
    EXPECT_EQ(collapsed->m_x, GetScreenWidth() - 150);
    EXPECT_EQ(g_bQuestTrackerCollapsed, 1);
    EXPECT_EQ(g_bQuestTrackerExpanded, 0);
}

TEST_F(QuestButtons, TheSecondWindowsRequestsNeedTheirValues) {
    CGUIDialog* book = Window(15335, 50, 50, 600, 300);
    CGUIListBoxTree* tree = nullptr;
    ASSERT_TRUE(book->AddListBoxTree(15352, 10, 100, 200, 20, 5, &tree));
    CGUIButton* take = ButtonOf(book, 15349, 300, 10);
    CGUIButton* three = ButtonOf(book, 15350, 350, 10);
    CGUIButton* two = ButtonOf(book, 15351, 400, 10);
    CGUICheckBox* box = CheckOf(book, 15359, 460, 10, true);

    // The tree holds no row yet, so nothing is selected and the button answers with a box instead
    // of a request.
    ClickOn(take);
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose a quest.");
    EXPECT_TRUE(SentIds(863).empty());
    CloseBox();

    g_anQuestBookValue[0] = 555;
    g_anQuestBookValue[1] = 777;
    g_anQuestBookValue[1] = 0;
    // The first value is 555 at this point, which does not help: this button works with the second
    // value.
    ClickOn(three);  // no second value: nothing
    EXPECT_TRUE(SentIds(863).empty());
    g_anQuestBookValue[1] = 777;
    // Hidden beforehand, so that the check below proves the click on 15350 shows it again while
    // hiding 15350 itself.
    take->SetVisible(false);
    ClickOn(three);
    auto sent = SentIds(863);
    ASSERT_EQ(sent.size(), 1u);
    // The mode stands at byte 12 and the value at 16 to 19, low byte first: 777 is 0x0309 and
    // becomes 09 03 00 00.
    Bytes mode3 = Request(863, 20, 0, {{12, 3}}, 1);
    for (int i = 0; i < 4; ++i) mode3[16 + i] = static_cast<uint8_t>(777 >> (8 * i));
    EXPECT_EQ(sent[0], mode3);
    EXPECT_TRUE(take->GetVisible());
    EXPECT_FALSE(three->GetVisible());
    three->SetVisible(true);
    Mark();
    ClickOn(two);
    EXPECT_EQ(SentIds(863).size(), 1u);
    EXPECT_FALSE(two->GetVisible());

    Mark();
    ClickOn(box);  // the click unchecks it
    sent = SentIds(864);
    ASSERT_EQ(sent.size(), 1u);
    // The request tells the box's state after the click as 2 for checked and 1 for clear, so 1 is
    // expected here.
    EXPECT_EQ(sent[0], Request(864, 16, 0, {{12, box->GetChecked() ? 2 : 1}}, 1));
}

}  // namespace

namespace {

TEST_F(QuestButtons, TakingTheSelectedQuestSendsTheFirstValue) {
    CGUIDialog* book = Window(15335, 50, 50, 600, 300);
    // The four radios form one group with 15337 checked, the state in which the tree's selection
    // is taken.
    for (int id : {15337, 15338, 15339, 15340}) ASSERT_TRUE(book->AddRadioButton(id, 1, 0, 0, nullptr, 0, true, id == 15337));
    CGUIListBoxTree* tree = nullptr;
    ASSERT_TRUE(book->AddListBoxTree(15352, 10, 100, 200, 20, 5, &tree));
    CGUIButton* take = ButtonOf(book, 15349, 300, 10);
    tree->AddItem(1, -1, 42, u"A quest");
    // The rows are rebuilt after the item is added, and the count is checked before row 0 is
    // selected, so the selection is sure to name a real row.
    tree->RefreshRows();
    ASSERT_EQ(tree->GetRowCount(), 1);
    tree->m_nSelected = 0;
    g_anQuestBookValue[0] = 555;
    ClickOn(take);
    const auto sent = SentIds(863);
    ASSERT_EQ(sent.size(), 1u);
    // Mode 1 sends the first stored value, not the 42 given to the tree's item: 555 is 0x022B and
    // becomes 2B 02 00 00.
    Bytes mode1 = Request(863, 20, 0, {{12, 1}}, 1);
    for (int i = 0; i < 4; ++i) mode1[16 + i] = static_cast<uint8_t>(555 >> (8 * i));
    EXPECT_EQ(sent[0], mode1);
    EXPECT_FALSE(fixture::MessageBoxShown());
}

}  // namespace
