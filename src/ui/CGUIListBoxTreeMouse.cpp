/*
 * Handles the mouse for the quest tree lists. HandleMouse offers each message to the scroll bar
 * first and passes presses inside the selection area to PressRow, which finds the row and hands it
 * to the handler of its window. A press on a header goes through ToggleHeader, which flips the
 * node and rebuilds the rows; selection and remembered tab state are therefore written after it.
 * Rows are identified by their node key across that rebuild.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "core/ItemRef.h"
#include "core/ListTables.h"
#include "features/CWorldMap.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "stage/MyStage.h"
#include "gui/UILoaders.h"
#include "platform/Crt.h"
#include "platform/Window.h"
#include "gui/GuiEvents.h"

namespace {
constexpr uint32_t kMouseMoveListBoxTreeMouse = 512, kLeftDownListBoxTreeMouse = 513, kRightDownListBoxTreeMouse = 516, kWheelListBoxTreeMouse = 522;
constexpr int kQuestWindowListBoxTreeMouse = 16000, kQuestListWindowListBoxTreeMouse = 15335;
constexpr int kTagChars = 63;

// The quest list window's radios in the order of its per-tab records.
constexpr int kTabRadios[4] = {15337, 15338, 15339, 15340};

// The bracketed tags of a text: the text between '[' and the first single ']' (a doubled
// "]]" stands for one ']'), at most 63 characters each.
std::vector<std::u16string> BracketTags(const char16_t* text, size_t limit) {
    // "[A]]B] x [C]" gives "A]B" and "C". A further '[' inside a tag is kept as text.
    std::vector<std::u16string> tags;
    size_t i = 0;
    // Reading at or past the limit yields a terminator, so a full buffer without one still ends
    // the loops, and looking one unit ahead is fine at the edge.
    auto at = [&](size_t k) { return k < limit ? text[k] : u'\0'; };
    while (at(i)) {
        if (at(i++) != u'[') continue;
        std::u16string tag;
        while (at(i)) {
            if (at(i) == u']') {
                if (at(i + 1) != u']') break;
                ++i;
            }
            // Units beyond the limit are dropped, but the scan goes on to find the closing
            // bracket.
            if (tag.size() < kTagChars) tag.push_back(at(i));
            ++i;
        }
        // The text ended inside a tag, so the unfinished tag is not returned.
        if (!at(i)) break;
        ++i;
        tags.push_back(std::move(tag));
    }
    return tags;
}

bool StaticHasText(CGUIDialog* d, int id) {
    CGUIStatic* s = d ? d->GetStatic(id) : nullptr;
    return s && s->GetText()[0] != 0;
}

void EmptyStaticListBoxTreeMouse(CGUIDialog* d, int id) {
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(nullptr);
}

void MoveSlot(CGUIDialog* d, int id, int x, int y) {
    if (CGUIControl* c = d ? d->GetSlot(id) : nullptr) c->SetLocation(x, y);
}

// This index is for g_QuestListTabStates and is not the tree's category: radio 15339 is index 2
// here but category 0, and 15337 is index 0 here but category 1.
int CheckedTabIndex(const CGUIDialog* d) {
    for (int i = 0; i < 4; ++i)
        if (IsRadioChecked(d, kTabRadios[i])) return i;
    return -1;
}
// The map of the world-map record named `place`, letters compared ignoring case; false when
// no record has that name.
bool FindWorldMapPlace(const std::u16string& place, int& theme, int& stage) {
    // Bounded by both the stored count and the vector's real size, whichever is smaller.
    const int n = std::min<int>(g_WorldMap.m_nCount, static_cast<int>(g_WorldMap.m_vRecords.size()));
    for (int i = 0; i < n; ++i) {
        const _WORLDMAP_INFO& r = g_WorldMap.m_vRecords[i];
        if (plat::WcsIcmp(r.m_szName, place.c_str()) == 0) {
            theme = r.m_nTheme, stage = r.m_nStage;
            return true;
        }
    }
    return false;
}

}  // namespace

int CGUIListBoxTree::RowAt(int y) const {
    // Guards the division below while no row height has been set.
    if (m_nItemHeight == 0) return -1;
    // With height 18, no inset or border and the bar at 5, a press 40 below the text top gives 40
    // / 18 + 5 = 7. The result is not limited to existing rows; PressRow checks it.
    return (y - m_rcText.top + m_cRowInset + m_nBorder) / m_nItemHeight + m_ScrollBar.GetTrackPos();
}

// The route guide of a game master: a right press on a quest aims it at the last tag of the
// quest's second text, on the map named by its first tag; a left press switches it off.
static void PointGuideAtRow(uint32_t msg, const QuestTreeRow& row) {
    MyStage& st = g_MyStage;
    if (msg == kLeftDownListBoxTreeMouse) {
        st.m_bRouteGuide = false;
        return;
    }
    if (row.nQuestId < 0 || row.nQuestId >= kListTableEntries) return;
    const QuestListEntry& e = g_QuestListDialog.entries[row.nQuestId];
    const std::vector<std::u16string> tags = BracketTags(e.szText2, std::size(e.szText2));
    if (tags.empty()) return;
    // A single tag names only the map, so the target name is then empty.
    st.SetRouteNpc(tags.size() > 1 ? tags.back().c_str() : u"");
    st.m_byRouteValue = 0;
    int theme = 0, stage = 0;
    if (FindWorldMapPlace(tags.front(), theme, stage)) {
        st.m_nRouteTheme = theme;
        st.m_nRouteStage = stage;
    }
    // The target and the map are filled in before the guide is switched on and the route is looked
    // up.
    st.m_bRouteGuide = true;
    st.FindRoute();
}

void CGUIListBoxTree::ToggleHeader(QuestTreeNode& node, uint32_t msg, bool listWindow) {
    node.bOpen = !node.bOpen;
    // The children carry their own copy of the parent's open state, which has to follow each
    // toggle.
    for (auto& child : node.vChildren) child->bShownOpen = node.bOpen;
    // Only opening sorts, and it must happen before the rebuild, as the rows copy the order of the
    // nodes. The node reference survives both steps: sorting moves pointers, and the rebuild
    // replaces rows only.
    if (node.bOpen) {
        if (listWindow) SortChildrenListWindow(node.nKey, msg == kLeftDownListBoxTreeMouse);
        else SortChildren(node.nKey, msg == kLeftDownListBoxTreeMouse);
    }
    if (listWindow) RefreshRowsOpen();
    else RefreshRows();
    if (!node.bOpen) return;
    // The rebuild put the bar back to the category's saved position. An opened header is looked up
    // by key and scrolled to, so that its children come into view; a closed one leaves the bar
    // there.
    for (int i = 0; i < GetRowCount(); ++i)
        if (m_Rows[static_cast<size_t>(i)]->nKey == node.nKey) {
            m_ScrollBar.SetTrackPos(i);
            break;
        }
}

void CGUIListBoxTree::PressQuestWindowRow(uint32_t msg, int row, int key) {
    QuestTreeNode* node = FindNodeByKey(GetQuestListTab(), key);
    if (node && node->nQuestId == 0) {
        ToggleHeader(*node, msg, false);
        EmptyStaticListBoxTreeMouse(m_pDialog, 16008);
    }
    // Has to follow ToggleHeader, whose rebuild resets the selection to -1.
    m_nSelected = row;
    CGUIDialog* w = FindGameDialog(kQuestWindowListBoxTreeMouse);
    // The route is renewed only with the category 0 tab checked, a detail text present and the
    // guide already on.
    if (node && w && w->IsVisible() && IsRadioChecked(w, 16006) && StaticHasText(w, 16008) &&
        g_MyStage.m_bRouteGuide)
        g_MyStage.RouteToQuestGoalEx(3, node->nQuestId);
}

bool CGUIListBoxTree::PressQuestListRow(uint32_t msg, int row, int key) {
    CGUIDialog* w = FindGameDialog(kQuestListWindowListBoxTreeMouse);
    if (!w) w = m_pDialog;
    const int tab = CheckedTabIndex(w);
    QuestTreeNode* node = FindNodeByKey(GetQuestListWindowTab(), key);
    // The reward slots go back to their usual places on each press; the panel branch below moves
    // them again when it opens.
    MoveSlot(w, 15354, 481, 350);
    MoveSlot(w, 15355, 523, 350);
    // The first row of the first tab is a switch for the panel, so it returns before the selection
    // or the tab's record changes.
    if (tab == 0 && row == 0) {
        g_bThreeSlotPanelOpen = !g_bThreeSlotPanelOpen;
        if (CGUIControl* b = w ? w->GetButton(24231) : nullptr) b->SetVisible(g_bThreeSlotPanelOpen);
        if (g_bThreeSlotPanelOpen) {
            MoveSlot(w, 15354, 424, 306);
            MoveSlot(w, 15355, 534, 306);
            g_QuestReward[0].nId = 8891006;
            g_QuestReward[1].nId = 8990157;
        }
        return true;
    }
    // A press on another row of this tab closes the panel's flag.
    if (tab == 0) g_bThreeSlotPanelOpen = false;
    if (node && node->nQuestId == 0) {
        ToggleHeader(*node, msg, true);
        // One header row is remembered per tab; closing a header stores -1.
        if (tab >= 0) g_QuestListTabStates[tab].nOpenHeader = node->bOpen ? row : -1;
        EmptyStaticListBoxTreeMouse(w, 15342);
        EmptyStaticListBoxTreeMouse(w, 15341);
        EmptyStaticListBoxTreeMouse(w, 15344);
    }
    m_nSelected = row;
    if (tab >= 0) g_QuestListTabStates[tab].nSelectedRow = row;
    // 15339 is the category 0 radio of this window, the counterpart of 16006 in the quest window.
    if (node && w && w->IsVisible() && IsRadioChecked(w, 15339) && StaticHasText(w, 15341) &&
        g_MyStage.m_bRouteGuide)
        g_MyStage.RouteToQuestGoal(3, node->nQuestId);
    if (tab >= 0) {
        QuestListTabState& state = g_QuestListTabStates[tab];
        // Recorded last, so the copy matches the rows after a toggle. Row 0 is never marked as
        // selected, even when nSelectedRow is 0.
        state.rows.clear();
        for (int i = 0; i < GetRowCount(); ++i) {
            const QuestTreeRow& r = *m_Rows[static_cast<size_t>(i)];
            state.rows.push_back({i, r.nQuestId, r.nDepth, i == state.nSelectedRow && i != 0, r.bOpen});
        }
    }
    return true;
}

bool CGUIListBoxTree::PressRow(uint32_t msg, int x, int y) {
    // Reset before any test, so a press that hits no row clears the shown quest as well.
    g_nShownQuestIndex = -1;
    const int row = RowAt(y);
    const QuestTreeRow* item = GetItem(row);
    // Comes before the band test, so the guide reacts across the row and not just on its text
    // band.
    if (item && IsGameMaster()) PointGuideAtRow(msg, *item);
    const int top = m_ScrollBar.GetTrackPos(), page = m_ScrollBar.GetPageSize();
    if (row < top || row >= GetRowCount() || row > top + page) return false;
    RECT band = m_rcText;
    // For the third visible row with height 20 and border 3 the band starts at 2 * 20 + 3 = 43
    // below the text top and ends 18 further down.
    band.top += (row - top) * m_nItemHeight + m_nBorder;
    band.bottom = band.top + 18;
    band.right = band.left + m_width - 10;
    // A press beside the band counts as handled but selects nothing.
    if (!PtInRect(band, x, y)) return true;
    if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
    // The row may be rebuilt below; keep what identifies it.
    const int key = item->nKey;
    if (m_nID == kQuestWindowTree) PressQuestWindowRow(msg, row, key);
    else if (m_nID == kQuestListTree) return PressQuestListRow(msg, row, key);
    return true;
}

bool CGUIListBoxTree::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    if (msg == kLeftDownListBoxTreeMouse && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
    // The bar goes first; a message it takes never reaches the rows.
    if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
    switch (msg) {
    case kMouseMoveListBoxTreeMouse:
        if (ContainsPoint(x, y)) OnMouseEnter();
        // A move is reported as not handled even when it enters the tree.
        return false;
    case kLeftDownListBoxTreeMouse:
    case kRightDownListBoxTreeMouse:
        if (m_Rows.empty() || !PtInRect(m_rcSelection, x, y)) return false;
        return PressRow(msg, x, y);
    case kWheelListBoxTreeMouse: {
        // The wheel distance is the signed high word: 0xFF88 has to become -120, not 65416.
        const int notch = static_cast<int16_t>((wp >> 16) & 0xFFFF);
        // The negative divisor turns the direction round, as a positive distance means scrolling
        // up. The division runs first and drops its remainder: 120 / -7 is -17, and with 3 lines
        // the bar moves by -51.
        m_ScrollBar.Scroll(notch / -7 * plat::win::WheelScrollLines());
        return true;
    }
    default:
        return false;
    }
}
