#pragma once
// Stand-ins the feature drop slots call until their owners build them.
#include <cstdint>

struct _ITEM_INFO;

// TODO(stage): the fee of an item for the parcel dialog 15302 (fixed fees by page when the flag
// is set, else per page or from the item data); writes it comma-grouped into static 15308 and
// returns it. Until the stage builds it the fee is 0.
int64_t ComputeItemFeePending(int page, int slot, bool fixedFee, int count);

// TODO(game): copies the record with this id from the player's 12-entry listed items; false
// (nothing copied) until the player state keeps that list.
bool FindListedItemPending(_ITEM_INFO& out, int32_t itemId);
