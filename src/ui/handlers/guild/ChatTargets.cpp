/*
 * Switches the chat to the target picked in the menu and redraws the log to suit. The event
 * handler maps a button to a mode, clears any whisper through ResetChatTarget and then selects the
 * mode; the two minimap buttons go straight to the whisper handler.
 */
#include "ui/handlers/guild/ChatTargets.h"

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "ui/CChatWindow.h"
#include "ui/ChatLine.h"
#include "ui/handlers/guild/ChatWhisper.h"

namespace {

constexpr int kChatTargetMenuLabel = 22009;
constexpr int kChatAllianceTabBox = 22105;

}  // namespace

void SelectChatTarget(int mode) {
    // Mode 3 has no button in this menu. The range test also guards the table index below.
    if (mode < 0 || mode > 6 || mode == 3) return;
    g_nChatMode = static_cast<int8_t>(mode);
    // The system target keeps its row as it stands; every other one always shows the first tab.
    if (mode != 6) g_ChatTabTable[mode][0] = 1;
    CGUIDialog::ClearFocus();
    g_ChatTargetDialog.SetVisible(false);
    if (mode == 4)
        if (CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(kChatAllianceTabBox)) box->SetCheckedInternal(true, false);
    SetChatTabChecks(7, 7, mode);
    if (mode == 0)
        if (CGUIListBox* log = CChatWindow::Log()) log->SetVisible(true);
    if (CGUIStatic* label = g_ChatDialog.GetStatic(kChatTargetMenuLabel)) label->SetText(u"");
    RefreshChatFilter();
}

void OnChatTargetEvent(int, int controlId, CGUIControl*&) {
    int mode = -1;
    switch (controlId) {
    case 22007: mode = 0; break;
    case 22002: mode = 1; break;
    case 22003: mode = 2; break;
    case 22005: mode = 4; break;
    case 22006: mode = 5; break;
    case 22008: mode = 6; break;
    case 28021:
    case 28025: return OnMinimapWhisper();
    default: return;
    }
    // The reset must come first: it sets the mode to 0 and would otherwise undo the selection.
    ResetChatTarget();
    SelectChatTarget(mode);
}
