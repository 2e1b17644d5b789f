// TODO(ui): replaced by the GUI event handlers and the dialog construction (the login cases
// included).
#include "ui/GuiEventsPending.h"

#include "core/QuitFlag.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "protocol/LoginState.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "scenes/MyLogin.h"


namespace {
std::vector<GuiEventRecord>& Events() {
    static std::vector<GuiEventRecord> v;
    return v;
}
int g_nSaves = 0;
}  // namespace


void OnGUIEvent(int event, int controlId, CGUIControl* control) {
    Events().push_back({event, controlId});
    // The login dialog's cases.
    if (event == EVENT_BUTTON_CLICKED && controlId == MyLogin::kStartButtonId) {
        if (!g_bLoginPending.load()) g_MyLogin.SubmitLogin();
        return;
    }
    if (event == EVENT_BUTTON_CLICKED && controlId == MyLogin::kEndButtonId) {
        SetGameExit(1);
        return;
    }
    if (event == EVENT_EDITBOX_STRING &&
        (controlId == MyLogin::kAccountBoxId || controlId == MyLogin::kPasswordBoxId || controlId == 30011)) {
        g_MyLogin.OnKeyDown(plat::win::MainWindow(), plat::WM_KEYDOWN, 13, 0);
        return;
    }
    // A button of the message box closes it; 31004 (lost connection, exit) also ends the program.
    if (event != EVENT_BUTTON_CLICKED || !control || control->m_pDialog != &g_MessageBoxDialog) return;
    CGUIDialog::ClearFocus();
    control->m_bMouseOver = false;
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.RemoveTempControls();
    if (controlId == 31004) SetGameExit(1);
}
const std::vector<GuiEventRecord>& RecordedGuiEvents() { return Events(); }
void ClearRecordedGuiEvents() { Events().clear(); }

void SaveGameUISetting() { ++g_nSaves; }
int g_nUISettingScreenWidth = 0;
namespace {
int g_nLoads = 0;
}
void LoadGameUISetting() { ++g_nLoads; }
int LoadGameUISettingCount() { return g_nLoads; }
int SaveGameUISettingCount() { return g_nSaves; }
CGUIDialog* GetCompanionOf36000() { return nullptr; }

int g_nRequestCooldown = 0;
CGUIDialog* GetSwitchWindow(int) { return nullptr; }
CGUIDialog* GetGambleSecondWindow() { return nullptr; }
