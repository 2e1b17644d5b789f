/*
 * Opens, uses and closes one client TCP socket and records how the last attempt went. Connect
 * stores the descriptor in m_Socket and raises m_bConnected at the end; Send and Receive return -1
 * while that flag is down. Receive moves pending bytes through one shared static block into
 * m_RecvBuffer, from which packets are later taken. Each path that closes the socket first takes
 * it out of m_Socket with an atomic exchange, so whichever thread gets the descriptor is the one
 * that closes it.
 */
#include "net/MyTcp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "tables/StringTbl.h"

char g_szLocalIP[20] = {};
uint8_t g_LocalIPBytes[4] = {};

namespace {
// The one read block of every Receive (all on the main thread).
uint8_t g_abReadBuffer[CTcpRecvBuffer::kCapacity];
constexpr int kStringReconnected = 1150056;

// An empty lookup result keeps the values of the previous connect. The four bytes are copied as
// they lie in memory, so the array has the byte order that InetAddr returns.
void NoteLocalAddress() {
    const std::string ip = plat::net::LocalIPv4();
    if (ip.empty()) return;
    std::snprintf(g_szLocalIP, sizeof g_szLocalIP, "%s", ip.c_str());
    const uint32_t a = plat::net::InetAddr(ip);
    std::memcpy(g_LocalIPBytes, &a, 4);
}

const char* ReasonText(int wsa) {
    switch (wsa) {
        case plat::net::kWsaEconnrefused: return "connection refused";
        case plat::net::kWsaEtimedout: return "timed out";
        case plat::net::kWsaEhostunreach: return "host unreachable";
        case plat::net::kWsaEnetunreach: return "network unreachable";
        case plat::net::kWsaEnetdown: return "network down";
        case plat::net::kWsaEaddrnotavail: return "address not available";
        case plat::net::kWsaEacces: return "permission denied";
        case plat::net::kWsaEinval: return "invalid address";
        case plat::net::kWsaEconnreset: return "connection reset";
        case plat::net::kWsaEconnaborted: return "connection aborted";
        case plat::net::kWsaEmfile: return "too many open sockets";
        case plat::net::kWsaEnobufs: return "no buffer space";
        default: return "error";
    }
}

// Connect passes one of its three failure steps, so the default stands for kStepConnect.
const char* StepText(int step) {
    switch (step) {
        case MyTcp::kStepSocket: return "no socket";
        case MyTcp::kStepNoDelay: return "socket option refused";
        default: return "connect";
    }
}
}  // namespace

MyTcp::MyTcp() = default;

MyTcp::~MyTcp() {
    Close();
    m_nRetryCount = 0;
    m_nServerCode = -1;
}

int MyTcp::Connect(const char* ip, const char* port) {
    // An open connection is left as it is: this refusal counts no retry and does not sleep.
    if (m_bConnected) {
        m_nLastStep = kStepAlready;
        m_nLastError = plat::net::LastError();
        return 0;
    }
    const int s = plat::net::Tcp();
    bool ok = false;
    if (s == plat::net::kInvalid) {
        m_nLastStep = kStepSocket;
        m_nLastError = plat::net::LastError();
    } else {
        // Stored before the connect wait so that a Close from another thread can reach the socket
        // while this one is blocked.
        m_Socket.store(s);
        if (!plat::net::NoDelay(s)) {
            m_nLastStep = kStepNoDelay;
            m_nLastError = plat::net::LastError();
        } else if (!plat::net::Connect(s, ip ? ip : "", static_cast<uint16_t>(plat::Atoi(port ? port : "")),
                                       m_nConnectTimeoutMs)) {
            m_nLastStep = kStepConnect;
            // Read before the socket is closed, because the close may replace the error code.
            m_nLastError = plat::net::LastError();
            // A Close from another thread during the wait took the socket already.
            const int mine = m_Socket.exchange(plat::net::kInvalid);
            if (mine != plat::net::kInvalid) plat::net::Close(mine);
        } else {
            ok = true;
        }
    }
    if (!ok) {
        // Callers tell the player in their own words; the log keeps where and why.
        g_Log.Write("Connection to %s:%s failed (%s): %s (%d)", ip ? ip : "", port ? port : "", StepText(m_nLastStep),
                    ReasonText(m_nLastError), m_nLastError);
        // Counts the failures since the last success or SetRetryCount. The sleep blocks the
        // calling thread and paces callers that retry at once.
        ++m_nRetryCount;
        plat::clock::Sleep(100);
        return 0;
    }
    // The notice needs more than three counted failures: after 3 nothing is shown, after 4 it
    // appears. The test has to come before the counter is zeroed below.
    if (m_nRetryCount > 3) {
        std::u16string text = GetStringText(kStringReconnected);
        text += u"[code ";
        // Digits and the minus sign are ASCII, so widening each char is exact; the initial server
        // code reads "[code -1]".
        for (char c : std::to_string(m_nServerCode)) text += static_cast<char16_t>(c);
        text += u"]";
        plat::dialog::MessageBox(text, u"Error");
    }
    NoteLocalAddress();
    m_bConnected = 1;
    m_nLastStep = kStepConnected;
    m_nRetryCount = 0;
    return 1;
}

