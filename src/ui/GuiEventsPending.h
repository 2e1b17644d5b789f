#pragma once
// TODO(ui): the GUI event handlers, tooltips, slot and static controls and the dialog
// construction replace this: the windows no dialog builds yet.
#include <cstdint>

#include "gui/GuiEvents.h"

class CGUIControl;
class CGUIDialog;


// The companion window hidden with window 36000; none yet.
CGUIDialog* GetCompanionOf36000();


// The two windows buttons 70979 and 71019 switch between (A, B); none yet.
CGUIDialog* GetSwitchWindow(int which);
// The gamble mini-game's second window; none yet.
CGUIDialog* GetGambleSecondWindow();
// The int and the two 16-bit values the dialog handlers keep for a gamble draw's confirmation
// (request 511); -1, the record's own values, until the handlers keep them.
struct GambleConfirmValues {
    int32_t nValue = -1;
    int16_t anWords[2] = {-1, -1};
};
extern GambleConfirmValues g_GambleConfirmPending;
