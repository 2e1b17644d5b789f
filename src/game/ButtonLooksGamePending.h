#pragma once
// TODO(game): the local player state replaces these values the button drawing reads.

// Entry of the player's table of 100 counts (buttons 71468-71474).
int GetPlayerCountEntryPending(int row);
// Whether inventory page 3 holds an item of that kind and sub-kind (sub-kind -1: any).
bool HasPage3ItemKindPending(int kind, int subKind);
