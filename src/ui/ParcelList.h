#pragma once
// The parcel list of dialog 15302 as message 720 left it: twelve 216-byte entries after the
// header, each the item's own record followed by the look it is shown with (0: its own).
#include <cstdint>

constexpr int kParcelEntries = 12, kParcelEntryBytes = 216, kParcelListOffset = 12, kParcelLookOffset = 184;

// The entry's bytes; null outside 0-11.
const uint8_t* ParcelEntry(int n);
// The entry's item id (below 1: no parcel); 0 outside 0-11.
int32_t ParcelItemId(int n);
