#pragma once
// Message 609: a player switches between its normal character line and the second line (the
// VLM line, its own body and packs), puts the line's costume on and off, and goes back. The
// line itself lives on the player objects (the VLM form flag, the costume flag and id, the
// transformation animation); what is kept here are the client's own values: the switching
// flag, the skill window's pending selections and the first three quick-slot rows of each line
// (the line left saves them, the line entered restores its own copy; -1 marks an empty slot).
#include <cstdint>

#include "stage/PlayerAppearanceRules.h"
#include "ui/QuickSlotEntry.h"

struct PKT_SC_609;

constexpr int kLineSlotRows = 3;
constexpr int kSkillWindowSelections = 3;

struct LineSwitchState {
    bool bSwitching = false;  // set while a switch is being played
    int32_t anSkillWindowSel[kSkillWindowSelections] = {-1, -1, -1};
    uint32_t dwStartTime = 0;  // when the last switch into the second line completed
    QuickSlotEntry aNormalSaved[kLineSlotRows][kQuickSlotsPerRow];
    QuickSlotEntry aSecondSaved[kLineSlotRows][kQuickSlotsPerRow];
    void Reset();
};
extern LineSwitchState g_LineSwitch;

// The transformation animations of the way in and the way back (taken from the loading scene's
// holders when not set).
extern FormModel g_LineStartModel, g_LineReturnModel;

// The windows the switch hides.
constexpr int kLineSwitchHiddenWindows[] = {11000, 10000, 12000, 18029, 18044};

void OnLineSwitch(const PKT_SC_609& record);
