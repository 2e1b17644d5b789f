/*
 * Carries cash purchases and gifts from their dialogs to the field server, and opens the dialogs
 * for limited sales and auction options. Confirming picks a path by which dialog is visible; the
 * path reads the price back from the dialog's text, checks it against the balances and sends one
 * record per item row. A gift needs its recipient's name checked first, and the name must not
 * change before sending. The paths share the shop's balances, its free-purchase and pending marks,
 * and g_nCashBuyItemId, which decides whether the bonus balance may pay.
 */
#include "ui/events/services/CashPurchase.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CashDiscount.h"
#include "core/LaunchArgs.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopBuy.h"
#include "features/CLimitedEdition.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "scenes/IdClasses.h"
#include "stage/MyStageMouse.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"


namespace {

constexpr int kPurchaseDialog = 70000, kGiftDialog = 70100, kLimitedWindow = 70138, kChargeWindow = 70135;
constexpr int kRowList = 70001, kGiftRowList = 70101, kListControl = 70002, kCheck = 70003;
constexpr int kRecipientEdit = 70120, kMessageEdit = 70121;
constexpr int kSaleCombo = 70142;
constexpr int kCashBuyRequest = 231, kGiftRequest = 233, kListBuyRequest = 807, kNameCheckRequest = 252;
// Widths of the name fields inside the records; the offsets written after a name rely on them.
constexpr size_t kNameBytes = 20, kItemNameBytes = 32;
// The partner channel's closing notice: a text of the string table, not one of the program's.
constexpr int kChannelClosingText = 1139013;
// For these items the bonus balance does not count towards the price; PriceFits, BuyCartRows and
// BuyRecommended compare them with the cash balance alone.
constexpr int32_t kCashOnlyItems[] = {8990084, 9610611, 9610621, 8843162, 9231101, 7410023, 9232151};

// A code that does not start with a number gives 0, which matches none of the codes compared here.
int ServiceCode() { return std::atoi(g_szServiceCode); }

bool CashDialogShown(const CGUIDialog* d) { return d && d->IsVisible(); }

// The cash shop's own purchase dialog is the one of id 70000 the shop fills; the builder's
// dialogs are the three globals, and the first of them is the shop's while the shop is open.
CGUIDialog* ShopPurchaseDialog() {
    CGUIDialog* d = FindGameDialog(kPurchaseDialog);
    if (!CashDialogShown(d)) return nullptr;
    const CashShop* shop = GetCashShop();
    // Compared by address, because the id alone cannot tell the builder's dialogs from the shop's.
    const bool builder = d == &g_Dialog70000 || d == &g_Dialog70000b || d == &g_Dialog70000c;
    return !builder || (shop && shop->m_bActive && d == &g_Dialog70000) ? d : nullptr;
}

CGUIListBoxSCol* PurchaseRows(CGUIDialog& d, int id) {
    return static_cast<CGUIListBoxSCol*>(d.GetControl(id, GUI_CONTROL_LISTBOX_SCOL));
}

// The tests of price against balance start from this number, so the statics must hold plain
// digits, as SetSaleNumber writes them. A missing static counts as 0.
int64_t ShownNumber(CGUIDialog& d, int id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s ? plat::Wtoi64(s->GetText()) : 0;
}

// Without a shop the balance is 0, so a positive price is refused rather than let through;
// BonusBalance and CashThirdBalance do the same.
int64_t CashBalance() {
    const CashShop* shop = GetCashShop();
    return shop ? shop->m_Balance.Cash() : 0;
}
int64_t BonusBalance() {
    const CashShop* shop = GetCashShop();
    return shop ? shop->m_Balance.Second() : 0;
}

void CashNotice(int textId) { RefuseBox(textId); }
void CashNoticeText(const std::u16string& text) { ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// The item name of a request, converted into its field without passing it.
void PutName(uint8_t* record, size_t at, size_t bytes, const char16_t* name) {
    // Bytes must not exceed these 64; the callers pass 20 and 32. The zero fill pads a short name
    // to the end of its field.
    char narrow[64] = {};
    WideToAnsi(narrow, name ? name : u"", g_nCodePage, static_cast<int>(bytes));
    std::memcpy(record + at, narrow, bytes);
}

void PutCash16(uint8_t* r, size_t at, int v) {
    // Keeps the low 16 bits only, so a value outside -32768 to 32767 would arrive changed; -1
    // stays -1.
    const int16_t s = static_cast<int16_t>(v);
    std::memcpy(r + at, &s, 2);
}
void PutCash32(uint8_t* r, size_t at, int32_t v) { std::memcpy(r + at, &v, 4); }

// A name the item table has, or the error of a missing item (true when there is a name).
bool ItemNameOrError(int32_t id, const char16_t*& name, const char16_t* gmFormat, const char16_t* plain) {
    name = g_ItemManager.GetName(id);
    if (name && name[0]) return true;
    // Accounts of grade 1 and above see the missing id in the message, others the plain text.
    CashNoticeText(g_nAccountGrade >= 1 ? FormatSafe(gmFormat, {static_cast<int64_t>(id)}) : std::u16string(plain));
    return false;
}

void SendBuy(int32_t id, int16_t v1, int16_t v2, int16_t v3, int payType, const char16_t* name, uint8_t last) {
    uint8_t r[60];
    if (!InitRecord(kCashBuyRequest, r, sizeof r)) return;
    // Bytes 57 to 59 are set by no field below and go out as zero; the 12 bytes in front belong to
    // InitRecord.
    std::memset(r + 12, 0, sizeof r - 12);
    PutCash32(r, 12, id);
    PutCash16(r, 16, v1);
    PutCash16(r, 18, v2);
    PutCash16(r, 20, v3);
    PutCash16(r, 22, payType);
    PutName(r, 24, kItemNameBytes, name);
    r[56] = last;
    g_FieldServer.Send(r, sizeof r);
}

// Put away as every sending path leaves a purchase dialog: focus, check box, hover, list.
void ClosePurchase(CGUIDialog& d, CGUIControl* button) {
    CGUIDialog::ClearFocus();
    if (CGUICheckBox* c = d.GetCheckBox(kCheck)) c->SetChecked(false);
    // The mouse is still over the pressed button when its dialog is hidden, so the hover mark is
    // cleared by hand. The button may be null.
    if (button) button->m_bMouseOver = false;
    if (auto* list = static_cast<CGUIListControl*>(d.GetControl(kListControl, GUI_CONTROL_LISTCONTROL)))
        list->RemoveAllItems();
    // The item rows of kRowList stay in place; a path that wants them gone removes them itself.
    d.SetVisible(false);
}

// The balance tests of a price by payment type; false (after the notice) when refused.
bool PriceFits(int64_t price, int payType) {
    // With cash 300 and bonus 250 a price of 500 passes for an ordinary item, since 550 covers it,
    // but is refused for a cash-only one. A price equal to the balance passes.
    if (payType == kPayCash) {
        if (IsCashOnlyItem(g_nCashBuyItemId)) {
            if (price > CashBalance()) {
                // A refusal here also forgets the chosen item, a side effect the other two
                // refusals do not have.
                g_nCashBuyItemId = -1;
                CashNotice(1130018);
                return false;
            }
        } else if (price > CashBalance() + BonusBalance()) {
            CashNotice(1130019);
            return false;
        }
    } else if (payType == kPayThird && price > CashThirdBalance()) {
        CashNotice(1130020);
        return false;
    }
    // kPayFree arrives here without any balance test.
    return true;
}

bool StorageHasRoom(int rows) {
    const CashShop* shop = GetCashShop();
    int used = 0;
    for (int s = 0; shop && s < CashShopStorage::kSlots; ++s) used += shop->m_Storage.ItemId(s) != 0 ? 1 : 0;
    // Filling the last slot is allowed: with all but two slots used, two rows fit and three are
    // refused.
    if (used + rows > CashShopStorage::kSlots) {
        CashNotice(1130078);
        return false;
    }
    return true;
}

// The item chosen in the limited-edition window: its stock left and its id.
struct LimitedSale {
    // RecordStock and RecordItem fill these from the entry selected in the shop; SendCashGift and
    // BuyLimitedSaleItem each take a fresh copy when they are confirmed.
    int32_t nStock = 0, nItemId = 0;
};
bool LimitedSaleItem(LimitedSale& out) {
    const CashShop* shop = GetCashShop();
    const GroupedListEntry* record = shop ? shop->m_LimitedEdition.GetSelectedEntry() : nullptr;
    if (!record) return false;
    out.nStock = CLimitedEdition::RecordStock(*record);
    out.nItemId = CLimitedEdition::RecordItem(*record);
    // An entry without a positive item id counts as no selection, although out is already filled
    // by then.
    return out.nItemId > 0;
}

// The text belongs to the shop and is only borrowed, so it should be used at once and not kept.
const char16_t* LimitedSaleEnd() {
    const CashShop* shop = GetCashShop();
    return shop ? shop->m_LimitedEdition.m_szEndTime : u"";
}

bool LimitedSaleShown() { return CashDialogShown(FindGameDialog(kLimitedWindow)); }

}  // namespace

int CashPaymentType() {
    const CashShop* shop = GetCashShop();
    // A free purchase outranks the dialog's mode, so the mode is not even read while one is left.
    if (shop && shop->m_nFreePurchases > 0) return kPayFree;
    // The mode is that of the purchase dialog even when a gift is being sent; 1 means payment from
    // the third balance.
    return CashPurchaseMode(kPurchaseDialog) == 1 ? kPayThird : kPayCash;
}

int CashPurchaseMode(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    // A dialog that cannot be found reads as mode 0, which CashPaymentType turns into cash
    // payment.
    return d ? d->m_nUserValue : 0;
}

int64_t CashThirdBalance() {
    const CashShop* shop = GetCashShop();
    return shop ? shop->m_Mileage.Mileage() : 0;
}

bool IsCashOnlyItem(int32_t itemId) {
    for (int32_t id : kCashOnlyItems)
        if (id == itemId) return true;
    return false;
}

bool IsLimitedSaleEnded(const char16_t* endText, const plat::clock::LocalTime& now) {
    char text[40] = {};
    // Stops at 39 characters to keep the terminator. A character beyond ASCII becomes a question
    // mark, which cannot be read as a digit or separator.
    for (int i = 0; endText && endText[i] && i < 39; ++i) text[i] = endText[i] < 0x80 ? static_cast<char>(endText[i]) : '?';
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The form with a year needs all five numbers. From 01-05 12:00 only two are read before the
    // second dash is missing, so the shorter form is tried.
    if (std::sscanf(text, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute) != 5) {
        year = 0;
        // A text in neither form, or a null one, counts as ended, so a sale without a readable end
        // cannot be bought.
        if (std::sscanf(text, "%d-%d %d:%d", &month, &day, &hour, &minute) != 4) return true;
        // A sale read without its year: a date far behind today is next year's, not last year's.
        year = now.year;
        // Months count as 31 days here, which is close enough for a half-year limit. On 20
        // December an end of 01-05 gives (12 - 1) * 31 + (20 - 5) = 356, above 186, so it moves to
        // next year; an end of 12-01 gives 19 and stays in this one.
        if ((now.month - month) * 31 + (now.day - day) > 6 * 31) ++year;
    }
    // The key is good for comparing only, not for measuring time. The factors 13 and 32 exceed the
    // largest month and day, so a later date always gets a larger key. It needs 64 bits: a year
    // such as 2024 already gives about 72 billion.
    const auto key = [](int y, int mo, int d, int h, int mi) {
        return ((((static_cast<int64_t>(y) * 13 + mo) * 32 + d) * 24 + h) * 60 + mi) * 60;
    };
    // The end time has no seconds, so a sale ending at 12:00 is still open at 12:00:00 and ended
    // at 12:00:01.
    return key(year, month, day, hour, minute) < key(now.year, now.month, now.day, now.hour, now.minute) + now.second;
}

// True means the rows went out and the dialog was put away; a refusal returns false and leaves the
// dialog open.
bool BuyCartRows(CGUIControl* button) {
    CGUIDialog* d = ShopPurchaseDialog();
    if (!d) return false;
    CGUIListBoxSCol* rows = PurchaseRows(*d, kRowList);
    // Counts every row of the list, including those the loop below skips for having no id.
    if (!StorageHasRoom(rows ? rows->GetSize() : 0)) return false;
    const int payType = CashPaymentType();
    // The total of the whole cart, tested once for all rows and not row by row.
    const int64_t price = ApplyCashDiscount(ShownNumber(*d, 70032));
    if (!PriceFits(price, payType)) return false;
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const SColItem* row = rows->GetItem(i);
        if (!row || row->nID <= 0) continue;
        // PriceFits knows only the item in g_nCashBuyItemId, so each row is looked at here too.
        // One cash-only row is enough to require that cash alone covers the whole total.
        if (IsCashOnlyItem(row->nID) && price > CashBalance()) {
            CashNotice(1130018);
            return false;
        }
        const char16_t* name = nullptr;
        if (!ItemNameOrError(row->nID, name, u"[GM]Error NonItem [ID = %d]", u"Error Non Item")) return false;
        SendBuy(row->nID, static_cast<int16_t>(row->nInfo1), static_cast<int16_t>(row->nInfo2),
                static_cast<int16_t>(row->nInfo3), payType, name, 1);
    }
    ClosePurchase(*d, button);
    // CashPaymentType needs a value above 0 for a free purchase, so -1 ends the free ones.
    if (CashShop* shop = GetCashShop()) shop->m_nFreePurchases = -1;
    return true;
}

