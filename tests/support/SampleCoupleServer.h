#pragma once
// The local field server's side of the messenger's couple page: the page's ask (530) is
// answered with the sample character's couple record (531: a couple of the third status with
// Dalia, dressed, on no channel) and the player's own couple mark (535), the page's way to the
// partner (664) is logged, and a divorce request (526) is answered with its result (527).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

class LoopbackFieldPeer;

// The couple record's partner and what its page shows of the couple.
constexpr const char* kSampleCouplePartner = "Dalia";
constexpr int kSampleCoupleStatus = 3, kSampleCoupleNumber = 12;
// Her job (its row of the job table), whose dress and weapon she wears: her portrait on the page
// shows the dress's colour. A wizard, so that she stands in a dress other than the sample
// character's warrior's.
constexpr int kSampleCouplePartnerJob = 0;
// Reply 531 whole (its frame header included).
PeerBytes SampleCoupleRecord();
// The couple mark the sample character carries, sent for its own id.
constexpr uint8_t kSampleCoupleMark = 1;

class SampleCoupleServer {
public:
    // `playerId` is the id the field server gave the sample character.
    explicit SampleCoupleServer(int32_t playerId = 1) : m_nPlayerId(playerId) {}
    // One line per couple request: "couple page asked" (530), "way to the partner asked" (664),
    // "divorce asked, kind K" (526).
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    int32_t m_nPlayerId;
    size_t m_nSeen = 0;
};

}  // namespace fixture
