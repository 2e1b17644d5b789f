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

// Points the UDP client's game hooks at these stand-ins and the local player object.
void InstallUdpGamePending();
