#pragma once
// The party panel's rows as statics: the member menu on a right press of a row, and the
// member's item slot that takes a held potion and lets it go again.
#include <cstdint>

class CGUIStatic;

// The party table's entry shown by panel row n (0-4): n entries counted from the start, the
// local player's own entry skipped; -1 when the row is past the table.
int PartyPanelEntry(int row);

// Right press on 38011, 38021, ... 38051: the member menu 50407 opens at the cursor, or closes.
void PartyMemberMenuPress(CGUIStatic& s, int x, int y);
// Left press on 38015, 38025, ... 38055 with an item held: a potion of tab 3 goes on the row's
// member; any other held item only leaves the hand.
void PartyItemSlotPress(CGUIStatic& s);
// Right press on the same slots: the row's member has no item any more.
void PartyItemSlotClear(CGUIStatic& s);
// Whether the id is a party row's first static, or its item slot.
bool PartyRowId(int id);
bool PartyItemSlotId(int id);
