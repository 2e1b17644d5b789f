#pragma once
// The buff bar (dialog 18621) in the GUI manager's list for a test's life, showing the icons a
// test names; each icon's id is given a record of the skill table when it has none, since a
// shown buff counts only for ids of that table. The table is put back as it was afterwards.
#include <initializer_list>

#include "data/M000011Tbl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "support/ScrambledFileWriter.h"

namespace fixture {

class BuffBarHolder {
public:
    // A bar's slots are numbered from the id after the dialog's.
    explicit BuffBarHolder(int id = 18621) : m_dialog(id), m_nFirstSlot(id + 1), m_savedTable(g_M000011Tbl) {
        m_dialog.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&m_dialog);
    }
    ~BuffBarHolder() {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&m_dialog);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        g_M000011Tbl = m_savedTable;
    }
    BuffBarHolder(const BuffBarHolder&) = delete;
    BuffBarHolder& operator=(const BuffBarHolder&) = delete;

    // Exactly these icons, in order.
    void Show(std::initializer_list<int> ids) {
        m_dialog.RemoveAllControls();
        int i = 0;
        for (int id : ids) {
            if (!g_M000011Tbl.Find(id)) {
                SkillDataRec rec;
                rec.id = id;
                const auto bytes = SkillDataFile({rec});
                g_M000011Tbl.LoadBytes(bytes.data(), bytes.size());
            }
            m_dialog.AddSlot(m_nFirstSlot + i++, 0, 0, id, 24, 24, false);
        }
    }
    // Whether an icon of the id is still on the bar.
    bool Shows(int id) {
        for (int i = 0; i < m_dialog.GetControlCount(); ++i)
            if (const CGUISlot* s = m_dialog.GetSlot(m_nFirstSlot + i); s && s->m_nShownId == id) return true;
        return false;
    }
    CGUIDialog& Dialog() { return m_dialog; }

private:
    CGUIDialog m_dialog;
    int m_nFirstSlot;
    M000011Tbl m_savedTable;
};

}  // namespace fixture
