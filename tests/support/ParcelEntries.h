#pragma once
// Our writer of the parcel window's received list: twelve 216-byte entries as message 720
// carries them after its header (the item record, the look it shows, the sender's narrow name,
// the money and the time it was sent).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct ParcelSample {
    int32_t itemId = 0;
    int16_t count = 1;
    int32_t look = 0;
    std::string sender;  // cut to the kParcelSenderFieldBytes field, unterminated when it fills it
    int64_t amount = 0;
    int32_t sentAt = 0;
};

constexpr size_t kParcelEntrySize = 216, kParcelListBytes = 12 * kParcelEntrySize, kParcelSenderFieldBytes = 16;

// One entry into 216 bytes at `entry`.
void WriteParcelEntry(uint8_t* entry, const ParcelSample& s);
// The 2592 bytes of a whole list; entries past the samples stay empty (more than 12 are cut).
std::vector<uint8_t> ParcelListBody(const std::vector<ParcelSample>& samples);

}  // namespace fixture
