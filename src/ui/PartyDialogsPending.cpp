// TODO(ui): replaced by the GUI handlers' party dialogs.
#include "ui/PartyDialogsPending.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

int g_nPartyPanelResetsPending = 0;

// The count rises even when dialog 50407 does not exist. Otherwise control 50408 goes to state 2,
// controls 50409-50411 to state 0, and the menu is hidden last.
void ResetPartyPanel() {
    ++g_nPartyPanelResetsPending;
    CGUIDialog* menu = FindGameDialog(50407);
    if (!menu) return;
    if (CGUIControl* c = menu->FindControl(50408)) c->m_nState = 2;
    for (int id = 50409; id <= 50411; ++id)
        if (CGUIControl* c = menu->FindControl(id)) c->m_nState = 0;
    menu->SetVisible(false);
}
