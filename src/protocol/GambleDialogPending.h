#pragma once
// TODO(protocol): the gamble mini-game dialog, deleted, created and initialised again by the
// loading scene; only counted until it is built.
void RecreateGambleDialog();
extern int g_nGambleDialogRecreated;
