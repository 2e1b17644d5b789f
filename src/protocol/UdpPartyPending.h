#pragma once
// TODO(protocol): the field dispatcher's party member list and its one-peer flag, which the
// UDP client reads through its field hooks (ProtocolNetHooks.cpp); the field handlers fill them.
#include <cstdint>

struct PartyMemberPending {
    int32_t nIndex = -1;     // player index; the list ends at the first negative one
    char szPublicIP[20] = {};
    char szLocalIP[20] = {};
    uint16_t wPortNet = 0;   // network order
    int32_t anStatus[4] = {};  // the member's four status values
};
constexpr int kPartyMembersPending = 8;
constexpr int kPartyEntries = 6;  // a party's members; the list's further rows stay free
extern PartyMemberPending g_PartyMembersPending[kPartyMembersPending];
// Set by the field dispatcher: on the theme 10 and 15 stages 21-26 a broadcast reaches one peer.
extern bool g_bFirstPeerOnlyPending;

inline bool InPartyPending() { return g_PartyMembersPending[0].nIndex >= 0; }
