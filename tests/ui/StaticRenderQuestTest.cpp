// The quest windows' goal lines and texts, asking sample quest scripts run in the real script
// state; the queued lines are read before the static's frame draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/MousePosition.h"
#include "core/TextUtil.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "gui/CGUIRadioButton.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListBoxTree.h"
#include "support/ItemTraitRecords.h"
#include "ui/StaticRenderQuest.h"
#include "ui/events/LeavingSequences.h"
#include "StaticRenderFixture.h"

namespace {

// Quests of the sample chunk: 501 ten kills of monster 7; 502 three of item 1100010, no kill
// goal; 503 both; 504 a goal-item count whose script fails; 505 four goal items; 506 a
// durability item.
constexpr const char* kQuestChunk = R"(
local Q = {
  [501] = {monster = 7, kills = 10, items = {}},
  [502] = {monster = 0, kills = 0, items = {{1100010, 3}}},
  [503] = {monster = 7, kills = 10, items = {{1100010, 3}}},
  [505] = {monster = 0, kills = 0, items = {{1100010, 1}, {1100011, 1}, {1100012, 1}, {1100013, 1}}},
  [506] = {monster = 0, kills = 0, items = {{8590001, 1}}},
}
function getkillMonsterID(q) return Q[q] and Q[q].monster or 0 end
function getkillMonsterCount(q) return Q[q] and Q[q].kills or 0 end
function getGoalItemKind(q)
  if q == 504 then error("no goals table") end
  return Q[q] and #Q[q].items or 0
end
function getGoalItem(q, n) return Q[q].items[n][1] end
function getGoalItemCount(q, n) return Q[q].items[n][2] end
function echo(v) return v end
)";

// Goals copies the queue entries into these values before it flushes, so a test can keep checking
// a line after the font manager has dropped its own entry.
struct QueuedLine {
    std::string text;
    int x, y;
    uint32_t colour;
};

