/*
 * Handles the clicks that combine items, enlarge the inventory, empty slot dialog 75041 and open a
 * recommended item's purchase. OnCombineExpandEvent picks the step by control id. Combining and
 * enlarging can take two clicks, a question and its answer, and the state between them stays in
 * the slots of dialog 71687, g_CombineState and g_nInvenExpandOffer. A combination is only armed
 * here and sends no request, while an expansion goes out as request 1850. The recommended item is
 * put into a purchase window, whose own button does the buying.
 */
#include "ui/events/services/CombineExpand.h"

#include "data/DataLookups.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/FormatFixed.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/services/ItemServiceSlots.h"
#include "ui/handlers/auction/ItemUpgrade.h"
#include "ui/handlers/auction/SmallWindows.h"

// Written by AskInvenExpand once an offer has passed its checks, and read by SendInvenExpand when
// the question is answered.
int32_t g_nInvenExpandOffer = -1;
CombineState g_CombineState;

namespace {

using services::Empty;
using services::Filled;

constexpr int kCombine = 71687, kCombineExpandInventory = 11000;
constexpr int kBaseSlot = 71689, kMaterialSlot = 71691, kAdditiveSlot = 71692;

// An expansion offer: its money price (0 for an item offer) or its item and count, and the text
// the confirmation shows for a money price.
struct ExpandOffer {
    int64_t money;
    int32_t item;
    int count;
    const char16_t* moneyText;
};
// The position is the offer's number: radio 75023 + k selects entry k, and the same k goes out in
// request 1850, so entries must not be reordered. Radio 75033, for example, is entry 10 and costs
// two of item 8990114. The money text is kept by hand beside the number and has to be changed with
// it.
constexpr ExpandOffer kOffers[13] = {
    {1500000, 0, 0, u"1,500,000"},  {6000000, 0, 0, u"6,000,000"},    {17000000, 0, 0, u"17,000,000"},
    {49000000, 0, 0, u"49,000,000"}, {100000000, 0, 0, u"100,000,000"}, {0, 8990113, 1, nullptr},
    {0, 8990114, 1, nullptr},        {0, 8990114, 1, nullptr},          {0, 8990114, 1, nullptr},
    {0, 8990114, 1, nullptr},        {0, 8990114, 2, nullptr},          {0, 8990114, 3, nullptr},
    {0, 8990114, 4, nullptr},
};

int GridTab() {
    const CGUIInvenListBox* grid = FindInvenGrid();
    return grid ? grid->GetTabIndex() : -1;
}

// The first of the offer radios that exists, is shown and is selected; -1 when none is.
int SelectedOffer() {
    for (int k = 0; k < 13; ++k) {
        const CGUIRadioButton* r = g_Dialog75021.GetRadioButton(75023 + k);
        if (r && r->GetVisible() && r->m_bChecked) return k;
    }
    return -1;
}

// Ids without a button in the dialog are skipped.
void HideButtons(std::initializer_list<int> ids) {
    for (int id : ids)
        if (CGUIButton* b = g_Dialog71687.GetButton(id)) b->SetVisible(false);
}

}  // namespace

void OpenCombineDialog(CGUIControl* control) {
    // Coming from the inventory with its drawer open, the drawer's controls 11060-11065 are hidden
    // and its state reset first. This stands before the visibility test below, so the drawer
    // closes even when the combination dialog is already up.
    if (control && control->m_pDialog && control->m_pDialog->m_nID == kCombineExpandInventory && g_MyStage.m_bDrawerOpen) {
        CGUIDialog& inv = *control->m_pDialog;
        for (int id = 11062; id <= 11065; ++id)
            if (CGUIControl* c = inv.FindControl(id)) c->SetVisible(false);
        for (int id : {11060, 11061})
            if (CGUIControl* c = inv.FindControl(id)) c->SetVisible(false);
        g_MyStage.m_bDrawerOpen = 0;
        g_ConvenientPage = 0;
    }
    if (g_Dialog71687.GetVisible()) return;
    g_Dialog71687.SetVisible(true);
    if (CGUIStatic* caption = g_Dialog71687.GetStatic(71688)) {
        caption->SetText(services::TextOf(1083041));
        caption->SetVisible(true);
    }
}

