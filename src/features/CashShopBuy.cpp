// The buy and gift buttons of the ten cells: the row goes into the buy (70000) or gift (70100)
// dialog with the price split between the balances, the notices some items need and the caption
// of the item's kind. The confirmations send the purchase.
#include "features/CashShopBuy.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/CItemManager.h"
#include "data/PetData.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject.h"
#include "protocol/RequestResults.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameLookups.h"
#include "data/ItemServiceRecords.h"

// The preparation turns a released buy or gift button into a filled dialog: the button kind and
// the current page give one row of m_Lists, which goes into the dialog's list box and its price
// texts. Nothing is sent here. What the later confirmation needs is left in shared state: the two
// globals below, m_bCashOnly, m_bGiftTargetChecked and the dialog's m_nUserValue. Notices are
// raised along the way, so one click can show several message boxes besides the dialog. Buying and
// gifting share the path, but the warnings of BuyWarnings and the restriction check belong to
// buying.
int32_t g_nCashBuyItemId = -1;
int32_t g_nCashBuyOption = -1;

namespace {

constexpr int kPlainNotice = 31102;
// Shown instead of a dialog while the partner channel is being closed.
constexpr const char16_t* kChannelClosingText =
    u"채널링 종료예정으로 구매가 제한됩니다. 자세한 내용은 공지사항을 참고바랍니다.";

void Notice(int text, int kind = kPlainNotice) { ShowMessageBox(GetStringText(text), kind, true, 0, 0, 0, -1); }

// A number in the dialog's static through the checked formatter.
void SetNumber(CGUIDialog& d, int id, int64_t value) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(FormatSafe(u"%d", {value}).c_str());
}
void SetCaption(CGUIDialog& d, int text) {
    if (CGUIStatic* s = d.GetStatic(70004)) s->SetText(GetStringText(text));
}

// The part of a price paid from a balance: nothing of a free row, else at most the balance.
int64_t PartOf(int64_t price, int64_t balance) { return price == 0 ? 0 : std::min(price, balance); }

// A position of -1 means no row was found; the other two indexes count from 0 within the shop's
// categories and within the category's sub-tabs.
struct PreparedRow {
    _CASHSHOP_ITEM item{};
    int category = -1, subTab = -1, position = -1;
};

// Items with their own notice, balance use and cash-only flag, buy and gift alike.
struct SpecialItem {
    int32_t id;
    // 0 for 8990084, whose text depends on the service code and is picked in PrepareBuyOrGift.
    int text;
    bool cashCapped;  // the cash text is min(price, cash); otherwise the price
    bool cashOnly;
};
constexpr SpecialItem kSpecialItems[] = {
    {8990084, 0, false, false},  {9610611, 1130070, false, true}, {9610621, 1130070, false, true},
    {8843162, 1130059, false, true}, {9231101, 1130115, true, true},  {9232151, 1130115, true, true},
    {7410023, 1130115, true, true},
};

// The buy dialog's warnings before the item table; true when the reserved item was found.
bool BuyWarnings(const PreparedRow& row, int subTab) {
    const int32_t id = row.item.nItemID;
    if (id >= 9210001 && id <= 9299998)
        if (const PetItemRec* rec = g_ItemManager.FindItem9210000(id); rec && rec->c > 1) Notice(1113064);
    if (id >= 7410001 && id <= 7419998) Notice(1074045);
    if (id == 7830011) Notice(1113048);
    if (id == 8849037) {
        if (g_nItem8849037Count < 12) Notice(1130113);
        else Notice(1130114, 37939);
        // Recorded here because a plain buy records its id later only in category 1108; in the
        // other categories this line is what sets it.
        g_nCashBuyItemId = 8849037;
    }
    bool reserved = false;
    if (subTab == 1181 && row.item.nPrice == 660) {
        // The smaller count bounds the loop, so a larger slot count cannot take the index past
        // kInvenSlots.
        const int slots = std::min(GetInvenSlotCount(4), MyInfoState::kInvenSlots);
        for (int s = 0; s < slots; ++s) {
            if (g_MyInfoState.m_aInven[3][s].nItemID != 8980140) continue;
            Notice(1130010);
            g_nCashBuyOption = 6;
            reserved = true;
        }
    }
    return reserved;
}

}  // namespace

