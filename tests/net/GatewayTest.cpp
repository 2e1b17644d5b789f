/*
 * Checks the platform network layer and the gateway lookup built on it. Route table text is parsed
 * into one adapter entry per interface, and DiscoverGateway reduces an adapter list to the globals
 * g_bGatewayFound and g_szGatewayIP, which each call updates. The remaining tests cover starting
 * the network service through a holder, and the translation of system errors, addresses and ports
 * into the values that Winsock code expects.
 */
#include "net/InitNetwork.h"
#include "platform/Net.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

TEST(Gateway, TheRouteTableGivesEachInterfaceItsFirstGateway) {
    const std::string table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "wlan0\t0000000A\t00000000\t0001\t0\t0\t600\t000000FF\t0\t0\t0\n"
        "ppp0\t00000000\t0101000A\t0003\t0\t0\t700\t00000000\t0\t0\t0\n"
        "ppp0\t00000000\t0201000A\t0003\t0\t0\t800\t00000000\t0\t0\t0\n";
    const auto list = plat::net::ParseRouteTable(table);
    // Five routes make three entries. Gateways are hexadecimal with the lowest byte first:
    // 0102A8C0 reads backwards as C0 A8 02 01, or 192.168.2.1. The later rows of eth0 and ppp0
    // must not replace the gateway already found.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "eth0");
    EXPECT_EQ(list[0].gateway, "192.168.2.1");
    EXPECT_EQ(list[0].type, 6);
    EXPECT_EQ(list[1].gateway, "0.0.0.0");
    EXPECT_EQ(list[2].gateway, "10.0.1.1");
    EXPECT_EQ(list[2].type, 23);
    EXPECT_TRUE(plat::net::ParseRouteTable("").empty());
}

TEST(Gateway, TheLastAdapterWinsWhetherOrNotItHasAGateway) {
    using plat::net::AdapterInfo;
    DiscoverGateway(std::vector<AdapterInfo>{{"a", 6, "192.168.0.1"}, {"b", 24, "10.1.2.3"}});
    EXPECT_TRUE(g_bGatewayFound);
    EXPECT_STREQ(g_szGatewayIP, "10.1.2.3");
    // A last adapter without a gateway still overwrites the usable address of the one before it.
    DiscoverGateway(std::vector<AdapterInfo>{{"a", 6, "192.168.0.1"}, {"b", 71, "0.0.0.0"}});
    EXPECT_STREQ(g_szGatewayIP, "0.0.0.0");
    DiscoverGateway(std::nullopt);  // the list could not be read
    EXPECT_FALSE(g_bGatewayFound);
    DiscoverGateway(std::vector<AdapterInfo>{});
    EXPECT_FALSE(g_bGatewayFound);
}

TEST(Gateway, InitNetworkStartsTheServiceForItsHolder) {
    {
        CWinsockHolder holder;
        // The reference returned is the caller's own holder, not a copy, so the caller's scope
        // decides how long the service runs.
        EXPECT_EQ(&InitNetwork(holder), &holder);
        EXPECT_TRUE(holder.m_bStarted);
    }
    // Cleaned up and started again, the service still binds sockets.
    CWinsockHolder again;
    InitNetwork(again);
    const plat::net::Sock s = plat::net::Udp();
    EXPECT_TRUE(plat::net::AsyncSelect(s, 1, 1029, plat::net::FdRead));
    plat::net::Close(s);
}

TEST(SocketErrors, SystemErrorsBecomeTheNumbersTheGameCompares) {
    struct Case {
        int err, wsa;
    };
    // System error numbers differ between platforms, so no fixed offset would do: ECONNRESET is
    // 104 on Linux but must become 10054. Zero stays zero, meaning no error.
    const Case cases[] = {
        {EWOULDBLOCK, 10035}, {ECONNABORTED, 10053}, {ECONNRESET, 10054}, {ECONNREFUSED, 10061},
        {ETIMEDOUT, 10060},   {EADDRINUSE, 10048},   {ENOTCONN, 10057},   {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::net::WsaFromErrno(c.err), c.wsa) << c.err;
}

TEST(SocketErrors, AddressesParseAsTheDottedParserDoes) {
    EXPECT_EQ(plat::net::AddrText(plat::net::InetAddr("127.0.0.1")), "127.0.0.1");
    EXPECT_EQ(plat::net::InetAddr(""), 0xFFFFFFFFu);
    EXPECT_EQ(plat::net::AddrText(plat::net::InetAddr("1.2.3")), "1.2.0.3");  // the short forms of the parser
    EXPECT_EQ(plat::net::InetAddr("a.b.c.d"), 0xFFFFFFFFu);
    EXPECT_EQ(plat::net::InetAddr("300.1.1.1"), 0xFFFFFFFFu);
    const plat::net::SockAddr4 a = plat::net::MakeAddr("10.0.0.2", 8000);
    EXPECT_EQ(a.family, 2);
    // 8000 is 0x1F40; with its bytes swapped for the network it reads 0x401F on a little-endian
    // machine.
    EXPECT_EQ(a.port, 0x401F);  // network order
}

TEST(SocketErrors, BindingAPortInUseFailsWithItsNumber) {
    const plat::net::Sock a = plat::net::Udp();
    // Port 0 lets the system choose a free port, so the test does not depend on a fixed one.
    // Socket a stays open while b tries the same port.
    ASSERT_TRUE(plat::net::BindLoopback(a, 0));
    const plat::net::Sock b = plat::net::Udp();
    EXPECT_FALSE(plat::net::BindLoopback(b, plat::net::LocalPort(a)));
    // Read before the sockets are closed, since a later call could replace the last error.
    EXPECT_EQ(plat::net::LastError(), plat::net::kWsaEaddrinuse);
    plat::net::Close(a);
    plat::net::Close(b);
}
