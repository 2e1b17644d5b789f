#pragma once
// The game side of the UDP client: what it reads of the local player and the SSW game, and the
// one table that hands each checked peer message to its applier on the stage.
#include <cstdint>

struct UdpMessageRow;

// Points the UDP client's game hooks at the stage's appliers and the local player object.
void InstallUdpGame();
// Hands one checked record (the UDP client copied the row's size) to its applier.
void ApplyUdpMessage(const UdpMessageRow& row, const uint8_t* record);
