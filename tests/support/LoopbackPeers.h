#pragma once
// Loopback peers for the network tests: a TCP server and a UDP peer on 127.0.0.1 with a port
// the system chooses, started and stopped by the test, recording every byte they receive.
// Each runs one bounded worker thread that ends with the object.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fixture {

class LoopbackTcpServer {
public:
    LoopbackTcpServer();  // listening when constructed
    ~LoopbackTcpServer();
    LoopbackTcpServer(const LoopbackTcpServer&) = delete;
    LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

    uint16_t Port() const { return m_port; }
    std::string PortText() const { return std::to_string(m_port); }
    static const char* Ip() { return "127.0.0.1"; }

    // Waits for the client; true once one is connected.
    bool WaitClient(int ms);
    // Sends bytes to the connected client (all of them, or false).
    bool Send(const void* bytes, size_t n);
    bool Send(const std::vector<uint8_t>& bytes) { return Send(bytes.data(), bytes.size()); }
    // Ends the stream in order (FIN) or by a reset (RST).
    void CloseClient();
    void ResetClient();
    // While paused the server reads nothing, so the client's socket buffers fill.
    void PauseReading(bool paused);

    // Every byte received so far, and a wait for at least n of them.
    std::vector<uint8_t> Received() const;
    bool WaitReceived(size_t n, int ms) const;

private:
    void Run();
    int m_listen = -1;
    std::atomic<int> m_client{-1};
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    mutable std::mutex m_lock;
    mutable std::condition_variable m_cv;
    std::vector<uint8_t> m_received;
    std::thread m_thread;
};

class LoopbackUdpPeer {
public:
    LoopbackUdpPeer();
    ~LoopbackUdpPeer();
    LoopbackUdpPeer(const LoopbackUdpPeer&) = delete;
    LoopbackUdpPeer& operator=(const LoopbackUdpPeer&) = delete;

    uint16_t Port() const { return m_port; }
    // Sends one datagram to 127.0.0.1:port.
    bool SendTo(uint16_t port, const void* bytes, size_t n);
    std::vector<std::vector<uint8_t>> Datagrams() const;
    bool WaitDatagrams(size_t n, int ms) const;

private:
    void Run();
    int m_sock = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    mutable std::condition_variable m_cv;
    std::vector<std::vector<uint8_t>> m_datagrams;
    std::thread m_thread;
};

}  // namespace fixture
