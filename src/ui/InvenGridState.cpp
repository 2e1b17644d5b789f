/*
 * Defines the references and flags that outlive a single click, and finds a window's grid by
 * dialog id, giving null when the dialog is missing.
 */
#include "ui/InvenGridState.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/GuiEvents.h"

ItemRef g_ChosenItem;
ItemRef g_HeldSelection;
ItemRef g_PendingUseItem;
int32_t g_nUsePage = -1;
ItemRef g_MoveSource;
ItemRef g_MoveTarget;
PendingSealedMove g_PendingSealedMove;
bool g_bInvenPageSizeSet = false;

CGUIInvenListBox* FindInvenGrid(int dialogId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? static_cast<CGUIInvenListBox*>(d->GetControl(11007, GUI_CONTROL_INVENLISTBOX)) : nullptr;
}
