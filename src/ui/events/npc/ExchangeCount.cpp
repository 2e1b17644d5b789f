/*
 * Turns a choice in the quantity window into a server request. OnExchangeCountEvent routes a
 * button id to its confirm step; the quantity confirms read the chosen radio or list row, look the
 * quantity up in a table, compare it with the item's stacks on inventory page 4, and then either
 * send request 216 or replace the prompt with the shortage text. The item is kept in
 * g_nExchangeItemId between calls, so a confirm without an item of its own works on the one set
 * last.
 */
#include "ui/events/npc/ExchangeCount.h"

#include <algorithm>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/handlers/npc/ListRowRadios.h"

// Overwritten by a confirm whose table row names an item and by a row chosen in list 24145; table
// rows with item 0 read it as it stands.
int32_t g_nExchangeItemId = 0;
int32_t g_nExchangeWindowMode = 0;

CGUIDialog& ExchangeCountDialog() { return g_Dialog24100; }

namespace exchangecount {

constexpr int kList = 24122;

// A confirm button: its options (radios or list rows), quantities, item (0: the window's),
// kind (0: 1 for item 8990033, else 2) and statics.
struct Confirm {
    int button;
    int firstRadio;  // 0: the list gives the option
    int list;
    int options;
    int quantities[12];
    int32_t item;
    int kind;
    int prompt, shortage;
};
// quantities[i] belongs to radio firstRadio + i, or to row i of the list, so the order must follow
// the window. For button 24123 with radio 24136 checked, the option is 1 and the quantity 45.
// options may not exceed the 12 places of the array.
constexpr Confirm kConfirms[] = {
    {24102, 24104, 0, 6, {10, 20, 30, 40, 50, 100}, 0, 0, 24197, 24198},
    {24120, 0, kList, 12, {5, 8, 12, 20, 30, 40, 50, 60, 100, 200, 300, 500}, 8990049, 3, 24197, 24198},
    {24123, 24135, 0, 3, {10, 45, 80}, 0, 4, 24196, 24198},
    {24124, 24138, 0, 3, {8, 36, 64}, 0, 4, 24196, 24198},
    {24125, 24141, 0, 3, {5, 22, 40}, 0, 4, 24196, 24198},
    {24155, 24151, 0, 4, {1, 5, 10, 50}, 0, 5, 24160, 24194},
    {24169, 0, 24164, 6, {30, 50, 55, 70, 80, 100}, 8980044, 5, 24197, 24198},
    {24176, 0, 24171, 5, {10, 30, 50, 70, 100}, 8980050, 7, 24197, 24198},
    {24183, 0, 24178, 5, {150, 175, 200, 250, 777}, 8980060, 5, 24197, 24198},
    {24347, 0, kList, 5, {10, 20, 50, 100, 200}, 8980101, 21, 24197, 24198},
    {24354, 0, kList, 5, {2, 5, 15, 25, 35}, 8980148, 191, 49172, 24198},
};

// Indexed directly by the selected row of list 24145: row 2 means item 8920811. The row limit of
// 20 in ConfirmExchangeItemChoice must match this length.
constexpr int32_t kChoiceItems[20] = {8920911, 8920921, 8920811, 8920821, 8920711, 8920721, 8920611,
                                      8920621, 8920511, 8920521, 8920411, 8920421, 8920311, 8920321,
                                      8920211, 8920221, 8920111, 8920121, 8920011, 8920021};

void SetShown(int id, bool shown) {
    if (CGUIStatic* s = ExchangeCountDialog().GetStatic(id)) s->SetVisible(shown);
}
bool IsShown(int id) {
    CGUIStatic* s = ExchangeCountDialog().GetStatic(id);
    return s && s->GetVisible();
}

void ShowPrompt(int prompt, int shortage) {
    if (IsShown(prompt)) return;
    SetShown(prompt, true);
    SetShown(shortage, false);
}

// The page-4 slots that count: only the usable ones.
int Page4Slots() { return std::clamp(GetInvenSlotCount(4), 0, MyInfoState::kInvenSlots); }

// The first slot of the item and the sum of its stacks on page 4.
int SumOnPage4(int32_t item, int& first) {
    // -1 stays when no stack is found. Stacks of 30 in slot 4 and 25 in slot 9 return 55 with
    // first = 4.
    first = -1;
    int total = 0;
    for (int i = 0; i < Page4Slots(); ++i) {
        // Pages count from 1 but the array from 0, so page 4 is index 3.
        const _ITEM_INFO& s = g_MyInfoState.m_aInven[3][i];
        if (s.nItemID != item) continue;
        if (first < 0) first = i;
        total += s.sCount;
    }
    return total;
}

void Hide(CGUIDialog& d) {
    if (!d.IsVisible()) return;
    CGUIDialog::ClearFocus();
    d.SetVisible(false);
    d.RemoveTempControls();
}

}  // namespace exchangecount

