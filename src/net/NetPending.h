#pragma once
#include "net/CPacketCipher.h"
// TODO(net): the network transport and the server connections replace this.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class MyTcp {
public:
    virtual ~MyTcp() = default;
    int Close() {
        m_bConnected = false;
        ++m_nCloseCount;
        return 1;
    }
    void Receive() { ++m_nReceiveCount; }
    bool m_bConnected = false;
    int m_nCloseCount = 0;
    int m_nReceiveCount = 0;
};

class CChannelServer : public MyTcp {};
class CCharSelServer : public MyTcp {
public:
    void ProcessPackets() {}
    void Disconnect() { Close(); }
};

struct MSG_REQ_3208;  // app/ShellRecords.h

class CMessengerServer : public MyTcp {
public:
    void SendReq3208(const MSG_REQ_3208& req);
    void Disconnect() { Close(); }
    void ClearMembers() {}
    int m_nState = 0, m_nState2 = 0, m_nState3 = 0;
    int m_nReq3208Count = 0;
};

class CFieldServer : public MyTcp {
public:
    bool IsLoggedIn() const { return m_bLoggedIn; }
    // Sends a game packet record of 12 to 16,384 bytes.
    bool Send(const void* record, int length);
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

// Holds Winsock for the life of WinMain's frame.
class CWinsockHolder {
public:
    ~CWinsockHolder() { m_bStarted = false; }
    bool m_bStarted = false;
};
void StartWinsock(CWinsockHolder& holder);

extern CChannelServer g_ChannelServer;
extern CCharSelServer g_CharSelServer;
extern CFieldServer g_FieldServer;
extern CMessengerServer g_MessengerServer;
extern CUdpClient g_UdpClient;
extern CConnectThread* g_pConnectThread;

void SaveUdpTrafficStats();

// The account's game-master grade (0 = player) from the login acknowledgement.
extern int g_nAccountGrade;
