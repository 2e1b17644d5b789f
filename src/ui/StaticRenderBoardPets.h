#pragma once
// The VLKeeper game's pet icons (statics 29258, 29278 and 29279): the pet charge item of each
// player with its full-charge glow and its pet effect.
#include <cstdint>

class CGUIStatic;

void DrawVLKeeperPetStatic(CGUIStatic& s);

// The charge of a pet item in percent of its record's maximum; -1 when the item has no record
// of the pet charge range or no maximum.
int64_t PetChargePercent(int32_t itemId, int32_t value);
