#pragma once
// TODO(game): the local player state replaces these values the button drawing reads.

// Stat points left to spend (buttons 10001-10004, 10052-10055, 10106).
int GetStatPointsPending();
// Skill points left to spend (buttons 12005-12011).
int GetSkillPointsPending();
// Entry of the player's table of 100 counts (buttons 71468-71474).
int GetPlayerCountEntryPending(int row);
// Whether inventory page 3 holds an item of that kind and sub-kind (sub-kind -1: any).
bool HasPage3ItemKindPending(int kind, int subKind);
