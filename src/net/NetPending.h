#pragma once
#include "net/CChannelServer.h"
#include "net/CCharSelServer.h"
#include "net/CConnectThread.h"
#include "net/CMessengerServer.h"
#include "net/CPacketCipher.h"
#include "net/ConnectionPending.h"
#include "net/InitNetwork.h"
#include "net/LoginState.h"
// TODO(net): the field connection replaces what is left here.
#include <cstdint>
#include <vector>

struct PKT_CS_23;
struct PKT_CS_829;
struct PKT_MONSTER_HIT;

class CFieldServer : public PendingConnection {
public:
    bool IsLoggedIn() const { return m_bLoggedIn; }
    // TODO(protocol): the field connection's own connect (binding, login); the transport's here.
    int Connect(const char* ip, const char* port);
    // Sends a game packet record of 12 to 16,384 bytes: kept in m_Sent and, while connected,
    // packed as a field request (compressed and enciphered) onto the connection.
    bool Send(const void* record, int length);
    // The chat record (field packet 23) and the quiz answer (field packet 829).
    bool SendReq23(const PKT_CS_23& record);
    bool SendReq829(const PKT_CS_829& record);
    // The monster hit report (field packet 69, 52 bytes).
    bool SendReq69(const PKT_MONSTER_HIT& record);
    void Disconnect();
    void MarkClosedByServer() { m_bClosedByServer = true; }
    bool m_bLoggedIn = false;
    bool m_bClosedByServer = false;
    bool m_bMapFlag = false;
    std::vector<std::vector<uint8_t>> m_Sent;
};

extern CFieldServer g_FieldServer;
