/*
 * Runs the buttons of the yut board (dialog 71642), its rules window (71652) and the boxes for
 * choosing a charge amount. The handlers mostly switch controls on and off and set g_YutNori's
 * board state; starting and asking for a throw send nothing themselves. Tickets are counted afresh
 * from the inventory whenever they matter. The rules window hides the board, and closing it uses
 * the board state to decide whether the board returns or the end of the game is sent.
 */
#include "ui/events/minigames/YutBoard.h"

#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"

namespace yutboard {

constexpr int32_t kTicketItem = 8980254;
constexpr int kTicketTab = 4;
constexpr int kStart = 71643, kThrow = 71645, kFigureA = 71646, kFigureB = 71647, kResultA = 71648,
              kResultB = 71649, kAcknowledge = 71650, kRules = 71651, kRulesOk = 71653;
constexpr int kStateNone = 0, kStateStarted = 3, kStateThrowAsked = 9;
constexpr int kChargeBoxes[] = {71658, 71659, 71660, 71661, 71662};
// Paired by index with kChargeBoxes, so both arrays have to keep the same order and length: 71658
// stands for 6, 71661 for 58 and 71662 for 116.
constexpr int kChargeAmounts[] = {6, 12, 35, 58, 116};
constexpr int kLargeChargeLevel = 110;
// Shown as it is in every language.
constexpr char16_t kLargeChargeRefusal[] = u"To avoid any Refund, only above 110 lv can charge this value.";

void Show(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}

void SendYutEnd() { SendFieldRequest(698, {{12, 4, 2}}); }

bool LargeChargeAllowed() { return g_MyInfoState.m_byLevel >= kLargeChargeLevel; }
void RefuseLargeCharge() { ShowMessageBox(kLargeChargeRefusal, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// Gives null for a missing dialog, a missing control or one of another class.
CGUICheckBox* ChargeBox(CGUIDialog* d, int id) {
    return d ? dynamic_cast<CGUICheckBox*>(d->GetControl(id, GUI_CONTROL_CHECKBOX)) : nullptr;
}
void TickOnly(CGUIDialog* d, int id) {
    // All five boxes are set, so ticking one clears the rest.
    for (int box : kChargeBoxes)
        if (CGUICheckBox* c = ChargeBox(d, box)) c->SetChecked(box == id);
}

}  // namespace yutboard

using namespace yutboard;

int CountYutTickets() {
    int n = 0;
    // Adds up stacks, not slots: stacks of 3 and 5 count as 8. Empty or negative counts are passed
    // over, and the page number is reduced by one because the array starts at 0.
    for (const auto& slot : g_MyInfoState.m_aInven[kTicketTab - 1])
        if (slot.nItemID == kTicketItem && slot.sCount > 0) n += slot.sCount;
    return n;
}

void StartYutGame() {
    const int tickets = CountYutTickets();
    g_YutNori.m_bBoardActive = 1;
    Show(g_Dialog71642, kStart, false);
    // Without a ticket the board opens but offers no throw.
    Show(g_Dialog71642, kThrow, tickets > 0);
    Show(g_Dialog71642, kFigureA, true);
    Show(g_Dialog71642, kFigureB, true);
    Show(g_Dialog71642, kRules, true);
    g_Dialog71642.UpdateRects();
    g_YutNori.m_nBoardState = kStateStarted;
}

void AskYutThrow() {
    // A last result of 4 or 5 allows another throw with no ticket left.
    if (CountYutTickets() == 0 && g_YutNori.m_nThrowResult != 4 && g_YutNori.m_nThrowResult != 5)
        return RefuseBox(1140095);
    // The request is just noted in the board state; no ticket is taken here.
    g_YutNori.m_nBoardState = kStateThrowAsked;
}

void AcknowledgeYutResult() {
    SendYutEnd();
    g_YutNori.m_bBoardActive = 1;
    Show(g_Dialog71642, kStart, false);
    // The throw button returns whatever the ticket count is; AskYutThrow does the refusing.
    for (int id : {kThrow, kFigureA, kFigureB}) Show(g_Dialog71642, id, true);
    for (int id : {kResultA, kResultB, kAcknowledge}) Show(g_Dialog71642, id, false);
    g_Dialog71642.UpdateRects();
    // The old game is cleared before the new one starts, as the reset would otherwise fall on the
    // new game.
    g_YutNori.Reset();
    g_YutNori.Start(1);
}

void ShowYutRules() {
    if (!g_Dialog71652.IsVisible()) g_Dialog71652.SetVisible(true);
    g_Dialog71652.CenterOnScreen(0, 0);
    // Hidden while the rules are shown; CloseYutRules brings it back.
    g_Dialog71642.SetVisible(false);
    Show(g_Dialog71652, kRulesOk, true);
    // The OK follows the centred window.
    g_Dialog71652.UpdateRects();
}

void CloseYutRules() {
    g_Dialog71652.SetVisible(false);
    // A board state other than none means a game was under way, so its board is shown again.
    // Otherwise there is nothing to return to and the end is sent.
    if (g_YutNori.m_nBoardState != kStateNone) {
        if (!g_Dialog71642.IsVisible()) g_Dialog71642.SetVisible(true);
        return;
    }
    SendYutEnd();
}

void SelectChargeAmount(CGUIControl* box) {
    if (!box) return;
    const int id = box->m_nID;
    CGUIDialog* d = box->GetDialog();
    // The two largest amounts need level 110. Below it the tick falls back to the first box, so
    // the refused amount does not stay chosen.
    if ((id == 71661 || id == 71662) && !LargeChargeAllowed()) {
        RefuseLargeCharge();
        return TickOnly(d, 71658);
    }
    TickOnly(d, id);
}

int ConfirmChargeAmount(CGUIControl* confirm) {
    CGUIDialog* d = confirm ? confirm->GetDialog() : nullptr;
    int amount = 0;
    // Stops at the first ticked box. The amount stays 0 when none is ticked or there is no dialog.
    for (int i = 0; i < 5 && amount == 0; ++i)
        if (const CGUICheckBox* c = ChargeBox(d, kChargeBoxes[i]); c && c->GetChecked()) amount = kChargeAmounts[i];
    if ((amount == 58 || amount == 116) && !LargeChargeAllowed()) RefuseLargeCharge();
    return amount;
}

void OnYutBoardEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
        case 71643: StartYutGame(); break;
        case 71645: AskYutThrow(); break;
        case 71650: AcknowledgeYutResult(); break;
        case 71651: ShowYutRules(); break;
        case 71653: CloseYutRules(); break;
        case 71655: ConfirmChargeAmount(control); break;
        case 71658:
        case 71659:
        case 71660:
        case 71661:
        case 71662: SelectChargeAmount(control); break;
        default: break;
    }
}
