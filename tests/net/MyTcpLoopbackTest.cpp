#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "support/NetLoopback.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketWrapper.h"
#include "platform/MessageBox.h"
#include "support/GameFraming.h"
#include "support/LoopbackPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using nettest::NetLoopbackTest;

// A loopback port nobody listens on.
uint16_t ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// A listener whose accept queue is full, so the next connect waits for ever.
struct FullListener {
    int listener = -1, queued = -1, dropped = -1;
    uint16_t port = 0;
    FullListener() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener, 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        queued = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(queued, reinterpret_cast<sockaddr*>(&a), sizeof a);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        dropped = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(dropped, reinterpret_cast<sockaddr*>(&a), sizeof a);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~FullListener() {
        close(dropped);
        close(queued);
        close(listener);
    }
};

Bytes Body(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 3);
    return b;
}

class MyTcpTest : public NetLoopbackTest {
protected:
    void Bind(MyTcp& c, uint32_t events = plat::net::FdRead | plat::net::FdWrite | plat::net::FdClose) {
        m_conn = &c;
        ASSERT_TRUE(plat::net::AsyncSelect(c.GetSocket(), m_wnd, nettest::kMsg, events));
    }
    fixture::LoopbackTcpServer m_server;
};

}  // namespace

TEST_F(MyTcpTest, ConnectStepsAndCodes) {
    MyTcp c;
    EXPECT_EQ(c.GetServerCode(), -1);
    const std::string closed = std::to_string(ClosedPort());
    EXPECT_EQ(c.Connect("127.0.0.1", closed.c_str()), 0);
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepConnect);
    EXPECT_EQ(c.GetLastError(), plat::net::kWsaEconnrefused);
    EXPECT_EQ(c.GetRetryCount(), 1);
    EXPECT_EQ(c.Connect("not an address", "1"), 0);
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepConnect);
    EXPECT_EQ(c.GetRetryCount(), 2);

    EXPECT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepConnected);
    EXPECT_EQ(c.GetRetryCount(), 0);
    EXPECT_NE(c.IsConnected(), 0);
    EXPECT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 0);  // already connected
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepAlready);
    EXPECT_EQ(c.GetRetryCount(), 0);

    EXPECT_EQ(c.Close(), 1);
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepNone);
    EXPECT_EQ(c.IsConnected(), 0);
    const uint8_t b[1] = {1};
    EXPECT_EQ(c.Send(b, 1), -1);
    EXPECT_EQ(c.Receive(), -1);
}

TEST_F(MyTcpTest, FourFailuresThenASuccessTellTheUserOnce) {
    plat::dialog::ClearRecords();
    MyTcp c;
    c.SetServerCode(3);
    const std::string closed = std::to_string(ClosedPort());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Connect("127.0.0.1", closed.c_str()), 0);
    EXPECT_EQ(c.GetRetryCount(), 4);
    EXPECT_TRUE(plat::dialog::Records().empty());
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_EQ(plat::dialog::Records().size(), 1u);
    EXPECT_EQ(plat::dialog::Records()[0].caption, u"Error");
    EXPECT_EQ(plat::dialog::Records()[0].text, u"NonData[code 3]");
    EXPECT_EQ(c.GetRetryCount(), 0);
    c.Close();
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    EXPECT_EQ(plat::dialog::Records().size(), 1u);
    // Three failures are not enough.
    MyTcp d;
    for (int i = 0; i < 3; ++i) d.Connect("127.0.0.1", closed.c_str());
    fixture::LoopbackTcpServer other;
    ASSERT_EQ(d.Connect(other.Ip(), other.PortText().c_str()), 1);
    EXPECT_EQ(plat::dialog::Records().size(), 1u);
}