// Buys the entry selected in the limited-edition window, not the rows of the dialog. Selection,
// stock, end time and storage are tested in that order before the price, and the first failure
// decides the notice.
void BuyLimitedSaleItem() {
    LimitedSale chosen;
    if (!LimitedSaleItem(chosen)) return CashNotice(1130058);
    const LimitedSale* item = &chosen;
    if (item->nStock <= 0) return CashNotice(1130012);
    if (IsLimitedSaleEnded(LimitedSaleEnd(), plat::clock::NowLocal())) return CashNotice(1130013);
    if (!StorageHasRoom(1)) return;
    const int payType = CashPaymentType();
    CGUIDialog* d = ShopPurchaseDialog();
    const int64_t price = ApplyCashDiscount(d ? ShownNumber(*d, 70032) : 0);
    // A cash-only item puts the purchase dialog away before its price is tested.
    if (payType == kPayCash && IsCashOnlyItem(g_nCashBuyItemId) && d) d->SetVisible(false);
    if (!PriceFits(price, payType)) return;
    if (item->nItemId <= 0) return;
    const char16_t* name = nullptr;
    if (!ItemNameOrError(item->nItemId, name, u"[GM]Error[ Non Item or Non Cash Item [ID = %d]]",
                         u"Error[ Non Item or Non Cash Item ]"))
        return;
    // The payment type the purchase would have; the sale's item has no purchase values.
    SendBuy(item->nItemId, -1, -1, -1, payType, name, 1);
}

