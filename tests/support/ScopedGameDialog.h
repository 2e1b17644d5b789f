#pragma once
// A visible dialog at (x, y) in the GUI manager's list for a test's life, so that the game's
// lookups by id find it.
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"

namespace fixture {

class ScopedGameDialog {
public:
    ScopedGameDialog(int id, int x, int y) : m_dialog(id) {
        m_dialog.m_x = x, m_dialog.m_y = y;
        m_dialog.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&m_dialog);
    }
    ~ScopedGameDialog() {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&m_dialog);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
    }
    ScopedGameDialog(const ScopedGameDialog&) = delete;
    ScopedGameDialog& operator=(const ScopedGameDialog&) = delete;
    CGUIDialog* operator->() { return &m_dialog; }
    CGUIDialog& operator*() { return m_dialog; }

private:
    CGUIDialog m_dialog;
};

}  // namespace fixture
