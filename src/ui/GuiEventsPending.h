#pragma once
// TODO(ui): the GUI event handlers, tooltips, slot and static controls and the dialog
// construction replace this: the settings save and the windows no dialog builds yet.
#include "gui/GuiEvents.h"

class CGUIControl;
class CGUIDialog;


// Writes the interface layout; counted until the settings file exists.
void SaveGameUISetting();
int SaveGameUISettingCount();
// Reads the interface layout; counted until the settings file exists.
void LoadGameUISetting();
int LoadGameUISettingCount();
// The screen width the interface settings recorded with the chat layout (0: none yet).
extern int g_nUISettingScreenWidth;
// The companion window hidden with window 36000; none yet.
CGUIDialog* GetCompanionOf36000();


// The inventory's request cooldown (frames) that button 30042 waits for.
extern int g_nRequestCooldown;
// The two windows buttons 70979 and 71019 switch between (A, B); none yet.
CGUIDialog* GetSwitchWindow(int which);
// The gamble mini-game's second window; none yet.
CGUIDialog* GetGambleSecondWindow();