TEST_F(MyTcpTest, AConnectIsBoundedAndACloseFromAnotherThreadAbortsIt) {
    FullListener full;
    const std::string port = std::to_string(full.port);
    MyTcp c;
    c.SetConnectTimeout(300);
    EXPECT_EQ(c.Connect("127.0.0.1", port.c_str()), 0);
    EXPECT_EQ(c.GetLastStep(), MyTcp::kStepConnect);
    EXPECT_EQ(c.GetLastError(), plat::net::kWsaEtimedout);

    MyTcp d;
    d.SetConnectTimeout(20000);
    std::atomic<int> result{-1};
    const auto start = std::chrono::steady_clock::now();
    std::thread connector([&] { result = d.Connect("127.0.0.1", port.c_str()); });
    while (d.GetSocket() < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    d.Close();
    connector.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_EQ(d.GetLastError(), plat::net::kWsaEconnaborted);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(d.GetSocket(), -1);
}

TEST_F(MyTcpTest, MergedSplitAndGarbageLedPacketsArriveThroughNotifications) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    Bind(c);
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdWrite) == 1; }));

    const Bytes a = fixture::GamePacket(30, Body(400, 1));
    const Bytes b = fixture::GamePacket(31, Body(4, 2));
    const Bytes wrapped = fixture::GamePacket(68, Body(3000, 0));
    Bytes merged = a;
    merged.insert(merged.end(), b.begin(), b.end());
    ASSERT_TRUE(m_server.Send(merged));
    ASSERT_TRUE(PumpUntil([&] { return m_packets.size() == 2; }));

    const Bytes split = fixture::GamePacket(40, Body(1000, 3));
    ASSERT_TRUE(m_server.Send(split.data(), 500));
    PumpFor(50);
    EXPECT_EQ(m_packets.size(), 2u);
    ASSERT_TRUE(m_server.Send(split.data() + 500, split.size() - 500));
    ASSERT_TRUE(PumpUntil([&] { return m_packets.size() == 3; }));

    Bytes led = {0x01, 0x02, 0x03};
    const Bytes w = fixture::ServerWrapper(wrapped);
    led.insert(led.end(), w.begin(), w.end());
    ASSERT_TRUE(m_server.Send(led));
    ASSERT_TRUE(PumpUntil([&] { return m_packets.size() == 4; }));

    ASSERT_EQ(m_packets.size(), 4u);
    EXPECT_EQ(m_packets[0], a);
    EXPECT_EQ(m_packets[1], b);
    EXPECT_EQ(m_packets[2], split);
    EXPECT_EQ(m_packets[3], wrapped);
    EXPECT_EQ(c.RecvBuffer().Fill(), 0);
    for (const nettest::Note& n : m_notes) EXPECT_EQ(n.socket, c.GetSocket());
    EXPECT_EQ(Count(plat::net::FdClose), 0);

    m_server.Send(a);
    m_server.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdClose) == 1; }));
    PumpFor(50);
    EXPECT_EQ(Count(plat::net::FdClose), 1);
    EXPECT_EQ(m_notes.back().event, static_cast<int>(plat::net::FdClose));
    EXPECT_EQ(m_notes.back().error, 0);
    ASSERT_EQ(m_packets.size(), 5u);  // what came before the end was read first
    EXPECT_EQ(m_packets[4], a);
}

TEST_F(MyTcpTest, ReadIsNotifiedOnceUntilTheNextReceive) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    m_readOnNotify = false;
    Bind(c);
    ASSERT_TRUE(m_server.Send(Body(100, 1)));
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdRead) == 1; }));
    ASSERT_TRUE(m_server.Send(Body(100, 2)));
    PumpFor(100);
    EXPECT_EQ(Count(plat::net::FdRead), 1);
    m_readOnNotify = true;
    EXPECT_GE(c.Receive(), 100);
    PumpUntil([&] { return c.RecvBuffer().Fill() == 200; }, 2000);
    EXPECT_EQ(c.RecvBuffer().Fill(), 200);
}

TEST_F(MyTcpTest, AResetIsNotifiedAsCloseWithItsError) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    Bind(c);
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdWrite) == 1; }));
    m_server.ResetClient();
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdClose) == 1; }));
    EXPECT_EQ(m_notes.back().error, plat::net::kWsaEconnreset);
    PumpFor(50);
    EXPECT_EQ(Count(plat::net::FdClose), 1);
}

// The next socket opened takes a closed one's number: a notification of the closed socket
// still queued would be read as the new one's. Closing takes them out of the queue, and only
// them.
TEST_F(MyTcpTest, ClosingASocketTakesItsQueuedNotificationsWithIt) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    Bind(c);
    const int closed = c.GetSocket();
    const uintptr_t other = static_cast<uintptr_t>(closed + 1);
    // Queued as the poller queues them, before the close: the stream's end, a read, and the
    // same message of another socket.
    plat::win::Post(m_wnd, nettest::kMsg, static_cast<uintptr_t>(closed), plat::win::MakeLParam(plat::net::FdClose, 0));
    plat::win::Post(m_wnd, nettest::kMsg, other, plat::win::MakeLParam(plat::net::FdRead, 0));
    plat::win::Post(m_wnd, nettest::kMsg, static_cast<uintptr_t>(closed), plat::win::MakeLParam(plat::net::FdRead, 0));
    EXPECT_EQ(c.Close(), 1);
    std::vector<plat::win::Msg> left;
    for (plat::win::Msg m; plat::win::PeekMessage(m, true);) left.push_back(m);
    for (const plat::win::Msg& m : left)
        EXPECT_FALSE(m.msg == nettest::kMsg && m.wp == static_cast<uintptr_t>(closed)) << "event " << plat::win::LoWord(static_cast<uintptr_t>(m.lp));
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [&](const plat::win::Msg& m) { return m.msg == nettest::kMsg && m.wp == other; }), 1);
}

