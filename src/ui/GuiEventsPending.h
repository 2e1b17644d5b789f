#pragma once
// TODO(ui): the GUI event handlers, tooltips, slot and static controls and the dialog
// construction replace this: the tooltip hover records, the event callback (it records the
// events), the interface lock, the settings save and the game-dialog lookup.
#include <vector>

class CGUIControl;
class CGUIDialog;

// Personal-shop hover record (row kind, row, owner) and the skill hover record (id, list, row).
struct PShopHoverRecord {
    int kind = -1, row = -1, owner = -1;
    void Reset() { kind = row = owner = -1; }
};
struct HoverSkillRecord {
    int id = -1, list = -1, row = -1;
    void Reset() { id = list = row = -1; }
};
extern PShopHoverRecord g_PShopHover;
extern HoverSkillRecord g_HoverSkill;
// The six tooltip hover flags and the hovered-entry index the last one owns.
extern bool g_abTooltipHover[6];
extern int g_nTooltipHoverEntry;
void ResetTooltipHoverFlags();

// The key-configuration window and a web page window are open (the message box then sits at
// the bottom centre of the screen whatever its caller asked).
extern bool g_bKeyConfigWindowOpen;
extern bool g_bWebPageWindowOpen;

// The one event callback of every dialog. A click on a message-box button closes the box;
// 31004 also sets the quit request.
void OnGUIEvent(int event, int controlId, CGUIControl* control);
struct GuiEventRecord {
    int event = 0;
    int controlId = 0;
};
const std::vector<GuiEventRecord>& RecordedGuiEvents();
void ClearRecordedGuiEvents();

// Toggled by the event handlers: while set the GUI manager swallows mouse input.
extern bool g_bInterfaceLock;
// The ChatShow option of the interface settings (on by default).
extern bool g_bChatShowOption;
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
// The selection of buttons 38100-38131 that the handlers keep.
extern bool g_bHellSelected;
extern int g_nHellSelectedId;

// A dialog of the game by id, searched in the GUI manager's lists; null when none.
CGUIDialog* FindGameDialog(int id);

// The inventory's request cooldown (frames) that button 30042 waits for.
extern int g_nRequestCooldown;
// The two windows buttons 70979 and 71019 switch between (A, B); none yet.
CGUIDialog* GetSwitchWindow(int which);
// The checked inventory tab and that tab's kind byte (0-7 valid).
int GetInventoryTabIndex();
int GetInventoryTabKind(int tab);
// The gamble mini-game's second window; none yet.
CGUIDialog* GetGambleSecondWindow();
// Whether an inventory item is picked up (the hint boxes stay away then).
bool IsItemPickedUpPending();
