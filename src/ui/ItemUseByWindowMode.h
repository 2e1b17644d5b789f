#pragma once
// What choosing an inventory item means while an item-service window is open: the rule of the
// interaction window's active mode puts the item into its slots, fills its texts and state
// values, or refuses it. Nothing is sent here; the window's buttons send later.
#include <cstdint>

void ItemUseByWindowMode(int32_t itemId, int slot, int page);

// The mode groups, each given the active mode; false when the mode is not theirs.
bool ItemUseSingleModes(int mode, int32_t itemId, int slot, int page);
bool ItemUseExchangeModes(int mode, int32_t itemId, int slot, int page);
bool ItemUsePetModes(int mode, int32_t itemId, int slot, int page);
bool ItemUseUpgradeModes(int mode, int32_t itemId, int slot, int page);
// Whether the rule of mode 500009 or 500027 would put the item into a slot; run as a trial.
bool PlacesItemInMode500009(int32_t itemId, int slot, int page);
bool PlacesItemInMode500027(int32_t itemId, int slot, int page);

// The rated items of exchange mode 500002, and the pets the two-pet window 500005 refuses.
bool IsExchangeRatedItem(int32_t itemId);
bool IsRefusedPartnerPet(int32_t itemId);

// Whether the item's name (4 characters or more) holds the mark text 1080105 within its last
// four characters (mode 500029).
bool NameEndsWithMark(int32_t itemId);

// Whether the item is one of the craft materials of modes 500079 and 500078.
bool IsCraftMaterialA(int32_t itemId);
bool IsCraftMaterialB(int32_t itemId);
