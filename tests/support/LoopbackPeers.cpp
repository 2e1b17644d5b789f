/*
 * Provides a TCP server and a UDP peer on the loopback address, each with its own thread that
 * records what arrives. The threads poll in short slices so that they notice the stop flag, and
 * append under a mutex that the waiting methods share through a condition variable. The TCP server
 * accepts a single client in its life, and sending runs on the caller's thread.
 */
#include "support/LoopbackPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace fixture {
namespace {

// Returns a bound socket and its port, or -1 with the port untouched.
int ListenOn(int type, uint16_t* port) {
    const int s = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;  // the system's choice
    socklen_t len = sizeof a;
    // Only a stream socket listens; a datagram socket is ready once bound. The port is known only
    // after bind, so getsockname comes last.
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (type == SOCK_STREAM && listen(s, 4) != 0) ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return s;
}

// A timeout and a poll error both give false. True can also mean that the other side hung up, so
// the caller must still check what recv returns.
bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

}  // namespace

LoopbackTcpServer::LoopbackTcpServer() {
    // The socket and port are set before the thread starts, because Run reads m_listen without a
    // lock.
    m_listen = ListenOn(SOCK_STREAM, &m_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackTcpServer::~LoopbackTcpServer() {
    m_stop = true;
    // The thread is joined before the descriptors are closed, so it can't poll or read a closed
    // one.
    if (m_thread.joinable()) m_thread.join();
    const int c = m_client.exchange(-1);
    if (c >= 0) close(c);
    if (m_listen >= 0) close(m_listen);
}

void LoopbackTcpServer::Run() {
    // Short poll slices: the loop sees the stop flag within 20 ms.
    while (!m_stop && m_client.load() < 0) {
        if (m_listen >= 0 && Readable(m_listen, 20)) {
            const int c = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                // The lock closes the gap between WaitClient's check and its sleep; without it the
                // notification could fall in between and be missed.
                std::lock_guard<std::mutex> g(m_lock);
                m_client = c;
                m_cv.notify_all();
            }
        }
    }
    uint8_t buf[65536];
    while (!m_stop) {
        const int c = m_client.load();
        if (c < 0 || m_paused || !Readable(c, 20)) {
            // Readable already waits up to 20 ms, so a sleep is needed only where it wasn't
            // called.
            if (c < 0 || m_paused) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        const ssize_t n = recv(c, buf, sizeof buf, 0);
        // After the client ends its stream, poll keeps reporting the socket as readable and recv
        // returns 0 at once; the pause keeps this from becoming a busy loop.
        if (n <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        std::lock_guard<std::mutex> g(m_lock);
        m_received.insert(m_received.end(), buf, buf + n);
        m_cv.notify_all();
    }
}

bool LoopbackTcpServer::WaitClient(int ms) {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [this] { return m_client.load() >= 0; });
}

bool LoopbackTcpServer::Send(const void* bytes, size_t n) {
    const int c = m_client.load();
    if (c < 0) return false;
    const auto* p = static_cast<const uint8_t*>(bytes);
    while (n > 0) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken
        // connection into an error return instead of a SIGPIPE that would end the process.
        const ssize_t k = send(c, p, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

void LoopbackTcpServer::CloseClient() {
    const int c = m_client.load();
    // Only the sending half is shut: the client reads end of stream, while its own bytes are still
    // received here.
    if (c >= 0) shutdown(c, SHUT_WR);
}

void LoopbackTcpServer::ResetClient() {
    // The exchange hands the descriptor to one caller, so the destructor won't close it again.
    const int c = m_client.exchange(-1);
    if (c < 0) return;
    // Linger on with zero seconds makes close drop unsent data and send a reset instead of the
    // normal ending.
    linger l{1, 0};
    setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    close(c);
}

// While paused, incoming bytes stay in the socket's buffer, so a client that keeps sending finally
// meets a full connection.
void LoopbackTcpServer::PauseReading(bool paused) { m_paused = paused; }

std::vector<uint8_t> LoopbackTcpServer::Received() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_received;
}

// n counts from the start of the connection, not from the last call: after 10 bytes, waiting for 5
// more means passing 15.
bool LoopbackTcpServer::WaitReceived(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_received.size() >= n; });
}

LoopbackUdpPeer::LoopbackUdpPeer() {
    m_sock = ListenOn(SOCK_DGRAM, &m_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackUdpPeer::~LoopbackUdpPeer() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_sock >= 0) close(m_sock);
}

void LoopbackUdpPeer::Run() {
    uint8_t buf[65536];
    while (!m_stop) {
        if (m_sock < 0 || !Readable(m_sock, 20)) continue;
        const ssize_t n = recv(m_sock, buf, sizeof buf, 0);
        // Zero is kept, since an empty datagram is valid. The buffer is larger than the biggest
        // UDP payload, so none is cut.
        if (n < 0) continue;
        std::lock_guard<std::mutex> g(m_lock);
        m_datagrams.emplace_back(buf, buf + n);
        m_cv.notify_all();
    }
}

bool LoopbackUdpPeer::SendTo(uint16_t port, const void* bytes, size_t n) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    // A datagram goes out whole or not at all, so no loop is needed as in the TCP Send.
    return sendto(m_sock, bytes, n, 0, reinterpret_cast<sockaddr*>(&a), sizeof a) == static_cast<ssize_t>(n);
}

std::vector<std::vector<uint8_t>> LoopbackUdpPeer::Datagrams() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_datagrams;
}

bool LoopbackUdpPeer::WaitDatagrams(size_t n, int ms) const {
    // The condition is checked before sleeping, so datagrams that came earlier count too.
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_datagrams.size() >= n; });
}

}  // namespace fixture
