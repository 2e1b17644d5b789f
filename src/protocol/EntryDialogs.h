#pragma once
// The dialogs the warp answer and the player entry show and hide.

// Shows or hides a dialog of the game when it exists.
void ShowEntryDialog(int id, bool show);
// The HUD: shown, dialogs 20000 and 22100 with the chat's focus cleared and dialog 18000 as high
// as the first frame of its picture; hidden, the two away and 18000 without height. Dialog
// 18000 is shown either way.
void ShowHudDialogs(bool show);
// The mouse-click marker of the tutorial maps becomes visible.
void ShowClickMarker();