// A test opens a window with Journal, sets the player's state or the timer globals, and has Goals
// draw and collect the lines. Journal adds the same control ids on each call for a window, so a
// test that opens a second one clears the dialog first.
class QuestGoals : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        // The player state and timer globals outlive a test, so they are cleared here and again in
        // TearDown. Kills or items left by one test would change the counts of the next.
        Reset();
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        // luaL_dostring returns 0 on success. On failure it leaves its message on top of the
        // stack, which is what lua_tostring(L, -1) prints.
        ASSERT_EQ(luaL_dostring(L, kQuestChunk), 0) << lua_tostring(L, -1);
    }
    void TearDown() override {
        CloseScriptState();
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_MyInfoState.m_QuestData.clear();
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
        // The ticks, the active flag and the timed quest's id work together. With the flag at 0
        // and the id at -1 no sample quest has a timer, so a kill or item test counts goal lines
        // only.
        g_MyInfoState.m_nPendingQuestTicks = 0;
        g_nTimedQuestActive = 0;
        g_nTimedQuestId = -1;
        g_bQuestGoalHide = false;
        g_nShownQuest = 0;
        g_nShownQuestKind = 0;
        g_bQuestGoalsDone = 0;
        fixture::ClearItemData();
    }
    // Window `id` with its tree selecting `quest` and the radios F and P.
    CGUIStatic* Journal(int id, int quest, bool f = false, bool p = false) {
        // Id 16000 selects the first window's control ids and any other id the second window's, so
        // 15335 gets tree 15352, the three radios from 15337 to 15339 and static 15341.
        const bool first = id == 16000;
        m_dialog.m_nID = id;
        CGUIListBoxTree* tree = nullptr;
        EXPECT_TRUE(m_dialog.AddListBoxTree(first ? 16007 : 15352, 0, 0, 100, 14, 5, &tree));
        if (tree) {
            // The tree takes ownership of the row, and index 0 then selects it. A quest of 0 still
            // makes a selected row, but one that names no quest.
            auto row = std::make_unique<QuestTreeRow>();
            row->nQuestId = quest;
            tree->m_Rows.push_back(std::move(row));
            tree->m_nSelected = 0;
        }
        const int radios[3] = {first ? 16003 : 15338, first ? 16002 : 15337, first ? 16006 : 15339};
        // The third radio is never checked. With the defaults for f and p all three stay
        // unchecked, which is how the goal tests here run.
        const bool checked[3] = {f, p, false};
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(m_dialog.AddRadioButton(radios[r], 1, 0, 0, nullptr, 0, true, checked[r], nullptr));
        CGUIStatic* s = Add(first ? 16008 : 15341, 20, 40);
        s->SetSize(300, 100);
        s->SetText(u"quest text");
        return s;
    }
    // The goal lines one drawing queued (the text lines left out).
    std::vector<QueuedLine> Goals(CGUIStatic& s) {
        std::vector<QueuedLine> out;
        // The goal drawing is called directly instead of through the static's frame, because the
        // lines have to be read while they are still queued.
        if (s.m_nID == 16008)
            DrawQuestGoals(s);
        else
            DrawQuestGoals2(s);
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // The outline's passes are queued in black around each line.
            if (e.pItem && (e.colour & 0xFFFFFFu) != 0) out.push_back({e.pItem->m_strText, e.x, e.y, e.colour});
        }
        // Emptying the queue lets a test call Goals again after changing the state. Otherwise the
        // second result would still hold the lines of the first.
        g_pFontManager->Flush();
        return out;
    }
    // The one yellow line the title static queued.
    static std::string Title(CGUIStatic& s) {
        DrawQuestJournalStatic(s);
        std::string shown;
        int lines = 0;
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // The whole colour is compared, alpha included, so outline passes and lines of other
            // colours do not count. The comma puts both the copy and the count under the if.
            if (e.pItem && e.colour == 0xFFFFFF00u) shown = e.pItem->m_strText, ++lines;
        }
        g_pFontManager->Flush();
        // An ASSERT needs a function returning void, so this one is an EXPECT and the text is
        // returned even when the count is wrong.
        EXPECT_EQ(lines, 1);
        return shown;
    }
    // The page counts from 1 and the slot from 0, so Hold(3, 4, ...) writes m_aInven[2][4]. It
    // overwrites the place, so a second call for the same one replaces the stack instead of adding
    // to it.
    static void Hold(int page, int slot, int item, int count, int durability = 0) {
        _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][slot];
        it.nItemID = item;
        it.sCount = static_cast<int16_t>(count);
        it.sPercent = static_cast<int16_t>(durability);
    }
    // The dialog stands at (100, 100) and Journal puts the static at (20, 40), which gives 120 and
    // 140.
    static constexpr int kX = 120, kY = 140;  // the static's origin
    // Opened in SetUp and closed through CloseScriptState in TearDown. Tests use it only to look
    // at the stack or to make a call of their own.
    lua_State* L = nullptr;
};

TEST_F(QuestGoals, TheKillLineShowsTheKillsCutAtTheNeed) {
    CGUIStatic* s = Journal(16000, 501);
    // The kills are kept under the monster's id, and 7 is the monster the chunk names for quest
    // 501. Twelve kills against a need of ten must read 10 / 10.
    g_MyInfoState.m_QuestData[501].killMonster[7] = 12;
    std::vector<QueuedLine> lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("] 10 / 10"), std::string::npos) << lines[0].text;
    EXPECT_EQ(lines[0].y, kY + 105);
    EXPECT_EQ(lines[0].colour, 0xFFFF6600u);
    g_MyInfoState.m_QuestData[501].killMonster[7] = 4;
    lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    // The bracket in the pattern pins the start of the number. Without it a line reading 14 / 10
    // would pass as well.
    EXPECT_NE(lines[0].text.find("] 4 / 10"), std::string::npos) << lines[0].text;
}

