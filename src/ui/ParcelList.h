#pragma once
// The parcel list of dialog 15302 as message 720 left it: twelve 216-byte entries after the
// header, each the item's own record followed by the look it is shown with (0: its own), the
// sender's narrow name, the amount of money sent and the time it was sent.
#include <cstddef>
#include <cstdint>

constexpr int kParcelEntries = 12, kParcelEntryBytes = 216, kParcelListOffset = 12, kParcelLookOffset = 184;
constexpr int kParcelSenderOffset = 188, kParcelSenderBytes = 16, kParcelAmountOffset = 204, kParcelSentOffset = 212;

// The entry's bytes; null outside 0-11.
const uint8_t* ParcelEntry(int n);
// The entry's item id (below 1: no parcel); 0 outside 0-11.
int32_t ParcelItemId(int n);
// The sender's name widened into `out` (empty outside 0-11); a name that fills its field is read
// up to the field's end only.
void ParcelSender(int n, char16_t* out, size_t cap);
// The money sent with the entry, and the server time it was sent at; 0 outside 0-11.
int64_t ParcelAmount(int n);
int32_t ParcelSentTime(int n);
