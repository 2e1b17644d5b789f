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

// Button 37554 of the guild window's member page: asks kind 37553 about the member of the
// selected row of list 14099 after its refusals.
void AskGuildMemberQuestion();
// The OK of kind 37553: messenger record 3156 with that member's name (box 1051041 without a
// row), then the member list request 3102.
void SendGuildMemberNameReq();