// Base and material are required; the additive decides the path. With an additive the combination
// is armed at once. Without one the first call only asks and changes no state, and the answer
// 71698 calls again with confirmed true, which checks both slots afresh.
void StartCombine(bool confirmed) {
    CombineState& c = g_CombineState;
    // A combination already armed makes further starts do nothing, without a message.
    if (c.bBusyWithAdditive || c.bBusy) return;
    CGUIDialog& d = g_Dialog71687;
    if (!Filled(d.GetSlot(kBaseSlot))) return RefuseBox(1083026);
    const bool material = Filled(d.GetSlot(kMaterialSlot));
    if (!material) return RefuseBox(1083043);
    if (confirmed) {
        c.bBusy = 1;
        c.nEffect = 2;
    } else if (Filled(d.GetSlot(kAdditiveSlot))) {
        c.bBusyWithAdditive = 1;
        c.nEffect = 1;
    } else {
        return AskBox(1083044, 71697);
    }
    // Start (71694) and cancel (71695) are among these, so neither can be clicked while the
    // combination runs.
    HideButtons({71694, 71695, 71696});
    c.nRunning = 1;
}

// Empties all five slots, 71689 to 71693, and lowers both busy flags; a flag left up would make
// StartCombine return at once.
void CancelCombine() {
    for (int id = 71689; id <= 71693; ++id) Empty(g_Dialog71687.GetSlot(id));
    g_CombineState.bBusyWithAdditive = g_CombineState.bBusy = 0;
}

