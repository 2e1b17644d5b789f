#pragma once
// TODO(ui): the dialog construction builds every in-game dialog here; until then the call is
// only counted.
void BuildAllDialogs();
extern int g_nBuildAllDialogsCalls;
