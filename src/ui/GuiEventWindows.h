#pragma once
// Windows the GUI event handlers switch and hide that no dialog of this client builds: the
// player menu's companion, the two server-war windows and the gamble game's second window.
// Each answers null, so nothing is hidden or switched with them.
#include <cstdint>

#include "gui/GuiEvents.h"

class CGUIControl;
class CGUIDialog;

// The companion window hidden with window 36000.
CGUIDialog* GetCompanionOf36000();
// The two windows buttons 70979 and 71019 switch between (A, B).
CGUIDialog* GetSwitchWindow(int which);
// The gamble mini-game's second window.
CGUIDialog* GetGambleSecondWindow();

// The int and the two 16-bit values the dialog handlers keep for a gamble draw's confirmation
// (request 511). No handler is known to store them, so they keep the record's own -1.
struct GambleConfirmValues {
    int32_t nValue = -1;
    int16_t anWords[2] = {-1, -1};
};
extern GambleConfirmValues g_GambleConfirm;
