#include "ui/UiMediaHooks.h"

#include "media/misc/CSystemMsg.h"
#include "ui/CChatWindow.h"

// The cursor's exclusion hooks stay unset: on Linux there is no browser window and no file-open
// window for the cursor to keep out of, so no area is ever excluded.
void RegisterUiMediaHooks() { SetSystemMsgChatWindow(&CChatWindow::GetPlace, &CChatWindow::BringToFront); }
