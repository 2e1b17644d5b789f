/*
 * Rebuilds the global message box to a known start and reads its state straight from the dialog
 * and its controls. Tests reset first, since the dialog and the kind outlive each of them.
 */
#include "support/MessageBoxProbe.h"

#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "ui/GuiGameRules.h"

namespace fixture {

void ResetMessageBox() {
    RegisterGuiGameRules();
    InitMessageBoxDialog();
    // Set after the build, so these values hold whatever the build or an earlier test left.
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.m_bFocus = false;
    g_MessageBoxDialog.m_nUserValue = 0;
    g_nMessageBoxKind = -1;
}

// Both are needed: a visible dialog with kind -1 does not count as a shown box.
bool MessageBoxShown() { return g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind != -1; }
bool MessageBoxShows(int kind) { return g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == kind; }

std::u16string MessageBoxText() {
    CGUIStatic* s = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
    return s ? std::u16string(s->GetText()) : std::u16string();
}

std::vector<int> MessageBoxButtons() {
    std::vector<int> ids;
    for (int i = 0; i < g_MessageBoxDialog.GetControlCount(); ++i)
        if (CGUIControl* c = g_MessageBoxDialog.GetControlAt(i); c && c->m_nType == GUI_CONTROL_BUTTON)
            ids.push_back(c->m_nID);
    return ids;
}

}  // namespace fixture
