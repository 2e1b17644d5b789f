// The answers that put a window back to its empty state: kind 31109 forgets every emoticon
// shortcut and empties the shortcut window's list, its setting check and its edit box.
#include <algorithm>
#include <iterator>

#include "game/EmoticonKeyTable.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

namespace windowreset {

constexpr int kEmoticonWindow = 14500, kSettingCheck = 14502, kEmoticonList = 14701, kShortcutEdit = 14800;

void EmptyEmoticonWindow() {
    CGUIDialog* window = FindGameDialog(kEmoticonWindow);
    if (!window) return;
    if (CGUICheckBox* check = window->GetCheckBox(kSettingCheck)) check->SetChecked(false);
    // The rows stay with their emoticons; only the shortcuts the table held go.
    if (auto* list = static_cast<CGUIListBoxMCol*>(window->GetControl(kEmoticonList, GUI_CONTROL_LISTBOX_MCOL)))
        for (int i = 0; EmoticonPairRow* row = list->GetNameItem(i); ++i)
            for (auto& shortcut : row->szShortcut) std::fill(std::begin(shortcut), std::end(shortcut), u'\0');
    if (CGUIIMEEditBox* edit = window->GetIMEEditBox(kShortcutEdit)) edit->SetText(u"");
}

}  // namespace windowreset

void OnWindowResetAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 31008:
        CloseControlDialog(control);
        g_EmoticonKeyTable.ClearAll();
        windowreset::EmptyEmoticonWindow();
        break;
    default: break;
    }
}
