// The grid's mouse handler: which messages it takes, the cell under the mouse, the tooltip
// target of a move, the refusals every press passes first, and the dispatch by grid.
#include "gui/CGUIInvenListBox.h"

#include "core/ItemRef.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Window.h"
#include "ui/InvenDragDrop.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridState.h"
#include "ui/ItemSelectEntries.h"
#include "ui/ItemUseDoubleClick.h"
#include "ui/ItemUseRightClick.h"
#include "ui/ItemUseStorage.h"
#include "ui/ItemUseTrade.h"
#include "ui/CWindowMode.h"
#include "ui/WindowModeItems.h"

namespace {

// These are the Windows message numbers for mouse move, left press, left double click, right press
// and wheel.
constexpr uint32_t kMouseMoveInvenListBoxMouse = 512, kLeftDownInvenListBoxMouse = 513, kLeftDouble = 515, kRightDownInvenListBoxMouse = 516, kWheelInvenListBoxMouse = 522;
constexpr int kInvenWindowInvenListBoxMouse = 11000;

bool RadioChecked(CGUIDialog* d, int id) {
    CGUIRadioButton* r = d ? d->GetRadioButton(id) : nullptr;
    return r && r->m_bChecked;
}

}  // namespace

bool CGUIInvenListBox::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible) return false;
    // Focus is requested on a left press before the position is looked at, so a press outside the
    // cells gives the grid focus too.
    if (msg == kLeftDownInvenListBoxMouse && !m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
    const bool inside = PtInRect(m_rcSelection, x, y);
    switch (msg) {
    case kMouseMoveInvenListBoxMouse: {
        if (!inside) {
            m_nMouseOver = -1;
            return false;
        }
        // The hovered cell is stored before the scroll bar sees the move, so it is current even
        // when the bar takes the message and the tooltip step is skipped.
        m_nMouseOver = GetCellAtPoint(x, y);
        if (m_ScrollBar.HandleMouse(msg, x, y, wp, lp)) return true;
        const int cell = m_nMouseOver;
        const int pos = m_ScrollBar.GetTrackPos();
        switch (m_nID) {
        case 11007: {
            // The upper bound is the tab's capacity: 4 rows of 6 with 2 extra rows end at cell 35.
            // A gap between cells gives -1, which fails the first test and clears the tooltip
            // target.
            const int tab = GetTabIndex();
            // The first test compares the cell with the first visible row's number.
            if (cell >= pos && cell < (GetUsableExtraRows(tab) + m_nRows) * m_nColumns)
                g_HoverInfo.Set(tab + 1, cell, kInvenWindowInvenListBoxMouse);
            else
                g_HoverInfo.Reset();
            break;
        }
        case 24005: {
            // Checked buttons 24001 to 24004 give kinds 6 to 9; with none checked the kind already
            // in g_HoverInfo is kept.
            int kind = g_HoverInfo.nKind;
            for (int i = 0; i < 4; ++i)
                if (RadioChecked(m_pDialog, 24001 + i)) {
                    kind = 6 + i;
                    break;
                }
            g_HoverInfo.Set(kind, cell, 24000);
            break;
        }
        case 50527: {
            const int entries = CountFilledItemSelectEntries();
            if (cell >= pos && cell <= entries) g_HoverInfo.Set(25, cell, 50527);
            else g_HoverInfo.Reset();
            break;
        }
        case 70564: g_HoverInfo.Set(23, cell, 70564); break;
        case 25005:
        case 25006:
        case 71612:
            // The kind needs the offer or list record, which those windows keep; the cell and
            // owner are written for any id.
            if (cell >= 0) {
                g_HoverInfo.nIndex = static_cast<int16_t>(cell);
                g_HoverInfo.nOwnerID = m_nID;
            }
            break;
        default: break;
        }
        // A move over the cells is reported as not handled, even when it has set a tooltip target.
        return false;
    }
    case kLeftDownInvenListBoxMouse:
    case kRightDownInvenListBoxMouse: return OnButtonPress(msg, x, y, inside);
    case kLeftDouble: return InvenGridDoubleClick(*this, x, y);
    case kWheelInvenListBoxMouse: {
        // The wheel distance is the signed high word of wp. One notch toward the user is -120,
        // which gives +1 times the system's line count; one notch away gives the negative. The
        // division comes first, so a distance under 120 scrolls nothing.
        const int delta = static_cast<int16_t>((wp >> 16) & 0xFFFF);
        m_ScrollBar.Scroll(delta / -120 * plat::win::WheelScrollLines());
        return true;
    }
    default: return false;
    }
}

