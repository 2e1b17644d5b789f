/*
 * Zeroes one dialog's item count and refreshes another dialog, which is skipped when not found.
 */
#include "ui/ListWindowHandlersPending.h"

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

int32_t g_nDialog70928PendingItemCount = 0;

void ClearDialog70928PendingItems() { g_nDialog70928PendingItemCount = 0; }

void RefreshRegistrationWindow() {
    if (CGUIDialog* d = FindGameDialog(70712)) d->UpdateRects();
}
