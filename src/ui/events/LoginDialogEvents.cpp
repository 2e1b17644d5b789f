// The login scene's dialog 30000, the character-select name box 30011 and the exit button.
#include "core/QuitFlag.h"
#include "gui/CGUIControl.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/LoginState.h"
#include "scenes/MyLogin.h"
#include "ui/events/GuiEventRows.h"

void OnLoginDialogEvent(int event, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 30001:
        if (!g_bLoginPending.load()) g_MyLogin.SubmitLogin();
        break;
    case 30003: SetGameExit(1); break;
    case 30004:
    case 30005:
    case 30011:
        // Only Enter acts, as if Return were pressed; clicks in the boxes do nothing.
        if (event == EVENT_EDITBOX_STRING) g_MyLogin.OnKeyDown(plat::win::MainWindow(), plat::WM_KEYDOWN, 13, 0);
        break;
    default: break;
    }
}
