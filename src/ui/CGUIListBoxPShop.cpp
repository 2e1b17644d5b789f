/*
 * Builds the rows of the personal shop's lists and reacts to the mouse over them. Rows are
 * allocated by one helper and handed to the base list, whose routing brings moves and presses back
 * to the row handlers here. A move records the hovered row in global hover state. A press in list
 * 15003 takes one of two paths by the shop window's user value, and both lead a held item on an
 * empty row to the same check, which opens the price entry or refuses. The held item and the held
 * selection are globals that outlive a single click.
 */
#include "ui/CGUIListBoxPShop.h"

#include <new>
#include <string>

#include "core/ItemRef.h"
#include "media/sound/EffectSound.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridState.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"

namespace {
constexpr int kShopRowsListBoxPShop = 15003, kSecondList = 15004, kSkillListListBoxPShop = 12012;

// The right and bottom edges are outside: a square from 0 to 34 takes 0 to 33, so adjoining
// squares share no pixel.
bool InSquareListBoxPShop(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}
// The inventory pages an item can be offered from. Both press paths treat a held item from another
// page as if nothing were held.
bool ShopPage(int page) { return (page >= 1 && page <= 5) || page == 12 || page == 13; }

// Gives null when the allocation fails; the callers pass that on to Place, so only InsertShopItem,
// which touches the row itself, has to test it.
PShopItem* NewRow(int page, int slot, uint32_t priceLow, int32_t priceHigh, int count, const PShopItemInfo* item) {
    PShopItem* row = new (std::nothrow) PShopItem{};
    if (!row) return nullptr;
    row->sPage = static_cast<int16_t>(page);
    row->sSlot = static_cast<int16_t>(slot);
    row->nCount = count;
    // The high half goes through uint32_t first, so a negative one is neither sign-extended nor
    // shifted as a signed value. High 1 and low 5 give 4294967301; high -1 and low 0xFFFFFFFF give
    // -1.
    row->nPrice = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(priceHigh)) << 32) | priceLow);
    if (item) row->Item = *item;
    return row;
}

// The price entry for the picked item: both edit boxes emptied, the focus moved into it and the
// quantity box holding the quantity.
void OpenPriceEntry(const char16_t* quantity) {
    CGUIDialog* d = FindGameDialog(kPShopPriceDialog);
    if (!d) return;
    d->SetVisible(true);
    CGUIIMEEditBox* count = d->GetIMEEditBox(15105);
    if (count) count->m_Buffer.Clear();
    if (CGUIIMEEditBox* price = d->GetIMEEditBox(15106)) price->m_Buffer.Clear();
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
    d->UpdateRects();
    // Without a quantity box the dialog is still shown and focused; only the steps on the box
    // itself are skipped.
    if (!count) return;
    d->RequestFocus(count);
    count->OnFocusIn();
    count->SetText(quantity);
}
}  // namespace

bool g_bPShopPageFitted = false;

CGUIListBoxPShop::CGUIListBoxPShop(CGUIDialog* dialog) : CGUIRowList<PShopItem>(dialog) {
    m_nType = GUI_CONTROL_LISTBOX_PSHOP;
}
CGUIListBoxPShop::~CGUIListBoxPShop() = default;

int32_t CGUIListBoxPShop::AddItem(int page, int slot, uint32_t priceLow, int32_t priceHigh, int count,
                                  const PShopItemInfo* item) {
    return Place(-1, NewRow(page, slot, priceLow, priceHigh, count, item));
}

int32_t CGUIListBoxPShop::InsertItem(int row, int page, int slot, uint32_t priceLow, int32_t priceHigh, int count,
                                     const PShopItemInfo* item) {
    // An index equal to the size is allowed and means the end of the list. The check comes before
    // NewRow, so a refused index allocates nothing.
    if (row < 0 || row > m_Items.GetSize()) return kE_INVALIDARG;
    return Place(row, NewRow(page, slot, priceLow, priceHigh, count, item));
}

int32_t CGUIListBoxPShop::InsertShopItem(int row, const PShopItemInfo& record) {
    if (row < 0 || row > m_Items.GetSize()) return kE_INVALIDARG;
    // Page -1 marks a row that points to no inventory place, and the insertion index is kept as
    // the slot, which DrawRow reads to decide whether the row is veiled.
    PShopItem* item = NewRow(-1, row, 0, 0, 0, &record);
    // A text from the server is kept only up to its field, terminated.
    if (item) item->Item.szName[sizeof item->Item.szName - 1] = 0;
    return Place(row, item);
}

bool CGUIListBoxPShop::HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) {
    return RouteMouse(msg, x, y, wp, lp);
}

