#pragma once
// A player's peer record: address, ids, map and state. Never started as a thread; the client
// keeps one table of them indexed by player index.
#include <cstdint>

#include "net/Monitor.h"
#include "platform/Net.h"

constexpr int kPeerAddressBytes = 20;  // a dotted IPv4 text and its terminator
constexpr int kPeerNameChars = 20;     // the terminator included

class CUserData : public Thread {
public:
    CUserData() { Reset(); }
    ~CUserData() override { Stop(); }
    // Empty record: no address, id -1, not in use, no texts, theme and stage -1, flag 1.
    int Reset();

    plat::net::SockAddr4 m_PeerAddr;
    int32_t m_nUserId = -1;   // 0 or more: a player the server knows
    int32_t m_nInUse = 0;     // non-zero while a player occupies the record
    char m_szPublicIP[kPeerAddressBytes] = {};
    char m_szLocalIP[kPeerAddressBytes] = {};
    char16_t m_wszName[kPeerNameChars] = {};
    char16_t m_wszName2[kPeerNameChars] = {};
    int32_t m_nTheme = -1;
    int32_t m_nStage = -1;
    uint8_t m_bFlag = 1;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
};

constexpr int kUserDataCount = 2000;
extern CUserData g_UserData[kUserDataCount];
