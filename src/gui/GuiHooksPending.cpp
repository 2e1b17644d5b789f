// TODO(gui): replaced by the later controls of the toolkit.
#include "gui/GuiHooksPending.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"

int GetQuestTreeCount() { return 0; }
// A null control gives false, so ResetListBoxDrag may be handed null.
bool IsListBoxControl(const CGUIControl* c) { return c && c->m_nType == GUI_CONTROL_LISTBOX; }
void ResetListBoxDrag(CGUIControl* c) {
    // The type check must come first: the static_cast is valid only for a control that really is a
    // list box.
    if (IsListBoxControl(c)) static_cast<CGUIListBox*>(c)->m_bDrag = false;
}
int GetChatListPageSize() { return 0; }
int GetChatListRowHeight() { return 15; }
void ResetChatInputValues() {}

void ReleaseInterfaceHolders() {}