void CheckListPrice(CGUIDialog& d) {
    if (!d.GetStatic(70750) && !d.GetStatic(70749)) return;
    int64_t price = ShownNumber(d, 70750);
    // One balance is used and not their sum: the bonus if there is any, otherwise cash. With bonus
    // 300 and cash 1000 a price of 500 is compared with 300 and warns.
    int64_t balance = BonusBalance() != 0 ? BonusBalance() : CashBalance();
    if (IsOrxService()) balance = CashBalance();
    // These two services show the price in another static and are measured against cash.
    if (ServiceCode() == 1013 || ServiceCode() == 1011) {
        price = ShownNumber(d, 70749);
        balance = CashBalance();
    }
    // Only a warning: the purchase goes on after it.
    if (price >= balance) CashNotice(1130069);
}

namespace {

// The list purchase has its own record, with only an id and a 20-byte name in it. The name is the
// row's own text, not one looked up in the item table, and the price check in front can warn but
// not stop it.
void BuyBuilderList(CGUIDialog& d, CGUIControl* button) {
    CheckListPrice(d);
    if (CGUIListBoxSCol* rows = PurchaseRows(d, kRowList))
        for (int i = 0; i < rows->GetSize(); ++i) {
            const SColItem* row = rows->GetItem(i);
            if (!row || row->nID <= 0) continue;
            uint8_t r[48];
            if (!InitRecord(kListBuyRequest, r, sizeof r)) return;
            // Bytes 36 to 47 have no field here and are sent as zero.
            std::memset(r + 12, 0, sizeof r - 12);
            PutCash32(r, 12, row->nID);
            PutName(r, 16, kNameBytes, row->szText);
            g_FieldServer.Send(r, sizeof r);
        }
    ClosePurchase(d, button);
}

void BuyRecommended(CGUIDialog& d, CGUIControl* button) {
    const int64_t price = ApplyCashDiscount(ShownNumber(d, 70750));
    // The same two tests PriceFits makes for kPayCash, written out because this dialog always pays
    // that way, whatever CashPaymentType would answer.
    if (IsCashOnlyItem(g_nCashBuyItemId)) {
        if (price > CashBalance()) {
            g_nCashBuyItemId = -1;
            return CashNotice(1130018);
        }
    } else if (price > CashBalance() + BonusBalance()) {
        return CashNotice(1130019);
    }
    if (CGUIListBoxSCol* rows = PurchaseRows(d, kRowList))
        for (int i = 0; i < rows->GetSize(); ++i) {
            const SColItem* row = rows->GetItem(i);
            if (!row || row->nID <= 0) continue;
            const char16_t* name = nullptr;
            if (!ItemNameOrError(row->nID, name, u"[GM]Error NonItem [ID = %d]", u"Error Non Item")) return;
            // The closing byte is 0 here, while the cart and the limited sale send 1.
            SendBuy(row->nID, static_cast<int16_t>(row->nInfo1), static_cast<int16_t>(row->nInfo2),
                    static_cast<int16_t>(row->nInfo3), kPayCash, name, 0);
        }
    ClosePurchase(d, button);
    if (CashShop* shop = GetCashShop()) shop->m_nFreePurchases = -1;
}

}  // namespace