bool CGUIListBoxPShop::RowMove(uint32_t, int x, int y, uintptr_t, intptr_t) {
    if (m_Items.GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    RECT r;
    const int row = RowAt(x, y, r);
    if (row < 0) {
        m_nMouseOver = -1;
        g_nHoverSkillId = -1;
        g_HoverInfo.Reset();
        return false;
    }
    if (m_nID == kSkillListListBoxPShop) {
        if (InSquareListBoxPShop(x, y, r.left, r.top, r.left + 34, r.top + 34)) m_nMouseOver = row;
        else g_nHoverSkillId = -1;
    } else if (m_nID == kShopRowsListBoxPShop || m_nID == kSecondList) {
        // In list 15004 the hover area covers 140 pixels of the row, in 15003 just the 34-pixel
        // icon square. RowPress uses the same widths, so what lights up is what can be pressed.
        const int w = m_nID == kSecondList ? 140 : 34;
        if (InSquareListBoxPShop(x, y, r.left, r.top, r.left + w, r.top + 34)) {
            m_nMouseOver = row;
            g_HoverInfo.Set(m_nID == kSecondList ? 10 : 11, row, kPShopWindow);
        } else {
            m_nMouseOver = -1;
            g_HoverInfo.Reset();
        }
    } else {
        g_nHoverSkillId = -1;
    }
    return true;
}

bool CGUIListBoxPShop::RowPress(uint32_t msg, int x, int y) {
    if (m_Items.GetSize() == 0 || !PtInRect(m_rcSelection, x, y)) return false;
    RECT r;
    const int row = RowAt(x, y, r);
    if (row < 0) return false;
    // The second press of a double click is consumed here, so it neither selects nor offers an
    // item again.
    if (msg == plat::WM_LBUTTONDBLCLK) return true;
    const int w = m_nID == kSecondList ? 140 : 34;
    if (!InSquareListBoxPShop(x, y, r.left, r.top, r.left + w, r.top + 34)) return true;
    // The selection is set before either mode runs, because PressMode1 reads the chosen row back
    // through m_nSelected.
    m_nSelected = row;
    if (m_nID != kShopRowsListBoxPShop) return true;
    CGUIDialog* shop = FindGameDialog(kPShopWindow);
    const PShopItem& item = *m_Items.GetAt(row);
    return shop && shop->m_nUserValue == 1 ? PressMode1(row, item) : PressMode0(item);
}

bool CGUIListBoxPShop::PressMode0(const PShopItem& row) {
    // With nothing to offer, or with shop state 2, the click just empties the held item and counts
    // as handled.
    if (g_HeldItem.nItemID < 1 || !ShopPage(g_HeldItem.nPage) || g_MyInfoState.m_anShopState[0] == 2) {
        g_HeldItem.Reset();
        return true;
    }
    // True for a 64-bit price of zero or less, tested by halves: a negative high half, or a high
    // half of 0 with a low half of 0. High 0 and low 5 is a price.
    const bool noPrice = (row.nPrice >> 32) <= 0 && ((row.nPrice >> 32) < 0 || (row.nPrice & 0xFFFFFFFF) == 0);
    if (row.sPage >= 0 || row.sSlot >= 0 || row.nCount > 0 || !noPrice) return false;
    return OfferPickedItem();
}

bool CGUIListBoxPShop::PressMode1(int row, const PShopItem& item) {
    if (g_HeldItem.nItemID < 1 || !ShopPage(g_HeldItem.nPage) || g_MyInfoState.m_anShopState[1] == 2) {
        const PShopItem* chosen = GetItem(m_nSelected);
        const int32_t id = chosen ? chosen->Item.nItemID : -1;
        // The chosen row goes onto the mouse; a click on the inventory grid drops it there.
        g_HeldSelection.Set(id, static_cast<uint8_t>(g_ItemManager.GetInvenTab(id, -1)), static_cast<uint8_t>(row));
        PlayEffectSound(403, u"sound/Ui_Effect/UI_itemselect.wav", 0, 0);
        return true;
    }
    // In this mode emptiness is read from the item record, while PressMode0 looks at the row's own
    // page, slot, count and price.
    if (item.Item.nItemID > 0 || item.Item.nPrice != 0 || item.Item.sQuantity > 0) return false;
    if (g_MyInfoState.GetShopPermitItem() < 0) {
        RefuseWithText(1040022, 200, 0, 0);
        return false;
    }
    // The index counts from 0: rows 0 to 5 need nothing, row 7 needs the first check to pass, and
    // row 13 needs both. DrawRow veils rows by the same limits.
    if ((row >= 6 && !g_MyInfoState.HasShopRowsItem12()) || (row >= 12 && !g_MyInfoState.HasShopRowsItem15())) {
        RefuseWithText(1074205, 200, 0, 0);
        return false;
    }
    return OfferPickedItem();
}

bool CGUIListBoxPShop::OfferPickedItem() {
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, g_HeldItem.nPage, g_HeldItem.nSlot);
    const bool known = rec.nItemID > 0;
    if (!known) g_HeldItem.Reset();
    const int32_t id = g_HeldItem.nItemID;
    const bool blockedId = (id >= 8843801 && id <= 8843804) || (id >= 8843901 && id <= 8843904);
    const bool eligible = (g_ItemManager.IsTradable(id) || rec.TradeFlag()) && rec.TradeState() != 1 && !blockedId &&
                          !g_ItemManager.IsTradeBlockedA(id) && !g_ItemManager.IsTradeBlockedB(id);
    // On success the held item is left as it is while the price entry is open; on refusal it is
    // reset below. Both outcomes return true.
    if (eligible && rec.LockCount() < 1) {
        const std::string n = std::to_string(known ? rec.sCount : 1);
        OpenPriceEntry(std::u16string(n.begin(), n.end()).c_str());
        return true;
    }
    // The two texts tell the cases apart: 1075008 for an item that could be traded but has a lock
    // count of 1 or more, 1074315 for one that cannot be offered at all.
    RefuseWithText(eligible ? 1075008 : 1074315, 255, 50, 50);
    PlayErrorSound();
    g_HeldItem.Reset();
    return true;
}

bool CGUIDialog::AddListBoxPShop(int id, int x, int y, int itemWidth, int itemHeight, int rows, bool keep,
                                 CGUIListBoxPShop** out) {
    auto* c = new (std::nothrow) CGUIListBoxPShop(this);
    // The pointer is handed out before the control is added and set up, so callers must go by the
    // return value and not by a non-null pointer.
    if (out) *out = c;
    return c && AddControl(c) && c->Setup(id, x, y, itemWidth, itemHeight, rows, keep);
}
