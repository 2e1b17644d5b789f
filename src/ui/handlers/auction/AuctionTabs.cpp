/*
 * Opens the auction window, switches between its buy and sell tabs, and fills their combos from
 * the two control tables. The buy table gives categories and sub-categories; the sell table gives
 * registration options with their fees. Opening a tab empties or hides the other one first, then
 * shows and fills its own controls and, where needed, asks the server for data. Combo selections
 * arrive at OnComboSelection, which refreshes the dependent combo, list or fee. Premium times,
 * option fees and their total are globals that the registration request shares.
 */
#include "ui/handlers/auction/AuctionTabs.h"

#include <cstring>

#include "core/CLog.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIScrollBar.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/services/Auction.h"
#include "ui/handlers/auction/RecycleSearch.h"
#include "ui/handlers/auction/SmallWindows.h"

int32_t g_anAuctionPremium[5] = {};
int32_t g_anAuctionOptionFee[5] = {};
int64_t g_nAuctionFeeTotal = 0;
int32_t g_anAuctionListCount[2] = {};

namespace {

constexpr int kAucBuyDialog = 70692, kAucSellDialog = 70712, kAucSearchDialog = 70773, kAucInventory = 11000;
constexpr int kAucCategoryCombo = 70699, kAucSubCombo = 70700, kAucSearchCombo = 70779;
constexpr int kAucSearchEdits[] = {70694, 70695, 70696, 70697, 70698};
// The order gives each combo its index 0 to 4, shared by g_anAuctionPremium, g_anAuctionOptionFee
// and the result of OptionComboOf. Reordering it means changing those too.
constexpr int kAucOptionCombos[] = {70724, 70726, 70728, 70730, 70732};
constexpr int kAucSlot = 70721, kAucPriceEdit = 70722, kAucSellPage = 70738;
constexpr int kAucFirstCategory = 11000, kAucCategoryStep = 1000, kAucSubRange = 101, kAucMostSubs = 99;
constexpr int kAucPageRadio = 11001, kAucInvenList = 11007;

// The table is created on first use when its global is still null, and then stays in that global
// for later calls.
AuctionBuyCtrlTbl& AucBuyTable() {
    if (!g_pAuctionBuyCtrlTbl) g_pAuctionBuyCtrlTbl = new AuctionBuyCtrlTbl;
    return *g_pAuctionBuyCtrlTbl;
}
AuctionSellCtrlTbl& AucSellTable() {
    if (!g_pAuctionSellCtrlTbl) g_pAuctionSellCtrlTbl = new AuctionSellCtrlTbl;
    return *g_pAuctionSellCtrlTbl;
}

CGUIComboBox* AucCombo(int dialogId, int id) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetComboBox(id) : nullptr;
}

// The sell record's fields: the key in the low 16 bits, the premium flag in the third byte,
// the fee at offset 7.
uint16_t SellKey(const AUCTION_SELL_CTRL& r) { return static_cast<uint16_t>(r.nID & 0xFFFF); }
// With nID 0x000100C9 the key is 0xC9 = 201 and the premium flag is 1.
uint8_t SellPremium(const AUCTION_SELL_CTRL& r) { return static_cast<uint8_t>((r.nID >> 16) & 0xFF); }
int32_t SellFee(const AUCTION_SELL_CTRL& r) {
    int32_t fee = 0;
    // The fee starts three bytes into aby4 and is not aligned there, so it is copied rather than
    // read through a pointer.
    std::memcpy(&fee, r.aby4 + 3, 4);
    return fee;
}

// The option combo a sell key belongs to (0-4), -1 for 200, 300, 400, 500 and the gaps.
int OptionComboOf(int key) {
    if (key < 200) return 0;
    if (key > 200 && key < 300) return 1;
    if (key > 300 && key < 400) return 2;
    if (key > 400 && key < 500) return 3;
    if (key > 500) return 4;
    return -1;
}

int OptionIndexOf(int comboId) {
    for (int i = 0; i < 5; ++i)
        if (kAucOptionCombos[i] == comboId) return i;
    // Any other id gives -1, and UpdateAuctionFees then leaves the stored fees alone.
    return -1;
}

// Appends to the category combo without emptying it. When the tabs are switched,
// OpenAuctionSellTab has emptied it beforehand, so the categories are not doubled.
void FillFirstCategories(CGUIDialog* d) {
    CGUIComboBox* category = d->GetComboBox(kAucCategoryCombo);
    if (!category) return;
    FillAuctionCategoryCombo(category);
    category->SetSelectedByIndex(0);
    if (CGUIComboBox* sub = d->GetComboBox(kAucSubCombo)) sub->SetSelectedByIndex(0);
    d->UpdateRects();
}

}  // namespace