void ConfirmCashPurchase(CGUIControl* button) {
    if (ServiceCode() == 1013) return CashNotice(kChannelClosingText);
    // Asked first because g_Dialog70000 can be either the shop's dialog or the builder's; the
    // branches after it may then take it as the builder's.
    if (ShopPurchaseDialog()) {
        // While the limited-edition window is open the confirmed item comes from there, even
        // though the dialog has rows of its own.
        if (LimitedSaleShown()) BuyLimitedSaleItem();
        else BuyCartRows(button);
    } else if (CashDialogShown(&g_Dialog70000)) {
        BuyBuilderList(g_Dialog70000, button);
    } else if (CashDialogShown(&g_Dialog70000b)) {
        CheckListPrice(g_Dialog70000b);
        BuyItemForPanel();
        ClosePurchase(g_Dialog70000b, button);
        // ClosePurchase leaves kRowList filled, so the rows are removed here to keep them out of
        // the next opening.
        if (CGUIListBoxSCol* rows = PurchaseRows(g_Dialog70000b, kRowList)) rows->RemoveAllItems();
    } else if (CashDialogShown(&g_Dialog70000c)) {
        BuyRecommended(g_Dialog70000c, button);
    }
}

void CancelCashPurchase(CGUIControl* button) {
    // The dialogs are looked for in the same order as in ConfirmCashPurchase, so both buttons act
    // on the same one.
    CGUIDialog* shop = ShopPurchaseDialog();
    CGUIDialog* d = shop ? shop
                         : CashDialogShown(&g_Dialog70000)  ? &g_Dialog70000
                         : CashDialogShown(&g_Dialog70000b) ? &g_Dialog70000b
                         : CashDialogShown(&g_Dialog70000c) ? &g_Dialog70000c
                                                  : nullptr;
    if (!d) return;
    if (CashShop* shop = GetCashShop()) shop->m_bPurchasePending = 0;
    // The shop's own dialog would also free the coupons (8980140) marked for the purchase; the
    // inventory keeps no such mark yet.
    ClosePurchase(*d, button);
}

