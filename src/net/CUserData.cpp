/*
 * Defines the shared table of peer records; each entry's constructor runs Reset, so the table
 * starts out empty and a later Reset restores that state.
 */
#include "net/CUserData.h"

#include <cstring>

CUserData g_UserData[kUserDataCount];

int CUserData::Reset() {
    m_PeerAddr = plat::net::SockAddr4{};
    m_PeerAddr.family = 0;
    m_nUserId = -1;
    m_nInUse = 0;
    std::memset(m_szPublicIP, 0, sizeof m_szPublicIP);
    std::memset(m_szLocalIP, 0, sizeof m_szLocalIP);
    std::memset(m_wszName, 0, sizeof m_wszName);
    std::memset(m_wszName2, 0, sizeof m_wszName2);
    m_nTheme = -1;
    m_nStage = -1;
    m_bFlag = 1;
    m_nValue1 = 0;
    m_nValue2 = 0;
    return 0;
}