void FillAuctionCategoryCombo(CGUIComboBox* combo) {
    if (!combo) return;
    AuctionBuyCtrlTbl& table = AucBuyTable();
    int expected = kAucFirstCategory;
    table.Walk([&](const AUCTION_BUY_CTRL& r) {
        // A single pass: with records 11000, 11001, 12000 and 14000, the first and third are
        // added. The next expected id is then 13000, so 14000 is left out.
        if (r.nID == expected) {
            combo->AddItemValue(table.Text(r.szText), r.nID);
            expected += kAucCategoryStep;
        }
        return false;
    });
}

void OpenAuction() {
    if (CGUIDialog* inven = FindGameDialog(kAucInventory); inven && inven->IsVisible()) {
        inven->SetVisible(false);
        CGUIDialog::ClearFocus();
        inven->UpdateRects();
        // The use of an item begun in the inventory is dropped together with that window.
        g_PendingUseItem.Reset();
    }
    CloseTopDialog();
    g_anAuctionListCount[0] = g_anAuctionListCount[1] = 0;
    // Sent before the dialog is looked up, so the request goes out even if the buy window does not
    // exist.
    SendFieldRequest(802);
    CGUIDialog* buy = FindGameDialog(kAucBuyDialog);
    if (!buy) return;
    buy->SetVisible(true);
    FillFirstCategories(buy);
}

void OpenAuctionBuyTab() {
    if (CGUIDialog* sell = FindGameDialog(kAucSellDialog); sell && sell->IsVisible()) {
        sell->SetVisible(false);
        // The options are removed when leaving the tab; OpenAuctionSellTab fills them again from
        // the table.
        for (int id : kAucOptionCombos)
            if (CGUIComboBox* c = sell->GetComboBox(id)) c->RemoveAllItems();
        if (CGUISlot* slot = sell->GetSlot(kAucSlot)) slot->SetSlot(-1, -1, -1);
        CGUIDialog::ClearFocus();
        sell->RemoveTempControls();
    }
    CGUIDialog* buy = FindGameDialog(kAucBuyDialog);
    // If the buy tab is already showing, returning here keeps the typed search and avoids
    // appending the categories a second time.
    if (!buy || buy->IsVisible()) return;
    buy->SetVisible(true);
    for (int id : kAucSearchEdits)
        if (CGUIIMEEditBox* e = buy->GetIMEEditBox(id)) e->SetText(u"");
    FillFirstCategories(buy);
}

void OpenAuctionSellTab() {
    if (CGUIDialog* buy = FindGameDialog(kAucBuyDialog); buy && buy->IsVisible()) {
        buy->SetVisible(false);
        for (int id : {kAucCategoryCombo, kAucSubCombo})
            if (CGUIComboBox* c = buy->GetComboBox(id)) c->RemoveAllItems();
        CGUIDialog::ClearFocus();
        buy->RemoveTempControls();
        // The sell tab is shown only in exchange for a visible buy tab. With both hidden, the
        // check below returns; with the sell tab already open, it is refreshed.
        if (CGUIDialog* sell = FindGameDialog(kAucSellDialog)) sell->SetVisible(true);
    }
    CGUIDialog* sell = FindGameDialog(kAucSellDialog);
    if (!sell || !sell->IsVisible()) return;
    SendFieldRequest(229);
    CGUIComboBox* combos[5] = {};
    for (int i = 0; i < 5; ++i)
        if ((combos[i] = sell->GetComboBox(kAucOptionCombos[i]))) combos[i]->RemoveAllItems();
    if (CGUIIMEEditBox* e = sell->GetIMEEditBox(kAucPriceEdit)) e->SetText(u"");
    if (CGUIStatic* s = sell->GetStatic(kAucSellPage)) s->SetText(u"1");
    AuctionSellCtrlTbl& table = AucSellTable();
    table.Walk([&](const AUCTION_SELL_CTRL& r) {
        const int combo = OptionComboOf(SellKey(r));
        // Returning false only moves on to the next record, so keys without a combo, such as 200,
        // and missing combos are passed over.
        if (combo < 0 || !combos[combo]) return false;
        const bool premium = g_anAuctionPremium[combo] > 0;
        // A combo with premium time left lists records flagged 1, otherwise those flagged 0.
        // Records with another flag value are not listed.
        if ((SellPremium(r) == 0 && !premium) || (SellPremium(r) == 1 && premium))
            combos[combo]->AddItemValue(table.Text(r.szText), SellKey(r));
        return false;
    });
    for (CGUIComboBox* c : combos)
        if (c) c->SetSelectedByIndex(0);
    if (auto* radio = sell->GetRadioButton(kAucPageRadio)) radio->SetCheckedInternal(true, true, false);
    if (CGUIInvenListBox* grid = sell->GetInvenListBox(kAucInvenList)) {
        CGUIScrollBar& bar = grid->m_ScrollBar;
        // Puts the inventory grid back at its top and sizes the track for the rows plus the extra
        // rows of tab 0.
        bar.SetTrackPos(0);
        bar.Cap();
        bar.SetTrackRange(0, grid->m_nRows + grid->GetTabExtraRows(0));
        bar.UpdateRects();
    }
    // In the registration, offsets 24 and 28 carry the item's source page and index; here both are
    // -1, as no item is named.
    SendFieldRequest(800, {{24, 4, -1}, {28, 4, -1}});
}

