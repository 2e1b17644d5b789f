/*
 * Starts whispers from three places, the guild lists, the typed name box and the minimap lists,
 * all ending in CChatWindow::BeginWhisper with a name and a tab row. ResetChatTarget returns the
 * chat to mode 0, and RefreshChatFilter replays the history so that the log matches the checked
 * tabs.
 */
#include "ui/handlers/guild/ChatWhisper.h"

#include <string>

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatLine.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"

namespace {

constexpr int kChatWhisperNameBox = 37065;
constexpr int kChatWhisperNameChars = 40;
constexpr int kChatTargetLabel = 22009;
constexpr size_t kChatWhisperNameColumn = 2;

struct GuildWhisperButton {
    int button, list, tabRow, noSelectionText;  // 0: nothing without a selection
};
constexpr GuildWhisperButton kGuildWhisperButtons[] = {
    {14431, 14099, 3, 0},
    {14451, 14101, 1, 0},
    {14952, 14951, 3, 1043031},
};

}  // namespace

void WhisperFromGuildList(int buttonId, CGUIControl* button) {
    for (const GuildWhisperButton& b : kGuildWhisperButtons) {
        if (b.button != buttonId) continue;
        // A control that is missing or of another class gives null and is handled like a list
        // without a selection.
        auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14714.GetControl(b.list, GUI_CONTROL_LISTCONTROL));
        const ListCtrlItem* row = list ? list->GetSelectedItem(-1) : nullptr;
        if (!row) {
            // Button 14952 alone has a text for this case; the other two do nothing.
            if (b.noSelectionText) RefuseBox(b.noSelectionText);
            return;
        }
        // Rows of fewer cells than the name's column carry no name to whisper to.
        if (row->vecText.size() <= kChatWhisperNameColumn) return;
        const std::u16string name = row->vecText[kChatWhisperNameColumn];
        CChatWindow::BeginWhisper(name.c_str(), b.tabRow);
        if (button) button->m_bMouseOver = false;
        return;
    }
}

bool WhisperToTypedName() {
    CGUIIMEEditBox* edit = g_MessageBoxDialog.GetIMEEditBox(kChatWhisperNameBox);
    // The zeroed buffer has one place beyond the 40 characters, so the name stays terminated, and
    // a missing edit box leaves it empty and refused below.
    char16_t name[kChatWhisperNameChars + 1] = {};
    if (edit) edit->GetText(name, kChatWhisperNameChars);
    if (std::char_traits<char16_t>::length(name) < 2) {
        RedNotice(1022005, 1000);
        return false;
    }
    // The tab checks are changed before the whisper begins, and the log is rebuilt last, when both
    // are in place.
    SetChatTabChecks(7, 7, -1);
    CChatWindow::BeginWhisper(name, 3);
    RefreshChatFilter();
    return true;
}

void ResetChatTarget() {
    g_MessageBoxDialog.RemoveControl(kChatWhisperNameBox);
    if (CGUIStatic* label = g_ChatDialog.GetStatic(kChatTargetLabel)) label->SetText(u"");
    g_nChatMode = 0;
    g_bChatTargetReset = 1;
    SetChatTabChecks(7, 7, 0);
    if (CGUIListBox* log = CChatWindow::Log()) log->SetVisible(true);
}

void OnMinimapWhisper() {
    // Without a selected row of an open list the whisper goes on to the target it had.
    const std::u16string target = g_MyStage.TakeSelectedName(true) ? g_MyStage.m_strTakenName : g_szWhisperTarget;
    // The tab row is -1 here, where the guild lists and the typed name pass a row of their own.
    CChatWindow::BeginWhisper(target.c_str(), -1);
    // Both popups are hidden whichever one the click came from; one that is not found is skipped.
    for (int popup : {28019, 28020})
        if (CGUIDialog* d = FindGameDialog(popup)) d->SetVisible(false);
}

void RefreshChatFilter() {
    // The replay needs the chat window object; the log is shown and the layout applied even
    // without it.
    if (g_pChatWindow) g_pChatWindow->ReplayHistory();
    if (CGUIListBox* log = CChatWindow::Log()) log->SetVisible(true);
    CChatWindow::ApplyLayout();
}
