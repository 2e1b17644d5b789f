#pragma once
// The peer messages the stage applies to other players and their pets: which applier takes a
// datagram the UDP client checked, the rule for datagrams that speak for the local player, and
// the player lookup by index the appliers share.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct UdpMessageRow;
class jObject;
class jObject_MyPlayer;
class jObject_Player;
class jObject_PlayerShadow;
class jObject_Seance;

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

// The first in-use shadow of that player's index in slot order (slot 0 is the local player's
// own); null for none or without a map.
jObject_PlayerShadow* FindPeerShadow(int32_t index);

// A peer message that names the local player is taken only from the client's own broadcast or
// from the server (its UDP address or its relay); from a peer address it is dropped with a log
// line. Any other index passes.
bool AcceptForLocal(const UdpMessageRow& row, const uint8_t* record);
bool PeerMapLoaded();

// A facing byte as the objects take it: -1 for a negative signed byte (0xFF), +1 otherwise.
inline int8_t PeerFacing(uint8_t b) { return static_cast<int8_t>(b) < 0 ? -1 : 1; }

// V1 = index + 1; V2 = rank + 1 + 1000 * grade, read as a signed 16-bit value (the grade held
// to 0-4). A V1 below 1 names no index (-1), whatever a peer sends.
Affiliation AffiliationOf(int32_t v1, int16_t v2);
void SetAffiliation(jObject_Player& p, const Affiliation& a);
void SetAffiliation(jObject_MyPlayer& me, const Affiliation& a);

// The Seance stands behind its player at (x - dir * dx, y - dy), farther for the large kinds.
void PlaceSeance(jObject_Seance& s, float x, float y, int8_t dir);

// The movement action a speed gives: posed 14, still 0 (or `still` where a caller idles with
// another), walk 1 up to 5.0, run 2 up to 9.5 (11.0 with the second motion set); faster keeps
// the current action.
int MoveAction(bool posed, float speed, bool altMotion, int current, int still = 0);

// A peer's place as the objects take it: far beyond any map, yet small enough that the whole-
// pixel places of the drawing cannot overflow. A float that is no number gives false.
constexpr float kPeerReach = 1000000.0f;
bool PeerPlace(float x, float y, float* outX, float* outY);

// A float from a peer as an int, clamped to int's range (NaN gives 0).
int WholePart(float v);
