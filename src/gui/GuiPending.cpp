// TODO(gui): the GUI toolkit replaces this file.
#include "gui/GuiPending.h"

int g_nPendingAccountGrade = 0;
CGUIDialog g_HellDialog;

bool IsGameMaster() { return g_nPendingAccountGrade == 1 || g_nPendingAccountGrade == 2; }

std::vector<PendingGameMessage>& PendingGameMessages() {
    static std::vector<PendingGameMessage> s_vecMessages;
    return s_vecMessages;
}

void ShowMessageBox(const char16_t* text, int kind, int, int, int, int, int, float, float, int) {
    PendingGameMessages().push_back({text ? std::u16string(text) : std::u16string(), kind});
}

CGUIControl* CGUIDialog::GetControl(int id, int type) {
    for (CGUIControl* p : m_vecControls)
        if (p && p->m_nID == id && p->m_nType == type) return p;
    return nullptr;
}
