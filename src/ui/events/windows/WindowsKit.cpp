#include "ui/events/windows/WindowsKit.h"

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

CGUIDialog& GameWindow(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) return *d;
    // Emptied on each use: nothing a handler left on it is seen by the next.
    static CGUIDialog* none = new CGUIDialog;
    none->RemoveAllControls();
    none->SetVisible(false);
    none->m_x = none->m_y = none->m_width = none->m_height = 0;
    return *none;
}