TEST_F(MyTcpTest, ReceiveTakesAtMostWhatTheStreamHoldsAndDropsNothing) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    plat::net::Buffers(c.GetSocket(), 1 << 16, 1 << 20);
    const Bytes data = Body(200000, 5);
    ASSERT_TRUE(m_server.Send(data));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (plat::net::Pending(c.GetSocket()) < 200000 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(plat::net::Pending(c.GetSocket()), 200000);
    EXPECT_EQ(c.Receive(), CTcpRecvBuffer::kCapacity);
    EXPECT_EQ(c.Receive(), 0);  // the stream is full: the rest waits in the socket
    EXPECT_EQ(c.RecvBuffer().Fill(), CTcpRecvBuffer::kCapacity);
    EXPECT_EQ(Bytes(c.RecvBuffer().Data(), c.RecvBuffer().Data() + 16), Bytes(data.begin(), data.begin() + 16));
    c.RecvBuffer().Reset();
    EXPECT_EQ(c.Receive(), 200000 - CTcpRecvBuffer::kCapacity);
    EXPECT_EQ(c.RecvBuffer().Data()[0], data[CTcpRecvBuffer::kCapacity]);
    EXPECT_EQ(c.Receive(), -1);  // nothing pending
}

TEST_F(MyTcpTest, APackedSixteenKilobyteRequestReachesThePeerByteExact) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    Bytes req(16384);
    for (size_t i = 12; i < req.size(); ++i) req[i] = static_cast<uint8_t>((i * 7) ^ (i >> 5));
    WriteGameHeader(req.data(), kGameMagic, 396, 16384, 1);
    Bytes wire(req.size() + 1024);
    const int n = PackFieldRequest(req.data(), static_cast<int>(req.size()), wire.data(), static_cast<int>(wire.size()));
    ASSERT_GT(n, 12);
    EXPECT_EQ(c.Send(wire.data(), n), n);
    ASSERT_TRUE(m_server.WaitReceived(static_cast<size_t>(n), 3000));
    const Bytes got = m_server.Received();
    EXPECT_EQ(got, Bytes(wire.begin(), wire.begin() + n));
    std::vector<fixture::ClientRequest> reqs;
    ASSERT_TRUE(fixture::SplitClientStream(got, g_FieldCipher, reqs));
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].packet, req);
}

TEST_F(MyTcpTest, ASendStopsAfterItsTimeLimit) {
    MyTcp c;
    ASSERT_EQ(c.Connect(m_server.Ip(), m_server.PortText().c_str()), 1);
    ASSERT_TRUE(m_server.WaitClient(2000));
    m_server.PauseReading(true);
    Bind(c);
    plat::net::Buffers(c.GetSocket(), 4096, 4096);
    const Bytes big(32 << 20, 0x33);
    const auto start = std::chrono::steady_clock::now();
    const int sent = c.Send(big.data(), static_cast<int>(big.size()));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, static_cast<int>(big.size()));
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LT(took, std::chrono::milliseconds(5000));
    // The blocked send asked for a write notification.
    m_server.PauseReading(false);
    EXPECT_TRUE(PumpUntil([&] { return Count(plat::net::FdWrite) >= 2; }));
}

TEST_F(NetLoopbackTest, UdpDatagramsBothWays) {
    fixture::LoopbackUdpPeer peer;
    const plat::net::Sock s = plat::net::Udp();
    ASSERT_NE(s, plat::net::kInvalid);
    ASSERT_TRUE(plat::net::BindLoopback(s, 0));
    plat::net::Buffers(s, 320000, 320000);
    ASSERT_TRUE(plat::net::AsyncSelect(s, m_wnd, nettest::kMsg, plat::net::FdRead | plat::net::FdWrite));
    const uint16_t port = plat::net::LocalPort(s);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(peer.SendTo(port, "hello", 5));
    ASSERT_TRUE(PumpUntil([&] { return Count(plat::net::FdRead) == 1; }));
    char buf[100] = {};
    plat::net::SockAddr4 from;
    EXPECT_EQ(plat::net::RecvFrom(s, buf, sizeof buf, &from), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(ntohs(from.port), peer.Port());
    EXPECT_EQ(plat::net::AddrText(from.address), "127.0.0.1");
    EXPECT_EQ(plat::net::SendTo(s, "back", 4, plat::net::MakeAddr("127.0.0.1", peer.Port())), 4);
    ASSERT_TRUE(peer.WaitDatagrams(1, 2000));
    EXPECT_EQ(peer.Datagrams()[0], Bytes({'b', 'a', 'c', 'k'}));
    plat::net::Close(s);
}

TEST_F(NetLoopbackTest, ReadinessWakesAnIdleWaitOfTheLoop) {
    fixture::LoopbackUdpPeer peer;
    const plat::net::Sock s = plat::net::Udp();
    ASSERT_TRUE(plat::net::BindLoopback(s, 0));
    ASSERT_TRUE(plat::net::AsyncSelect(s, m_wnd, nettest::kMsg, plat::net::FdRead));
    plat::win::Backend* backend = plat::win::CurrentBackend();
    ASSERT_NE(backend, nullptr);
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        peer.SendTo(plat::net::LocalPort(s), "x", 1);
    });
    const auto start = std::chrono::steady_clock::now();
    backend->WaitEvents(10000);
    const auto waited = std::chrono::steady_clock::now() - start;
    sender.join();
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_TRUE(PumpUntil([&] { return Count(plat::net::FdRead) == 1; }, 2000));
    plat::net::Close(s);
}