// Expects a kind from 1030 to 1049. OnLButtonUp calls it for every shown button of that range, so
// the test for action 2 in here is what picks out the pressed one.
void CashShop::PrepareBuyOrGift(jObject& button) {
    const bool gift = button.m_nKind >= 1040;
    const int service = cashshop::ServiceCode();
    if (service == 1002 && button.GetAction() == 2) {
        Notice(gift ? 940015 : 940013);
        button.ChangeAction(0);
        return;
    }
    if (button.GetAction() != 2) return;
    button.ChangeAction(0);

    CGUIDialog* d = FindGameDialog(gift ? cashshop::kGiftDialog : cashshop::kBuyDialog);
    const int listId = gift ? 70101 : 70001;
    auto* list = d ? static_cast<CGUIListBoxSCol*>(d->GetControl(listId, GUI_CONTROL_LISTBOX_SCOL)) : nullptr;
    // Emptied before the service checks, so a refused click leaves no row of an earlier click in
    // the list.
    if (list) list->RemoveAllItems();
    if (service == 1011) {
        Notice(940023);
        return;
    }
    if (service == 1013) {
        ShowMessageBox(kChannelClosingText, kPlainNotice, true, 0, 0, 0, -1);
        return;
    }
    // A missing dialog ends the click only here, after the service notices, so those appear even
    // without one.
    if (!d) return;

    PreparedRow row;
    const int cell = button.m_nKind - (gift ? 1040 : 1030);
    // Kind 1033 on page 2 gives cell 3 and row 3 + 10 * 2 = 23. While m_nPage is -1 the result is
    // negative and the range test below rejects it.
    const int p = cell + kPageRows * m_nPage;
    int firstSubTab = 0, subTabs = 0;
    int subTab = 0;
    if (m_nCategory >= 1101 && m_nCategory <= 1108 && CashShopSubTabsOf(m_nCategory, &firstSubTab, &subTabs)) {
        subTab = m_anSubTab[m_nCategory - 1101];
        const _CASHSHOP_ITEM* rows = m_Lists.List(subTab);
        // The remembered sub-tab must belong to the open category and the index must lie inside
        // the list; otherwise the position stays -1 and no row is taken.
        if (rows && CashShopCategoryOf(subTab) == m_nCategory && p >= 0 && p < CashShopItemLists::kRows) {
            row.item = rows[p];
            row.category = m_nCategory - 1101;
            // Stored relative to the category's first sub-tab: with a first sub-tab of 1151,
            // sub-tab 1152 of category 1105 gives category 4 and subTab 1.
            row.subTab = subTab - firstSubTab;
            row.position = p;
        }
    }
    // An id of 0 fails the test for id >= 1 below, so the dialog opens without a row being added.
    if (row.position < 0) row.item.nItemID = 0;

    d->SetVisible(true);
    if (CGUICheckBox* check = d->GetCheckBox(70003)) check->SetVisible(false);
    CGUIDialog::ClearFocus();
    // Goes by the dialog's state after the call; one that is still hidden is not filled.
    if (!d->IsVisible()) return;
    const int32_t id = row.item.nItemID;
    const int64_t price = row.item.nPrice;
    const int priceText = gift ? 70132 : 70032, secondText = gift ? 70131 : 70031, cashText = gift ? 70130 : 70030;
    if (id >= 1) {
        d->m_bFocus = true;
        if (list) {
            const char16_t* name = g_MyInfoState.GetItemName(id, false);
            list->AddItem(id, name ? name : u"", row.item.nPrice, row.item.nListPrice, row.item.nMark, row.item.nCount,
                          row.item.nAmount, row.item.nPeriod, row.category, row.subTab, row.position);
        }
        // Rows of category 1107 are paid from mileage alone: the second text shows the part the
        // mileage covers and the cash text is not written. With a price of 800 and a mileage of
        // 500 it shows 500 beside the full price of 800.
        if (m_nCategory == 1107) {
            d->m_nUserValue = 1;
            if (!gift)
                if (CGUICheckBox* check = d->GetCheckBox(70003)) check->SetVisible(false);
            SetNumber(*d, secondText, PartOf(price, m_Mileage.Mileage()));
            SetNumber(*d, priceText, price);
            if (!gift) d->UpdateRects();
        } else {
            d->m_nUserValue = 0;
            // Runs before the special table, so a buy can raise both notices: 7410023 lies in the
            // 7410001 to 7419998 range and shows 1074045 first, then its own 1130115.
            const bool reserved = gift ? false : BuyWarnings(row, subTab);
            const SpecialItem* special = nullptr;
            for (const SpecialItem& s : kSpecialItems)
                if (s.id == id) special = &s;
            if (special) {
                Notice(id == 8990084 ? (service == 1009 ? 940000 : 1074164) : special->text);
                g_nCashBuyItemId = id;
                // With a price of 500 and 300 cash, a capped item shows 300 and the others show
                // 500. The second balance is not used for special items, so its text is 0.
                SetNumber(*d, cashText, special->cashCapped ? PartOf(price, m_Balance.Cash()) : price);
                SetNumber(*d, secondText, 0);
                if (special->cashOnly) m_bCashOnly = 1;
            } else {
                if (!gift) {
                    m_bCashOnly = 0;
                    if (m_nCategory == 1108) {
                        const int restriction = GetItemRestriction(id);
                        // Indexed by a restriction from 1 to 5; entry 0 only fills the place so
                        // that the numbers match.
                        static constexpr int kRestrictionTexts[] = {0, 1073050, 1042033, 1042034, 1074138, 1042035};
                        // A restricted item without the reserved one gets just the notice, and the
                        // item id and option are not recorded. With the reserved item the buy goes
                        // on, after the restriction's own text where it has one.
                        if (restriction >= 1 && !reserved) {
                            Notice(1130106);
                        } else {
                            if (restriction >= 1 && restriction <= 5) Notice(kRestrictionTexts[restriction], 29316);
                            g_nCashBuyItemId = id;
                            g_nCashBuyOption = -1;
                        }
                    }
                } else if (m_nCategory != 1108) {
                    g_nCashBuyItemId = id;
                    g_nCashBuyOption = -1;
                }
                const int64_t second = m_Balance.Second(), cash = m_Balance.Cash();
                // The second balance pays first and cash covers the rest. A price of 1000 with 300
                // second and 500 cash shows 300 and min(700, 500) = 500; the price text still
                // shows 1000, so the two parts can add up to less than the price.
                SetNumber(*d, secondText, PartOf(price, second));
                const int64_t cashPart = std::max<int64_t>(0, price - second);
                const bool boxed = g_ItemManager.FindItem8800000(id) || g_ItemManager.FindItem1200000(id);
                int caption = 0;
                // For a reserved buy the period decides before anything else. A row with both a
                // period and an amount gets 1015535 here, while an ordinary row would get 1015537
                // for its amount.
                if (!gift && reserved)
                    caption = row.item.nPeriod > 0 ? 1015535 : (!g_ItemManager.FindItem8800000(id) ? 1015536 : 1015537);
                else
                    caption = boxed || row.item.nAmount > 0 ? 1015537 : (row.item.nPeriod > 0 ? 1015535 : 1015536);
                SetCaption(*d, caption);
                SetNumber(*d, cashText, cashPart == 0 ? 0 : std::min(cashPart, cash));
            }
            SetNumber(*d, priceText, price);
        }
    }
    if (gift) {
        for (int box : {70120, 70121})
            if (CGUIIMEEditBox* e = d->GetIMEEditBox(box)) e->SetText(u"");
        d->RequestFocus(d->GetIMEEditBox(70120));
        // Cleared for each gift dialog made ready, so a receiver checked for an earlier gift does
        // not count for this one.
        m_bGiftTargetChecked = 0;
    }
}
