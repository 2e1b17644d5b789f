/*
 * Shows and hides the main menu's windows through one shared toggle. A window button first runs
 * its refusals and returns before changing its window, and a dialog that is not found ends the
 * call quietly. The toggle flips the visibility, moves the focus and reports whether the window is
 * now shown. Callers use that answer to pick the work that belongs to opening or to closing.
 */
#include "ui/handlers/session/MainMenuWindows.h"

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CLottery.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CTraGrEvent.h"
#include "features/CVLMSoulPanel.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "ui/InterfaceHelpers.h"
#include "ui/PreviewMap.h"
#include "ui/PreviewMode.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"

namespace {

constexpr char16_t kMenuPreviewText[] = u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)";
constexpr int kTraGrTheme = 106;

// The character, inventory and skill windows open on the TraGr waiting hall only.
bool MenuTraGrRefused() {
    if (!IsTraGrMap() || g_nStage == 1) return false;
    RedNotice(1010141);
    return true;
}

struct LevelBand {
    int radio, low, high;
};
// Searched in order, and the first checked radio decides the range shown. No row covers 201 to
// 699.
constexpr LevelBand kLevelBands[] = {{50202, 0, 0},     {50203, 1, 30},    {50204, 31, 60},
                                     {50205, 61, 90},   {50206, 91, 120},  {50207, 121, 150},
                                     {50208, 151, 180}, {50209, 181, 200}, {50215, 700, 999}};

bool OnWarGroundMenu() {
    return CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage);
}

}  // namespace

bool MenuPreviewLocked() {
    if (!g_pPreview || !IsInPreview()) return false;
    g_SystemMsg.AddGMMsg(kMenuPreviewText, 255, 0, 0, 1000);
    return true;
}

bool ToggleMenuWindow(CGUIDialog& window) {
    const bool open = !window.IsVisible();
    window.SetVisible(open);
    CGUIDialog::ClearFocus();
    if (open) {
        // The window is already visible here and may itself be the topmost dialog. The comparison
        // keeps it from getting a focus-out just before it is given the focus.
        if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &window) top->OnFocusOut();
        window.m_bFocus = true;
    }
    window.UpdateRects();
    return open;
}

void ToggleCharacterWindow() {
    if (MenuPreviewLocked() || MenuTraGrRefused()) return;
    CGUIDialog* window = FindGameDialog(10000);
    if (!window) return;
    if (ToggleMenuWindow(*window)) {
        for (int id = 10026; id <= 10029; ++id)
            if (CGUIControl* c = window->FindControl(id)) c->SetVisible(false);
    }
    // Runs after closing as well as after opening, so the tab follows g_bTaehwaLinkTab either way.
    if (g_bTaehwaLinkTab)
        ShowCharWindowTab2();
    else
        ShowCharWindowTab1();
}

void ToggleInventoryWindow() {
    if (MenuPreviewLocked() || MenuTraGrRefused()) return;
    if (IsGambleShown() || CLottery::IsEventMap()) return;
    CGUIDialog* window = FindGameDialog(11000);
    if (!window) return;
    // Runs before the toggle in both directions. A window closed while expanded is reset at once,
    // but its radio stays checked, so the reset runs again at the next opening, after which the
    // basic radio is checked instead.
    if (CGUIRadioButton* expanded = window->GetRadioButton(11084); expanded && expanded->GetChecked())
        ResetInventoryExpandView();
    if (ToggleMenuWindow(*window)) {
        CGUIRadioButton* basic = window->GetRadioButton(11083);
        CGUIRadioButton* expanded = window->GetRadioButton(11084);
        if (basic) basic->SetChecked(true);
        if (expanded) expanded->SetChecked(false);
    }
}

void ToggleSkillWindow() {
    if (MenuPreviewLocked() || MenuTraGrRefused()) return;
    CGUIDialog* window = FindGameDialog(12000);
    if (!window) return;
    // These seven controls are hidden whichever way the toggle goes, so the window never opens
    // with one left over from its last use.
    for (int id = 12120; id <= 12126; ++id)
        if (CGUIControl* c = window->FindControl(id)) c->SetVisible(false);
    ToggleMenuWindow(*window);
}

void ShowGuildCafeNotice() { RefuseBox(1010002); }

void ToggleMonsterDictionary() {
    if (MenuPreviewLocked()) return;
    CGUIDialog* window = FindGameDialog(MonsterDictionary::kDialog);
    if (!window) return;
    const bool open = ToggleMenuWindow(*window);
    // The page is reset on opening and on closing alike; only the closing path also clears the
    // dictionary.
    g_MonsterDictionary.ResetPage();
    if (!open) {
        g_MonsterDictionary.Clear();
        PlayEffectSound(497, u"sound/ETC/encyclopedia_close.wav", 0, 0);
        return;
    }
    // The images are loaded before a range is shown. When none of the band radios is checked,
    // ShowRange is not called.
    g_MonsterDictionary.LoadImages();
    for (const LevelBand& band : kLevelBands) {
        const CGUIRadioButton* r = window->GetRadioButton(band.radio);
        if (r && r->GetChecked()) {
            g_MonsterDictionary.ShowRange(band.low, band.high);
            break;
        }
    }
    PlayEffectSound(496, u"sound/ETC/encyclopedia_open.wav", 0, 0);
}

void ToggleMiniGameList() {
    // Tested ahead of the preview lock, so on a war ground the box 1065207 appears even while a
    // preview runs.
    if (OnWarGroundMenu()) return RefuseBox(1065207);
    if (MenuPreviewLocked()) return;
    const MyStage& st = g_MyStage;
    if (st.m_nBusyStateM == 1) return NoticeLine(1061012, 255, 0, 0, 1000);
    if (st.m_nBusyStateM == 2) return NoticeLine(1061022, 255, 0, 0, 1000);
    // Values 0 and 1 pass; refusal starts at 2.
    if (st.m_nBusyCounterT >= 2) return NoticeLine(1060037, 255, 0, 0, 1000);
    if (g_nTheme == kTraGrTheme) return RedNotice(1065264);
    if (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) return RedNotice(1065197);
    if (CInfinityDungeon::IsDungeonMap(g_nTheme, g_nStage)) return RedNotice(1074285);
    if (g_ChaosServerWar.GetState() != 0 && OnWarGroundMenu()) return RedNotice(1065207);
    // Reached only when nothing has refused, so a refused click leaves dialog 30016 as it was.
    HideDialogIfShown(30016);
    if (CGUIDialog* window = FindGameDialog(29201)) ToggleMenuWindow(*window);
}