TEST_F(QuestGoals, AnItemLineStandsAtTheKillLinePlaceWithoutAKillGoalAndAboveItWithOne) {
    // The item line's usual place is 105 below the origin. A kill goal takes that place and moves
    // the item one line of 13 pixels up, to 92, in both windows.
    struct Case {
        int window, quest;
        int itemDy;
        size_t lines;
    } const cases[] = {{16000, 502, 105, 1}, {16000, 503, 92, 2}, {15335, 502, 105, 1}, {15335, 503, 92, 2}};
    for (const Case& c : cases) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Journal(c.window, c.quest);
        Hold(3, 4, 1100010, 1);
        const std::vector<QueuedLine> lines = Goals(*s);
        ASSERT_EQ(lines.size(), c.lines) << c.window << " " << c.quest;
        // The item line is queued last, so back() finds it whether or not a kill line comes before
        // it.
        const QueuedLine& item = lines.back();
        EXPECT_NE(item.text.find("1 / 3"), std::string::npos) << item.text;
        EXPECT_EQ(item.y, kY + c.itemDy) << c.window << " " << c.quest;
        EXPECT_EQ(item.x, kX) << c.window << " " << c.quest;
    }
}

TEST_F(QuestGoals, HeldItemsBeyondTheNeedAreShownWholeWithoutAKillGoal) {
    CGUIStatic* s = Journal(16000, 502);
    // Two stacks of the same item in different slots are added up: 2 + 3 = 5, shown against a need
    // of 3.
    Hold(3, 0, 1100010, 2);
    Hold(3, 9, 1100010, 3);
    std::vector<QueuedLine> lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("5 / 3"), std::string::npos) << lines[0].text;
    // With a kill goal the count is cut at the need.
    m_dialog.RemoveAllControls();
    // Clearing the dialog leaves the inventory alone, so the same five items are counted again for
    // quest 503 and this time shown as 3.
    s = Journal(16000, 503);
    lines = Goals(*s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].text.find("3 / 3"), std::string::npos) << lines[1].text;
}

TEST_F(QuestGoals, FourGoalItemsStackUpwardsAndTheSecondWindowRunsThemInTwoColumns) {
    CGUIStatic* s = Journal(16000, 505);
    std::vector<QueuedLine> lines = Goals(*s);
    ASSERT_EQ(lines.size(), 4u);
    // The last item stands at 105 and each one before it 13 pixels higher, so the first of four is
    // at 105 - 3 * 13 = 66.
    const int ys[4] = {66, 79, 92, 105};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].y, kY + ys[i]) << i;
    m_dialog.RemoveAllControls();
    s = Journal(15335, 505);
    lines = Goals(*s);
    ASSERT_EQ(lines.size(), 4u);
    // Item i stands in column i % 2 and row i / 2, so the last one, i = 3, is at x 150 and y 105 +
    // 13 = 118. Here the rows grow downwards, unlike in the first window.
    const int places[4][2] = {{0, 105}, {150, 105}, {0, 118}, {150, 118}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].x, kX + places[i][0]) << i;
        EXPECT_EQ(lines[i].y, kY + places[i][1]) << i;
    }
}

TEST_F(QuestGoals, ADurabilityItemCountsOnlyWhenFullyRepaired) {
    CGUIStatic* s = Journal(16000, 506);
    // The maximum comes from the item record and the current value from the held slot. 150 of 200
    // leaves the count at 0, and only 200 of 200 makes it 1.
    fixture::LoadItemTraits({{.id = 8590001, .maxDurability = 200}});
    Hold(2, 5, 8590001, 1, 150);
    std::vector<QueuedLine> lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("0 / 1"), std::string::npos) << lines[0].text;
    Hold(2, 5, 8590001, 1, 200);
    lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("1 / 1"), std::string::npos) << lines[0].text;
    // A record without a maximum counts as not repaired instead of dividing by zero.
    fixture::LoadItemTraits({{.id = 8590001}});
    lines = Goals(*s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("0 / 1"), std::string::npos) << lines[0].text;
}

