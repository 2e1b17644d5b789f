// The goal lines below the quest text of the two journal windows: the kill line, one line per
// goal item and the timer of a timed quest, with the numbers the quest script asks for.
#include <cstdio>
#include <string>

#include "data/CItemManager.h"
#include "features/MonsterDictionary.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "media/text/jFontManager.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderQuest.h"
#include "ui/StaticRenderQuestAsk.h"
#include "ui/events/LeavingSequences.h"

namespace quest_goals {

// The goal and timer lines share one black outline; only the fill colour differs, so Line takes
// the colour as a parameter and falls back to the goal colour.
constexpr uint32_t kGoalColour = 0xFFFF6600u, kTimerColour = 0xFF00E600u, kOutline = 0xFF000000u;
// Counted from 1 like the tab numbers, so AskGoalItem subtracts 1 before it indexes the inventory.
constexpr int kDurabilityPage = 2;
// Goals for these items are judged by how full the item is; for any other item only the number
// held counts.
constexpr int32_t kDurabilityItems[] = {8590001, 8590002, 8590007, 8590009, 8510011, 8510021, 8510031};

// The control ids of one journal window, so that DrawGoals can serve both. timerDx is measured
// from the dialog's left edge, not from the static that is being drawn.
struct Window {
    int tree, radioF, radioP, radioMap, timerDx;
};
constexpr Window kWindow1 = {16007, 16003, 16002, 16006, 150};
constexpr Window kWindow2 = {15352, 15338, 15337, 15339, 160};

void Line(int x, int y, const std::u16string& text, uint32_t colour = kGoalColour) {
    g_pFontManager->DrawText(x, y, text.c_str(), kStyleOutlined, 1.0f, colour, 255, kOutline);
}

// The quest of the tree's selected row; 0 without one.
int SelectedQuest(CGUIDialog& d, int treeId) {
    // static_cast checks nothing at run time, so the control with this id has to be a list box
    // tree.
    auto* tree = static_cast<CGUIListBoxTree*>(d.GetControl(treeId, GUI_CONTROL_LISTBOX_TREE));
    if (!tree || tree->m_nSelected < 0) return 0;
    const QuestTreeRow* row = tree->GetItem(tree->m_nSelected);
    // A row without a positive quest id counts as no selection, and DrawGoals then draws nothing.
    return row && row->nQuestId > 0 ? row->nQuestId : 0;
}

bool IsDurabilityItem(int32_t item) {
    for (int32_t d : kDurabilityItems)
        if (d == item) return true;
    return false;
}

// One goal item: the counts and how full a durability item is (0 for any other).
struct GoalItem {
    bool asked = false;  // both script calls answered
    int item = 0, need = 0, have = 0;
    int64_t percent = 0;
};

// Collects what one goal line needs; n counts from 1, as the script expects. Both questions are
// asked before either result is tested, and if one fails the caller skips the line.
GoalItem AskGoalItem(int quest, int n) {
    GoalItem g;
    const bool item = AskQuestInt("getGoalItem", quest, n, g.item);
    const bool need = AskQuestInt("getGoalItemCount", quest, n, g.need);
    g.asked = item && need;
    if (!g.asked) return g;
    // The tab is 1-based and the page array 0-based, so a tab outside 1 to kPages must not reach
    // the loop; the held count then stays 0.
    const int tab = g_ItemManager.GetInvenTab(g.item, 1);
    int found = -1;
    if (g.item > 0 && tab >= 1 && tab <= MyInfoState::kPages) {
        for (int s = 0; s < MyInfoState::kSlots; ++s) {
            const _ITEM_INFO& slot = g_MyInfoState.m_aInven[tab - 1][s];
            if (slot.nItemID != g.item) continue;
            // Only the first matching slot is remembered, and a durability item is measured by
            // that one. The count still adds up every matching slot: stacks of 3 and 4 give 7.
            if (found < 0) found = s;
            g.have += slot.sCount;
        }
    }
    if (IsDurabilityItem(g.item) && g.have >= 1 && found >= 0) {
        // A record without a maximum counts as not repaired rather than dividing by zero.
        const uint32_t maximum = g_ItemManager.GetMaxDurability(g.item);
        const _ITEM_INFO& slot = g_MyInfoState.m_aInven[kDurabilityPage - 1][found];
        // Widened to 64 bits before the multiplication so that it cannot overflow. 45 of 60 gives
        // 75.
        g.percent = maximum ? static_cast<int64_t>(slot.sPercent) * 100 / maximum : 0;
        // For a durability item the count becomes all or nothing: at 75 percent it shows 0 even
        // though the item is held, and at 100 percent with enough held it shows exactly the needed
        // number.
        g.have = g.percent >= 100 && g.have >= g.need ? g.need : 0;
    }
    return g;
}

// An item without a name gets empty brackets, because a u16string must not be built from a null
// pointer.
std::u16string ItemLine(const GoalItem& g, int first, int second) {
    const char16_t* name = g_ItemManager.GetName(g.item);
    return FormatSafe(u"[%s]  %d / %d\n", {std::u16string(name ? name : u""), first, second});
}

// Offsets from the static's origin, dy growing downwards. They mean nothing while drawn is false.
struct Place {
    bool drawn;
    int dx, dy;
};

// Window 16000's places: a kill goal (or an item without an id) stacks the lines above the
// kill line; without one they end at the kill line's place.
Place Place1(bool killBranch, bool f, int k, int i) {
    if (killBranch) {
        // Lines are 13 pixels apart and the last one ends at 92, one line above the kill line at
        // 105. Three goals stand at 66, 79 and 92.
        if (k >= 1 && k <= 3) return {true, 0, 92 - 13 * (k - 1 - i)};
        if (k == 4 && !f) return {true, 0, 105 - 13 * (3 - i)};
        return {false, 0, 0};
    }
    if (k >= 1 && k <= 4) return {true, 0, 105 - 13 * (k - 1 - i)};
    return {false, 0, 0};
}

// Window 15335's places, which run in two columns where the window is wide enough.
Place Place2(bool killBranch, bool met, bool f, bool needNeed, int k, int i) {
    if (k < 1 || k > 5) return {false, 0, 0};
    if (killBranch) {
        // Met goals, and all lines of a five-goal quest, move to a column 170 pixels to the right
        // and run downwards from 105.
        if (met || k == 5) return {true, 170, 105 + 13 * i};
        if (!f) return {true, 0, k == 4 ? 105 - 13 * (3 - i) : 92 - 13 * (k - 1 - i)};
        return {true, 200 * (i % 2), 92 + 13 * (i / 2)};
    }
    // Five goals run from 66 to 118; fewer end at 105, so two goals stand at 92 and 105.
    if (f) return {true, 0, k == 5 ? 66 + 13 * i : 105 - 13 * (k - 1 - i)};
    (void)needNeed;
    // Goals fill the rows from left to right: the fourth one (i = 3) lands at 150, 118.
    return {true, 150 * (i % 2), 105 + 13 * (i / 2)};
}

// Draws the kill line, then the item lines, then the timer. Each part asks its own questions, so a
// failed script call drops its own lines and leaves the rest.
void DrawGoals(CGUIStatic& s, const Window& w, bool second) {
    StaticOrigin o;
    if (!s.m_pDialog || !StaticTextReady(s, o)) return;
    CGUIDialog& d = *s.m_pDialog;
    const int quest = SelectedQuest(d, w.tree);
    if (quest <= 0) return;
    const bool f = IsRadioChecked(&d, w.radioF), p = IsRadioChecked(&d, w.radioP);

    int monster = 0;
    // The result is ignored on purpose: after a failed call monster is still 0, which reads as a
    // quest without a kill goal.
    AskQuestInt("getkillMonsterID", quest, 0, monster);
    const bool killGoal = monster >= 1;
    if (killGoal) {
        int need = 0;
        if (AskQuestInt("getkillMonsterCount", quest, 0, need)) {
            int killed = 0;
            // Looked up with find, since operator[] would add an empty entry to the player's quest
            // data on every frame. A quest or monster without an entry counts as 0 kills.
            const auto q = g_MyInfoState.m_QuestData.find(quest);
            if (q != g_MyInfoState.m_QuestData.end()) {
                const auto k = q->second.killMonster.find(monster);
                if (k != q->second.killMonster.end()) killed = k->second;
            }
            char16_t name[64] = {};
            g_MonsterDictionary.GetMonsterName(monster, name, std::size(name));
            name[63] = 0;
            // Kills beyond the goal are not shown: 12 of 10 reads 10 / 10.
            const int shown = f ? need : std::min(killed, need);
            Line(o.x, o.y + 105, FormatSafe(u"[%s] %d / %d", {std::u16string(name), shown, need}));
        }
    }

    int kinds = 0;
    AskQuestInt("getGoalItemKind", quest, 0, kinds);
    // A count the script got wrong draws nothing rather than asking for hundreds of goals.
    if (kinds >= 1 && kinds <= 5) {
        for (int n = 1; n <= kinds; ++n) {
            GoalItem g = AskGoalItem(quest, n);
            // The place follows from the goal's number, so a skipped goal leaves its line empty
            // and the others do not move up.
            if (!g.asked) continue;
            const int i = n - 1;
            // Decided per goal: an item id below 1 uses the kill layout even when the quest has no
            // monster.
            const bool killBranch = killGoal || g.item < 1;
            int first = g.have;
            bool needNeed = f;
            if (killBranch) {
                g.have = std::min(g.have, g.need);
                first = f ? g.need : g.have;
            } else {
                // Without either radio button the real count is shown, so 7 held of 5 reads 7 / 5.
                // With radioP checked and the goal reached it reads 5 / 5.
                needNeed = f || (p && g.have >= g.need);
                first = needNeed ? g.need : g.have;
            }
            Place at{};
            if (!second) {
                at = Place1(killBranch, f, kinds, i);
            } else {
                at = Place2(killBranch, killBranch && g.have >= g.need, f, needNeed, kinds, i);
                if (killBranch && g.have >= g.need) first = g.need;
            }
            if (!at.drawn) continue;
            if (!killBranch && !needNeed && kinds == 1 && g.percent > 100) continue;
            Line(o.x + at.dx, o.y + at.dy, ItemLine(g, first, g.need));
        }
    }

    const int left = g_MyInfoState.m_nPendingQuestTicks;
    // The timer belongs to one quest and shows only while that quest is the selected row.
    if (g_nTimedQuestActive && g_nTimedQuestId == quest && left > 0) {
        // 40 ticks make a second: 150000 ticks are 3750 seconds, or 62 minutes and 30 seconds,
        // drawn as 01 : 02 : 30.
        const int seconds = left / 40, minutes = seconds / 60;
        const int hours = minutes > 59 ? minutes / 60 : 0;
        const int m = minutes % 60, sec = seconds % 60;
        Line(d.m_x + w.timerDx, d.m_y + 300,
             FormatSafe(u" 0%d : %d%d : %d%d ", {hours, m / 10, m % 10, sec / 10, sec % 10}), kTimerColour);
    }
}

}  // namespace quest_goals

void DrawQuestGoals(CGUIStatic& s) {
    using namespace quest_goals;
    DrawGoals(s, kWindow1, false);
}

void DrawQuestGoals2(CGUIStatic& s) {
    using namespace quest_goals;

    // This flag hides the goals of window 15335 only; DrawQuestGoals does not look at it.
    if (g_bQuestGoalHide) return;
    DrawGoals(s, kWindow2, true);
}
