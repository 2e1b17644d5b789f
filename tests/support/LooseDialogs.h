#pragma once
// The game's dialogs a test shows or gives controls to without building them: they are
// globals, so what the test left on them is put back at tear-down, as an unbuilt dialog
// starts (hidden, unfocused, no controls, no size), for the next test to find them so.
#include <algorithm>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

namespace fixture {

class LooseDialogs {
public:
    // Remembers a dialog the builder has not built; a built one is put back by its destroyer.
    void Touch(CGUIDialog& d) {
        const auto& built = BuiltGameDialogs();
        if (std::find(built.begin(), built.end(), &d) != built.end()) return;
        if (std::find(m_dialogs.begin(), m_dialogs.end(), &d) == m_dialogs.end()) m_dialogs.push_back(&d);
    }
    void Restore() {
        for (CGUIDialog* d : m_dialogs) {
            if (g_pControlFocus && g_pControlFocus->m_pDialog == d) CGUIDialog::ClearFocus();
            if (g_pControlMouseOver && g_pControlMouseOver->m_pDialog == d) g_pControlMouseOver = nullptr;
            d->RemoveAllControls();
            d->m_bVisible = false;
            d->m_bFocus = false;
            d->SetSize(0, 0);
        }
        m_dialogs.clear();
    }

private:
    std::vector<CGUIDialog*> m_dialogs;
};

}  // namespace fixture
