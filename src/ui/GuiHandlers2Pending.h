#pragma once
// TODO(ui): the handler operations the dispatcher calls before their own dialogs' handlers
// exist; each goes with the handlers that give its operation.

// The selection handler of the combo boxes 70142, 70699, 70724-70732 and 70760; none of those
// combos is built yet, so a selection changes nothing.
void OnComboSelection(int controlId);

// The fee warps of the NPC offers (targets and fees in their table); true when the warp
// request was sent.
bool SendFeeWarpTheme1();
bool SendFeeWarpTheme10();
bool SendFeeWarpTheme16();
bool SendFeeWarpTheme12();
bool SendFeeWarpTheme20();
bool SendFeeWarpTheme15();
bool SendFeeWarpTheme25();
bool SendFeeWarpTheme26();
bool SendFeeWarpTheme27();

// Appends the current place to the saved warp points while they hold at most two, sends it
// (request 393, action 1), rebuilds the rows of dialog 50301 and shows box 1010157; false
// when the list is full.
bool SaveCurrentWarpPoint();

// The beginners' warp to theme 99 stage 1 (948, 782), free, argument 1; above level 5 box
// 1011012 and nothing is sent. True when sent.
bool SendLowLevelWarp();
