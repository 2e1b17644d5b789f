// TODO(gui): replaced by the later controls of the toolkit.
#include "gui/GuiHooksPending.h"

#include <map>

#include "gui/CGUIControl.h"
#include "gui/CGUIListBox.h"

int g_nRadio71300Hover = -1;

namespace {
std::map<int, jSprite*>& Sprites() {
    static std::map<int, jSprite*> m;
    return m;
}
jSprite* g_pMessageBoxSprite = nullptr;
}  // namespace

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

jSprite* GetGUISprite(int slot) {
    auto it = Sprites().find(slot);
    return it == Sprites().end() ? nullptr : it->second;
}
void SetGUISprite(int slot, jSprite* sprite) {
    if (sprite) Sprites()[slot] = sprite;
    else Sprites().erase(slot);
}
jSprite* GetMessageBoxSprite() { return g_pMessageBoxSprite; }
void SetMessageBoxSprite(jSprite* sprite) { g_pMessageBoxSprite = sprite; }
int GetChatModePending() { return 0; }
