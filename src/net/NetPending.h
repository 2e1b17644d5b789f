#pragma once
#include "net/CChannelServer.h"
#include "net/CCharSelServer.h"
#include "net/CConnectThread.h"
#include "net/CPacketCipher.h"
#include "net/ConnectionPending.h"
#include "net/InitNetwork.h"
#include "net/LoginState.h"
// TODO(net): the field and messenger connections replace what is left here.
#include <cstdint>
#include <vector>

struct MSG_REQ_3208;  // app/ShellRecords.h
struct PKT_CS_23;
struct PKT_CS_829;

class CMessengerServer : public PendingConnection {
public:
    void SendReq3208(const MSG_REQ_3208& req);
    // Sends a messenger record of 1 to 65,536 bytes; kept in m_Sent.
    bool SendPacket(const void* record, int length);
    std::vector<std::vector<uint8_t>> m_Sent;
    void Disconnect() { Close(); }
    void ClearMembers() {}
    int m_nState = 0, m_nState2 = 0, m_nState3 = 0;
    int m_nReq3208Count = 0;
};

class CFieldServer : public PendingConnection {
public:
    bool IsLoggedIn() const { return m_bLoggedIn; }
    // TODO(protocol): the field connection's own connect (binding, login); the transport's here.
    int Connect(const char* ip, const char* port);
    // Sends a game packet record of 12 to 16,384 bytes.
    bool Send(const void* record, int length);
    // The chat record (field packet 23) and the quiz answer (field packet 829).
    bool SendReq23(const PKT_CS_23& record);
    bool SendReq829(const PKT_CS_829& record);
    void Disconnect();
    void MarkClosedByServer() { m_bClosedByServer = true; }
    bool m_bLoggedIn = false;
    bool m_bClosedByServer = false;
    bool m_bMapFlag = false;
    std::vector<std::vector<uint8_t>> m_Sent;
};

extern CFieldServer g_FieldServer;
extern CMessengerServer g_MessengerServer;
