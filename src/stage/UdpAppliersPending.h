#pragma once
// TODO(stage): the world-sync appliers of the peer messages, and what the UDP client reads of
// the local player and the SSW game. Until they land, every applied record is kept here.
#include <cstdint>
#include <vector>

struct UdpAppliedPending {
    uint16_t wId;
    std::vector<uint8_t> record;
};
extern std::vector<UdpAppliedPending> g_UdpAppliedPending;

// A record the world-sync appliers will take (the sync's pet blocks as PetMove and PetMoveBird),
// kept like the others.
void KeepPeerRecordPending(uint16_t id, const uint8_t* record, uint32_t size);

// Points the UDP client's game hooks at these stand-ins and the local player object.
void InstallUdpGamePending();
