#pragma once
// TODO(ui): the party member menu's reset as the GUI handlers keep it (its open flag is the
// handlers'); the party messages call it when the local player is removed from the party.
void ResetPartyPanel();
// Resets since start.
extern int g_nPartyPanelResetsPending;
