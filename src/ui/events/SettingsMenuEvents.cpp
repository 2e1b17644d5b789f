// The settings menu (dialog 17000) and its reduced form (17051): help, the quit prompt, leaving
// the map, and the character-selection and quit buttons with their confirmations.
#include <cstdint>
#include <cstring>

#include "core/MapNumbers.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/CKeyConfig.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStageMouse.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"

void OnSettingsMenuEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 17012:
        // The auction windows keep the help closed.
        if (!AnyDialogVisible({70692, 70712, 70773})) AskBox(1010002, 31102);
        break;
    case 17013:
        // Not over an open question.
        if (!g_MessageBoxDialog.IsVisible()) g_KeyConfig.OpenWindow();
        break;
    case 17014:
        if (QuitChecks(control)) AbandonTimedQuestAndLeave(control, false);
        break;
    case 17015:
        if (CharacterSelectChecks()) AbandonTimedQuestAndLeave(control, true);
        break;
    case 16021: AbandonTimedQuestAndLeave(control, true); break;
    case 16023: AbandonTimedQuestAndLeave(control, false); break;
    case 17023:
        g_pControlMouseOver = nullptr;
        if (control && control->m_pDialog) {
            CGUIDialog::ClearFocus();
            control->m_pDialog->SetVisible(false);
        }
        AskBox(100031, 17024);
        break;
    case 17052:
        SendFieldRequest(748, {{12, 4, g_nTheme}, {16, 4, g_nStage}});
        break;
    default: break;
    }
}