void SendGiftNameCheck() {
    CGUIDialog* gift = FindGameDialog(kGiftDialog);
    if (!CashDialogShown(gift)) return;
    char16_t typed[32] = {};
    if (CGUIIMEEditBox* e = gift->GetIMEEditBox(kRecipientEdit)) e->GetText(typed);
    // The zero fill matters beyond the terminator: SendCashGift compares all 20 bytes, so the
    // unused tail has to be equal too.
    char confirmed[kNameBytes] = {};
    WideToAnsi(confirmed, typed, g_nCodePage, static_cast<int>(kNameBytes));
    // Kept before the request goes out, as the name the answer will be about. It is not enough for
    // a gift, which also needs m_bGiftTargetChecked.
    if (CashShop* shop = GetCashShop()) std::memcpy(shop->m_szConfirmedName, confirmed, kNameBytes);
    uint8_t r[32];
    if (!InitRecord(kNameCheckRequest, r, sizeof r)) return;
    std::memset(r + 12, 0, sizeof r - 12);
    std::memcpy(r + 12, confirmed, kNameBytes);
    g_FieldServer.Send(r, sizeof r);
}

void CancelCashGift() {
    g_nCashBuyItemId = -1;
    CGUIDialog::ClearFocus();
    CGUIDialog* gift = FindGameDialog(kGiftDialog);
    if (!gift) return;
    if (CGUICheckBox* c = gift->GetCheckBox(kCheck)) c->SetChecked(false);
    if (auto* list = static_cast<CGUIListControl*>(gift->GetControl(kListControl, GUI_CONTROL_LISTCONTROL)))
        list->RemoveAllItems();
    gift->SetVisible(false);
    // A cancelled gift has no answer that would still need the recipient and the message, so both
    // are emptied, unlike in SendCashGift.
    for (int id : {kRecipientEdit, kMessageEdit})
        if (CGUIIMEEditBox* e = gift->GetIMEEditBox(id)) e->SetText(u"");
}

