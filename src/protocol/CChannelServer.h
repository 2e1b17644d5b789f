#pragma once
// The channel-server connection: login, the world server list, the address of the chosen
// channel and of the agent servers, and the second-password and launcher replies. Frames in
// both directions are 0xAA 0x55, a u16 body length (0-8191), the body, 0x55 0xAA.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/CCircularBuffer.h"
#include "net/CPacket.h"
#include "protocol/TcpConnection.h"

class CChannelServer : public TcpConnection {
public:
    static constexpr int kRingSize = 8192;
    static constexpr int kMaxBody = 8191;
    static constexpr int kReadLimit = 131072;
    static constexpr uint32_t kSocketMessage = 1025;

    CChannelServer();
    ~CChannelServer() override = default;
    // A fresh connection (the shell's tests put the global back to its start this way); the
    // counts of the transport base are copied, the address texts too.
    CChannelServer(const CChannelServer& o);
    CChannelServer& operator=(const CChannelServer& o);

    // 1 once connected and bound to the main window (message 1025); 0 when already connected
    // or the connect failed (a system box then).
    int Connect(const char* ip, const char* port);
    int Disconnect();
    // Reads what is pending into the ring and handles every whole frame: the count read, or
    // -1 when not connected, the query failed or nothing was pending.
    int Receive();
    // One frame off the ring: its body (terminated, length + 1 bytes) and length.
    bool ExtractFrame(std::unique_ptr<uint8_t[]>& body, int& length);
    // Handles one reply body of length bytes.
    void HandlePacket(const uint8_t* body, int length);
    int RequestServerList();
    int RequestAgentServerList(int serverIndex);
    // Frames a serialised message and sends it on this connection: the bytes sent, -1 when
    // not connected or the body does not fit a frame.
    int SendMessage(CPacket& message);

    CCircularBuffer& Ring() { return m_Ring; }
    const CSTLMap<int, _GROUP_INFO>& ServerMap() const { return m_ServerMap; }
    const std::string& IpText() const { return m_strIp; }
    const std::string& PortText() const { return m_strPort; }
    bool FirstLoginDone() const { return m_bFirstLogin != 0; }
    int SecondPasswordFailures() const { return m_nSecondPasswordFailures; }

private:
    void OnLoginAck(const uint8_t* body, int length);
    void OnServerList(const uint8_t* body, int length);
    void OnServerAck(const uint8_t* body, int length);
    void OnSubPasswordAck(const uint8_t* body, int length);
    void OnAgentServerList(const uint8_t* body, int length);
    void OnLauncherAuth(const uint8_t* body, int length);

    CSTLMap<int, _GROUP_INFO> m_ServerMap;
    CCircularBuffer m_Ring{kRingSize};
    std::string m_strIp, m_strPort;
    uint8_t m_bFirstLogin = 0;
    int m_nSecondPasswordFailures = 0;
};

// Frames one channel message body: 0xAA 0x55, length, body, 0x55 0xAA; empty when the body
// is longer than a frame holds.
std::vector<uint8_t> FrameChannelMessage(const uint8_t* body, int length);

extern CChannelServer g_ChannelServer;
