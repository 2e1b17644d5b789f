#include "ui/UiMediaHooks.h"

#include "media/CCursorSet.h"
#include "media/misc/CSystemMsg.h"
#include "ui/CChatWindow.h"
#include "ui/CursorExclusionPending.h"

void RegisterUiMediaHooks() {
    SetSystemMsgChatWindow(&CChatWindow::GetPlace, &CChatWindow::BringToFront);
    CursorExclusionHooks cursor;
    cursor.IsFileDialogBusy = &IsFileDialogBusy;
    cursor.GetEventBrowserRect = &GetEventBrowserRect;
    cursor.GetOtherBrowserRects = &GetOtherBrowserRects;
    SetCursorExclusionHooks(cursor);
}