// A missing list also gives -1. Callers use the row as an index into their tables, so rows must
// not be larger than the table.
int FirstSelectedRow(CGUIDialog& dialog, int listId, int rows) {
    auto* list = dynamic_cast<CGUIListControl*>(dialog.GetControl(listId, GUI_CONTROL_LISTCONTROL));
    if (!list) return -1;
    for (int i = 0; i < std::min(rows, list->GetSize()); ++i)
        if (ListCtrlItem* item = list->GetItem(i); item && item->bSelected) return i;
    return -1;
}

void SendExchangeRequest(int kind, int page, int slot, int32_t quantity) {
    // Each triple is offset, size in bytes and value: the kind fills 12 and 13, and the page
    // follows at 14. Page and slot have one byte each, which the 255 for "no stack" still fits.
    SendFieldRequest(216, {{12, 2, kind}, {14, 1, page}, {19, 1, slot}, {24, 4, quantity}});
}

void ShowExchangeShortage(int shortageId, int promptId) {
    CGUIDialog& d = ExchangeCountDialog();
    // Added only when absent, so repeated shortages reuse one static.
    if (!d.GetStatic(shortageId)) {
        CGUIStatic* s = nullptr;
        d.AddStatic(shortageId, 30, 186, nullptr, 0, false, &s);
    }
    if (promptId >= 0) exchangecount::SetShown(promptId, false);
    exchangecount::SetShown(shortageId, true);
    exchangecount::SetShown(24199, false);
}

// Looks the button up in kConfirms, finds the option, then checks the stacks. Button 24102 needs a
// single stack that covers the quantity; the other buttons add up the stacks of the item and send
// the slot of the first one.
void ConfirmExchangeCount(int buttonId) {
    using namespace exchangecount;
    const Confirm* c = nullptr;
    for (const Confirm& r : kConfirms)
        if (r.button == buttonId) c = &r;
    if (!c) return;
    CGUIDialog& d = ExchangeCountDialog();
    int option = -1;
    if (c->firstRadio) {
        // The loop runs on after finding the checked radio, because one missing radio cancels the
        // whole confirm.
        for (int i = 0; i < c->options; ++i) {
            CGUIRadioButton* radio = d.GetRadioButton(c->firstRadio + i);
            if (!radio) return;
            if (option < 0 && radio->GetChecked()) option = i;
        }
    } else {
        option = FirstSelectedRow(d, c->list, c->options);
    }
    const int quantity = option >= 0 ? c->quantities[option] : 0;
    // The row's own item must be stored before the item is read back on the next line.
    if (c->item) g_nExchangeItemId = c->item;
    const int32_t item = g_nExchangeItemId;
    ShowPrompt(c->prompt, c->shortage);
    if (buttonId == 24102) {
        // One stack pays: the first of at least 10 and at least the quantity.
        bool shown = false;
        // Stacks are not added together here: with 40 and 60 held, a quantity of 50 is paid from
        // the stack of 60.
        for (int i = 0; i < Page4Slots(); ++i) {
            const _ITEM_INFO& s = g_MyInfoState.m_aInven[3][i];
            if (s.nItemID != item) continue;
            if (s.sCount >= 10 && s.sCount >= quantity) {
                SendExchangeRequest(item == 8990033 ? 1 : 2, 4, i, quantity);
                return;
            }
            if (!shown) {
                SetShown(c->prompt, false);
                ShowExchangeShortage(c->shortage);
                shown = true;
            }
        }
        return;
    }
    int first = -1;
    if (SumOnPage4(item, first) < quantity) {
        SetShown(c->prompt, false);
        ShowExchangeShortage(c->shortage);
        return;
    }
    // Page and slot become 255 only for a quantity of 0, that is with no option chosen, and no
    // stack held; a larger quantity without a stack has already ended in the shortage above.
    SendExchangeRequest(c->kind, first < 0 ? 255 : 4, first < 0 ? 255 : first, quantity);
}

