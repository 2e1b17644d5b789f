/*
 * Handles the presses of the chat bar: a filter button switches one show flag, the target button
 * toggles the target list, and the whisper radio selects the whisper tab and opens a box for the
 * name.
 */
#include "ui/events/windows/ChatBar.h"

#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/MessageBox.h"
#include "platform/WinCodes.h"
#include "ui/CChatWindow.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/windows/WindowsKit.h"

namespace {

constexpr int kWhisperTab = 3;
constexpr int kNameBoxKind = 37620, kNameEdit = 37065;

}  // namespace

void ToggleChatTargetList() {
    // The refusal covers hiding too: while one of these windows is visible, a target list that is
    // already open stays open.
    if (AnyDialogVisible({70692, 70712, 70773}) || IsLeagueArenaMap2(g_nTheme, g_nStage)) return;
    GameWindow(22000).SetVisible(!GameWindow(22000).IsVisible());
}

void AskWhisperTarget() {
    g_nChatTab = kWhisperTab;
    GameWindow(22000).m_bFocus = false;
    CGUIDialog::ClearFocus();
    GameWindow(22000).SetVisible(false);
    AskBox(1043034, kNameBoxKind);
    if (CGUIIMEEditBox* edit = g_MessageBoxDialog.GetIMEEditBox(kNameEdit)) {
        edit->Clear();
        // The key places the caret at the end of the emptied box.
        edit->HandleKeyboard(plat::WM_KEYDOWN, plat::VK_END, 0);
    }
}

void OnChatBarEvent(int, int controlId, CGUIControl*&) {
    if (controlId >= 22101 && controlId <= 22107) {
        // The offset from 22101 is the flag's index, so 22103 toggles flag 2. The replay follows
        // the toggle so that it runs with the new setting.
        ToggleChatShowFlag(controlId - 22101);
        if (g_pChatWindow) g_pChatWindow->ReplayHistory();
        return;
    }
    switch (controlId) {
    case 22001: ToggleChatTargetList(); return;
    case 22004: AskWhisperTarget(); return;
    default: return;
    }
}