// The selection moves before the refusals run, so a refused press still changes m_nSelected. A
// press outside the cells keeps the old selection, and one in a gap sets -1.
bool CGUIInvenListBox::OnButtonPress(uint32_t msg, int x, int y, bool inside) {
    if (inside) m_nSelected = GetCellAtPoint(x, y);
    if (inven::Visible(70000)) return false;
    if (inven::Visible(800000) && inven::InteractionLocked()) {
        g_HeldItem.Reset();
        return false;
    }
    const bool inventory = m_pDialog && m_pDialog->m_nID == kInvenWindowInvenListBoxMouse;
    const int tab = GetTabIndex();
    bool refusals = true;
    if (inventory && tab >= 0) {
        // While one of these windows is open, the window mode alone judges the pressed item: a
        // refused item ends the press with the held item kept, and an accepted one skips the
        // general refusals below.
        if (inven::Visible(800000) || inven::Visible(70385) || inven::Visible(70928) || inven::Visible(71687) ||
            inven::Visible(75041)) {
            const int page = tab + 1;
            const _ITEM_INFO it = inven::Item(page, m_nSelected);
            if (IsItemRefusedInWindowMode(it.nItemID, m_nSelected, page)) return false;
            refusals = false;
        }
    } else if (inven::Visible(800000)) {
        const bool tab3 = RadioChecked(m_pDialog, 11003);
        if (IsWindowModeOpen(500060) && m_pDialog && m_pDialog->GetRadioButton(11003) && tab3) {
            inven::Notice(1010194);
            g_HeldItem.Reset();
            return false;
        }
        // An item waiting to be used on another lets the press through to the grid without the
        // general refusals.
        if (g_PendingUseItem.nItemID > 0 && tab3) refusals = false;
    }
    // The refusals run in order and the first that applies ends the press, so at most one message
    // appears; each of them also lets go of the held item.
    if (refusals) {
        if (inven::Visible(37770)) {
            inven::Notice(1010194);
            g_HeldItem.Reset();
            return false;
        }
        if (inven::Visible(14486)) {
            inven::Notice(1074410);
            g_HeldItem.Reset();
            return false;
        }
        if (g_pMyPlayer && g_pMyPlayer->m_nStateCounter > 0) {
            inven::SystemMessage(1022017, 255, 50, 50, 1000);
            g_HeldItem.Reset();
            return false;
        }
        // ClearExchangeSlot70721 stands first because it must run for its effect on each press
        // that gets this far; when it returns true, the check of the held item is skipped.
        if (!inven::ClearExchangeSlot70721() && inven::Visible(70928) && g_HeldItem.nItemID == 8844118) {
            inven::SystemMessage(1074334, 255, 50, 50, 1600);
            g_HeldItem.Reset();
            return false;
        }
    }
    // The grid's own id picks the handler. The right button is told apart for 11007, where it
    // works only in dialog 11000, and for 24005; the remaining grids treat both buttons alike.
    switch (m_nID) {
    case 11007:
        if (msg == kLeftDownInvenListBoxMouse) return InvenGridLeftPress(*this);
        return inventory ? InvenGridRightPress(*this) : false;
    case 24005: return StorageGridPress(*this, msg == kRightDownInvenListBoxMouse);
    case 25005: return TradeOfferGridPress(*this);
    case 70564: return Grid70564Press(*this);
    case 70931: return PreviewGridPress(*this);
    case 71612: return ListGrid71612Press(*this);
    default: return false;
    }
}