void FillAuctionSubCategories() {
    CGUIComboBox* category = AucCombo(kAucBuyDialog, kAucCategoryCombo);
    CGUIComboBox* sub = AucCombo(kAucBuyDialog, kAucSubCombo);
    if (!sub) return;
    sub->RemoveAllItems();
    // The old entries are already gone at this point, so without a chosen category the
    // sub-category combo stays empty.
    if (!category || !category->GetSelectedItem()) return;
    const int c = category->GetSelectedData();
    AuctionBuyCtrlTbl& table = AucBuyTable();
    int added = 0;
    table.Walk([&](const AUCTION_BUY_CTRL& r) {
        // For category 11000 this takes ids 11001 to 11101, leaving out the category itself.
        if (r.nID >= c + 1 && r.nID <= c + kAucSubRange) {
            sub->AddItemValue(table.Text(r.szText), r.nID);
            ++added;
        }
        // Returning true ends the walk, so the 99th entry added is the last.
        return added >= kAucMostSubs;
    });
}

void UpdateAuctionFees(int comboId) {
    g_nAuctionFeeTotal = 0;
    const int index = OptionIndexOf(comboId);
    CGUIComboBox* combo = AucCombo(kAucSellDialog, comboId);
    if (index >= 0 && combo && combo->GetSelectedItem()) {
        const int key = combo->GetSelectedData();
        // The combo's data is the 16-bit key stored when it was filled, so it is compared with
        // SellKey and not with the whole nID.
        if (const AUCTION_SELL_CTRL* r =
                AucSellTable().Walk([&](const AUCTION_SELL_CTRL& rec) { return SellKey(rec) == key; }))
            g_anAuctionOptionFee[index] = SellFee(*r);
    }
    // The sum is rebuilt from all five stored fees, so a changed option replaces its old fee. From
    // 100, 0, 0, 0, 0, a choice of 50 in the third combo gives 150. With nothing selected, the
    // stored fee still counts.
    for (int32_t fee : g_anAuctionOptionFee) g_nAuctionFeeTotal += static_cast<int64_t>(fee);
}

void ResetAuctionFees() {
    // Sets the total directly, so it must equal the sum of the five entries: 100 for the first and
    // 0 for the others.
    g_anAuctionOptionFee[0] = 100;
    for (int i = 1; i < 5; ++i) g_anAuctionOptionFee[i] = 0;
    g_nAuctionFeeTotal = 100;
}

void OpenAuctionSearchWindow() {
    CGUIDialog* search = FindGameDialog(kAucSearchDialog);
    if (!search) return;
    search->SetVisible(true);
    HideDialogIfShown(kAucInventory);
    CGUIComboBox* combo = search->GetComboBox(kAucSearchCombo);
    if (!combo) return;
    FillAuctionCategoryCombo(combo);
    combo->SetSelectedByIndex(0);
    search->UpdateRects();
}

void OnComboSelection(int controlId) {
    switch (controlId) {
    case 70699: FillAuctionSubCategories(); break;
    // These ids must match kAucOptionCombos, or the chosen fee is not stored.
    case 70724: case 70726: case 70728: case 70730: case 70732: UpdateAuctionFees(controlId); break;
    case 70760: FilterRecycleList(); break;
    case 70142: RefreshLimitedEditionCategory(); break;
    default: break;
    }
}

void RefreshRegistrationWindow() {
    if (CGUIDialog* d = FindGameDialog(kAucSellDialog)) d->UpdateRects();
}
