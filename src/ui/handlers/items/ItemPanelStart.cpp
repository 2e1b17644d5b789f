/*
 * Checks the items lying on the item-use panel again when the player confirms the start, and then
 * marks the chosen mode as running. Each mode reads its slots, follows them back to the inventory
 * records they came from, and refuses with a message or returns silently when something no longer
 * fits. A start that passes sets the mode's busy flag, resets its counter and raises
 * g_bItemUseRunning; nothing is sent from here. The busy flag also blocks a second start until it
 * is cleared elsewhere. Modes count from 1 while the state arrays count from 0.
 */
#include "ui/handlers/items/ItemPanelStart.h"

#include <iterator>

#include "core/NumberText.h"
#include "data/CItemManager.h"
#include "features/CProtectCharm.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemPanelCosts.h"
#include "ui/ItemUseCommon.h"
#include "ui/events/AnswerKit.h"
#include "data/ItemServiceRecords.h"

ItemPanelState g_ItemPanel;
uint8_t g_bItemUseRunning = 0;

namespace itempanel {

constexpr int kPanel = 800000;
constexpr int kSlot1 = 800001, kSlot2 = 800002, kSlot3 = 800003, kSlot4 = 800004;
constexpr int kInfoStatic = 800013, kStartButton = 800014, kCancelButton = 800015, kCloseButton = 800016;
constexpr int32_t kCharmAux = 8844103;

constexpr int64_t kMode5Prices[] = {5000, 20000, 40000, 70000, 150000, 300000};

// The price of a mode-5 material by the last digit of its id; 0 outside the table.
int64_t Mode5Price(int32_t id) {
    // The added 10 keeps the digit positive for a negative id. An id ending in 3 gives index 2 and
    // a price of 40000; a last digit of 0 gives -1, and 7 to 9 lie past the six prices, so these
    // yield 0.
    const int64_t index = static_cast<int64_t>(((id % 10) + 10) % 10) - 1;
    return index >= 0 && index < static_cast<int64_t>(std::size(kMode5Prices)) ? kMode5Prices[index] : 0;
}

// Strictly greater, so a player holding exactly the cost may start.
bool Exceeds(int64_t cost) { return cost > g_MyInfoState.m_i64Money; }

CGUIDialog* Panel() { return FindGameDialog(kPanel); }
CGUISlot* Slot(int id) {
    CGUIDialog* d = Panel();
    return d ? d->GetSlot(id) : nullptr;
}
// The slot only remembers a page and an index; the record is fetched at the moment of the check,
// so it shows what the inventory holds now.
_ITEM_INFO Source(const CGUISlot& s) { return itemuse::Rec(s.m_nSourcePage, s.m_nSourceIndex); }
int ShownTab(const CGUISlot& s) { return g_ItemManager.GetInvenTab(s.m_nShownId, -1); }

void ClosePanel() {
    CGUIDialog* d = Panel();
    if (!d) return;
    // Closing goes through the dialog's event path with the close button as the control, instead
    // of hiding the panel here.
    if (CGUIControl* close = d->FindControl(kCloseButton)) d->SendEvent(257, true, close);
}

void HideButtons() {
    CGUIDialog* d = Panel();
    if (!d) return;
    for (int id : {kStartButton, kCancelButton, kCloseButton})
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(false);
}

// The mode must be 1 to 5, because mode - 1 indexes both arrays without a check.
void Start(int mode, bool hide) {
    g_ItemPanel.abBusy[mode - 1] = 1;
    g_ItemPanel.anCounter[mode - 1] = 0;
    g_bItemUseRunning = 1;
    if (hide) HideButtons();
}

// Whether the auxiliary item left its page-3 slot since it was laid on the panel.
bool AuxMoved() {
    const ItemPanelState& p = g_ItemPanel;
    // Without an auxiliary item there is nothing that could have moved. With one, a slot number
    // outside the page counts as moved, which also keeps the array access below in range.
    if (p.nAuxItem <= 0) return false;
    if (p.nAuxSlot < 0 || p.nAuxSlot >= MyInfoState::kInvenSlots) return true;
    return g_MyInfoState.m_aInven[2][p.nAuxSlot].nItemID != p.nAuxItem;
}

// The material and target of modes 1 and 2 by their shown tabs; false when either is missing.
bool MaterialAndTarget(int materialTab, int targetTab, _ITEM_INFO& material, _ITEM_INFO& target) {
    const CGUISlot* m = Slot(kSlot1);
    const CGUISlot* t = Slot(kSlot2);
    // The shown item decides whether the right kind lies in each slot, while the records fetched
    // next decide whether the inventory still holds something there. Both tests are needed, as a
    // slot can go on showing an item that has left its place.
    if (!m || ShownTab(*m) != materialTab || !t || ShownTab(*t) != targetTab) return false;
    material = Source(*m);
    target = Source(*t);
    return material.nItemID > 0 && target.nItemID > 0;
}

// The grade maximum of the target's item data; none when no record holds one.
bool TargetAtGradeLimit(const _ITEM_INFO& target) {
    const std::optional<int32_t> limit = GetEquipmentGradeLimit(target.nItemID);
    if (!limit) return false;
    // Only the low byte of the limit is used. With a limit of 10 and an extra of 2, grade 11 may
    // still go on and grade 12 is refused.
    const int maximum = static_cast<uint8_t>(*limit);
    const int grade = inven_fields::At<int8_t>(target, 4);
    const int extra = inven_fields::At<int8_t>(target, 23);
    return grade >= maximum + extra;
}

void StartMode1() {
    ItemPanelState& p = g_ItemPanel;
    if (p.abBusy[0]) return;
    // The refusal box comes first and the panel closes after it, since the comma runs its operands
    // from left to right.
    if (AuxMoved()) return RefuseBox(1083002), ClosePanel();
    _ITEM_INFO material, target;
    if (!MaterialAndTarget(2, 1, material, target)) return;
    if (p.nAuxItem == kCharmAux) {
        g_ProtectCharm.SetActive(1);
        g_ProtectCharm.SetAnimating(1);
    }
    // The fee is looked up by the material's id, and only when no auxiliary item is laid on the
    // panel. A material without a fee entry is refused, not treated as free.
    if (p.nAuxItem <= 0) {
        const panelcost::Fee* c = panelcost::FindFee(panelcost::kCatalystFees, material.nItemID);
        if (!c) return RefuseBox(1083013);
        if (Exceeds(c->fee)) return RefuseBox(1071016);
    }
    if (TargetAtGradeLimit(target)) return RefuseBox(1080114);
    Start(1, true);
}

void StartMode2() {
    ItemPanelState& p = g_ItemPanel;
    // A counter still above or below 0 refuses with a message, while a busy mode returns silently;
    // the counter is tested first, so its message wins when both hold.
    if (p.anCounter[1] != 0) return RefuseBox(1120150);
    if (p.abBusy[1]) return;
    if (AuxMoved()) return RefuseBox(1080121), ClosePanel();
    _ITEM_INFO material, target;
    // The same steps as mode 1, but with the material from tab 4, the target from tab 2, another
    // fee table and no grade limit.
    if (!MaterialAndTarget(4, 2, material, target)) return;
    if (p.nAuxItem <= 0) {
        const panelcost::Fee* c = panelcost::FindFee(panelcost::kAccessoryFees, material.nItemID);
        if (!c) return RefuseBox(1080119);
        if (Exceeds(c->fee)) return RefuseBox(1071016);
    }
    Start(2, true);
}

bool PageHasEmptySlot(int page) {
    const int count = GetInvenSlotCount(page);
    // Bounded by the usable slots and by the array size, whichever is smaller, so locked slots do
    // not count as free.
    for (int i = 0; i < count && i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[page - 1][i].nItemID == 0) return true;
    return false;
}

bool PageHolds(int page, int32_t id) {
    for (const _ITEM_INFO& r : g_MyInfoState.m_aInven[page - 1])
        if (r.nItemID == id) return true;
    return false;
}

void StartMode4() {
    ItemPanelState& p = g_ItemPanel;
    if (p.abBusy[3]) return;
    if (!PageHasEmptySlot(1)) return itemuse::Line(110021, 255, 50, 50, 2000);
    if (!PageHolds(3, p.nMode4Required)) return itemuse::Line(1074241, 255, 50, 50, 2000);
    CGUIDialog* d = Panel();
    if (!d) return;
    CGUISlot* s[4] = {d->GetSlot(kSlot1), d->GetSlot(kSlot2), d->GetSlot(kSlot3), d->GetSlot(kSlot4)};
    for (CGUISlot* x : s)
        if (!x) return;
    // All four slots and all three buttons must exist before anything is changed, because Start
    // hides these buttons.
    for (int id : {kStartButton, kCancelButton, kCloseButton})
        if (!d->FindControl(id)) return;
    if (s[0]->m_nSourcePage == 1 || s[0]->m_nSourcePage == 2) {
        const _ITEM_INFO r = Source(*s[0]);
        const int32_t a = inven_fields::At<int32_t>(r, 140), b = inven_fields::At<int32_t>(r, 144);
        // Two equal positive values refuse the item: 5 and 5 stop here, while 5 and 3 or 0 and 0
        // go on. Items from pages other than 1 and 2 skip the test.
        if (a > 0 && b > 0 && a == b) return RefuseBox(1080079);
    }
    // At least one of slots 2 to 4 must come from page 3, and slots 1 and 4 must show an item;
    // otherwise the start ends without a message.
    const bool fromPage3 = s[1]->m_nSourcePage == 3 || s[2]->m_nSourcePage == 3 || s[3]->m_nSourcePage == 3;
    if (!fromPage3 || s[0]->m_nShownId <= 0 || s[3]->m_nShownId <= 0) return;
    if (Exceeds(p.nMode4Fee)) return itemuse::Line(1016101, 255, 255, 255, 5000);
    Start(4, true);
}

void ShowInfoText() {
    CGUIDialog* d = Panel();
    if (CGUIStatic* s = d ? d->GetStatic(kInfoStatic) : nullptr) s->SetText(GetStringText(1080035));
}

void StartMode5() {
    ItemPanelState& p = g_ItemPanel;
    if (p.abBusy[4]) return;
    // With no catalyst laid on the panel the whole block is skipped, and only the material slot is
    // checked below.
    if (p.nCatalystPage > 0 && p.nCatalystSlot > 0) {
        const int32_t catalyst = itemuse::Rec(p.nCatalystPage, p.nCatalystSlot).nItemID;
        if (catalyst >= 8100001 && catalyst <= 8100006) {
            const CGUISlot* m = Slot(kSlot1);
            // A missing slot gives a price of 0 here and is caught after the block, where the same
            // slot is looked up again.
            const int64_t price = m ? Mode5Price(Source(*m).nItemID) : 0;
            ShowInfoText();
            if (Exceeds(price)) {
                char16_t number[32];
                FormatThousands(price, number);
                char16_t text[256];
                itemuse::FormatText(text, std::size(text), 1072036, number);
                ShowMessageBox(std::u16string(text), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
                return;
            }
        } else if (catalyst == 8849014) {
            ShowInfoText();
        } else {
            return RefuseBox(1074241);
        }
    }
    const CGUISlot* m = Slot(kSlot1);
    if (!m) return;
    // A negative source index means that no inventory item backs the slot.
    if (m->m_nSourceIndex < 0) return itemuse::Line(1080024, 255, 50, 50, 2000);
    p.nMode5Wait = 6;
    // The buttons stay visible in this mode, unlike in modes 1, 2 and 4.
    Start(5, false);
}

}  // namespace itempanel

int ItemPanelModeOf(int windowMode) {
    switch (windowMode) {
    case 500009: return 1;
    case 500011: return 2;
    case 500012: return 3;
    case 500043: return 4;
    case 500038: return 5;
    default: return 0;
    }
}

void ConfirmItemPanelStart(int panelMode) {
    using namespace itempanel;
    switch (panelMode) {
    case 1: return StartMode1();
    case 2: return StartMode2();
    case 3: return;  // the upgrade service's own start, whose request the client does not know
    case 4: return StartMode4();
    case 5: return StartMode5();
    default: return;
    }
}
