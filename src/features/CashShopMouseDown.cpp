// The shop's left-button press: the pop-up dialogs and the limited-edition window take it first;
// else the sprite buttons, the sub-tab labels, the page numbers, the item grid (the fitting
// preview), the inventory cells and the scroll thumb.
#include <cstdlib>

#include "core/CLog.h"
#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "gui/CGUIDialog.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"

namespace {

enum class Kind { None, Plain, Scroll, CashRadio, GiftRadio, Grid, Tab, SubTab };

// The sub-tab lookup comes last, so it sees only ids that no fixed range has claimed. An id that
// nothing covers is None, and the press loop passes over it.
Kind KindOf(int id) {
    if ((id >= 1001 && id <= 1006) || (id >= 1008 && id <= 1010) || id == 1050) return Kind::Plain;
    if (id == 1011 || id == 1012) return Kind::Scroll;
    if (id == 1015) return Kind::CashRadio;
    if (id == 1016) return Kind::GiftRadio;
    if (id >= 1030 && id <= 1049) return Kind::Grid;
    if (id >= 1101 && id <= 1108) return Kind::Tab;
    if (CashShopSubTabIndex(id) >= 0) return Kind::SubTab;
    return Kind::None;
}

// The menu group and the place in it of a sub-tab's label; false for a sub-tab without one.
bool LabelOf(int subTab, int* group, int* place) {
    // These reorder the labels: the first sub-tab of 1101 sits at place 6, its eighth at place 0.
    // They are indexed without a check, so 1101 may have at most eight sub-tabs and 1102 at most
    // six.
    static constexpr int kFirstRow[8] = {6, 7, 4, 5, 2, 3, 1, 0};
    static constexpr int kSecondRow[6] = {0, 1, 3, 4, 5, 2};
    const int category = CashShopCategoryOf(subTab);
    if (category == 0) return false;
    int first = 0, count = 0;
    CashShopSubTabsOf(category, &first, &count);
    const int k = subTab - first;
    if (category == 1104 && k >= 6) return false;
    *group = category == 1108 ? 0 : category - 1100;
    *place = category == 1101 ? kFirstRow[k] : category == 1102 ? kSecondRow[k] : k;
    return true;
}

void SendGiftListRequest() {
    PKT_GIFT_LIST_REQ r;
    r.Init();
    g_FieldServer.SendPacket(r.Data(), 12);
}

bool Near(int mx, int my, const CashShopPoint& p) { return std::abs(mx - p.x) <= 10 && std::abs(my - p.y) <= 12; }

}  // namespace