TEST_F(QuestGoals, TheTimerLineShowsHoursMinutesAndSecondsOfTheTicksLeft) {
    // The expected texts follow from 40 ticks to a second. 90061 / 40 is 2251 whole seconds, or 37
    // minutes and 31 seconds; 148000 / 40 is 3700 seconds, or 1 hour, 1 minute and 40 seconds.
    struct Case {
        int ticks;
        const char* text;
    } const cases[] = {{90061, " 00 : 37 : 31 "}, {148000, " 01 : 01 : 40 "}};
    for (const Case& c : cases) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Journal(16000, 501);
        g_nTimedQuestActive = 1;
        g_nTimedQuestId = 501;
        g_MyInfoState.m_nPendingQuestTicks = c.ticks;
        const std::vector<QueuedLine> lines = Goals(*s);
        // Quest 501 gives its kill line first, so the timer is the second entry.
        ASSERT_EQ(lines.size(), 2u) << c.ticks;
        EXPECT_EQ(lines[1].text, c.text);
        // The timer is placed from the dialog's corner at (100, 100), not from the static's origin
        // as the goal lines are.
        EXPECT_EQ(lines[1].x, 100 + 150);
        EXPECT_EQ(lines[1].y, 100 + 300);
        EXPECT_EQ(lines[1].colour, 0xFF00E600u);
    }
    // Another quest's timer is not shown here.
    g_nTimedQuestId = 502;
    m_dialog.RemoveAllControls();
    // The timer is still active with ticks left, so the id alone keeps it out and only the kill
    // line remains.
    EXPECT_EQ(Goals(*Journal(16000, 501)).size(), 1u);
}

TEST_F(QuestGoals, AFailedScriptCallLeavesItsLinesOutAndTheStackAsItWas) {
    // Quest 504 has no entry in the chunk, so its kill functions return 0 and give no line. The
    // item count then raises an error, which must not leave values behind on the Lua stack.
    CGUIStatic* s = Journal(16000, 504);
    const int before = lua_gettop(L);
    EXPECT_TRUE(Goals(*s).empty());
    EXPECT_EQ(lua_gettop(L), before);
    // The quest was named in the log once: the same line again is not written.
    EXPECT_TRUE(Goals(*s).empty());
    // False means this exact text was logged before, so the check also fixes the wording the
    // drawing uses. Changing the message there means changing it here.
    EXPECT_FALSE(LogScriptFailureOnce("quest 504: a window line is left out, its script call failed"));
}

TEST_F(QuestGoals, NothingIsDrawnWithoutASelectionOrWhileTheDisplayFlagHidesTheSecondWindow) {
    CGUIStatic* s = Journal(16000, 0);
    EXPECT_TRUE(Goals(*s).empty());
    m_dialog.RemoveAllControls();
    // Quest 501 has a kill goal that would give a line, so the empty result comes from the flag
    // and not from a lack of goals.
    s = Journal(15335, 501);
    g_bQuestGoalHide = true;
    EXPECT_TRUE(Goals(*s).empty());
}

TEST_F(QuestGoals, ASixteenBitQuestIdReachesTheScriptSignExtended) {
    int value = 0;
    {
        // Passed on as unsigned, the sixteen bits of -1 would arrive as 65535. The script hands
        // its argument straight back, so the value popped is the one Lua received.
        LuaDispatcher call(L, "echo", 1, int16_t{-1});
        call.PopInt(value);
    }
    EXPECT_EQ(value, -1);
}