// Sends either the selected limited sale or each row of the gift list to the checked recipient.
// All tests on sale, recipient and price come before the first record, and the recipient's bytes
// in it are the very ones compared with the checked name.
void SendCashGift() {
    CGUIDialog* gift = FindGameDialog(kGiftDialog);
    if (!CashDialogShown(gift)) return;
    LimitedSale chosen;
    const LimitedSale* sale = nullptr;
    if (LimitedSaleShown()) {
        if (!LimitedSaleItem(chosen)) return CashNotice(1130058);
        sale = &chosen;
        if (sale->nStock <= 0) return CashNotice(1130053);
        if (IsLimitedSaleEnded(LimitedSaleEnd(), plat::clock::NowLocal())) return CashNotice(1130054);
    }
    char16_t typed[32] = {};
    if (CGUIIMEEditBox* e = gift->GetIMEEditBox(kRecipientEdit)) e->GetText(typed);
    char name[kNameBytes] = {};
    WideToAnsi(name, typed, g_nCodePage, static_cast<int>(kNameBytes));
    const CashShop* shop = GetCashShop();
    // A name edited after the check no longer matches the stored bytes and is refused until it is
    // checked again.
    if (!shop || !shop->m_bGiftTargetChecked || std::memcmp(name, shop->m_szConfirmedName, kNameBytes) != 0)
        return CashNotice(1130046);
    for (const auto& own : g_MyInfoState.m_aszCharacterName) {
        char16_t ownName[21] = {};
        std::memcpy(ownName, own, sizeof own);
        // The comparison ignores case, so a character called Abc cannot be given a gift as abc
        // either. Empty character places are skipped.
        if (ownName[0] && plat::WcsIcmp(ownName, typed) == 0) return CashNotice(1010084);
    }
    const int payType = CashPaymentType();
    const int64_t price = ApplyCashDiscount(ShownNumber(*gift, 70132));
    if (!PriceFits(price, payType)) return;
    // Sends one item of the gift. False, for an item without a name or a record that cannot be set
    // up, ends the whole gift with the dialog still open.
    const auto send = [&](int32_t id, int16_t v1, int16_t v2, int16_t v3) {
        const char16_t* itemName = nullptr;
        if (!ItemNameOrError(id, itemName, u"[GM]Error NonItem [ID = %d]", u"Error Non Item")) return false;
        uint8_t r[76];
        if (!InitRecord(kGiftRequest, r, sizeof r)) return false;
        std::memset(r + 12, 0, sizeof r - 12);
        PutCash32(r, 12, id);
        std::memcpy(r + 16, name, kNameBytes);
        PutCash16(r, 36, v1);
        PutCash16(r, 38, v2);
        PutCash16(r, 40, v3);
        PutCash16(r, 42, payType);
        PutName(r, 44, kItemNameBytes, itemName);
        g_FieldServer.Send(r, sizeof r);
        return true;
    };
    if (sale) {
        // A sale's item has no purchase values, so -1 fills all three as in BuyLimitedSaleItem.
        if (!send(sale->nItemId, -1, -1, -1)) return;
    } else if (CGUIListBoxSCol* rows = PurchaseRows(*gift, kGiftRowList)) {
        for (int i = 0; i < rows->GetSize(); ++i) {
            const SColItem* row = rows->GetItem(i);
            if (!row || row->nID <= 0) continue;
            if (!send(row->nID, static_cast<int16_t>(row->nInfo1), static_cast<int16_t>(row->nInfo2),
                      static_cast<int16_t>(row->nInfo3)))
                return;
        }
    }
    // The check is used up by the gift, so the next one needs a new name check even for the same
    // recipient.
    if (CashShop* s = GetCashShop()) s->m_bGiftTargetChecked = 0;
    gift->SetVisible(false);
    // The gift's answer whispers the receiver in its box the words of the other box, then empties
    // both; emptied here, the whisper would go to no one. A dialog made ready for the next gift
    // empties them too.
}

