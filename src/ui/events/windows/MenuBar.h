#pragma once
// The menu bar in the screen's lower right corner (29000): its four category buttons open the
// four submenus (29050-29053), whose entries press a button of the info menu (29100), the
// settings menu (17000) or the character window, so that every road into a window runs through
// that button's handler; and the info menu's own buttons.
#include <cstdint>

class CGUIControl;
class CGUIDialog;

// Set when the attendance window opened the inventory through the info menu: the next press
// of the settings button (and the quest-window key) clears it instead of toggling the menu.
extern uint8_t g_bKeepInfoMenu;
// A state kept by the restrictions of another window: 1 keeps the menus closed.
extern int32_t g_nRestrictState;
// The quest list's pending selection (-1 none), dropped when the second quest window toggles.
extern int32_t g_nQuestListSelection;

// The refusals of the menus, then the submenu shown or hidden with the focus given to it.
void ToggleSubMenu(CGUIDialog* subMenu);
// The same refusals, then the info menu shown or hidden just above the menu bar.
void ToggleInfoMenu();
// The second quest window (15335) shown or hidden; when shown, its selected tab is filled.
void ToggleQuestWindow(CGUIControl* control);
// The guild window through the stage, after the war-map, preview and TraGr refusals.
void OpenGuildWindow();

// The rows of the menu bar, the submenus and the info menu.
void OnMenuBarEvent(int event, int controlId, CGUIControl*& control);