// The offer window: goal lines only for a quest in progress, and its finish button follows.
TEST_F(QuestGoals, TheOfferWindowShowsGoalsAndItsFinishButtonOnlyForAQuestInProgress) {
    m_dialog.m_nID = 16000;
    CGUIStatic* s = Add(16048, 20, 40);
    s->SetSize(300, 100);
    s->SetText(u"goal text");
    CGUIStatic* finish = Add(16052, 0, 0);
    g_nShownQuest = 501;
    g_MyInfoState.m_QuestData[501].killMonster[7] = 12;
    // The button starts out visible, so the false after the drawing shows that the drawing hid it.
    finish->SetVisible(true);
    Draw(*s);
    EXPECT_FALSE(finish->GetVisible()) << "a quest not taken has no finish button";
    EXPECT_EQ(g_bQuestGoalsDone, 0);
    // The twelve kills were there during the first drawing too. Only the state changes, so it is
    // the state that brings the button and the done flag.
    g_MyInfoState.m_QuestData[501].state = 1;
    Draw(*s);
    EXPECT_TRUE(finish->GetVisible());
    EXPECT_EQ(g_bQuestGoalsDone, 1);
    EXPECT_GT(Count(fixture::Rgb565(0x64FF00)).inside, 0) << "the kill line is drawn";
    // Nine of ten kills with the quest still in progress hides the button again, so the goals are
    // asked on each drawing and the earlier result is not kept.
    g_MyInfoState.m_QuestData[501].killMonster[7] = 9;
    Draw(*s);
    EXPECT_FALSE(finish->GetVisible());
}

TEST_F(QuestGoals, ALongTitleIsCutWithThreeDots) {
    m_dialog.m_nID = 15335;
    CGUIStatic* s = Add(15342, 20, 40);
    s->SetSize(400, 20);
    const std::u16string longTitle(60, u'W');  // 360 pixels
    s->SetText(longTitle.c_str());
    SelectFontSlot(1);
    const std::string shown = Title(*s);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    // The copy ends with the character that brings it to 279 pixels: 47 of 6 pixels.
    EXPECT_EQ(shown.size(), 47u + 3u);
    s->SetText(std::u16string(49, u'W').c_str());  // 294 pixels: kept whole
    // 294 pixels is already past the 279 a cut copy is filled to, yet the title stays whole. The
    // width that starts a cut is therefore larger than the one a cut title ends at.
    EXPECT_EQ(Title(*s), std::string(49, 'W'));
}

TEST_F(QuestGoals, TheQuestItemWindowDrawsItsTextsInTheirColours) {
    m_dialog.m_nID = 16024;
    struct Case {
        int id;
        uint32_t rgb;
    } const cases[] = {{16025, 0xFFFFFF}, {16026, 0xFFFFFF}, {16028, 0xFFFFFF}, {16031, 0xFFFFFF}, {16043, 0xFF2828}};
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 20, 40);
        s->SetSize(200, 40);
        s->SetText(u"WWWW");
        Draw(*s);
        EXPECT_GT(Count(fixture::Rgb565(c.rgb)).inside, 0) << c.id;
        // Drawing again with an empty text must take the colour away, which shows that the pixels
        // counted above came from the text.
        s->SetText(u"");
        Draw(*s);
        EXPECT_EQ(Count(fixture::Rgb565(c.rgb)).inside, 0) << c.id;
    }
}

TEST_F(QuestGoals, TheLetterTabHintsBelowTheCursorOnlyOverItsMark) {
    fixture::ScopedTextTables texts{{{100072, "Hint"}}, {}};
    m_dialog.m_nID = 15335;
    CGUIRadioButton* letter = nullptr;
    CGUIRadioButton* current = nullptr;
    ASSERT_TRUE(m_dialog.AddRadioButton(15337, 4, 0, 0, nullptr, 0, true, false, &current));
    ASSERT_TRUE(m_dialog.AddRadioButton(15340, 4, 0, 0, nullptr, 0, true, true, &letter));
    CGUIStatic* s = Add(15341, 260, 50);
    // The mark spans (473, 519) to (553, 549) with the dialog at (100, 100); its right and
    // bottom edges are outside.
    struct Case {
        int x, y;
        bool letterTab, hint;
    } const cases[] = {{500, 530, true, true},  {473, 519, true, true},  {552, 548, true, true},
                       {553, 530, true, false}, {500, 549, true, false}, {472, 530, true, false},
                       {500, 530, false, false}};
    for (const Case& c : cases) {
        letter->SetChecked(c.letterTab);
        current->SetChecked(!c.letterTab);
        g_nMouseX = c.x, g_nMouseY = c.y;
        Draw(*s);
        const Lit lit = Count(kWhite565);
        EXPECT_EQ(lit.inside > 0, c.hint) << c.x << "," << c.y << " " << c.letterTab;
        // The hint is placed 30 pixels below the cursor, and the check allows its first lit row to
        // be up to 8 pixels higher than that.
        if (c.hint) EXPECT_GE(lit.top, c.y + 30 - 8) << c.x << "," << c.y;
    }
    // The cursor position is global and not part of Reset, so it is put back by hand for the tests
    // that follow.
    g_nMouseX = g_nMouseY = 0;
}

