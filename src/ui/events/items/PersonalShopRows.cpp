// The personal shop's rows: an item added to the own shop, the own shop closed, and buying
// from the shop shown.
#include <cstring>
#include <string>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "protocol/PersonalShopMessages.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/items/PersonalShopKit.h"

namespace pshop {

// A control of another class under that id also gives null, because dynamic_cast fails on it, so
// callers have one pointer to test.
CGUIListBoxPShop* ShopList(int id) {
    CGUIDialog* shop = FindGameDialog(kWindow);
    return shop ? dynamic_cast<CGUIListBoxPShop*>(shop->GetControl(id, GUI_CONTROL_LISTBOX_PSHOP)) : nullptr;
}

}  // namespace pshop

namespace {

using namespace pshop;

constexpr int kQuantityEdit = 15105, kPriceEdit = 15106, kBuyCountEdit = 15202;
constexpr int kQuantityChars = 6, kMaxBuyCount = 1000;

// The string is made one character longer than the cap and filled with zeros, then cut at the
// first zero. A missing dialog or edit box therefore gives an empty text, which the number readers
// turn into 0.
std::u16string EditText(int dialogId, int editId, int cap = 64) {
    CGUIDialog* d = FindGameDialog(dialogId);
    CGUIIMEEditBox* e = d ? d->GetIMEEditBox(editId) : nullptr;
    std::u16string text(static_cast<size_t>(cap) + 1, u'\0');
    if (e) e->GetText(text.data(), cap + 1);
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text;
}

void ClearEdit(int dialogId, int editId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (CGUIIMEEditBox* e = d ? d->GetIMEEditBox(editId) : nullptr) e->SetText(u"");
}

void Hide(int dialogId) {
    if (CGUIDialog* d = FindGameDialog(dialogId)) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

// Also forgets the held item, so AddPShopItem calls this last and works from its own copy until
// then.
void CloseItemEntry() {
    g_HeldItem.Reset();
    Hide(kItemEntry);
    ClearEdit(kItemEntry, kQuantityEdit);
    ClearEdit(kItemEntry, kPriceEdit);
}

// Looks at the first character only: "-5" and an empty text are turned down, while "12a" passes
// and is read as 12.
bool StartsWithDigit(const std::u16string& t) { return !t.empty() && t[0] >= u'0' && t[0] <= u'9'; }


// For a shop already open. The row is the one selected in the own list, -1 without a selection,
// and the item id goes along with its page and slot. The fields fill bytes 12 to 35.
void SendAddOpen(const ItemRef& pick, int row, int64_t price, int32_t quantity) {
    uint8_t r[36];
    if (!InitRecord(423, r, sizeof r)) return;
    Put16(r, 12, pick.nPage);
    Put16(r, 14, pick.nSlot);
    Put16(r, 16, static_cast<int16_t>(row));
    Put16(r, 18, -1);
    Put64(r, 20, price);
    Put32(r, 28, quantity);
    Put32(r, 32, pick.nItemID);
    g_FieldServer.Send(r, sizeof r);
}

// One layout serves both sellers; the request id tells them apart, 433 for a shop NPC and 213 for
// a player. Row and item id are both sent.
void SendBuy(uint16_t id, int32_t seller, int32_t item, int row, int quantity) {
    uint8_t r[24];
    if (!InitRecord(id, r, sizeof r)) return;
    Put32(r, 12, seller);
    Put32(r, 16, item);
    Put16(r, 20, static_cast<int16_t>(row));
    Put16(r, 22, static_cast<int16_t>(quantity));
    g_FieldServer.Send(r, sizeof r);
}

// Used for 209, which gives up a shop being set up, and 435, which leaves a shop NPC's stall.
void SendMinusOne(uint16_t id) {
    uint8_t r[16];
    if (!InitRecord(id, r, sizeof r)) return;
    Put32(r, 12, -1);
    g_FieldServer.Send(r, sizeof r);
}

}  // namespace

// Checks the typed numbers and the held item, then follows the window's mode. In mode 0 the item
// is only written into a free row of the own list and sent later with request 207; in mode 1 it
// goes to the server at once and the list is not touched here.
void AddPShopItem() {
    const std::u16string quantityText = EditText(kItemEntry, kQuantityEdit);
    const std::u16string priceText = EditText(kItemEntry, kPriceEdit);
    if (!StartsWithDigit(quantityText) || !StartsWithDigit(priceText)) {
        RefuseBox(1010118);
        RefuseBox(1040008);
        return;
    }
    // Tested before the number is read: six digits give at most 999999, which fits 32 bits.
    if (quantityText.size() > kQuantityChars) return;
    const int32_t quantity = plat::Wtoi(quantityText.c_str());
    const int64_t price = plat::Wtoi64(priceText.c_str());
    if (quantity < 0 || price < 0) return;
    // A copy, because CloseItemEntry resets g_HeldItem.
    const ItemRef pick = g_HeldItem;
    _ITEM_INFO held;
    g_MyInfoState.GetItem(&held, pick.nPage, pick.nSlot);
    // The inventory is read again, and the item must still lie where it was picked up; otherwise
    // nothing is added.
    if (pick.nItemID <= 0 || held.nItemID != pick.nItemID) return;
    // A record with no count stands for one piece, so quantity 1 is accepted for it and 2 is
    // refused.
    const int32_t count = held.sCount > 0 ? held.sCount : 1;
    if (count < quantity) return RefuseBox(1074311);
    if (quantity == 0) return RefuseBox(1074308);
    if (price == 0) return RefuseBox(1074310);
    const int kind = g_ItemManager.GetItemKind(pick.nItemID);
    if (kind == 1 || kind == 2) return NoticeLine(1034022, 255, 0, 0, 1600);
    CGUIListBoxPShop* list = ShopList(kOwnList);
    if (PShopMode() == 0) {
        PShopItem* row = nullptr;
        // Takes the first row whose page and slot are both negative, which is how SendSetUp
        // recognises an unfilled row too.
        for (int i = 0; list && i < list->GetSize() && !row; ++i)
            if (PShopItem* r = list->GetItem(i); r && r->sPage < 0 && r->sSlot < 0) row = r;
        // With no free row nothing changes, and the entry dialog stays open with its text.
        if (!row) return;
        row->sPage = pick.nPage;
        row->sSlot = pick.nSlot;
        row->nCount = quantity;
        row->nPrice = price;
        row->Item.nItemID = pick.nItemID;
        row->Item.sQuantity = static_cast<int16_t>(quantity);
        row->Item.nPrice = price;
        // The whole record and its source place are noted as on offer; ClosePShop calls
        // ClearShopItems when the shop is given up.
        g_MyInfoState.AddShopItem(held);
        g_MyInfoState.AddShopSourceCell(pick.nPage, pick.nSlot);
        CloseItemEntry();
        return;
    }
    // The picked item leaves the quick slots that point at its place before it goes on sale.
    REC_CELL16 at;
    at.sPage = pick.nPage;
    at.sSlot = pick.nSlot;
    ClearQuickSlotsOfPositions(&at, 1);
    const int selected = list ? list->GetSelectedIndex(-1) : -1;
    SendAddOpen(pick, selected, price, quantity);
    CloseItemEntry();
}

// The lock is tested first, so a shop cannot be closed while an open request may still be waiting
// for its answer. Mode 0 then sends 209 and empties the title; the other mode sends 429 with the
// stored shop value.
void ClosePShop() {
    if (g_nPShopLock > 0) return NoticeLine(1010186, 255, 0, 0, 1600);
    if (PShopMode() == 0) {
        SendMinusOne(209);
        ClearEdit(kWindow, kTitleEdit);
        g_MyInfoState.ClearShopItems();
    } else {
        // Each entry gives a field's offset, its size in bytes and its value.
        SendFieldRequest(429, {{12, 4, g_MyStage.m_KeyGame.nShopValue}, {16, 4, 0}});
        g_nPShopStep = 0;
        g_HeldSelection.Reset();
    }
    HideDialogIfShown(kWindow);
    g_MyInfoState.ClearShopItems();
}

void AskPShopQuantity() {
    // A player with a shop of their own, in any state above 0, cannot start buying.
    if (g_MyStage.m_KeyGame.nShopState > 0 || g_nPShopStep > 0) return NoticeLine(1040030, 200, 0, 0, 1600);
    CGUIListBoxPShop* list = ShopList(kVisitorList);
    const PShopItem* row = list ? list->GetItem(list->GetSelectedIndex(-1)) : nullptr;
    // The row needs both an item and stock left before the quantity dialog is shown.
    if (!row || row->Item.nItemID <= 0 || row->Item.sQuantity <= 0) return RefuseBox(1110007);
    CGUIDialog* count = FindGameDialog(kCountEntry);
    if (!count) return;
    count->SetVisible(true);
    if (CGUIIMEEditBox* e = count->GetIMEEditBox(kBuyCountEdit)) count->RequestFocus(e);
}

// Player's stall and NPC's stall are tested separately, and each sends its own request only if it
// was being viewed. The ids are set back to -1, so a second call sends neither request again.
void LeavePShop() {
    if (g_nPShopViewedOwner >= 0) {
        g_MyStage.m_KeyGame.nShopState = 0;
        g_nPShopViewedOwner = -1;
        SendFieldRequest(215);
    }
    if (g_nPShopNpcId >= 0) {
        g_nPShopNpcId = -1;
        SendMinusOne(435);
    }
    if (CGUIDialog* shop = FindGameDialog(kWindow)) {
        shop->m_bFocus = false;
        shop->SetVisible(false);
        shop->RemoveTempControls();
    }
}

void BuyFromPShop() {
    CGUIListBoxPShop* list = ShopList(kVisitorList);
    const int index = list ? list->GetSelectedIndex(-1) : -1;
    const PShopItem* row = list ? list->GetItem(index) : nullptr;
    const int quantity = plat::Wtoi(EditText(kCountEntry, kBuyCountEdit).c_str());
    if (!row || index < 0 || index >= kRows || quantity < 0 || quantity > kMaxBuyCount) return;
    // Both factors fit 64 bits; their product is checked before it is compared.
    int64_t total = 0;
    // An overflowing product is refused like one the player cannot pay. Without that test a
    // wrapped total could come out small and pass. A price of 3,000,000 at quantity 4 needs
    // 12,000,000.
    if (__builtin_mul_overflow(row->Item.nPrice, static_cast<int64_t>(quantity), &total) ||
        total > g_MyInfoState.m_i64Money)
        return RefuseBox(1071016);
    if (quantity > row->Item.sQuantity) return NoticeLine(1074231, 255, 50, 50, 1600);
    // With neither kind of stall shown, no request goes out, but the quantity dialog is still
    // emptied and hidden.
    if (g_nPShopNpcId >= 0)
        SendBuy(433, g_nPShopNpcId, row->Item.nItemID, index, quantity);
    else if (g_nPShopViewedOwner >= 0)
        SendBuy(213, g_nPShopViewedOwner, row->Item.nItemID, index, quantity);
    ClearEdit(kCountEntry, kBuyCountEdit);
    Hide(kCountEntry);
}

// The purchase question's OK (70925): the selected row at the typed quantity to whichever stall
// is shown, without the money and stock tests of the window's own buy button.
void BuyFromPersonalShop() {
    CGUIListBoxPShop* list = ShopList(kVisitorList);
    const int index = list ? list->GetSelectedIndex(-1) : -1;
    const PShopItem* row = list ? list->GetItem(index) : nullptr;
    const int quantity = plat::Wtoi(EditText(kCountEntry, kBuyCountEdit).c_str());
    if (!row || index < 0 || index >= kRows || quantity < 0 || quantity > kMaxBuyCount) return;
    if (g_nPShopNpcId >= 0)
        SendBuy(433, g_nPShopNpcId, row->Item.nItemID, index, quantity);
    else if (g_nPShopViewedOwner >= 0)
        SendBuy(213, g_nPShopViewedOwner, row->Item.nItemID, index, quantity);
    // The focus pointer is dropped here, while the quantity dialog itself is not hidden as it is
    // in BuyFromPShop.
    g_pControlFocus = nullptr;
    ClearEdit(kCountEntry, kBuyCountEdit);
}

// Chooses by control id alone; the event is not looked at, and unknown ids do nothing.
void OnPersonalShopEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 15001:
    case 15223: OpenPShop(); return;
    case 15002: ClosePShop(); return;
    case 15005: AskPShopQuantity(); return;
    case 15006:
        LeavePShop();
        // LeavePShop removes the window's temporary controls, so the caller is not handed the
        // clicked control back.
        control = nullptr;
        return;
    case 15101: AddPShopItem(); return;
    case 15102: CloseItemEntry(); return;
    case 15203: BuyFromPShop(); return;
    case 15204:
        Hide(kCountEntry);
        ClearEdit(kCountEntry, kBuyCountEdit);
        return;
    case 15222:
    case 29112: AskToStartPShop(controlId, control); return;
    default: return;
    }
}