// Same sum and request as the table confirms, but the item comes from the caller and
// g_nExchangeItemId is left alone.
void ConfirmFixedExchange(const FixedExchange& e, int32_t item) {
    using namespace exchangecount;
    CGUIDialog& d = ExchangeCountDialog();
    const int row = FirstSelectedRow(d, e.list, e.rows);
    const int quantity = row >= 0 ? e.quantities[row] : 0;
    int first = -1;
    if (SumOnPage4(item, first) < quantity) {
        SetShown(e.prompt, false);
        ShowExchangeShortage();
        return;
    }
    SendExchangeRequest(e.kind, first < 0 ? 255 : 4, first < 0 ? 255 : first, quantity);
}

void ConfirmExchangeItemChoice() {
    using namespace exchangecount;
    CGUIDialog& d = ExchangeCountDialog();
    const int row = FirstSelectedRow(d, 24145, 20);
    if (row >= 0) g_nExchangeItemId = kChoiceItems[row];
    ShowPrompt(24195, 24198);
    int first = -1;
    // The row is tested first, so nothing is counted without a choice. Past this check at least
    // 100 units were found, so first is a real slot.
    if (row < 0 || SumOnPage4(g_nExchangeItemId, first) < 100) {
        SetShown(24195, false);
        ShowExchangeShortage();
        return;
    }
    SendFieldRequest(307, {{12, 4, 4}, {16, 4, first}, {20, 4, g_nExchangeItemId}});
}

void ConfirmListChoice() {
    CGUIDialog& d = ExchangeCountDialog();
    exchangecount::Hide(d);
    // With none of the five rows selected, -1 is sent.
    SendFieldRequest(605, {{12, 4, FirstSelectedRow(d, exchangecount::kList, 5)}});
}

void ConfirmPageThreeRequest(int buttonId) {
    // The window closes before the slot check, so it is gone after a refusal too.
    exchangecount::Hide(ExchangeCountDialog());
    if (FindEmptyInvenSlot(3) < 0) {
        RefuseBox(110021);
        return;
    }
    SendFieldRequest(473, {{12, 4, buttonId == 24350 ? 1 : 2}});
}

bool OnExchangeCountEvent(int id, CGUIControl*& control) {
    // List rows are picked through radio ids, and this gets the first look at the id before the
    // window's own buttons.
    if (SelectListRowByRadio(id)) return true;
    switch (id) {
    case 24102: case 24120: case 24123: case 24124: case 24125: case 24155: case 24169: case 24176:
    case 24183: case 24347: case 24354: ConfirmExchangeCount(id); return true;
    case 24150: ConfirmExchangeItemChoice(); return true;
    case 24103:
        exchangecount::Hide(ExchangeCountDialog());
        // control is a reference, so the caller sees null and keeps no pointer into the window
        // just closed.
        control = nullptr;
        return true;
    case 24104: case 24105: case 24106: case 24107: case 24108: case 24109:
        if (CGUIRadioButton* r = ExchangeCountDialog().GetRadioButton(id)) r->SetCheckedInternal(true, true, true);
        return true;
    case 24121: case 24170: case 24177: case 24184: ShowExchangeShortage(); return true;
    case 24312:
        ConfirmListChoice();
        control = nullptr;
        return true;
    case 24350:
    case 24353:
        ConfirmPageThreeRequest(id);
        control = nullptr;
        return true;
    default: return false;
    }
}
