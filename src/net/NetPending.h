#pragma once
#include "net/CCharSelServer.h"
#include "net/CPacketCipher.h"
#include "net/ConnectionPending.h"
#include "net/InitNetwork.h"
// TODO(net): the network transport and the server connections replace this.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class CChannelServer : public PendingConnection {};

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

class CUdpClient {
public:
    void Receive() { ++m_nReceiveCount; }
    int m_nReceiveCount = 0;
};


// The connect thread: connects to the servers the scenes ask for.
class CConnectThread {
public:
    virtual ~CConnectThread();
    bool Start();
    int Stop();  // 0 when it was not running
    bool IsRunning() const { return m_thread.joinable(); }

private:
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
};

extern CChannelServer g_ChannelServer;
extern CCharSelServer g_CharSelServer;
extern CFieldServer g_FieldServer;
extern CMessengerServer g_MessengerServer;
extern CUdpClient g_UdpClient;
extern CConnectThread* g_pConnectThread;

void SaveUdpTrafficStats();

// The account's game-master grade (0 = player) from the login acknowledgement.
extern int g_nAccountGrade;

// --- chat line sends ---
// TODO(net): the UDP client's broadcast to the players of the map and the UDP-over-TCP switch
// (the field server also sets it). The broadcast records are kept in g_UdpSentPending.
bool UdpBroadcastToMap(const void* record, int length);
extern std::vector<std::vector<uint8_t>> g_UdpSentPending;
extern bool g_bUdpOverTcp;
// --- end of chat line sends ---
