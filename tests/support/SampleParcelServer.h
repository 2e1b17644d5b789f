#pragma once
// The local field server's side of the parcel service of the elder's talk: every request of the
// parcel window (the recipient check 631, the parcel 719, the take 721, the received list 722)
// is logged with its bytes, and the received list is answered with the sample's parcels (720).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ParcelEntries.h"

namespace fixture {

class LoopbackFieldPeer;

// What waits for the sample character: a short blade from the second player, then a ring from
// a trader whose name fills the entry's whole sender field.
std::vector<ParcelSample> SampleParcels();
// The gold sent with the blade.
constexpr int64_t kSampleParcelGold = 500;
constexpr const char* kSampleParcelLongSender = "Wandering Trader";

class SampleParcelServer {
public:
    // One line a request: "parcel request ID: XX XX ..." (the whole packet in hex, its sequence
    // word zeroed).
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    size_t m_nSeen = 0;
};

}  // namespace fixture
