/*
 * Holds the peer tables and the routine that frees a record; the constructor runs Reset, so table
 * entries start out free.
 */
#include "net/UserDataPending.h"

#include <cstring>

// The index goes to -1 because 0 is a valid player index.
int CUserData::Reset() {
    std::memset(&m_PeerAddr, 0, sizeof m_PeerAddr);
    m_nUserId = -1;
    m_nInUse = 0;
    std::memset(m_szPublicIP, 0, sizeof m_szPublicIP);
    std::memset(m_szLocalIP, 0, sizeof m_szLocalIP);
    std::memset(m_szName, 0, sizeof m_szName);
    std::memset(m_szName2, 0, sizeof m_szName2);
    m_nTheme = m_nStage = -1;
    m_bFlag = 1;
    m_nCounter = m_nValue2 = 0;
    return 0;
}

CUserData g_PeerTable[kPeerTableSize];
CUserData g_PlayerPeerTable[kPlayerPeerTableSize];
int g_nPeerCount = 0;
char g_szMyPublicIP[CUserData::kAddressBytes] = {};
uint16_t g_nUdpPort = 8000;
