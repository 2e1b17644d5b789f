// Two small windows of the state: window 24000, built each time it is shown.
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/ItemProcessWindowPending.h"

void MyInfoState::ToggleSelectWindow() {
    CGUIDialog* w = FindGameDialog(24000);
    if (!w) return;
    w->SetVisible(!w->IsVisible());
    CGUIDialog::ClearFocus();
    if (!w->IsVisible()) return;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
    g_ItemProcessWindow.bySelectWindowOpen = 1;
    w->RemoveTempControls();
    w->SetSize(300, 150);
    w->UpdateBoundingBox();
    constexpr int kX[4] = {8, 41, 74, 107};
    for (int i = 0; i < 4; ++i)
        w->AddRadioButton(24001 + i, 6, kX[i], 28, g_ItemProcessWindow.apSelectButton[i], 0, false, i == 0);
    CGUIStatic* text = nullptr;
    if (w->AddStatic(24006, 81, 417, nullptr, 0, false, &text) && text) {
        text->m_width = 93;
        text->m_height = 13;
    }
    w->UpdateRects();
}
