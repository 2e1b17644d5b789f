#pragma once
// The peer messages the stage applies to other players and their pets: which applier takes a
// datagram the UDP client checked, the rule for datagrams that speak for the local player, and
// the player lookup by index the appliers share.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct UdpMessageRow;
class jObject_Player;

// A field of a peer record, read without alignment.
template <typename T>
T PeerField(const uint8_t* r, size_t at) {
    T v;
    std::memcpy(&v, r + at, sizeof v);
    return v;
}

// The three affiliation values of a player as two numbers carry them.
struct Affiliation {
    int32_t index, rank, grade;
};

// Hands the record to its applier; false for an id that has none here (the caller keeps it).
// A sync, death or kite move that names the local player is applied only from the client's
// own broadcast or from the server (its UDP address or its relay); from a peer address it is
// dropped with a log line.
bool ApplyPeerDatagram(const UdpMessageRow& row, const uint8_t* record);

// The in-use remote player with that index (kite: the first whose kite flies); null for none.
// An index -> slot map remembers where each player was found, checked at every use.
jObject_Player* FindPeerPlayer(int32_t index, bool kiteOnly = false);
// Forgets every remembered slot (a test that rebuilds the pools calls it).
void ForgetPeerSlots();

// The emoticon of the remote player in that slot; null for none.
class jObject_Object;
jObject_Object* GetPeerEmoticon(int slot);

// A float from a peer as an int, clamped to int's range (NaN gives 0).
int WholePart(float v);
