// Starting the gamble wheel from the NPC dialog puts away every window but the HUD's and the
// game's own; the prompt and the extra answer stay inside the NPC conversation.
#include "ui/handlers/npc/NpcGambleButtons.h"

#include <algorithm>
#include <vector>

#include "core/AccountGrade.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerGuild.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"

namespace {

constexpr int kChargeKeep[] = {18000, 28000, 18400, 19200, 38000, 40000, 32000, 18020, 18609, 18621,
                               19400, 29000, 29050, 29051, 29052, 29053, 16053, 16060, 70820};
constexpr int kKindKeep[] = {18000, 28000, 18400, 38000, 40000, 32000, 18020,
                             19400, 29000, 29050, 29051, 29052, 29053};
constexpr int kGambleKindCharge = 20;

// Every dialog of the manager's list not kept is hidden and loses its focus, from the top.
template <size_t N>
void HideAllBut(const int (&keep)[N]) {
    auto& dialogs = g_GUIManager.m_Dialogs;
    for (int i = dialogs.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = dialogs[i];
        if (!d || std::find(std::begin(keep), std::end(keep), d->m_nID) != std::end(keep)) continue;
        d->SetVisible(false);
        d->OnFocusOut();
    }
}

void BringToTop(CGUIDialog& d) {
    auto& dialogs = g_GUIManager.m_Dialogs;
    // A dialog the manager does not list is drawn by its owner and stays so.
    const int i = dialogs.IndexOf(&d);
    if (i < 0) return;
    dialogs.Remove(i);
    dialogs.Add(&d);
}

}  // namespace

void OnNpcGambleChargeStart(int controlId) {
    if (!CGembleSystem::HasFreeSlots()) return RefuseBox(110021);
    if (g_MyInfoState.m_abyModeFlag[0] != 0) return RefuseBox(1010063);
    HideAllBut(kChargeKeep);
    CGembleSystem* g = g_pGembleSystem;
    if (!g) return;
    g->Open();
    g->SetMessageMode(kGambleKindCharge);
    CGUIDialog::ClearFocus();
    if (CGUIButton* b = g_NpcDialog.GetButton(controlId)) b->m_bMouseOver = false;
    g_NpcDialog.SetVisible(false);
    g->SetStarted(false);
    g->ShowMessage();
    g->SetTicketItem(controlId);
    g->FindTicketSlot();
}

void OnNpcGambleStart(int controlId) {
    HideAllBut(kKindKeep);
    CGembleSystem* g = g_pGembleSystem;
    if (!g) return;
    g->Open();
    g->SetMessageMode(controlId == 49192 ? 21 : controlId == 49193 ? 22 : kGambleKindCharge);
    g->ShowMessage();
}

void OnNpcInputPrompt() {
    CGUIDialog& box = g_InputBoxDialog2;
    if (CGUIButton* ok = box.GetButton(33003)) ok->m_nKeptValue = 13;
    if (CGUIStatic* text = box.GetStatic(33001)) text->SetText(GetStringText(1041096));
    if (CGUIIMEEditBox* edit = box.GetIMEEditBox(33002)) {
        edit->m_nByteLimit = 9;
        edit->m_nWidthLimit = 72;
    }
    box.SetVisible(true);
    BringToTop(box);
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
}

void OnNpcNoticeAnswer() {
    if (g_nCastleWarState >= 2) return RefuseBox(1060043);
    if (g_MyInfoState.m_sWarCount >= 40 && g_nAccountGrade < 1) return RefuseBox(1010050);
    g_NpcDialog.SetSpeechText(GetStringText(1060001));
    // The answer stays pressable while the dialog is open: one button to go on, not one a press.
    if (!g_NpcDialog.FindControl(14923))
        g_NpcDialog.AddTextButton(14923, 20, NextNpcButtonRowY(15), GetStringText(1012033), false);
    CGUIDialog::ClearFocus();
    g_NpcDialog.SetVisible(true);
    g_NpcDialog.UpdateRects();
    BringToTop(g_NpcDialog);
}
