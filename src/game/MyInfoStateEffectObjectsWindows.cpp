// Two small windows of the state: the level-up event window's reward marks and window 24000 (the
// warehouse), built each time it is shown: its page tabs 24001-24004 come with it.
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "ui/ItemProcessWindow.h"

void MyInfoState::ToggleSelectWindow() {
    CGUIDialog* w = FindGameDialog(24000);
    if (!w) return;
    w->SetVisible(!w->IsVisible());
    CGUIDialog::ClearFocus();
    if (!w->IsVisible()) return;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
    g_ItemProcessWindow.bySelectWindowOpen = 1;
    w->RemoveTempControls();
    // At (300, 150), beside the bag its openers show at its left; its size stays its picture's,
    // so the grid's lower rows and the money buttons stay inside it.
    w->SetLocation(300, 150);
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

void MyInfoState::DrawLevelUpEventMarks() {
    CGUIDialog* w = FindGameDialog(73001);
    if (!w) return;
    jSprite* mark = g_ItemProcessWindow.pLevelUpMarkSprite;
    for (int i = 0; i < 10; ++i) {
        const uint8_t state = g_abyLevelUpEventState[i];
        if (state == 2 && mark) mark->Draw(0, w->m_x + 255 + 110 * (i % 5), w->m_y + (i < 5 ? 230 : 420));
        if (CGUIButton* b = w->GetButton(73925 + i)) b->SetVisible(state == 1);
    }
    if (CGUIStatic* level = w->GetStatic(73935)) {
        const std::string digits = std::to_string(m_byLevel);
        level->SetText(std::u16string(digits.begin(), digits.end()).c_str());
    }
}
