// The generic answer and cancel buttons of the game message box (dialog 31000).
#include "core/QuitFlag.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

void OnMessageBoxAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 31004:
    case 37642: {
        // Quits only when the box was up: a stray click on a hidden box does nothing.
        const bool open = control && control->m_pDialog && control->m_pDialog->IsVisible();
        CloseControlDialog(control);
        if (open) SetGameExit(1);
        break;
    }
    case 37036:
        g_pControlMouseOver = nullptr;
        HideControlDialog(control);
        break;
    default:
        // 31002, 31003, 31005 and the kind-specific cancels close the box.
        CloseControlDialog(control);
        break;
    }
}
