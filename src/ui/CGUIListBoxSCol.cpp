/*
 * Fills the single-column list box and handles its mouse input, with the control id deciding what
 * part of a row reacts. Presses on a skill row end in the held quick-slot entry, a global that
 * carries the skill's id, list kind and row. The soul slots, control 18040, are placed by the soul
 * panel's step positions and not by row rectangles, so they take a path of their own. Moves only
 * set hover state; for the item rows the drawing code completes it.
 */
#include "ui/CGUIListBoxSCol.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "core/ItemRef.h"
#include "features/CVLMSoulPanel.h"
#include "objects/WorldObjects.h"
#include "gui/CGUIRadioButton.h"
#include "ui/GameListRecords.h"
#include "ui/QuickSlotEntry.h"
#include "platform/Crt.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"

namespace {
constexpr int kSkillListListBoxSCol = 12012, kSoulSlots = 18040, kShopRowsListBoxSCol = 70001, kGiftRow = 70101;
constexpr int kSkillWindow = 12000;

// Searched from end to end by IsNoQuickSlotSkill, so the order is free. Ids from 90000 to 99999
// are caught there as a range and need no entry.
constexpr int32_t kNoQuickSlot[] = {
    2,     5,     101,   102,   104,   107,   109,   110,   113,   10101, 10102, 10201, 10202, 10301, 10302,
    10401, 10402, 10501, 10502, 10601, 10602, 11101, 11102, 11201, 11202, 11301, 11302, 11401, 11402, 11501,
    11502, 31001, 31002, 32001, 32002, 33001, 33002, 41102, 41202, 41302, 41402, 41502, 41602, 42102, 42202,
    42302, 42402, 42502, 42602, 43102, 43202, 43302, 43402, 43502, 61102, 61104, 61202, 61204, 61302, 61304,
    61402, 61404, 61502, 61504, 61602, 61604, 62102, 62104, 62202, 62204, 62302, 62304, 62402, 62404, 62502,
    62504, 62602, 62604, 63102, 63104, 63202, 63204, 63302, 63304, 63402, 63404, 63502, 63504};

// The skill tabs in the order they are read; the soul panel's 12015 and 12016 give 5 and 6 for
// a move and a press alike (its tooltips and quick slots read one pairing).
constexpr int kTabs[][2] = {{12001, 0}, {12002, 1}, {12003, 2}, {12004, 3}, {12014, 4},
                            {12015, 5}, {12016, 6}, {12017, 11}, {12018, 12}};

bool InSquareListBoxSCol(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The picked skill goes onto the mouse as the entry the quick-slot bars take.
void PickSkillListBoxSCol(int32_t id, int kind, int row) {
    g_HeldQuickSlot.nID = id;
    g_HeldQuickSlot.nPage = static_cast<int16_t>(kind);
    g_HeldQuickSlot.nIndex = static_cast<int16_t>(row);
}

SColItem* NewItem(int id) {
    SColItem* item = new (std::nothrow) SColItem{};
    if (item) item->nID = id;
    return item;
}
}  // namespace

bool g_bSColPageFitted = false;

CGUIListBoxSCol::CGUIListBoxSCol(CGUIDialog* dialog) : CGUIRowList<SColItem>(dialog) {
    m_nType = GUI_CONTROL_LISTBOX_SCOL;
}

CGUIListBoxSCol::~CGUIListBoxSCol() = default;

bool CGUIListBoxSCol::IsNoQuickSlotSkill(int32_t id) {
    if (id >= 90000 && id <= 99999) return true;
    return std::find(std::begin(kNoQuickSlot), std::end(kNoQuickSlot), id) != std::end(kNoQuickSlot);
}

// Each checked tab overwrites the one before, so with 12002 and 12017 both checked the result is
// 11. A list outside the skill window also asks its own dialog's tabs.
int CGUIListBoxSCol::CheckedTabKind() const {
    CGUIDialog* skills = FindGameDialog(kSkillWindow);
    int kind = -1;
    for (const auto& t : kTabs)
        if (IsRadioChecked(skills, t[0]) || (m_pDialog != skills && IsRadioChecked(m_pDialog, t[0]))) kind = t[1];
    return kind;
}

// Everything but the id keeps its default: empty text, zero prices and counts, and -1 in nInfo1 to
// nInfo3.
int32_t CGUIListBoxSCol::AddItemId(int id) { return Place(-1, NewItem(id)); }

int32_t CGUIListBoxSCol::AddItem(int id, const char16_t* text, int price, int listPrice, int16_t badge, int count,
                                 int altCount, int info4, int info1, int info2, int info3) {
    SColItem* item = NewItem(id);
    if (item) {
        plat::WcsCopy(item->szText, SColItem::kTextUnits, text ? text : u"");
        item->nPrice = price;
        item->nListPrice = listPrice;
        item->sBadge = badge;
        item->nCount = count;
        item->nAltCount = altCount;
        item->nInfo4 = info4;
        item->nInfo1 = info1;
        item->nInfo2 = info2;
        item->nInfo3 = info3;
    }
    return Place(-1, item);
}

int32_t CGUIListBoxSCol::InsertItemId(int index, int id) {
    // An index equal to the size means the end of the list. A bad index returns before anything is
    // allocated.
    if (index < 0 || index > m_Items.GetSize()) return kE_INVALIDARG;
    return Place(index, NewItem(id));
}

bool CGUIListBoxSCol::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    return RouteMouse(msg, x, y, wp, lp);
}