// Checks that the offer can be paid, stores it and asks. Each refusal returns before the offer is
// stored, so a failed try leaves the earlier value in place.
void AskInvenExpand() {
    const int offer = SelectedOffer();
    if (offer < 0) return RefuseBox(1140272);
    const ExpandOffer& o = kOffers[offer];
    // Having exactly the price is enough: 1,500,000 passes for offer 0.
    if (o.money > 0 && g_MyInfoState.m_i64Money < o.money) return RefuseBox(1016101);
    if (o.item > 0 && CountItemInPage(o.item, 4) < o.count) return RefuseBox(1074241);
    g_nInvenExpandOffer = offer;
    // The tab names are consecutive texts, so tab index 2 reads text 110902.
    const char16_t* tabName = services::TextOf(110900 + GridTab());
    FixedText text;
    if (o.money > 0) {
        text.Format(services::TextOf(110011), {tabName, o.moneyText});
    } else {
        const char16_t* name = GetItemName(o.item);
        text.Format(services::TextOf(110013), {tabName, name ? name : u"", o.count});
    }
    // The box is of kind 75038 and its OK comes back as control 75039, which sends the request.
    ShowMessageBox(std::u16string(text.view()), 75038, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// Relies on AskInvenExpand having set the offer; the price is not tested again here. The fields
// lie back to back: the tab in one byte at 12, the offer in one byte at 13 and a two-byte zero at
// 14.
void SendInvenExpand() {
    SendFieldRequest(1850, {{12, 1, GridTab()}, {13, 1, g_nInvenExpandOffer}, {14, 2, 0}});
    g_Dialog75021.SetVisible(false);
}

void ClearSlotDialog75041() {
    CGUIDialog& d = g_Dialog75041;
    for (int id : {75044, 75049})
        if (CGUIStatic* s = d.GetStatic(id)) s->SetText(u"");
    for (int id : {75042, 75045, 75046, 75047, 75048}) Empty(d.GetSlot(id));
    d.UpdateRects();
}

// Looks up the item by button and mode, then fills the purchase window with that single row.
// Button 800029 in mode 500012 gives kind 2, so kItems[1][1], item 8844102. Button 800030 has an
// item only in mode 500009; its zeros elsewhere end the call without opening anything.
void OpenRecommendedPurchase(int buttonId, int windowMode) {
    // The fixed item of each button by the mode's kind (500009, 500012, 500011); 0 for none.
    static constexpr int32_t kItems[3][3] = {
        {8844028, 8844031, 8844030}, {8844029, 8844102, 8844101}, {8844101, 0, 0}};
    const int kind = windowMode == 500009 ? 1 : windowMode == 500012 ? 2 : windowMode == 500011 ? 3 : 0;
    // Keeps both table indexes within 0-2.
    if (kind == 0 || buttonId < 800028 || buttonId > 800030) return;
    const int32_t item = kItems[buttonId - 800028][kind - 1];
    CashShop* shop = GetCashShop();
    // The catalogue as the field server sent it: the shop's own copies are only taken when the
    // shop opens, and a player who never went there would find nothing to buy.
    const _CASHSHOP_ITEM* row = item > 0 && shop ? CashShop::FindPriceRow(g_CashShopIncoming, item) : nullptr;
    // An item the shop does not list, or lists without a price, leaves every window as it was.
    if (!row || row->nPrice <= 0) return;
    // The recommended items' own purchase window: its OK buys from the cash balance (231), where
    // the builder's first window would send a list purchase.
    CGUIDialog& window = g_Dialog70000c;
    auto* list = dynamic_cast<CGUIListBoxSCol*>(window.GetControl(70001, GUI_CONTROL_LISTBOX_SCOL));
    // Rows left from an earlier opening would otherwise stand beside the new one.
    if (list) list->RemoveAllItems();
    window.SetVisible(true);
    if (CGUIControl* check = window.GetControl(70003, GUI_CONTROL_CHECKBOX)) check->SetVisible(false);
    CGUIDialog::ClearFocus();
    // The row as the window draws and buys it: name, price and count from the shop's lists; no
    // shop position (the request's three values go as -1).
    if (list) {
        const char16_t* name = GetItemName(item);
        list->AddItem(item, name ? name : u"", row->nPrice, row->nPrice, 0, row->nCount, 0, 0, -1, -1, -1);
    }
    if (CGUIStatic* balance = window.GetStatic(70749)) {
        FixedText text;
        text.Format(u"%d", {shop->m_Balance.Cash()});
        balance->SetText(text.c_str());
    }
    window.UpdateRects();
    // The other windows go only now, after the item was found, so a failed lookup does not close
    // them.
    for (CGUIDialog* d : {&g_Dialog800000, &g_Dialog70891, &g_Dialog800018})
        if (d->IsVisible()) d->SetVisible(false);
}

// The event code is ignored; the control id alone decides.
void OnCombineExpandEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71733: OpenCombineDialog(control); break;
    case 71694: StartCombine(false); break;
    case 71695: CancelCombine(); break;
    case 71698:
        // The question closes before the start, because StartCombine may put up a refusal box of
        // its own that has to stay open.
        CloseControlDialog(control);
        StartCombine(true);
        break;
    case 75036: AskInvenExpand(); break;
    case 75037: g_Dialog75021.SetVisible(false); break;
    case 75039:
        SendInvenExpand();
        CloseControlDialog(control);
        break;
    case 75050: StartItemUpgrade(); break;
    case 75051: ClearSlotDialog75041(); break;
    case 75052:
    case 75053:
        ClearSlotDialog75041();
        g_Dialog75041.SetVisible(false);
        break;
    case 800108: OnSelectionListButton(true); break;
    case 800109: OnSelectionListButton(false); break;
    default:
        // The mode is read at the click, so one button can offer a different item in each window
        // mode.
        if (controlId >= 800028 && controlId <= 800030) OpenRecommendedPurchase(controlId, GetActiveWindowMode());
        break;
    }
}
