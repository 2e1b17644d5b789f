// The options dialog's resolution radios: the desktop test, and the dialogs laid out again for
// the new screen.
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "stage/DesktopFit.h"
#include "stage/MyStageLeave.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/windows/OptionsDialog.h"
#include "ui/events/windows/OptionsKit.h"

int g_nPrevResolutionIndex = 0;

namespace {

constexpr int kQuickSlotBar = 19000, kExpBar = 20150, kMinimapPanel = 28000;

void MoveDialog(CGUIDialog& d, int x, int y) {
    d.SetLocation(x, y);
    d.UpdateBoundingBox();
    d.UpdateRects();
}

// The two bars along the bottom edge, centred; at 1024 x 768 both 72 pixels to the right.
void PlaceBottomBars(int W, int H) {
    CGUIDialog* exp = FindGameDialog(kExpBar);
    CGUIDialog* quick = FindGameDialog(kQuickSlotBar);
    const int shift = g_nResolution == 0 ? 72 : 0;
    const int expH = exp ? exp->m_height : 0;
    if (exp) MoveDialog(*exp, W / 2 - exp->m_width / 2 + shift, H + 2 - expH);
    if (quick) MoveDialog(*quick, W / 2 - quick->m_width / 2 + shift, H + 3 - expH - quick->m_height);
}

// The quest helper's two forms along the right edge, under the minimap panel at the top.
void PlaceQuestHelpers(int W) {
    const CGUIDialog* top = FindGameDialog(kMinimapPanel);
    const int y = top ? top->m_height : 0;
    for (int id : {16060, 16053})
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) MoveDialog(*d, W - d->m_width, y);
}

// Each submenu above its category button of the menu bar.
void PlaceSubMenus(int H) {
    CGUIDialog* const menus[4] = {&g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053};
    for (int i = 0; i < 4; ++i) {
        const CGUIControl* button = g_Dialog29000.FindControl(29054 + i);
        const int x = g_Dialog29000.m_x + (button ? button->m_x : 0);
        MoveDialog(*menus[i], x, H - (i < 2 ? 258 : 215));
    }
}

}  // namespace

void SelectResolution(int index) {
    if (index < 0 || index > 4) return;
    g_nPrevResolutionIndex = g_nResolution;
    g_nResolution = index;
    g_OptionData[11] = index;
    if (FitsDesktop(index)) return ApplyResolutionChange();
    RefuseBox(1044049);
    g_nResolution = g_nPrevResolutionIndex;
    g_OptionData[11] = g_nPrevResolutionIndex;
    if (CGUIRadioButton* back = g_OptionDialog.GetRadioButton(options::kFirstResolutionRadio + g_nPrevResolutionIndex))
        back->SetCheckedInternal(true, true, false);
}

void ApplyResolutionChange() {
    // The device, the screen rectangles and the general re-layout (which reads the interface
    // settings file again).
    if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    PlaceQuestHelpers(W);
    CGUIDialog& options = g_OptionDialog;
    MoveDialog(options, W / 2 - options.m_width / 2, H / 2 - options.m_height / 2 - 50);
    PlaceBottomBars(W, H);
    PlaceSubMenus(H);
}
