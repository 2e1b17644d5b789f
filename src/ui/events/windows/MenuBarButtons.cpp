// The buttons of the menu bar, its submenus and the info menu.
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/auction/SmallWindows.h"
#include "ui/handlers/session/MainMenuWindows.h"
#include "ui/handlers/session/EmoticonSettings.h"
#include "ui/PreviewMap.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/windows/MenuBar.h"

int32_t g_nQuestListSelection = -1;

namespace {

// The ids serve as table offsets: 29054 to 29057 are the four categories and 29058 to 29075 the
// eighteen entries. Both runs must stay consecutive and in step with kSubMenus and kForwards.
constexpr int kFirstCategory = 29054, kFirstEntry = 29058, kLastEntry = 29075;
constexpr int kQuestWindow = 15335, kQuestHint = 15341;
constexpr int kQuestTabs[] = {15337, 15338, 15339, 15340};
constexpr char16_t kPreviewText[] = u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)";

// In the order of the category buttons: 29054 opens 29050, and 29057 opens 29053.
CGUIDialog* const kSubMenus[4] = {&g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053};

// Where a submenu entry's press goes: the dialog and the button.
struct MenuBarForward {
    int dialog, button;
};
// Indexed by the entry's id minus 29058: entry 29062 gives index 4, which presses button 10047 of
// dialog 10000. Moving a row changes what an entry does.
constexpr MenuBarForward kForwards[kLastEntry - kFirstEntry + 1] = {
    {29100, 29101}, {29100, 29102}, {29100, 29103}, {29100, 15336}, {10000, 10047}, {29100, 29104},
    {29100, 29128}, {29100, 29108}, {29100, 29107}, {29100, 29111}, {29100, 29106}, {29100, 29124},
    {17000, 17012}, {29100, 29126}, {17000, 17025}, {17000, 17013}, {17000, 17015}, {17000, 17023},
};

CGUIDialog* ForwardDialog(int id) {
    switch (id) {
    case 29100: return &g_Dialog29100;
    case 17000: return &g_GameMenuDialog;
    default: return FindGameDialog(id);
    }
}

void PressCategory(int controlId) {
    CGUIDialog* pressed = kSubMenus[controlId - kFirstCategory];
    // The other three are hidden whether or not the pressed one is allowed to open, so at most one
    // submenu remains visible.
    for (CGUIDialog* sub : kSubMenus) {
        if (sub == pressed)
            ToggleSubMenu(sub);
        else
            sub->SetVisible(false);
    }
    // Even after a refusal the pressed one is the focused dialog.
    pressed->m_bFocus = true;
    pressed->UpdateRects();
}

void PressEntry(int controlId) {
    // The submenus are put away before the forwarded press, and they stay closed even if the
    // target dialog or button is not found.
    for (CGUIDialog* sub : kSubMenus) sub->SetVisible(false);
    const MenuBarForward& f = kForwards[controlId - kFirstEntry];
    CGUIDialog* target = ForwardDialog(f.dialog);
    CGUIButton* button = target ? target->GetButton(f.button) : nullptr;
    // Sends the click to the target button's own dialog, so the entry repeats none of that
    // button's checks. Whether the target dialog is visible is not tested here.
    if (button) target->SendEvent(EVENT_BUTTON_CLICKED, true, button);
}

void PressSettings() {
    // On this one map the press only asks question 1140117; neither menu changes and the keep flag
    // stays set.
    if (g_nTheme == 100 && g_nStage == 42) return AskBox(1140117, 49142);
    // The flag works once: it saves the info menu from a single toggle, while the settings menu
    // below is toggled either way.
    if (g_bKeepInfoMenu)
        g_bKeepInfoMenu = 0;
    else
        g_Dialog29100.SetVisible(!g_Dialog29100.IsVisible());
    CGUIDialog& settings = g_GameMenuDialog;
    settings.SetVisible(!settings.IsVisible());
    // Must come before the settings menu takes the focus, or it would take that focus away again.
    CGUIDialog::ClearFocus();
    if (settings.IsVisible()) {
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
        settings.m_bFocus = true;
    } else {
        // The options are saved by the press that hides the menu, not by the one that shows it.
        SaveOptionData();
    }
}

bool OnWarGround() {
    return CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage);
}

void PressEncyclopedia() {
    if (OnWarGround()) return RefuseBox(1065207);
    // No window is toggled here; only the guide book's state is set, and nothing happens without a
    // guide book.
    if (g_MyStage.m_pGuideBook) g_MyStage.m_pGuideBook->m_nWindowState = 4;
}

void OnInfoMenuButton(int controlId) {
    switch (controlId) {
    case 29101: return ToggleCharacterWindow();
    case 29102: return ToggleInventoryWindow();
    case 29103: return ToggleSkillWindow();
    case 29104: return ToggleMessengerWindow();
    case 29105: return ShowGuildCafeNotice();
    case 29106: return ToggleMonsterDictionary();
    case 29107: return ToggleEmoticonSettings();
    case 29108: return RequestPersonalShop();
    // ToggleQuestWindow does not use its parameter, so null is enough.
    case 29109: return ToggleQuestWindow(nullptr);
    case 29110: return PressSettings();
    case 29111: return ToggleMiniGameList();
    case 29124: return ToggleSeanceAlbum();
    case 29126: return PressEncyclopedia();
    case 29128: return OpenGuildWindow();
    default: return;
    }
}

}  // namespace

void ToggleQuestWindow(CGUIControl*) {
    // Dropped ahead of the preview test, so even a refused toggle forgets the pending selection.
    g_nQuestListSelection = -1;
    if (IsInPreview()) {
        g_SystemMsg.AddGMMsg(kPreviewText, 255, 0, 0, 1000);
        return;
    }
    CGUIDialog* window = FindGameDialog(kQuestWindow);
    if (!window) return;
    window->SetVisible(!window->IsVisible());
    // The hint is emptied on hiding as well as on showing.
    if (CGUIStatic* hint = window->GetStatic(kQuestHint)) hint->SetText(u"");
    CGUIDialog::ClearFocus();
    if (!window->IsVisible()) return;
    // The selected tab is pressed again, so that its list is filled.
    for (int id : kQuestTabs) {
        // The first checked tab ends the search, so one click at most is sent; with no tab
        // checked, the window opens without a list being filled here.
        CGUIRadioButton* tab = window->GetRadioButton(id);
        if (tab && tab->m_bChecked) {
            window->SendEvent(EVENT_BUTTON_CLICKED, true, tab);
            return;
        }
    }
}

void OpenGuildWindow() {
    // The first refusal that applies wins, so only one message appears: the box on war ground,
    // then the preview line, then the red notice.
    if (OnWarGround()) return RefuseBox(1065207);
    if (IsInPreview()) return g_SystemMsg.AddGMMsg(kPreviewText, 255, 0, 0, 1000);
    if (g_pTraGrEvent && IsTraGrMap()) return RedNotice(1065264);
    g_MyStage.ToggleGuildWindow();
}

// The ranges do not overlap: 29004 is the info menu toggle, 29054 to 29057 are categories and
// 29058 to 29075 entries. Every other id goes to OnInfoMenuButton, which ignores those it does not
// list.
void OnMenuBarEvent(int, int controlId, CGUIControl*&) {
    if (controlId == 29004) return ToggleInfoMenu();
    if (controlId >= kFirstCategory && controlId < kFirstEntry) return PressCategory(controlId);
    if (controlId >= kFirstEntry && controlId <= kLastEntry) return PressEntry(controlId);
    OnInfoMenuButton(controlId);
}
