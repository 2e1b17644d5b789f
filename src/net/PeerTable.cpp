/*
 * Maintains two tables of players' names and UDP addresses. g_UserData is addressed directly by
 * player index, while g_PlayerPeerTable is searched by the index stored in each record, with -1
 * marking a free one. Both setters validate the index and the two address texts through CheckPeer
 * before touching a table, then share Fill, which also chooses between the public and the private
 * address.
 */
#include "net/PeerTable.h"

#include <cstring>
#include <string_view>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "net/CUserData.h"
#include "platform/Net.h"
#include "net/CUdpClient.h"

int g_nPlayerPeerCount = 0;
CUserData g_PlayerPeerTable[kPlayerPeerTableSize];
int g_nPeerCount = 0;

namespace {
constexpr int kMaxAddressBytes = kPeerAddressBytes - 1;

// Swaps the two bytes unconditionally, which is the network order on a little-endian host: 0x1234
// becomes 0x3412.
uint16_t HostToNet16PeerTable(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

// Leaves room for the terminator and clears the rest of the field, so nothing of a longer earlier
// name remains. A null name gives an empty one.
void CopyName(char16_t (&field)[kPeerNameChars], const char16_t* name) {
    size_t n = 0;
    if (name)
        while (n + 1 < kPeerNameChars && name[n]) {
            field[n] = name[n];
            ++n;
        }
    // No half surrogate pair at the cut.
    if (name && n + 1 == kPeerNameChars && name[n] && field[n - 1] >= 0xD800 && field[n - 1] <= 0xDBFF) --n;
    std::memset(field + n, 0, (kPeerNameChars - n) * sizeof(char16_t));
}

void CopyAddress(char (&field)[kPeerAddressBytes], const char* text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, std::strlen(text));  // checked to fit by ParseDottedIPv4
}

// Fills one record; both texts have been checked.
void Fill(CUserData& u, int index, const char* publicText, const char* privateText, uint32_t publicAddr,
          uint32_t privateAddr, const char16_t* name, const char16_t* name2, uint16_t port, int theme, int stage) {
    u.m_nInUse = 1;
    u.m_nUserId = index;
    CopyName(u.m_wszName, name);
    CopyName(u.m_wszName2, name2);
    CopyAddress(u.m_szPublicIP, publicText);
    CopyAddress(u.m_szLocalIP, privateText);
    u.m_nTheme = theme;
    u.m_nStage = stage;
    u.m_bFlag = 1;
    u.m_nValue1 = 0;
    u.m_PeerAddr = plat::net::SockAddr4{};  // family 2, the rest zero
    // Another player behind our own router is reached at his private address on our port.
    if (index != g_nMyPlayerIndex && std::strcmp(publicText, g_szMyPublicIP) == 0) {
        // The same public address means the same router. g_nUdpPort is swapped here, while the
        // other branch stores port as passed, so callers must supply that one already in the
        // socket address's order.
        u.m_PeerAddr.address = privateAddr;
        u.m_PeerAddr.port = HostToNet16PeerTable(g_nUdpPort);
    } else {
        u.m_PeerAddr.address = publicAddr;
        u.m_PeerAddr.port = port;
    }
}

// Both addresses are parsed even if only one will be used, and a refusal happens before the caller
// changes any record.
bool CheckPeer(const char* what, int index, int limit, const char* publicText, const char* privateText,
               uint32_t& publicAddr, uint32_t& privateAddr) {
    if (index < 0 || index >= limit) {
        g_Log.Write("%s: player index %d outside 0-%d, refused", what, index, limit - 1);
        return false;
    }
    if (!ParseDottedIPv4(publicText, publicAddr) || !ParseDottedIPv4(privateText, privateAddr)) {
        g_Log.Write("%s: player %d has an address that is not a dotted IPv4 text, refused", what, index);
        return false;
    }
    return true;
}
}  // namespace

bool ParseDottedIPv4(const char* text, uint32_t& networkOrder) {
    if (!text) return false;
    // Looks one byte past the longest allowed text, enough to tell a fitting text from an overlong
    // one without reading further. CopyAddress relies on this bound.
    const size_t len = strnlen(text, kMaxAddressBytes + 1);
    if (len > static_cast<size_t>(kMaxAddressBytes)) return false;
    return plat::net::ParseDottedIPv4(std::string_view(text, len), networkOrder);
}

bool SetPeer(int index, const char* publicText, const char* privateText, const char16_t* name,
             const char16_t* name2, uint16_t port, int theme, int stage) {
    uint32_t pub = 0, priv = 0;
    if (!CheckPeer("SetPeer", index, kUserDataCount, publicText, privateText, pub, priv)) return false;
    CUserData& u = g_UserData[index];
    // Counted only when the entry was free, so refreshing a known player does not count him twice.
    // It must run before Fill sets m_nInUse.
    if (u.m_nInUse == 0) ++g_nPeerCount;
    Fill(u, index, publicText, privateText, pub, priv, name, name2, port, theme, stage);
    return true;
}

void ResetPeer(int index) {
    // An index outside the table is ignored, and an unused entry does not lower the count.
    if (index < 0 || index >= kUserDataCount) return;
    // The count stays the number of used entries between the recounts of a player leaving.
    if (g_UserData[index].m_nInUse != 0 && g_nPeerCount > 0) --g_nPeerCount;
    g_UserData[index].Reset();
}

void ResetAllPeers() {
    for (CUserData& u : g_UserData) u.Reset();
    g_nPeerCount = 0;
}

void ResetAllPlayerPeers() {
    for (CUserData& u : g_PlayerPeerTable) u.Reset();
    g_nPlayerPeerCount = 0;
}

int FindPlayerPeer(int index) {
    // Free records hold -1 as their user id, so a negative index could match one of them.
    if (index < 0) return -1;
    for (int i = 0; i < kPlayerPeerTableSize; ++i)
        if (g_PlayerPeerTable[i].m_nUserId == index) return i;
    return -1;
}

void ResetPlayerPeer(int index) {
    const int record = FindPlayerPeer(index);
    if (record >= 0) g_PlayerPeerTable[record].Reset();
}

bool SetPlayerPeer(int index, const char* publicText, const char* privateText, const char16_t* name,
                   const char16_t* name2, uint16_t port, int theme, int stage) {
    uint32_t pub = 0, priv = 0;
    if (!CheckPeer("SetPlayerPeer", index, kUserDataCount, publicText, privateText, pub, priv)) return false;
    // A player already listed keeps his record; otherwise the first free one is taken, and a full
    // table returns false. The index is limited by kUserDataCount because it names a player, not a
    // position in this table.
    int record = FindPlayerPeer(index);
    if (record < 0)
        for (int i = 0; i < kPlayerPeerTableSize && record < 0; ++i)
            if (g_PlayerPeerTable[i].m_nUserId == -1) record = i;
    if (record < 0) return false;
    Fill(g_PlayerPeerTable[record], index, publicText, privateText, pub, priv, name, name2, port, theme, stage);
    // Recounted rather than incremented, since an update in place adds no player.
    g_nPlayerPeerCount = 0;
    for (const CUserData& u : g_PlayerPeerTable)
        if (u.m_nInUse) ++g_nPlayerPeerCount;
    return true;
}

std::u16string PeerName(int index) {
    if (index < 0 || index >= kUserDataCount) return {};
    const CUserData& u = g_UserData[index];
    size_t n = 0;
    while (n < static_cast<size_t>(kPeerNameChars) && u.m_wszName[n]) ++n;
    // Built from the counted length, so a name that fills the whole field without a terminator is
    // not read past its end.
    return std::u16string(u.m_wszName, n);
}
