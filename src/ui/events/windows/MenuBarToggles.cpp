// The refusals the submenus and the info menu share, and the two toggles they guard.
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CKBQuiz.h"
#include "features/CLottery.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/oxquiz/COXQuiz.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "protocol/CGembleSystem.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/MenuBar.h"

uint8_t g_bKeepInfoMenu = 0;
int32_t g_nRestrictState = 0;

namespace {

constexpr int kOrange[3] = {255, 175, 0};

void OrangeNotice(int textId) { NoticeLine(textId, kOrange[0], kOrange[1], kOrange[2], 1600); }

void HideIfShown(CGUIDialog& target) {
    if (target.IsVisible()) target.SetVisible(false);
}

// True when the menus may open; a refusal shows its notice or box itself.
bool MenusMayOpen(CGUIDialog& target) {
    // The auction and refining windows keep the menus shut without a word.
    if (AnyDialogVisible({70692, 70712, 70773, 71687})) return false;
    const int theme = g_nTheme, stage = g_nStage;
    if (g_pTraGrEvent && IsTraGrMap()) {
        RedNotice(1065264);
        return false;
    }
    if (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(theme, stage)) {
        RefuseBox(1065197);
        return false;
    }
    if (g_ChaosServerWar.GetState() == 1 && CChaosServerWar::IsWarMap(theme, stage)) {
        RefuseBox(1065207);
        return false;
    }
    if (CInfinityDungeon::IsDungeonMap(theme, stage)) {
        RefuseBox(1074285);
        return false;
    }
    if (IsWhisperOfMonsterLobby(theme, stage) || IsWhisperOfMonsterField(theme, stage)) {
        OrangeNotice(1100097);
        return false;
    }
    if (theme == 1 && stage >= 91 && stage <= 95) return false;
    if (g_nRestrictState == 1) {
        HideIfShown(target);
        OrangeNotice(1041004);
        return false;
    }
    if (g_pGembleSystem && g_pGembleSystem->IsShow()) return false;
    if (CLottery::IsEventMap()) return false;
    if (COXQuiz::IsQuizMap()) {
        HideIfShown(target);
        OrangeNotice(1140002);
        return false;
    }
    if (IsKBQuizMap()) {
        HideIfShown(target);
        OrangeNotice(1032249);
        return false;
    }
    return true;
}

}  // namespace

void ToggleSubMenu(CGUIDialog* subMenu) {
    if (!subMenu || !MenusMayOpen(*subMenu)) return;
    subMenu->SetVisible(!subMenu->IsVisible());
    subMenu->OnFocusIn();
    subMenu->UpdateRects();
}

void ToggleInfoMenu() {
    CGUIDialog& menu = g_Dialog29100;
    if (!MenusMayOpen(menu)) return;
    menu.SetVisible(!menu.IsVisible());
    // Its left edge on the bar's, its bottom on the bar's top.
    menu.SetLocation(g_Dialog29000.m_x, g_Dialog29000.m_y - menu.m_height);
    menu.m_bFocus = true;
    menu.UpdateRects();
}
