#pragma once
// TODO(ui): the GUI event handlers, tooltips, slot and static controls and the dialog
// construction replace this: the event callback (it records the events) and the settings save.
#include <vector>

#include "gui/GuiEvents.h"

class CGUIControl;
class CGUIDialog;

// The one event callback of every dialog. A click on a message-box button closes the box;
// 31004 also sets the quit request.
void OnGUIEvent(int event, int controlId, CGUIControl* control);
struct GuiEventRecord {
    int event = 0;
    int controlId = 0;
};
const std::vector<GuiEventRecord>& RecordedGuiEvents();
void ClearRecordedGuiEvents();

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