// Works from the top layer down, and a layer may end the press. The result comes from the pop-up's
// MsgProc or the limited-edition handler when one of them takes it; the shop's own steps give 0.
// m_bButtonDown is set only when the press gets through to the last step.
int CashShop::OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    using namespace cashshop;
    if (!m_bActive) return 0;
    // 2. The pop-ups.
    for (int id : {kBuyDialog, kGiftDialog, kNoticeDialog})
        if (CGUIDialog* d = Shown(id)) return d->MsgProc(wnd, msg, wp, lp) ? 1 : 0;
    if (Shown(kMessageBox) || Shown(kPayWaitDialog) || Shown(kChargeDialog)) {
        if (CGUIDialog* d = Shown(kPayWaitDialog)) return d->MsgProc(wnd, msg, wp, lp) ? 1 : 0;
        if (CGUIDialog* d = Shown(kChargeDialog)) return d->MsgProc(wnd, msg, wp, lp) ? 1 : 0;
        // Reached when only the message box is up: the press is swallowed, so nothing behind the
        // box reacts.
        return 0;
    }
    if (CGUIDialog* d = Shown(kLimitedDialog)) {
        d->MsgProc(wnd, msg, wp, lp);
        return m_LimitedEdition.OnLButtonDown(wnd, msg, wp, lp, x, y);
    }
    // 3. The shop's own dialog.
    if (m_Dialog.IsVisible()) m_Dialog.MsgProc(wnd, msg, wp, lp);
    // Steps 4 to 7 test this global position; the thumb in step 8 uses the x and y passed in.
    const int mx = g_nMouseX, my = g_nMouseY;
    const RECT view = ButtonView();
    // 4. The sprite buttons.
    bool reselect = false;
    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive || !b.m_bShow) continue;
        const int id = b.m_nKind;
        switch (KindOf(id)) {
        case Kind::Plain:
            // No hit test for this kind: a button at action 0 is left alone, one at another action
            // goes to 2.
            if (b.GetAction() != 0) b.ChangeAction(2);
            break;
        case Kind::Scroll: {
            if (m_nInvenMode == 0 && b.GetAction() != 0) b.ChangeAction(2);
            if (!b.HitTestPointRect(view, mx, my)) break;
            const int step = id == 1012 ? 1 : -1;
            m_nStorageRow += step;
            // The ends put the thumb at fixed places, while rows between move it 2 pixels from
            // wherever it is. Stepping down from the top, row 13 has it at m_nY + 532 and row 14
            // at m_nY + 538. Reaching an end therefore also clears any odd pixel a drag left.
            if (m_nStorageRow < 1) {
                m_nStorageRow = 0;
                m_rcThumb.top = m_nY + 506, m_rcThumb.bottom = m_nY + 517;
            } else if (m_nStorageRow <= 13) {
                m_rcThumb.top += 2 * step, m_rcThumb.bottom += 2 * step;
            } else {
                m_nStorageRow = 14;
                m_rcThumb.top = m_nY + 538, m_rcThumb.bottom = m_nY + 549;
            }
            break;
        }
        case Kind::CashRadio:
            // Action 0 marks the radio that is not chosen, so pressing the chosen one changes
            // nothing. The partner is found by its kind and set back to 0, which keeps the two
            // exclusive.
            if (b.HitTestPointRect(view, mx, my) && b.GetAction() == 0) {
                b.ChangeAction(1);
                m_nInvenMode = 0;
                for (int k = 0; k < m_nButtonCount && k < kButtons; ++k)
                    if (m_pButtons[k].m_nKind == 1016) {
                        m_pButtons[k].ChangeAction(0);
                        break;
                    }
            }
            break;
        case Kind::GiftRadio:
            if (b.HitTestPointRect(view, mx, my) && b.GetAction() == 0) {
                b.ChangeAction(1);
                m_nInvenMode = 1;
                SendGiftListRequest();
                for (int k = 0; k < m_nButtonCount && k < kButtons; ++k)
                    if (m_pButtons[k].m_nKind == 1015) {
                        m_pButtons[k].ChangeAction(0);
                        break;
                    }
            }
            break;
        case Kind::Grid:
            if (m_nPayMode < 1 && b.GetAction() != 0) {
                b.ChangeAction(2);
                // Handed to TryOnEntry in step 6, so the buttons must be handled before the grid.
                reselect = true;
            }
            break;
        case Kind::Tab:
            if (b.HitTestPointRect(view, mx, my) && id != m_nCategory && b.GetAction() == 0) SelectTab(id);
            break;
        case Kind::SubTab: {
            // These two are tested by their sprite; the other sub-tabs by the rectangle of their
            // caption.
            if (id == 1147 || id == 1148) {
                if (b.HitTestPointRect(view, mx, my) && b.GetAction() == 0) SelectSubTab(id);
                break;
            }
            int group = 0, place = 0;
            if (!LabelOf(id, &group, &place) || group >= static_cast<int>(m_Categories.size())) break;
            const std::vector<CashShopMenuEntry>& entries = m_Categories[group].captions;
            if (place >= static_cast<int>(entries.size())) break;
            // Two lookups: the entry at `place` only names, in its nSortKey, the entry whose
            // position and size are used. With place 2 and a sort key of 5, the rectangle comes
            // from entry 5. Both indexes are checked against the same list.
            const int shown = entries[place].nSortKey;
            if (shown < 0 || shown >= static_cast<int>(entries.size())) break;
            const CashShopMenuEntry& e = entries[shown];
            const RECT label{m_nX + 43 + e.nX, m_nY + 123, m_nX + 43 + e.nX + e.nWidth, m_nY + 123 + e.nHeight};
            if (PointInBoth(label, view, mx, my) && b.GetAction() == 0) SelectSubTab(id);
            break;
        }
        case Kind::None: break;
        }
    }
    // 5. The page numbers.
    const int first = m_nPage >= 0 ? m_nPage / 5 * 5 : 0;
    // Page numbers come in groups of five: on page 7 the group starts at 5, and the buttons stand
    // for pages 5-9 as far as m_nPageCount allows. The current page does not react.
    for (int i = 0; i < 5 && first + i < m_nPageCount; ++i) {
        if (first + i == m_nPage || !Near(mx, my, m_aptPageButton[i])) continue;
        m_nPage = first + i;
        FillPage();
        break;
    }
    // 6. The item grid.
    for (int k = 0; k < kPageRows; ++k) {
        const CashShopPoint& p = m_aptCell[k];
        if (mx < p.x - 40 || mx > p.x + 180 || my < p.y - 40 || my > p.y + 40) continue;
        // Page -1 would make the index below negative.
        if (m_nPage < 0) break;  // no page is shown
        const int index = k + kPageRows * m_nPage;
        if (index >= CashShopItemLists::kRows) {
            g_Log.Write("cash shop cell %d of page %d refused: no such entry", k, m_nPage);
            break;
        }
        const int tab = m_nCategory;
        const int subTab = tab >= 1101 && tab <= 1108 ? m_anSubTab[tab - 1101] : 0;
        const bool goOn = TryOnEntry(tab, subTab, index, reselect);
        // Ends the press before the inventory cells and the thumb, so m_bButtonDown stays as it
        // was.
        if (!goOn || tab == 1106 || subTab == 1176) return 0;
        break;
    }
    // 7. The inventory cells.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            const CashShopPoint& p = m_aptStorage[5 * r + c];
            if (mx < p.x || mx > p.x + 34 || my < p.y || my > p.y + 34) continue;
            if (m_nInvenMode == 0) {
                // Row 14 with the last cell gives 70 + 5 + 4 = 79.
                const int index = 5 * m_nStorageRow + 5 * r + c;
                // Pressing the selected slot again clears the selection to -1; an empty slot
                // leaves it unchanged.
                if (index >= 0 && index < CashShopStorage::kSlots && m_Storage.ItemId(index) >= 1)
                    m_nStorageSel = m_nStorageSel == index ? -1 : index;
            } else {
                const int index = 5 * r + c;
                if (m_GiftList.ItemId(index) >= 1) m_nGiftSel = m_nGiftSel == index ? -1 : index;
            }
        }
    // 8. The press and the thumb.
    m_bButtonDown = 1;
    // Once set, this makes OnMouseMove drag the thumb.
    if (x >= m_rcThumb.left && x < m_rcThumb.right && y >= m_rcThumb.top && y < m_rcThumb.bottom) m_bThumbDrag = 1;
    return 0;
}
