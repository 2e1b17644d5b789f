#pragma once
// TODO(net): the network transport builds CUserData (a Thread-derived per-player record) and
// its tables, and the UDP client owns the local endpoint; these carry the same names until then.
#include <cstdint>

#pragma pack(push, 1)
// An IPv4 socket address as the socket calls take it: port and address in network order.
struct PeerSockAddr {
    uint16_t sin_family;
    uint16_t sin_port;
    uint32_t sin_addr;
    uint8_t sin_zero[8];
};
#pragma pack(pop)
static_assert(sizeof(PeerSockAddr) == 16);

class CUserData {
public:
    static constexpr int kAddressBytes = 20;
    static constexpr int kNameChars = 20;  // the terminator included
    CUserData() { Reset(); }
    int Reset();

    PeerSockAddr m_PeerAddr;
    int32_t m_nUserId;   // player index, -1 while free
    int32_t m_nInUse;    // non-zero while a player occupies the record
    char m_szPublicIP[kAddressBytes];
    char m_szLocalIP[kAddressBytes];
    char16_t m_szName[kNameChars];
    char16_t m_szName2[kNameChars];
    int32_t m_nTheme, m_nStage;
    uint8_t m_bFlag;      // 1 after a reset
    int32_t m_nCounter;   // 0 on registration
    int32_t m_nValue2;
};

constexpr int kPeerTableSize = 2000;
constexpr int kPlayerPeerTableSize = 250;
extern CUserData g_PeerTable[kPeerTableSize];              // indexed by player index
extern CUserData g_PlayerPeerTable[kPlayerPeerTableSize];  // records found by the player index they hold
extern int g_nPeerCount;                                    // used entries of g_PeerTable

// The local endpoint: the public address text the field server reported and the UDP port
// (host order) the socket is bound to.
extern char g_szMyPublicIP[CUserData::kAddressBytes];
extern uint16_t g_nUdpPort;
