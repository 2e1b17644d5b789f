#pragma once
// Writers of the messages that bring the client into the world (the warp answer 28, the
// player information 30 with its peer address, the players on the map 68, the peer messages
// 19, 31, 32, 37 and the death 72) and the script of the field server's road into the world:
// after the login request it sends 28, and after the stage-entry request 29 it sends 30, 80, 81,
// 100-107, 66, 79 and 68.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/ItemPageMessages.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

class LoopbackFieldPeer;
using Packet = std::vector<uint8_t>;

// Where a peer is reached: its public and local address bytes and its UDP port in network order.
struct PeerAddress {
    uint8_t publicIp[4] = {127, 0, 0, 1};
    uint8_t localIp[4] = {127, 0, 0, 1};
    uint16_t portNet = 0;
};
// The port in network order, as the records carry it.
uint16_t NetPort(uint16_t hostPort);

Packet WarpAnswerPacket(int16_t theme, int16_t stage, int16_t x, int16_t y);
// Packet 134, 24 bytes: the warp reply to the client's warp request, its result (1 accepted,
// anything else refused) and the target asked for.
Packet WarpReplyPacket(int32_t result, int16_t theme, int16_t stage, int16_t x, int16_t y);
// Packet 107, 28 bytes: the player's money at 12 and its bonus at 20.
Packet MoneyPacket(int64_t money, int64_t bonus = 0);
// Packet 30 of a player record with the address and port at 230-239.
Packet PlayerEntryPacket(PlayerInfoWriter record, const PeerAddress& address);
// Packet 68: each entry with its address and port at 168-177; the count is the entries'
// number unless given.
struct MapPlayer {
    PlayerSightWriter entry;
    PeerAddress address;
};
Packet PlayersOnMapPacket(const std::vector<MapPlayer>& players, int32_t count = kCountOfEntries);
// Packets 19, 31 and 32: a player index at 12 (19 is 36 bytes, the others 16).
Packet PeerIndexPacket(uint16_t id, int32_t index);
Packet PeerPortPacket(int32_t index, uint16_t portNet);
Packet PlayerDeathPacket(int32_t index, int16_t theme, int16_t stage, int16_t x, int16_t y);

// The road into the world: the map and point of the warp answer, the local player (its index
// and name), the other players on the map.
struct WorldEntryPlan {
    int16_t theme = 1, stage = 1, x = 600, y = 640;
    int32_t myIndex = 7;
    const char* myName = "Alder";
    int32_t myBody = 8110011;  // the sample characters' default body
    WornSet myWorn;            // what the player wears (nothing unless given)
    PeerAddress myAddress;
    std::vector<MapPlayer> others;
    // The other players' state entries (545: balloons, forms, marks), sent after the players'
    // list wherever it names them: a player comes into sight bare and its state follows.
    std::vector<Packet> othersStates;
    // The character line: 1 enters as a VLM character of that line level (souls can be worn).
    uint8_t myVlm = 0;
    int32_t myVlmLevel = 0;
    // The character record's walking level (0 leaves the slowest pace).
    uint8_t myMoveLevel = 0;
    // The money of the item pages and of the money message (the sample's unless a run gives more).
    int64_t myMoney = kSampleEntryMoney;
};
// The messages of the road after the login request, in their order: 28, 30, 80, 81, 100, 101,
// 102-106, 107, 66 (the sample monster), 79 (the sample item), 68, then the others' states.
std::vector<Packet> WorldEntryMessages(const WorldEntryPlan& plan);
// A stage entry as a real field server makes it: the warp answer (28) goes at once; the player's
// entry (30) and what follows it are held until the client's stage-entry request (29) has come
// after the answer.
class StageEntryHold {
public:
    // Sends the first message now and holds the rest; false when the answer could not be sent.
    bool Answer(LoopbackFieldPeer& peer, std::vector<Packet> road, bool wrapped = true);
    // Sends what is held once a request 29 came after the answer; true once nothing is held.
    bool Serve(LoopbackFieldPeer& peer);
    bool Holding() const { return !m_held.empty(); }

private:
    std::vector<Packet> m_held;
    size_t m_from = 0;  // the requests before the answer
    bool m_wrapped = true;
};

// The road after the client's login request (24): the warp answer, then, once the client's
// stage-entry request (29) has come, the rest of WorldEntryMessages; each message in a server
// wrapper when wrapped.
class WorldEntryOnLogin {
public:
    explicit WorldEntryOnLogin(const WorldEntryPlan& plan, bool wrapped = true) : m_plan(plan), m_wrapped(wrapped) {}
    // Called again and again; true once the whole road is out.
    bool Serve(LoopbackFieldPeer& peer);
    // The warp answer went out and the rest waits for request 29.
    bool Answered() const { return m_bAnswered; }

private:
    WorldEntryPlan m_plan;
    bool m_wrapped;
    bool m_bAnswered = false, m_bDone = false;
    StageEntryHold m_hold;
};

}  // namespace fixture