TEST_F(QuestGoals, TheParcelFeeIsCentredInGreen) {
    m_dialog.m_nID = 15302;
    CGUIStatic* s = Add(15308, 100, 40);
    s->SetText(u"5,000");
    Draw(*s);
    const Lit lit = Count(fixture::Rgb565(0x32FF32));
    ASSERT_GT(lit.inside, 0);
    // The static's origin is at x 100 + 100 = 200. Lit pixels on both sides of it show centring;
    // left-aligned text would begin there.
    EXPECT_LT(lit.left, 200);
    EXPECT_GT(lit.right, 200);
}

TEST_F(QuestGoals, ThePetFeeIsLessForASealedPetAndAbsentWithoutOne) {
    m_dialog.m_nID = 15302;
    CGUISlot* pet = nullptr;
    ASSERT_TRUE(m_dialog.AddSlot(15331, 51, 174, 0, 32, 32, true, &pet));
    CGUIStatic* s = Add(15332, 100, 40);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xA5FEE0)).inside, 0) << "no pet in the slot";
    // Reset does not touch the loaded flag, so its old value is kept and put back at the end.
    const bool loaded = g_MyInfoState.m_bLoaded;
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_aInven[4][6].nItemID = 9210011;
    // The slot names its page from 1 and the array counts from 0, so page 5, slot 6 is the
    // m_aInven[4][6] filled above.
    pet->SetSlot(9210011, 5, 6);
    struct Case {
        uint8_t sealed;
        const char16_t* fee;
    } const cases[] = {{0, u"5,000,000"}, {1, u"500,000"}};
    for (const Case& c : cases) {
        g_MyInfoState.m_aInven[4][6].byFlag = c.sealed;
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(0xA5FEE0));
        ASSERT_GT(lit.inside, 0);
        // Pixels cannot be read as text, so the fee is recognised by its width. The two amounts
        // differ by two characters, far more than the tolerance of 2 pixels.
        EXPECT_NEAR(lit.right - lit.left + 1, g_pFontManager->GetTextWidth(c.fee), 2) << int{c.sealed};
        EXPECT_NEAR((lit.left + lit.right) / 2.0, 200, 2.0);
    }
    g_MyInfoState.m_bLoaded = loaded;
}

TEST_F(QuestGoals, TheQuestItemTimerShowsTheTimeLeftInGreen) {
    m_dialog.m_nID = 16024;
    CGUIStatic* s = Add(16027, 20, 40);
    // The timed quest's id is still -1 from Reset, so this window shows the running timer without
    // matching it to a quest.
    g_nTimedQuestActive = 1;
    g_MyInfoState.m_nPendingQuestTicks = 90061;
    Draw(*s);
    EXPECT_GT(Count(fixture::Rgb565(0x00E600)).inside, 0);
    // Without a running timer and without a carried quest with a limit nothing is shown.
    g_nTimedQuestActive = 0;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x00E600)).inside, 0);
    EXPECT_EQ(Count(kWhite565).inside, 0);
}

}  // namespace
