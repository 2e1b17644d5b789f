/*
 * Lays out parcel entries at fixed byte offsets and packs up to twelve of them back to back, the
 * second starting at byte 216.
 */
#include "support/ParcelEntries.h"

#include <cstring>

namespace fixture {

namespace {
template <class T>
void PutAtParcelEntry(uint8_t* p, size_t offset, T v) {
    std::memcpy(p + offset, &v, sizeof v);
}
}  // namespace

void WriteParcelEntry(uint8_t* entry, const ParcelSample& s) {
    // Clearing first zeroes the gaps between fields and pads a short sender: a 5-byte name is
    // followed by 11 zero bytes.
    std::memset(entry, 0, kParcelEntrySize);
    PutAtParcelEntry(entry, 0, s.itemId);
    PutAtParcelEntry(entry, 40, s.count);
    PutAtParcelEntry(entry, 184, s.look);
    std::memcpy(entry + 188, s.sender.data(), s.sender.size() < kParcelSenderFieldBytes ? s.sender.size() : kParcelSenderFieldBytes);
    PutAtParcelEntry(entry, 204, s.amount);
    PutAtParcelEntry(entry, 212, s.sentAt);
}

std::vector<uint8_t> ParcelListBody(const std::vector<ParcelSample>& samples) {
    std::vector<uint8_t> body(kParcelListBytes, 0);
    for (size_t i = 0; i < samples.size() && i < 12; ++i) WriteParcelEntry(body.data() + i * kParcelEntrySize, samples[i]);
    return body;
}

}  // namespace fixture
