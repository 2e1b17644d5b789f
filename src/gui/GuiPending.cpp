// TODO(gui): replaced by the GUI toolkit.
#include "gui/GuiPending.h"

CGUIDialog g_MessageBoxDialog(31000);
CGUIDialog g_HellDialog;
int g_nPendingAccountGrade = 0;
CGUIManager g_GUIManager;
CIMEInput g_IMEInput;

namespace {
std::vector<ShownGameMessage>& Shown() {
    static std::vector<ShownGameMessage> s;
    return s;
}
}  // namespace

CGUIDialog* FindGameDialog(int) { return nullptr; }
CGUIDialog* GetBoardGameDialog() { return nullptr; }

void ShowMessageBox(const std::u16string& text, int kind, int, int x, int y, int, int, float, float, int) {
    Shown().push_back({text, kind, x, y});
    g_MessageBoxDialog.SetVisible(true);
}
const std::vector<ShownGameMessage>& ShownGameMessages() { return Shown(); }
void ClearShownGameMessages() { Shown().clear(); }

bool IsGameMaster() { return g_nPendingAccountGrade == 1 || g_nPendingAccountGrade == 2; }

CGUIControl* CGUIDialog::GetControl(int id, int type) {
    for (CGUIControl* p : m_vecControls)
        if (p && p->m_nID == id && p->m_nType == type) return p;
    return nullptr;
}
