// The mixture dialog (70385) and the enchant tool bar (70891): a mixture runs from its start
// until the field server's reply, and while it runs nothing of the dialog changes.
#include "ui/events/services/ItemService.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/ControlState.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/ItemServiceSlots.h"

int32_t g_nMixtureTimer = 0;
int32_t g_nMixtureSelection = -1;

namespace {

using services::Empty;
using services::HoldsUsable;

void EmptyMixtureSlots(int last) {
    for (int id = 70393; id <= last; ++id) Empty(g_Dialog70385.GetSlot(id));
}

// A tool bar button, the window mode that makes it do nothing, and the service button it
// clicks: one of the remote service dialog 30016, or an NPC dialog text button it adds first.
struct ToolBarRow {
    int button, blockingMode, forwarded, text;
};
constexpr ToolBarRow kToolBar[] = {
    {70892, 500009, 30019, 0},       {70893, 500013, 30020, 0},       {70894, 500012, 30021, 0},
    {70895, 500010, 49038, 1012128}, {70896, 500011, 49042, 1012129},
};

}  // namespace

void StartMixture() {
    if (g_MyInfoState.m_nItemServiceBlock > 0) return NoticeLine(1010179, 255, 50, 50, 1600);
    if (g_bMixtureRunning) return;
    CGUIDialog& d = g_Dialog70385;
    if (HoldsUsable(d.GetSlot(70393), 1, 2) && HoldsUsable(d.GetSlot(70394), 3, 3) &&
        HoldsUsable(d.GetSlot(70395), 1, 3)) {
        g_bMixtureRunning = true;
        g_nMixtureTimer = 0;
    }
}

void CancelMixture() {
    if (g_bMixtureRunning) return;
    EmptyMixtureSlots(70395);
}

void CloseMixture() {
    if (g_bMixtureRunning) return;
    EmptyMixtureSlots(70396);
    CGUIDialog::ClearFocus();
    g_Dialog70385.SetVisible(false);
    g_nMixtureSelection = -1;
}

void SelectMixtureOption(int checkBoxId) {
    if (g_bMixtureRunning) return;
    const int other = checkBoxId == 70391 ? 70392 : 70391;
    if (CGUICheckBox* c = g_Dialog70385.GetCheckBox(other)) c->SetChecked(false);
    if (CGUICheckBox* c = g_Dialog70385.GetCheckBox(checkBoxId)) c->SetChecked(true);
}

void ForwardToolBarButton(int buttonId) {
    const ToolBarRow* row = nullptr;
    for (const ToolBarRow& r : kToolBar)
        if (r.button == buttonId) row = &r;
    if (!row || GetActiveWindowMode() == row->blockingMode) return;
    if (buttonId != 70892 && g_bServicePanelBusy) return;
    CGUIButton* target = nullptr;
    if (row->text) {
        const char16_t* text = GetStringText(row->text);
        if (!g_NpcDialog.AddTextButton(row->forwarded, 140, 0, text ? text : u"", false, &target)) return;
    } else {
        target = g_Dialog30016.GetButton(row->forwarded);
    }
    if (target) g_Dialog800000.SendEvent(EVENT_BUTTON_CLICKED, true, target);
}