// A second call finds kInvalid and closes nothing. Bytes already in m_RecvBuffer, the retry count
// and the last error stay.
int MyTcp::Close() {
    const int s = m_Socket.exchange(plat::net::kInvalid);
    if (s != plat::net::kInvalid) plat::net::Close(s);
    m_bConnected = 0;
    m_nLastStep = kStepNone;
    return 1;
}

void MyTcp::CloseInSignal() {
    plat::net::CloseInSignal(m_Socket.exchange(plat::net::kInvalid));
    m_bConnected = 0;
}

// A result below length means the rest was not sent, and the caller has to deal with it. If 3000
// of 5000 bytes go out in the first call, the next pass sends the remaining 2000 from offset 3000.
int MyTcp::Send(const void* bytes, int length) {
    if (!m_bConnected) return -1;
    const int s = m_Socket.load();
    const char* p = static_cast<const char*>(bytes);
    int sent = 0;
    const uint32_t start = plat::clock::Ms();
    while (sent < length) {
        const int n = plat::net::Send(s, p + sent, length - sent);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && plat::net::LastError() == plat::net::kWsaEwouldblock) {
            // The socket buffer is full: wait for the peer within the limit.
            plat::clock::Sleep(1);
        } else {
            break;
        }
        // Checked after every pass, so even a send that makes progress ends at the limit. The
        // unsigned difference survives a wrap of the clock: start 0xFFFFFFF0 and now 0x10 give 32
        // ms.
        if (plat::clock::Ms() - start > static_cast<uint32_t>(kSendLimitMs)) break;
    }
    return sent;
}

int MyTcp::Receive() {
    if (!m_bConnected) return -1;
    const int s = m_Socket.load();
    const int pending = plat::net::Pending(s);
    if (pending <= 0) return -1;
    // Bounded first by the static block, then by the room in the stream. With 5000 bytes pending,
    // a block larger than that and room for 2000, want becomes 2000.
    int want = pending < CTcpRecvBuffer::kCapacity ? pending : CTcpRecvBuffer::kCapacity;
    // Never more than the stream can take: what stays in the socket comes with the next
    // notification, and nothing buffered is dropped.
    if (want > m_RecvBuffer.Free()) want = m_RecvBuffer.Free();
    if (want <= 0) {
        g_Log.Write("MyTcp::Receive: stream full with %d bytes pending", pending);
        plat::net::Recv(s, g_abReadBuffer, 0);  // asks for the next read notification
        return 0;
    }
    std::memset(g_abReadBuffer, 0, static_cast<size_t>(want));
    int got = 0;
    // One Recv may return less than asked. An error or end of stream stops the loop, but the bytes
    // read before it are still appended.
    while (got < want) {
        const int n = plat::net::Recv(s, g_abReadBuffer + got, want - got);
        if (n <= 0) break;
        got += n;
    }
    if (got > 0) m_RecvBuffer.Append(g_abReadBuffer, got);
    return got;
}
