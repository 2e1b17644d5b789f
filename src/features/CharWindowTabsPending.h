#pragma once
// TODO(features): the soul panel's windows build the two tabs of the character window (dialog
// 10000) with its expanded and second-state flags; until then a call only records the tab asked
// for, and the second-tab flag is the one the callers read.
extern bool g_bCharWindowSecondTab;  // the window is in its second-tab layout
extern int g_nCharWindowTabShown;    // 1 or 2: the tab the last call showed; 0 none yet

void ShowCharWindowTab1();
void ShowCharWindowTab2();
