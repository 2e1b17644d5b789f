// TODO(gui): replaced by the later controls of the toolkit.
#include "gui/GuiHooksPending.h"

#include <map>
#include <utility>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"

int g_nRadio71300Hover = -1;

int GetActiveWindowMode() { return 0; }
int GetQuestTreeCount() { return 0; }
bool IsListBoxControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_LISTBOX; }
void ResetListBoxDrag(CGUIControl* c) {
    if (IsListBoxControl(c)) static_cast<CGUIListBox*>(c)->m_bDrag = false;
}
void UpdateList70001Hover() {}
void DeselectMinimapLists() {}
int GetChatListPageSize() { return 0; }
int GetChatListRowHeight() { return 15; }
void ResetRadio71300Hover() { g_nRadio71300Hover = -1; }
bool IsRadioButtonControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_RADIOBUTTON; }
bool IsComboBoxControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_COMBOBOX; }
void ResetChatInputValues() {}
void InventoryListUpkeep(CGUIDialog*, unsigned, int, int) {}
void InventoryListRestore(CGUIDialog*) {}
void HandlePressOutsideControls(CGUIDialog*, int, int, bool) {}

int GetChatModePending() { return 0; }
void ReleaseInterfaceHolders() {}

namespace {
std::map<std::pair<int, int>, int>& ComboSelections() {
    static std::map<std::pair<int, int>, int> m;
    return m;
}
}  // namespace
int GetComboBoxSelection(const CGUIDialog* dialog, int id) {
    if (!dialog) return -1;
    auto it = ComboSelections().find({dialog->m_nID, id});
    return it == ComboSelections().end() ? -1 : it->second;
}
void SetComboBoxSelectionPending(int dialogId, int id, int index) { ComboSelections()[{dialogId, id}] = index; }
