/*
 * Turns control ids of the item service dialogs into slot checks, dialog changes and field
 * requests, with OnItemServiceEvent as the entry point. A reset takes two steps: a Check function
 * looks at the dialog's own slot and asks a question, and a separate control id later closes its
 * box and sends the request. The send step reads page and index from the main slot of panel 800000
 * and the item value from g_ItemResetState, so both must be filled before that id arrives.
 * Mixture, tool bar and page-five ids are passed on to their own functions.
 */
#include "ui/events/services/ItemService.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "stage/MyStageCountdowns.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/services/ItemServiceSlots.h"
#include "ui/events/services/PageFive.h"

// The ready flags start at 0, so until they are set the enchant resets end in a refusal box and
// the soul reset sends nothing.
ItemResetState g_ItemResetState;
// Goes out with request 332 and returns to 0 in CancelChestnut; StartChestnut leaves it unchanged.
uint8_t g_byChestnutValue = 0;
int32_t g_nRememberedProcessKind = 0;

namespace {

using services::Empty;
using services::Filled;
using services::RecordOf;

constexpr int kPanel = 800000, kPanelMainSlot = 800001;
constexpr int kPanelStart = 800014, kPanelClose = 800016;
constexpr int kResetRefusal = 1073101;
constexpr int kRepairCooldown = 40;

// Shared by the three Check functions for an empty slot; the two enchant checks also use it for an
// item with nothing to reset.
void ResetRefusal() { NoticeLine(kResetRefusal, 255, 50, 50, 2000); }

// Page and index of the panel's main slot, as the reset requests send them.
bool PanelMainSlot(int32_t& page, int32_t& index) {
    // Page and index are written only on success, so a caller must not read them after false.
    const CGUISlot* slot = g_Dialog800000.GetSlot(kPanelMainSlot);
    if (!slot) return false;
    page = slot->m_nSourcePage, index = slot->m_nSourceIndex;
    return true;
}

// Each triple is a byte offset, a width and a value: page fills bytes 12-15, index 16-19 and the
// kept item value 20-23. Without the panel's main slot nothing is sent.
void SendReset(uint16_t id, int32_t kept) {
    int32_t page, index;
    if (!PanelMainSlot(page, index)) return;
    SendFieldRequest(id, {{12, 4, page}, {16, 4, index}, {20, 4, kept}});
}

// The flag is tested when the answer arrives, not when the question was asked, and it stays set
// after sending.
void SendEnchantReset() {
    if (!g_ItemResetState.bResetReady) return RefuseBox(1010188);
    SendReset(329, g_ItemResetState.nResetItem);
}

void SendEnchantReset2() {
    if (!g_ItemResetState.bReset2Ready) return RefuseBox(1010188);
    SendReset(734, g_ItemResetState.nResetItem2);
}

// Needs both the panel and the soul flag, and unlike the enchant resets it ends without a message
// when one is missing.
void SendSoulReset() {
    if (!g_ItemResetState.bPanelReady || !g_ItemResetState.bSoulReady) return;
    SendReset(491, g_ItemResetState.nSoulItem);
}

// Carries the shown item id as well, with page and index in two bytes each where SendReset uses
// four.
void SendPanelItemRequest() {
    if (g_ItemResetState.bPanelItemBlock) return;
    const CGUISlot* slot = g_Dialog800000.GetSlot(kPanelMainSlot);
    if (!slot) return;
    SendFieldRequest(499, {{12, 4, slot->m_nShownId}, {16, 2, slot->m_nSourcePage}, {18, 2, slot->m_nSourceIndex}});
}

// Cancel (and the close button) of a reset dialog: its slot emptied, the dialog hidden.
void CancelReset(CGUIControl*& control, int slotId) {
    if (!control || !control->m_pDialog) return;
    // Held in a local because control is nulled before the dialog is hidden.
    CGUIDialog* dialog = control->m_pDialog;
    Empty(dialog->GetSlot(slotId));
    CGUIDialog::ClearFocus();
    control->m_bMouseOver = false;
    // The parameter is a reference, so the event's caller also sees null and does not go on with a
    // control of the hidden dialog.
    control = nullptr;
    dialog->SetVisible(false);
}

// Room for what the chestnut gives: an empty usable slot of the page, or a stack of the item
// below 100.
bool HasChestnutRoom(int page, int32_t item) {
    // Pages count from 1 and the array from 0. The loop is bounded by both the usable count and
    // the array size, so a larger count cannot run past the page.
    const int usable = GetInvenSlotCount(page);
    for (int i = 0; i < usable && i < MyInfoState::kInvenSlots; ++i) {
        const _ITEM_INFO& r = g_MyInfoState.m_aInven[page - 1][i];
        // A stack of 99 still counts as room, one of 100 does not.
        if (r.nItemID <= 0 || (r.nItemID == item && r.sCount < 100)) return true;
    }
    return false;
}

void StartChestnut() {
    // Both pages must have room, so a full page 3 or a full page 4 alone is enough to refuse.
    if (!HasChestnutRoom(3, 8890042) || !HasChestnutRoom(4, 8980033)) return RefuseBox(110021);
    // Hidden before the request goes out, so a second click cannot send it again.
    if (CGUIButton* start = g_Dialog70300.GetButton(70303)) start->SetVisible(false);
    SendFieldRequest(332, {{12, 1, g_nUsePage}, {13, 1, g_byChestnutValue}, {14, 2, 0}});
}

void CancelChestnut() {
    g_byChestnutValue = 0;
    Empty(g_Dialog70300.GetSlot(70305));
    Empty(g_Dialog70300.GetSlot(70306));
    g_Dialog70300.SetVisible(false);
}

// Leaves the repair cooldown running, so closing the dialog does not allow an earlier new request.
void CancelRepair() {
    Empty(g_Dialog70409.GetSlot(70412));
    g_Dialog70409.SetVisible(false);
}

// The option sum of an item record: its twenty extended bytes when the last of them is set,
// else its ten option bytes (both signed).
int OptionSum(const _ITEM_INFO& r) {
    int sum = 0;
    // The bytes are stored unsigned but count as signed: 3 and 0xFE add up to 3 - 2 = 1. Byte 19
    // alone decides which array is summed; the two are never added together.
    if (static_cast<int8_t>(r.abyState3[19]) != 0)
        for (uint8_t b : r.abyState3) sum += static_cast<int8_t>(b);
    else
        for (uint8_t b : r.abyState2) sum += static_cast<int8_t>(b);
    return sum;
}

}  // namespace

