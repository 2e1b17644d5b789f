#pragma once
// What a device reset for a new resolution does to the dialogs of the game: the game
// registers its layout rules at start-up; without them the reset leaves the dialogs alone.
using DialogRelayoutFn = void (*)();

void SetDialogRelayout(DialogRelayoutFn fn);
// Runs the registered layout rules, if any.
void RelayoutDialogsAfterReset();
