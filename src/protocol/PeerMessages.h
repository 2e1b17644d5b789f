#pragma once
// The messages that fill and empty the peer table: the players on the map (68), a player
// leaving the server (19) or the map (31), a peer becoming reachable (32), a peer's UDP port
// (37) and the local player's death (72), which also names where it comes back.
#include <cstdint>

struct PKT_PLAYER_LIST;
struct PKT_PEER_LEAVE;
struct PKT_SC_31;
struct PKT_SC_32;
struct PKT_SC_37;
struct PKT_PLAYER_DEATH;

// The client's two UDP retry counters, cleared when a peer's port arrives.
extern int g_anUdpRetryCount[2];

void OnPlayerList(const PKT_PLAYER_LIST& record);
void OnPeerLeave(const PKT_PEER_LEAVE& record);
void OnPlayerLeaveMap(const PKT_SC_31& record);
void OnPeerReachable(const PKT_SC_32& record);
void OnPeerPort(const PKT_SC_37& record);
void OnPlayerDeath(const PKT_PLAYER_DEATH& record);
// The dotted text of four address bytes ("%d.%d.%d.%d") into a 20-byte field.
void AddressText(const uint8_t* bytes, char (&out)[20]);
