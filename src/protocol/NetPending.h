#pragma once
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/CMessengerServer.h"
#include "net/CPacketCipher.h"
#include "protocol/ConnectionPending.h"
#include "net/InitNetwork.h"
#include "protocol/LoginState.h"
// TODO(protocol): the field connection replaces what is left here.
#include <cstdint>
#include <vector>

struct PKT_CS_23;
struct PKT_CS_829;
struct PKT_MONSTER_HIT;
struct PKT_ITEM_PICKUP_REQ;

class CFieldServer : public PendingConnection {
public:
    bool IsLoggedIn() const { return m_bLoggedIn; }
    // TODO(protocol): the field connection's own connect (binding, login); the transport's here.
    int Connect(const char* ip, const char* port);
    // Sends a game packet record of 12 to 16,384 bytes: kept in m_Sent, and, while connected,
    // packed into its wrapper (LZF, check word, cipher) and written to the socket.
    bool Send(const void* record, int length);
    // The chat record (field packet 23) and the quiz answer (field packet 829).
    bool SendReq23(const PKT_CS_23& record);
    bool SendReq829(const PKT_CS_829& record);
    // A monster hit counted as the local player's attack (request 69): a monster's touch or
    // the player's strike-back.
    bool SendReq69(const PKT_MONSTER_HIT& record);
    // The pick-up request of an item on the ground (request 76).
    bool SendReq76(const PKT_ITEM_PICKUP_REQ& record);
    // The local player's requests (built in protocol/MyPlayerProtocolPending.cpp): damage
    // report 70 (32 bytes, only while the theme is not 0, hit kinds 2 and 9 sent as 0), 71
    // (12 bytes, after a once-only 677 when asked) and the warp request 133.
    bool SendReq70(const void* record);
    bool SendReq71();
    bool SendWarpReq(const void* record);
    void Disconnect();
    void MarkClosedByServer() { m_bClosedByServer = true; }
    bool m_bLoggedIn = false;
    bool m_bClosedByServer = false;
    bool m_bMapFlag = false;
    std::vector<std::vector<uint8_t>> m_Sent;
};

extern CFieldServer g_FieldServer;
