#pragma once
// The Hell dungeon window (37899): its tabs and pages of dungeon buttons, the enter and
// stage-warp buttons, the close button, and its opening from the NPC dialog.

// A tab radio 37901-37904: that tab's first four dungeons and one page radio per four.
void SelectHellTab(int radioId);
// A page radio 37905-37909 (page 1-5): the four dungeons of that page of the checked tab.
void SelectHellPage(int page);
// 37918: the chosen dungeon entered (ticket question or direct request 679).
void EnterHellDungeon();
// 37917: the warp to the chosen dungeon's stage for its fee.
void WarpHellStage();
// 37900 and its key: the window put away on the scenario tab.
void CloseHellWindow();
// NPC button 49313: the window on the scenario tab, or from level 160 on the stage-warp tab's
// second page; the NPC dialog put away.
void OpenHellWindow();
