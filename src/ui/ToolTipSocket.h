#pragma once
// The lines of socket items and monster pieces of the item tooltip, and the socket table's kind
// text and value of an id.
#include <cstdint>

struct ItemTipCall;

// Socket items 1200000-1299999: kind and option, value, target kinds, description; the item is
// never compared.
void AddSocketItemLines(ItemTipCall& call);
// Monster pieces 1100000-1199999: the monster's line and whether the piece is registered.
void AddMonsterPieceLines(ItemTipCall& call);
// The display text of the kind of the id's socket-table row; null without a row or for a kind
// outside 1-6.
const char16_t* GetSocketKindText(int32_t id);
// Column D of the id's socket-table row; 0 without a row.
int32_t GetSocketColumnD(int32_t id);
