#pragma once
// Message 609: a player switches between its normal character line and the second line, and
// back. The local player's first three quick-slot rows are kept per line: the line left saves
// them, the line entered restores its own copy (-1 marks an empty saved slot).
#include "ui/QuickSlotEntry.h"

struct PKT_SC_609;

constexpr int kLineSlotRows = 3;

struct LineSwitchState {
    bool bSecondLine = false;  // the local player is in the second line
    bool bSwitching = false;   // set while a switch is being handled
    QuickSlotEntry aNormalSaved[kLineSlotRows][kQuickSlotsPerRow];
    QuickSlotEntry aSecondSaved[kLineSlotRows][kQuickSlotsPerRow];
    void Reset();
};
extern LineSwitchState g_LineSwitch;

void OnLineSwitch(const PKT_SC_609& record);