namespace {

// A narrow 20-byte text of a sale record as wide text, never read past its field.
std::u16string SaleRecordText(const char (&field)[20]) {
    // One byte more than the field, so that a name using all 20 still ends in a terminator.
    char narrow[21] = {};
    std::memcpy(narrow, field, sizeof field);
    char16_t wide[21] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 21);
    return wide;
}

void SetSaleNumber(CGUIDialog& d, int id, int64_t value) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(FormatSafe(u"%d", {value}).c_str());
}

}  // namespace

void OpenLimitedSalePurchase(bool gift) {
    CashShop* shop = GetCashShop();
    const GroupedListEntry* record = shop ? shop->m_LimitedEdition.GetSelectedEntry() : nullptr;
    if (!record) return CashNotice(1130058);
    const std::u16string text =
        FormatFilled(GetStringText(1074020), {SaleRecordText(record->aszNames[0]), SaleRecordText(record->aszNames[1])});
    const int contents = CLimitedEdition::RecordContentCount(*record);
    for (int i = 0; i < contents; ++i) {
        const int32_t id = CLimitedEdition::RecordContent(*record, i).nItemId;
        // The first content with a price in the shop becomes the current item. PriceFits later
        // uses it to decide whether the bonus balance counts for this sale.
        if (id > 0 && shop->GetPrice(id) > 0) {
            g_nCashBuyItemId = id;
            break;
        }
    }
    CashNoticeText(text);
    CGUIDialog* d = FindGameDialog(gift ? kGiftDialog : kPurchaseDialog);
    if (!d) return;
    CGUIListBoxSCol* rows = PurchaseRows(*d, gift ? kGiftRowList : kRowList);
    if (rows) rows->RemoveAllItems();
    d->SetVisible(true);
    CGUIDialog::ClearFocus();
    // The pending mark and the rows are set only for a dialog that really became visible.
    if (!d->IsVisible()) return;
    if (CashShop* shop = GetCashShop()) shop->m_bPurchasePending = 1;
    // Mode 0 makes CashPaymentType choose cash unless a free purchase is left; a mode from an
    // earlier opening would otherwise remain.
    if (!gift) d->m_nUserValue = 0;
    for (int i = 0; rows && i < contents; ++i) {
        const int32_t id = CLimitedEdition::RecordContent(*record, i).nItemId;
        const char16_t* name = g_ItemManager.GetName(id);
        // The rows show what the sale contains, with zeros for their numbers; the price appears
        // only in the totals below.
        rows->AddItem(id, name ? name : u"", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The sale's price, split as the shop's own purchase shows it: the bonus balance first,
    // the cash balance for the rest.
    const int64_t price = record->nValue > 0 ? record->nValue : 0;
    // A price of 500 with bonus 120 and cash 1000 shows 120 and 380. With cash 200 it shows 120
    // and 200, and the shortfall of 180 is left for PriceFits to refuse. Negative balances count
    // as 0.
    const int64_t bonus = std::min(price, std::max<int64_t>(0, BonusBalance()));
    const int64_t cash = std::min(price - bonus, std::max<int64_t>(0, CashBalance()));
    SetSaleNumber(*d, gift ? 70130 : 70030, cash);
    SetSaleNumber(*d, gift ? 70131 : 70031, bonus);
    // This total is what BuyLimitedSaleItem or SendCashGift reads back as the price, before the
    // discount is applied.
    SetSaleNumber(*d, gift ? 70132 : 70032, price);
    d->UpdateRects();
}

void OpenAuctionOptionPurchase(int controlId) {
    static constexpr std::pair<int, int32_t> kOptionItems[] = {
        {70725, 8990152}, {70727, 8990153}, {70729, 8990154}, {70731, 8990155}, {70733, 8990156}};
    int32_t item = 0;
    for (const auto& [button, id] : kOptionItems)
        if (button == controlId) item = id;
    // An id that is not one of the five option buttons leaves the dialog untouched.
    if (item == 0) return;
    // This is the builder's dialog, so while the shop is not active its confirm button leads to
    // BuyBuilderList and the list record.
    CGUIDialog& d = g_Dialog70000;
    if (CGUIListBoxSCol* rows = PurchaseRows(d, kRowList)) rows->RemoveAllItems();
    d.SetVisible(true);
    if (CGUICheckBox* c = d.GetCheckBox(kCheck)) c->SetChecked(false);
    CGUIDialog::ClearFocus();
    // The option's price lives in the shop's item lists; without the shop there is none to show.
    CashShop* shop = GetCashShop();
    // The dialog is already visible at this point, with its row list emptied.
    if (!shop) return;
    const int32_t price = shop->GetPrice(item);
    if (CGUIListBoxSCol* rows = PurchaseRows(d, kRowList)) {
        const char16_t* name = g_ItemManager.GetName(item);
        rows->AddItem(item, name ? name : u"", price, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    const int64_t bonus = BonusBalance(), cash = CashBalance();
    SetSaleNumber(d, 70747, bonus);
    SetSaleNumber(d, 70748, cash);
    if (bonus < cash) SetSaleNumber(d, 70750, price);
    if (bonus > cash) SetSaleNumber(d, 70749, price);
    if (CGUIStatic* s = d.GetStatic(70004)) s->SetText(GetStringText(1015535));
    shop->m_bPurchasePending = 0;
    d.UpdateRects();
}

namespace {

// The charge window's close buttons: the shop back on its current tab.
void CloseChargeWindow() {
    CGUIDialog* w = FindGameDialog(kChargeWindow);
    // With the window already hidden nothing is done, so a stray press does not select the shop's
    // tab again.
    if (!CashDialogShown(w)) return;
    w->SetVisible(false);
    if (CashShop* shop = GetCashShop()) shop->SelectTab(shop->m_nCategory);
}

}  // namespace

// The event's kind is not looked at; the control id alone decides. The control is handed on only
// where the handler clears its hover mark while closing the dialog.
void OnCashPurchaseEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 70010: ConfirmCashPurchase(control); break;
    case 70011: CancelCashPurchase(control); break;
    case 70110: SendCashGift(); break;
    case 70111: CancelCashGift(); break;
    case 70112: SendGiftNameCheck(); break;
    case 70136: case 70137: CloseChargeWindow(); break;
    case 70139: OpenLimitedSalePurchase(false); break;
    case 70140: OpenLimitedSalePurchase(true); break;
    default: break;
    }
}
