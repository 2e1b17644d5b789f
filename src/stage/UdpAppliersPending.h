#pragma once
// TODO(stage): the world-sync appliers of the peer messages not yet applied on the stage keep
// every record they are handed here.
#include <cstdint>
#include <vector>

struct UdpMessageRow;

struct UdpAppliedPending {
    uint16_t wId;
    std::vector<uint8_t> record;
};
extern std::vector<UdpAppliedPending> g_UdpAppliedPending;

// A record the world-sync appliers will take (the sync's pet blocks as PetMove and PetMoveBird),
// kept like the others.
void KeepPeerRecordPending(uint16_t id, const uint8_t* record, uint32_t size);
// A message of an id the stage has no applier for yet: kept.
void ApplyUdpMessagePending(const UdpMessageRow& row, const uint8_t* record);
