#include "support/ParcelEntries.h"

#include <cstring>

namespace fixture {

namespace {
template <class T>
void PutAt(uint8_t* p, size_t offset, T v) {
    std::memcpy(p + offset, &v, sizeof v);
}
}  // namespace

void WriteParcelEntry(uint8_t* entry, const ParcelSample& s) {
    std::memset(entry, 0, kParcelEntrySize);
    PutAt(entry, 0, s.itemId);
    PutAt(entry, 40, s.count);
    PutAt(entry, 184, s.look);
    std::memcpy(entry + 188, s.sender.data(), s.sender.size() < 16 ? s.sender.size() : 16);
    PutAt(entry, 204, s.amount);
    PutAt(entry, 212, s.sentAt);
}

std::vector<uint8_t> ParcelListBody(const std::vector<ParcelSample>& samples) {
    std::vector<uint8_t> body(kParcelListBytes, 0);
    for (size_t i = 0; i < samples.size() && i < 12; ++i) WriteParcelEntry(body.data() + i * kParcelEntrySize, samples[i]);
    return body;
}

}  // namespace fixture
