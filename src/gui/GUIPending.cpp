// TODO(gui): stand-ins for the GUI toolkit.
#include "gui/GUIPending.h"

CGUIManager g_GUIManager;

// Id and type must both match, so controls of different types may share an id.
CGUIControl* CGUIDialog::GetControl(int id, int type) {
    for (auto& c : m_Controls)
        if (c->m_nId == id && c->m_nType == type) return c.get();
    return nullptr;
}

CGUIDialog* CGUIManager::GetDialog(int id) {
    for (auto& d : m_Dialogs)
        if (d->m_nId == id) return d.get();
    return nullptr;
}

std::vector<ShownGameMessage>& ShownGameMessages() {
    // Built on the first call, so it is ready even for callers running during static
    // initialisation. Callers get the list itself and can clear it.
    static std::vector<ShownGameMessage> shown;
    return shown;
}

void ShowMessageBox(const char16_t* text, int kind, bool, int, int, int, int) {
    ShownGameMessages().push_back({text ? text : u"", kind});
}
