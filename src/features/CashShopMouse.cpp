/*
 * Decides who gets a mouse message while the shop is open: the dialogs are tried in a fixed order,
 * and the shop's own handling of moves and double clicks runs only when none of them held it.
 * Moves then fill the hover record and drag the scroll thumb; a double click on an occupied cell
 * notes the slot and opens a message box. Both turn a cell on screen into a storage slot through
 * m_nStorageRow, while gift cells map directly. Right-button messages go to the dialogs alone.
 */
#include "features/CashShopMouse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/LaunchArgs.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "features/CashShop.h"
#include "features/CashShopClicks.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/HoverInfo.h"
#include "gui/MessageBox.h"
#include "objects/jObject.h"
#include "tables/StringTbl.h"

uint8_t g_abCashTipOption[20] = {};

namespace cashshop {

CGUIDialog* Shown(int id) {
    CGUIDialog* d = id == kMessageBox ? &g_MessageBoxDialog : FindGameDialog(id);
    return d && d->IsVisible() ? d : nullptr;
}

bool Forward(int id, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    CGUIDialog* d = Shown(id);
    if (!d) return false;
    // The result of MsgProc is dropped: true from here means the dialog was shown, not that it
    // used the message.
    d->MsgProc(wnd, msg, wp, lp);
    return true;
}

bool RouteToTopDialog(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    for (int id : {kBuyDialog, kGiftDialog, kNoticeDialog})
        if (Forward(id, wnd, msg, wp, lp)) return true;
    // The message stops here even when neither the waiting box nor the charge dialog is shown,
    // which keeps it from the shop underneath.
    if (Shown(kMessageBox) || Shown(kPayWaitDialog)) {
        if (!Forward(kPayWaitDialog, wnd, msg, wp, lp)) Forward(kChargeDialog, wnd, msg, wp, lp);
        return true;
    }
    return Forward(kChargeDialog, wnd, msg, wp, lp);
}

bool RouteLikeRightButton(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    for (int id : {kBuyDialog, kGiftDialog, kNoticeDialog})
        if (Forward(id, wnd, msg, wp, lp)) return true;
    if (Shown(kMessageBox)) {
        Forward(kChargeDialog, wnd, msg, wp, lp);
        return true;
    }
    return Forward(kChargeDialog, wnd, msg, wp, lp) || Forward(kLimitedDialog, wnd, msg, wp, lp);
}

int ServiceCode() { return std::atoi(g_szServiceCode); }

RECT ButtonView() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

bool Hits(jObject& object, int x, int y) { return object.HitTestPointRect(ButtonView(), x, y); }

}  // namespace cashshop

namespace {

// Both edges count, so a box is 35 pixels wide and high.
bool InSlotBox(const CashShopPoint& p, int x, int y) { return x >= p.x && x <= p.x + 34 && y >= p.y && y <= p.y + 34; }

// Any of the option bytes the tooltip shows (0-5, 13, 14) set.
bool HasShownOption(const uint8_t* option) {
    // Read as signed: a byte of 128 or more is negative and does not count as set.
    for (int i : {0, 1, 2, 3, 4, 5, 13, 14})
        if (static_cast<int8_t>(option[i]) > 0) return true;
    return false;
}

}  // namespace

void CashShop::OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    using namespace cashshop;
    if (!m_bActive) return;
    if (RouteToTopDialog(wnd, msg, wp, lp) || Forward(kLimitedDialog, wnd, msg, wp, lp)) return;
    if (m_Dialog.IsVisible()) m_Dialog.MsgProc(wnd, msg, wp, lp);
    for (int s = 0; s < 10; ++s) {
        if (!InSlotBox(m_aptStorage[s], x, y)) continue;
        if (m_nInvenMode == 0) {
            // The ten cells show two rows of five, starting at m_nStorageRow: cell 7 at row 3 is
            // slot 7 + 15 = 22.
            const int m = s + 5 * m_nStorageRow;
            if (m < 0 || m >= CashShopStorage::kSlots) continue;
            if (m_Storage.ItemId(m) > 0) {
                m_Hover.nStorageItemID = m_Storage.ItemId(m);
                m_Hover.nStorageSlot = s;
                const uint8_t* option = m_Storage.Option(m);
                if (HasShownOption(option)) std::memcpy(g_abCashTipOption, option, sizeof g_abCashTipOption);
                else std::memset(g_abCashTipOption, 0, sizeof g_abCashTipOption);
            } else {
                m_Hover.nStorageItemID = 0;
                m_Hover.nStorageSlot = -1;
            }
        } else if (m_nInvenMode == 1) {
            if (m_GiftList.ItemId(s) > 0) {
                m_Hover.nStorageItemID = m_GiftList.ItemId(s);
                m_Hover.nStorageSlot = s;
            } else {
                m_Hover.nStorageItemID = 0;
                m_Hover.nStorageSlot = -1;
            }
        }
    }
    if (m_bThumbDrag == 1) {
        // The thumb's top travels 32 pixels, two to a row: y at m_nY + 520 gives 14 / 2 = row 7.
        // An offset of 30 or more would give 15, so the min holds the row at 14, where the cells
        // show slots 70-79.
        const int top = std::clamp(y, m_nY + 506, m_nY + 538);
        m_rcThumb.top = top;
        m_rcThumb.bottom = top + 11;
        m_nStorageRow = std::min(14, std::clamp(top - m_nY - 506, 0, 30) / 2);
    }
}

void CashShop::OnRButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int, int) {
    if (m_bActive) cashshop::RouteLikeRightButton(wnd, msg, wp, lp);
}

void CashShop::OnRButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int, int) {
    if (m_bActive) cashshop::RouteLikeRightButton(wnd, msg, wp, lp);
}

void CashShop::OnDoubleClick(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bActive || msg == 522) return;
    if (cashshop::RouteLikeRightButton(wnd, msg, wp, lp)) return;
    for (int s = 0; s < 10; ++s) {
        if (!InSlotBox(m_aptStorage[s], x, y)) continue;
        if (m_nInvenMode == 0) {
            const int m = s + 5 * m_nStorageRow;
            if (m < 0 || m > 79 || m_Storage.ItemId(m) <= 0) continue;
            m_Hover.nStorageItemID = 0;
            // Keeps the storage slot, not the cell, so scrolling afterwards does not change which
            // item is meant.
            g_nCashStorageTakeSlot = m;
            ShowMessageBox(GetStringText(1016082), 37570, true, 0, 0, 0, -1);
        } else if (m_nInvenMode == 1) {
            if (m_GiftList.ItemId(s) <= 0) continue;
            m_Hover.nStorageItemID = 0;
            // The gift cells do not scroll, so the cell number is already the index in the gift
            // list.
            g_nCashGiftTakeSlot = s;
            ShowMessageBox(GetStringText(1016082), 37703, true, 0, 0, 0, -1);
        }
    }
}
