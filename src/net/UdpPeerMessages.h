#pragma once
// The messages players on one map exchange over UDP (the field server relays the same ones
// inside its stream): packet id, record size, how a message updates the sender's peer
// address, and the record types their senders fill. Every message is a game packet record;
// the sender's player index is the 32-bit field at offset 12.
#include <cstddef>
#include <cstdint>

#include "net/PacketRecords.h"

// How a received message changes the sender's peer address.
enum class UdpAddressRule : uint8_t {
    Store,  // the source address, unless the message came through the server
    Reset,  // the record is reset, then given the source address
    Sync,   // the flag byte is cleared and the source address stored
    None,   // the address is left alone
};

struct UdpMessageRow {
    uint16_t wId;
    uint16_t wSize;
    UdpAddressRule rule;
    bool bIndexCheck;  // false: the applier does not need a sender in the peer table
    const char* szName;
};

// The row of a peer message, or null for every id that is not one (222, 468 and 598 among them).
const UdpMessageRow* FindUdpMessage(uint16_t id);
const UdpMessageRow* UdpMessageRows(size_t* count);
constexpr int kUdpLargestRecord = 240;  // the chat line

// Records built in place by their senders (the others have initialisers in the record table).
struct PKT_UDP_PEER_PORT : GameRecord<37, 20> {};
struct PKT_UDP_PLAYER_MOVE_TO : GameRecord<40, 36> {};
struct PKT_UDP_PARTY_HP_SP : GameRecord<161, 32> {};
struct PKT_UDP_EMOTICON_CHAT : GameRecord<204, 20> {};
struct PKT_UDP_PET_JUMP : GameRecord<272, 44> {};
struct PKT_UDP_PET_ATTACK : GameRecord<273, 44> {};
struct PKT_UDP_PET_DAMAGE : GameRecord<275, 24> {};
struct PKT_UDP_PET_DEAD : GameRecord<277, 20> {};
struct PKT_UDP_PET_WARP : GameRecord<279, 28> {};
struct PKT_UDP_PET_SAY : GameRecord<280, 24> {};
struct PKT_UDP_SHADOW_SPEED : GameRecord<384, 44> {};
struct PKT_UDP_SHADOW_MOVE : GameRecord<385, 48> {};
struct PKT_UDP_SHADOW_JUMP : GameRecord<386, 40> {};
struct PKT_UDP_SHADOW_ATTACK : GameRecord<387, 60> {};
struct PKT_UDP_SHADOW_SKILL : GameRecord<388, 92> {};
struct PKT_UDP_SHADOW_SPELL : GameRecord<389, 72> {};
struct PKT_UDP_SPLAYER_WARP : GameRecord<390, 28> {};
struct PKT_UDP_SSW_RELAY : GameRecord<559, 28> {};
struct PKT_UDP_SSW_STATE : GameRecord<560, 20> {};
struct PKT_UDP_SSW_CHOICE : GameRecord<561, 20> {};
struct PKT_UDP_SSW_CHANGE : GameRecord<562, 24> {};
struct PKT_UDP_SSW_CANCEL : GameRecord<563, 24> {};
