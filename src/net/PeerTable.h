#pragma once
// The UDP peer addresses of the players on the map: one entry per player index in the
// 2,000-record peer table, and the same block in the 250 player records.
#include <cstdint>
#include <string>

class CUserData;

// The 250 player records carry the same peer block as the 2,000-record table.
constexpr int kPlayerPeerTableSize = 250;
extern CUserData g_PlayerPeerTable[kPlayerPeerTableSize];
extern int g_nPeerCount;  // used entries of the peer table; a player leaving recounts it

// Public and private texts are dotted IPv4 addresses; the port is in network order.
// Refused (with a log line) for an index outside 0-1,999 or an address text that is not a
// dotted IPv4 address of at most 19 bytes.
bool SetPeer(int index, const char* publicText, const char* privateText, const char16_t* name,
             const char16_t* name2, uint16_t port, int theme, int stage);
// Frees the entry; a used one lowers the used count.
void ResetPeer(int index);
void ResetAllPeers();

// The name of the entry of that player index (at most its 20 characters); empty outside 0-1,999.
std::u16string PeerName(int index);

void ResetAllPlayerPeers();
// The record number holding that player index, or -1 (also for a negative index).
int FindPlayerPeer(int index);
void ResetPlayerPeer(int index);
// Takes the record holding the index, else the first free one (nothing when none is free),
// fills it as SetPeer does and recounts the used records.
bool SetPlayerPeer(int index, const char* publicText, const char* privateText, const char16_t* name,
                   const char16_t* name2, uint16_t port, int theme, int stage);
extern int g_nPlayerPeerCount;

// A dotted IPv4 text ("a.b.c.d", each 0-255 in one to three digits) of at most 19 bytes, as
// the four address bytes in network order.
bool ParseDottedIPv4(const char* text, uint32_t& networkOrder);
