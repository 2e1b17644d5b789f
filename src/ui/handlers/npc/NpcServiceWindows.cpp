// The service windows an NPC opens beside the inventory, the pet question and the answer page.
#include "ui/handlers/npc/NpcServiceWindows.h"

#include "game/NpcDialogButtons.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "objects/jObject_PET.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "world/jProject.h"

namespace {

// Brings up what an NPC's service buttons lead to. Both service windows go through
// ShowServiceBesideInventory, which hides the NPC dialog, lets the caller's callback reset the
// window, then places it and the inventory and moves the focus. The pet question and the choice
// page open no window of their own: one ends in a message box, the other rebuilds the NPC dialog
// in place.
constexpr int kServiceMixtureSlots[] = {70393, 70394, 70395};
constexpr int kServiceRepairSlot = 70412, kServiceRepairStatic = 70410;
constexpr int kServicePetAnswerKind = 37834;

void EmptyServiceSlot(CGUIDialog& d, int id) {
    if (CGUISlot* s = d.GetSlot(id)) s->SetSlot(-1, -1, -1);
}

// The NPC dialog put away, the window prepared by the caller shown at (300, 150) and the
// inventory in its first view just left of it.
void ShowServiceBesideInventory(CGUIControl* control, CGUIDialog& window, void (*prepare)(CGUIDialog&)) {
    g_NpcDialog.m_bFocus = false;
    if (control) control->m_bMouseOver = false;
    g_NpcDialog.SetVisible(false);
    // The callback is a plain function pointer, so only a lambda without captures can be passed.
    // It runs before the window is shown, so a slot filled last time is emptied first.
    prepare(window);
    window.m_bFocus = false;
    window.SetVisible(true);
    window.SetLocation(300, 150);
    window.UpdateRects();
    CGUIDialog& inv = g_Dialog11000;
    inv.SetVisible(true);
    // Tested before 11083 is checked below, so the test sees the view the player left.
    if (auto* second = inv.GetRadioButton(11084); second && second->GetChecked()) ResetInventoryExpandView();
    if (auto* first = inv.GetRadioButton(11083)) first->SetCheckedInternal(true, true, false);
    inv.SetLocation(316 - inv.m_width, 150);
    inv.UpdateRects();
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    // Set after the focus-out above, so the window ends up focused whatever that call changed.
    window.m_bFocus = true;
}

}  // namespace

void OpenMixtureWindow(CGUIControl* control) {
    if (g_Dialog800000.IsVisible()) return;
    ShowServiceBesideInventory(control, g_Dialog70385, [](CGUIDialog& d) {
        for (int id : kServiceMixtureSlots) EmptyServiceSlot(d, id);
    });
}

void OpenRepairEnchantWindow(CGUIControl* control) {
    if (!control || !control->GetDialog()) return;
    ShowServiceBesideInventory(control, g_Dialog70409, [](CGUIDialog& d) {
        EmptyServiceSlot(d, kServiceRepairSlot);
        if (CGUIStatic* s = d.GetStatic(kServiceRepairStatic)) s->SetVisible(true);
    });
}

void AskPetService(CGUIControl*) {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    // A pet in mode 2 gets the refusal and goes to mode 1, with no question asked on this click.
    if (pet && pet->GetMode() == 2) {
        RefuseBox(1113035);
        pet->SetMode(1);
        return;
    }
    AskBox(1062003, kServicePetAnswerKind);
}

void ShowNpcChoicePage(CGUIControl* control) {
    if (!control || !control->GetDialog()) return;
    g_NpcDialog.RemoveTempControls();
    g_NpcDialog.SetSpeechText(GetStringText(1140099));
    // The second button sits 20 below the first: y 200 gives rows 200 and 220.
    const int y = NextNpcButtonRowY(15);
    g_NpcDialog.AddTextButton(24161, 20, y, GetStringText(1012050), false);
    g_NpcDialog.AddTextButton(24162, 20, y + 20, GetStringText(1012051), false);
    g_NpcDialog.UpdateRects();
}