bool CGUIListBoxSCol::RowMove(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    // Forwarded before the tests below, so the soul panel also gets moves outside the rows and
    // while the list is empty.
    if (m_nID == kSoulSlots) g_VLMSoulPanel.HandleMouse(m_nID, msg, wp, lp);
    if (m_Items.GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    RECT r;
    const int index = RowAt(x, y, r);
    if (index < 0) {
        m_nMouseOver = -1;
        g_nHoverSkillId = -1;
        return false;
    }
    if (m_nID == kShopRowsListBoxSCol || m_nID == kGiftRow) {
        // The 68 by 68 picture square. Leaving it does not clear the hovered row here;
        // UpdateShopHover tests the pointer again while drawing and does that.
        if (InSquareListBoxSCol(x, y, r.left + 7, r.top + 6, r.left + 75, r.top + 74)) m_nMouseOver = index;
        return true;
    }
    if (m_nID == kSkillListListBoxSCol && InSquareListBoxSCol(x, y, r.left, r.top, r.left + 34, r.top + 34)) {
        m_nMouseOver = index;
        // The hover id is set only with empty hands; while a skill is being carried it is cleared.
        if (g_HeldQuickSlot.nID < 1) {
            g_nHoverSkillId = m_Items.GetAt(index)->nID;
        } else {
            g_nHoverSkillId = -1;
        }
        return true;
    }
    g_nHoverSkillId = -1;
    return true;
}

bool CGUIListBoxSCol::RowPress(uint32_t msg, int x, int y) {
    if (m_Items.GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    // Must branch off before RowAt, since the soul slots do not lie where the row rectangles are.
    if (m_nID == kSoulSlots) return PressSoulSlots(msg, x, y);
    RECT r;
    const int index = RowAt(x, y, r);
    if (index < 0) return false;
    if (msg == plat::WM_LBUTTONDBLCLK) return true;
    // The whole row reacts unless the control id narrows it to the icon or picture square.
    bool inside = PtInRect(r, x, y);
    if (m_nID == kSkillListListBoxSCol) inside = InSquareListBoxSCol(x, y, r.left, r.top, r.left + 34, r.top + 34);
    else if (m_nID == kShopRowsListBoxSCol || m_nID == kGiftRow) inside = InSquareListBoxSCol(x, y, r.left + 7, r.top + 6, r.left + 75, r.top + 74);
    // A press on the row beside its square is consumed but leaves selection and held entries
    // alone.
    if (!inside) return true;
    // Drops a held item first, so the mouse does not carry an item and a skill together.
    if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
    m_nSelected = index;
    if (m_nID == kSkillListListBoxSCol) {
        const int32_t id = m_Items.GetAt(index)->nID;
        // A skill barred from the quick slots is still selected, but the held entry is emptied so
        // that nothing can be placed.
        if (IsNoQuickSlotSkill(id)) PickSkillListBoxSCol(0, 0, 0);
        else PickSkillListBoxSCol(id, CheckedTabKind(), m_nSelected);
    }
    return true;
}

bool CGUIListBoxSCol::PressSoulSlots(uint32_t msg, int x, int y) {
    const CVLMSoulPanel& soul = g_VLMSoulPanel;
    // Picking needs a single press, a selected soul that is also the equipped one, and a player
    // with m_bSoul set. Otherwise the press is consumed with no change.
    if (msg == plat::WM_LBUTTONDBLCLK || soul.m_nSelected < 0 || soul.m_nSelected != soul.m_nEquipped ||
        !(g_pMyPlayer && g_pMyPlayer->m_bSoul))
        return true;
    if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
    CGUIDialog* panel = FindGameDialog(18029);
    const int px = panel ? panel->m_x : 0, py = panel ? panel->m_y : 0;
    // Each slot that misses empties the entry and a hit fills it and stops. A press in slot 3
    // clears at 1 and 2 and then sets slot 3's skill; a press outside all seven leaves the entry
    // empty. Slot 0 is not tested, and the slot number doubles as the row index.
    for (int i = 1; i <= 7; ++i) {
        const int sx = soul.m_aptStep[i].x + px, sy = soul.m_aptStep[i].y + py;
        if (InSquareListBoxSCol(x, y, sx + 5, sy + 5, sx + 39, sy + 39)) {
            m_nSelected = i;
            const SColItem* item = GetItem(i);
            // Kind 7 stands apart from the kinds in kTabs. A slot without a row gives id 0, an
            // empty entry.
            PickSkillListBoxSCol(item ? item->nID : 0, 7, i);
            break;
        }
        PickSkillListBoxSCol(0, 0, 0);
    }
    return false;
}

bool CGUIDialog::AddListBoxSCol(int id, int x, int y, int itemWidth, int itemHeight, int rows,
                                CGUIListBoxSCol** out) {
    auto* c = new (std::nothrow) CGUIListBoxSCol(this);
    // Set before AddControl and Setup run, so a non-null pointer does not mean success; the return
    // value does.
    if (out) *out = c;
    return c && AddControl(c) && c->Setup(id, x, y, itemWidth, itemHeight, rows, true);
}