// The process is armed first; both buttons are then hidden so that it can be neither restarted nor
// closed through them.
void StartPanelProcess(int kind) {
    BeginCommonItemProcess(kind);
    for (int id : {kPanelStart, kPanelClose})
        if (CGUIButton* b = g_Dialog800000.GetButton(id)) b->SetVisible(false);
}

void CheckEnchantReset() {
    const CGUISlot* slot = g_Dialog70200.GetSlot(70206);
    if (!Filled(slot)) return ResetRefusal();
    // An item from another page ends the check without a message; the refusal is kept for an empty
    // slot or an item with nothing to reset.
    if (slot->m_nSourcePage != 1 && slot->m_nSourcePage != 2) return;
    const _ITEM_INFO* r = RecordOf(slot);
    if (!r) return;
    // Either value is enough to ask: an option sum of 0 with byState1 at 1 still leads to the
    // question.
    if (OptionSum(*r) > 0 || r->byState1 > 0) return AskBox(1080068, 70209);
    ResetRefusal();
}

void CheckEnchantReset2() {
    const CGUISlot* slot = g_Dialog70210.GetSlot(70216);
    if (!Filled(slot)) return ResetRefusal();
    if (slot->m_nSourcePage != 1) return;
    const _ITEM_INFO* r = RecordOf(slot);
    if (!r) return;
    // The threshold is exclusive: 100 is refused, 101 leads to the question.
    if (r->nState4 > 100) return AskBox(1080068, 70218);
    ResetRefusal();
}

void CheckSoulReset() {
    const CGUISlot* slot = g_Dialog70434.GetSlot(70440);
    if (!Filled(slot)) return ResetRefusal();
    if (slot->m_nSourcePage != 1) return;
    const _ITEM_INFO* r = RecordOf(slot);
    // The soul a piece carries is its attribute byte, the one the slot accepts it by.
    if (r && r->Element() != 0) AskBox(1080143, 70442);
}

// The cooldown is set only after a request was really sent, so a bad slot does not start it. While
// it is above 0 further clicks do nothing.
void SendRepairEnchant() {
    const CGUISlot* slot = g_Dialog70409.GetSlot(70412);
    if (!slot || slot->m_nSourceIndex < 0 || slot->m_nSourceIndex >= GetInvenSlotCount(slot->m_nSourcePage)) return;
    if (g_nRepairEnchantCooldown > 0) return;
    SendFieldRequest(479, {{12, 2, slot->m_nSourcePage}, {14, 2, slot->m_nSourceIndex}});
    g_nRepairEnchantCooldown = kRepairCooldown;
}

void OnItemServiceEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 70605:
    case 70626: {
        // Closed before the money test, so the box goes away whether the process starts or is
        // refused.
        CloseControlDialog(control);
        // 70605 needs 5000000 and starts kind 8, 70626 needs 2500000 and starts kind 12. The money
        // is compared here, not deducted.
        const int64_t fee = controlId == 70605 ? 5000000 : 2500000;
        if (g_MyInfoState.m_i64Money >= fee) StartPanelProcess(controlId == 70605 ? 8 : 12);
        else RefuseBox(1071016);
        break;
    }
    case 70628:
        CloseControlDialog(control);
        StartPanelProcess(g_nRememberedProcessKind);
        break;
    case 61008: CheckPageFiveMerge(control); break;
    case 61011:
        StartPageFiveProcess();
        HideControlDialog(control);
        break;
    case 61024: CheckPageFiveCombine(control); break;
    case 61009:
    case 61012:
    case 61025: CloseControlDialog(control); break;
    case 70203: CheckEnchantReset(); break;
    case 70213: CheckEnchantReset2(); break;
    case 70437: CheckSoulReset(); break;
    case 70205:
        // Closed first, so a refusal box from the send step opens after the answered one has gone.
        CloseControlDialog(control);
        SendEnchantReset();
        break;
    case 70215:
        CloseControlDialog(control);
        SendEnchantReset2();
        break;
    case 70439:
        CloseControlDialog(control);
        SendSoulReset();
        break;
    case 70445:
        CloseControlDialog(control);
        SendPanelItemRequest();
        break;
    case 70204: CancelReset(control, 70206); break;
    case 70214: CancelReset(control, 70216); break;
    case 70438: CancelReset(control, 70440); break;
    case 70303: StartChestnut(); break;
    case 70304: CancelChestnut(); break;
    case 70413: SendRepairEnchant(); break;
    case 70414: CancelRepair(); break;
    case 70388: StartMixture(); break;
    case 70389: CancelMixture(); break;
    case 70390: CloseMixture(); break;
    case 70391:
    case 70392: SelectMixtureOption(controlId); break;
    default:
        if (controlId >= 70892 && controlId <= 70896) ForwardToolBarButton(controlId);
        break;
    }
}
