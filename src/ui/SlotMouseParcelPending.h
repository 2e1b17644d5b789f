#pragma once
// TODO(protocol): the parcel list of dialog 15302 as message 720 leaves it: twelve 216-byte
// entries whose first field is the item id (below 1: no parcel).
#include <cstdint>

struct ParcelEntryPending {
    int32_t nItemID = 0;
    uint8_t abRest[212] = {};
};
static_assert(sizeof(ParcelEntryPending) == 216);
constexpr int kParcelEntries = 12;
extern ParcelEntryPending g_ParcelList[kParcelEntries];
