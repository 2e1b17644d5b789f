// The UDP client against loopback peers: the socket's port search, the registration at the
// server's UDP address, the refusals of SendToServer, who a broadcast reaches, what Dispatch
// takes from whom and how it moves the peers' addresses, and the statistics file.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "net/CUserData.h"
#include "net/InitNetwork.h"
#include "net/PacketSeq.h"
#include "net/PeerTable.h"
#include "core/CLog.h"
#include "platform/Clock.h"
#include "support/FixtureDir.h"
#include "support/RecordImage.h"
#include "support/ScopedCwd.h"
#include "support/UdpPeers.h"

using fixture::Datagram;
using fixture::RecordImage;
using fixture::UdpMessage;
using fixture::UdpPeerMap;
using fixture::UdpSocketPeer;

namespace {

// The local player's index. SetUp enters it in the peer table with kTheme and kStage, so peers
// given the same pair are on his map.
constexpr int kMe = 5;
constexpr int kTheme = 3, kStage = 7;

// One message that Dispatch handed to the applier, kept as a copy because the pointer the hook
// receives need not outlive the call.
struct Applied {
    uint16_t id;
    Datagram record;
};
std::vector<Applied> s_applied;
bool s_hasPlayer = true;
int s_state = 0;
int s_partner = -1;

// Stands in for the game's local player. The state is written even when there is no player, and a
// null pointer is allowed for callers that do not want it.
bool MyPlayer(int* state) {
    if (state) *state = s_state;
    return s_hasPlayer;
}
int Partner() { return s_partner; }
// Copies as many bytes as the message's row says, so the tests can tell whether the applier is
// given exactly one record.
void Apply(const UdpMessageRow& row, const uint8_t* record) {
    s_applied.push_back({row.wId, Datagram(record, record + row.wSize)});
}

// The field connection as the UDP client sees it: up or not, the own party, the one-peer flag.
constexpr int kPartySlots = 8;
bool s_fieldUp = false;
UdpPartyMember s_party[kPartySlots];
bool s_firstOnly = false;

bool FieldUp() { return s_fieldUp; }
// Returns false for a slot outside 0 to 7. An empty slot still returns true, with a default member
// in it.
bool PartyMember(int slot, UdpPartyMember* member) {
    if (slot < 0 || slot >= kPartySlots) return false;
    *member = s_party[slot];
    return true;
}
bool FirstOnly() { return s_firstOnly; }

// Both fields are in network order, the form in which the peer table and the client keep
// addresses.
plat::net::SockAddr4 Addr(const char* ip, uint16_t port) {
    plat::net::SockAddr4 a;
    a.address = inet_addr(ip);
    a.port = htons(port);
    return a;
}

// Clears the totals and the largest single sizes for both directions, once for other players and
// once for the server.
void ResetCounters(CUdpClient& c) {
    c.m_nSendToUser = c.m_nRecvFromUser = c.m_nSendToUserMax = c.m_nRecvFromUserMax = 0;
    c.m_nSendToServer = c.m_nRecvFromServer = c.m_nSendToServerMax = c.m_nRecvFromServerMax = 0;
}

// Opens the global client on a real socket for each test, with the game and field hooks replaced
// by the small functions above. Tests change those functions' answers through the s_ variables,
// which are set back between tests.
class UdpClient : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are saved before any ASSERT. If SetUp fails, the test body is skipped but
        // TearDown still runs, and it needs the saved hooks to restore.
        m_savedHooks = g_UdpGame;
        g_UdpGame = UdpGameHooks{MyPlayer, Partner, Apply};
        m_savedField = g_UdpField;
        g_UdpField = UdpFieldHooks{FieldUp, PartyMember, FirstOnly};
        s_applied.clear();
        s_hasPlayer = true;
        s_state = 0;
        s_partner = -1;
        g_nMyPlayerIndex = kMe;
        ASSERT_TRUE(SetPeer(kMe, "127.0.0.1", "127.0.0.1", u"me", u"", 0, kTheme, kStage));
        g_nTheme = kTheme;
        g_nStage = kStage;
        // Open may settle on a higher port than the one in g_nUdpPort when that one is taken, and
        // it stores the port it got. Tests therefore send to g_nUdpPort and not to a fixed number.
        ASSERT_TRUE(g_UdpClient.Open());
    }
    void TearDown() override {
        // The socket is closed first; after that the globals and counters that a test may have
        // changed go back to their starting values, among them the port, which Open may have
        // moved.
        g_UdpClient.Close();
        ResetCounters(g_UdpClient);
        g_UdpClient.m_ServerAddr = plat::net::SockAddr4{};
        g_UdpClient.m_szServerAddr[0] = '\0';
        g_UdpClient.m_szFieldServerIP[0] = '\0';
        g_UdpClient.m_bGatewayCopy = false;
        g_nUdpPort = CUdpClient::kFirstPort;
        ResetAllPeers();
        g_nPeerCount = 0;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        g_bStealthMode = false;
        s_firstOnly = false;
        for (auto& m : s_party) m = UdpPartyMember{};
        std::memset(g_szMyPublicIP, 0, sizeof g_szMyPublicIP);
        s_fieldUp = false;
        g_UdpField = m_savedField;
        g_UdpGame = m_savedHooks;
    }
    // From a peer to the client's port, then one Receive as the window message would run it.
    static void Deliver(const UdpSocketPeer& from, const Datagram& d) {
        ASSERT_TRUE(from.SendTo(g_nUdpPort, d));
        // Delivery over loopback is not immediate, so the helper waits until the socket has
        // something to read. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    static size_t AppliedOf(uint16_t id) {
        size_t n = 0;
        for (const Applied& a : s_applied) n += a.id == id;
        return n;
    }
    UdpGameHooks m_savedHooks;
    UdpFieldHooks m_savedField;
};

uint16_t LocalPortOf(plat::net::Sock s) { return plat::net::LocalPort(s); }

TEST(UdpClientOpen, ATakenPortMovesTheBindToTheNextOne) {
    // A port the system hands out, whose successor is free too.
    int taken = -1;
    uint16_t port = 0;
    // Looks for a port that can be held while the one above it is free. Binding to port 0 lets the
    // system choose; if the next port turns out to be taken, the socket is closed and another is
    // tried, up to 20 times.
    for (int attempt = 0; attempt < 20 && taken < 0; ++attempt) {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        socklen_t len = sizeof a;
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        int probe = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in b{};
        b.sin_family = AF_INET;
        b.sin_port = htons(static_cast<uint16_t>(port + 1));
        // The range test has to come first: for 65535 the cast of port + 1 gives 0, and binding to
        // 0 would succeed on any free port.
        const bool nextFree = port < 65535 && bind(probe, reinterpret_cast<sockaddr*>(&b), sizeof b) == 0;
        // The probe only tested the port. It must be closed, or the client would find that port
        // taken as well.
        close(probe);
        if (nextFree) taken = s;
        else close(s);
    }
    ASSERT_GE(taken, 0);
    // Open starts its search at this port, which the socket in taken still holds, so the first
    // bind fails and the next one succeeds.
    g_nUdpPort = port;
    CUdpClient client;
    ASSERT_TRUE(client.Open());
    EXPECT_EQ(g_nUdpPort, port + 1);
    EXPECT_EQ(LocalPortOf(client.Socket()), port + 1);
    // Reopening closes the old socket first and binds the same port again.
    ASSERT_TRUE(client.Open());
    EXPECT_EQ(g_nUdpPort, port + 1);
    EXPECT_TRUE(client.Close());
    EXPECT_FALSE(client.Close());
    close(taken);
    g_nUdpPort = CUdpClient::kFirstPort;
}

TEST_F(UdpClient, RegisterSendsItsIndexToTheServersUdpAddress) {
    UdpPeerMap map(0, 0, kTheme, kStage);
    map.PointClientAtServer();
    const auto got = map.Server().Next(3000);
    ASSERT_TRUE(got);
    // The client's index, 5, is expected twice: in the last header word and in the word at 12.
    EXPECT_EQ(*got, RecordImage(16).GameHeader(36, 16, kMe).U32(12, kMe).bytes);
    EXPECT_STREQ(g_UdpClient.m_szServerAddr, "127.0.0.1");
    EXPECT_EQ(g_UdpClient.m_nSendToServer, 16);
    EXPECT_EQ(g_UdpClient.m_nSendToUser, 0);
}

TEST_F(UdpClient, SendToServerRefusesWhatItMustNotSend) {
    UdpPeerMap map(0, 0, kTheme, kStage);
    map.PointClientAtServer();
    // The registration has to be read first, or the first case below would take it for its own
    // datagram.
    ASSERT_TRUE(map.Server().Next(3000));  // the registration
    s_fieldUp = true;
    const Datagram ping = UdpMessage(48, 16, kMe);
    // The two limits from both sides: 12 and 4,096 bytes are sent, 11 and 4,097 are not. The
    // contents are plain filling without a valid header, so SendToServer judges the size and not
    // the record.
    const Datagram big(4097, 1), largest(4096, 2), smallest(12, 3), tooSmall(11, 4);
    struct Case {
        const char* what;
        bool stealth, field;
        int theme;
        const Datagram* data;
        bool sent;
    } cases[] = {
        {"ordinary", false, true, kTheme, &ping, true},     {"stealth", true, true, kTheme, &ping, false},
        {"no field", false, false, kTheme, &ping, false},   {"no map", false, true, 0, &ping, false},
        {"null", false, true, kTheme, nullptr, false},      {"11 bytes", false, true, kTheme, &tooSmall, false},
        {"12 bytes", false, true, kTheme, &smallest, true}, {"4,096 bytes", false, true, kTheme, &largest, true},
        {"4,097 bytes", false, true, kTheme, &big, false},
    };
    for (const Case& c : cases) {
        g_bStealthMode = c.stealth;
        s_fieldUp = c.field;
        g_nTheme = c.theme;
        // The null case passes a valid length of 16, so the pointer is the only reason to refuse
        // it.
        g_UdpClient.SendToServer(c.data ? c.data->data() : nullptr, c.data ? static_cast<int>(c.data->size()) : 16);
        // A datagram that should arrive gets a long wait, which ends as soon as it is there. A
        // refused one costs the full wait, so that one is short.
        const auto got = map.Server().Next(c.sent ? 3000 : 50);
        EXPECT_EQ(got.has_value(), c.sent) << c.what;
        if (got && c.data) { EXPECT_EQ(*got, *c.data) << c.what; }
    }
}

TEST_F(UdpClient, ABroadcastReachesThePeersOfTheOwnMapAndIsAppliedLocally) {
    UdpPeerMap same(3, 10, kTheme, kStage);
    UdpPeerMap otherStage(1, 20, kTheme, kStage + 1);
    UdpPeerMap otherTheme(1, 21, kTheme + 1, kStage);
    UdpPeerMap gone(1, 22, kTheme, kStage);
    // The entry keeps its address and the right theme and stage, so the in-use mark alone keeps it
    // from being reached.
    g_UserData[22].m_nInUse = 0;
    const Datagram move = UdpMessage(39, 48, kMe);
    g_UdpClient.Broadcast(move.data(), static_cast<int>(move.size()));
    for (int i = 0; i < same.Count(); ++i) {
        // Collects everything that arrives in the period instead of the first datagram, so a peer
        // that got two copies would fail.
        const auto got = same.Peer(i).All(300);
        ASSERT_EQ(got.size(), 1u) << i;
        EXPECT_EQ(got[0], move);
    }
    EXPECT_FALSE(otherStage.Peer(0).Next(50));
    EXPECT_FALSE(otherTheme.Peer(0).Next(50));
    EXPECT_FALSE(gone.Peer(0).Next(50));
    ASSERT_EQ(AppliedOf(39), 1u);
    EXPECT_EQ(s_applied[0].record, move);
    // 144 bytes are three peers at 48. The local player's own entry is on the same map but adds
    // nothing to the total.
    EXPECT_EQ(g_UdpClient.m_nSendToUser, 3 * 48);
    EXPECT_EQ(g_UdpClient.m_nSendToUserMax, 48);
    EXPECT_EQ(g_UdpClient.m_nRecvFromUser, 48);  // the local dispatch counts as received
}

TEST_F(UdpClient, WhoABroadcastReachesInTheSpecialStates) {
    UdpPeerMap map(3, 10, kTheme, kStage);
    const Datagram ping = UdpMessage(48, 16, kMe);
    // Peers are named by position in the map, which starts at index 10; partner 12 is therefore
    // position 2 and partner 11 position 1. In states 202 and 203 only the partner is reached, or
    // nobody without one. The flag limits the broadcast to the first peer on the two listed stages
    // alone, and has no effect on stage 27 of theme 10.
    struct Case {
        const char* what;
        bool player, stealth;
        int state, partner;
        bool firstOnly;
        int theme, stage;
        std::vector<int> reached;  // peers of the map, by position
    } cases[] = {
        {"stealth", true, true, 0, -1, false, kTheme, kStage, {}},
        {"no local player", false, false, 0, -1, false, kTheme, kStage, {}},
        {"SSW game with partner", true, false, 202, 12, false, kTheme, kStage, {2}},
        {"SSW game state 203", true, false, 203, 11, false, kTheme, kStage, {1}},
        {"SSW game without partner", true, false, 203, -1, false, kTheme, kStage, {}},
        {"one peer on theme 10 stage 21", true, false, 0, -1, true, 10, 21, {0}},
        {"one peer on theme 15 stage 26", true, false, 0, -1, true, 15, 26, {0}},
        {"flag off the one-peer stages", true, false, 0, -1, true, 10, 27, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        s_hasPlayer = c.player;
        g_bStealthMode = c.stealth;
        s_state = c.state;
        s_partner = c.partner;
        s_firstOnly = c.firstOnly;
        // Only the two globals change; the peers' entries stay at theme 3 and stage 7. They are
        // still reached in the last case, so the choice of peers cannot compare their entries with
        // these globals.
        g_nTheme = c.theme;
        g_nStage = c.stage;
        s_applied.clear();
        g_UdpClient.Broadcast(ping.data(), static_cast<int>(ping.size()));
        for (int i = 0; i < map.Count(); ++i) {
            const bool expected = std::find(c.reached.begin(), c.reached.end(), i) != c.reached.end();
            EXPECT_EQ(map.Peer(i).All(expected ? 300 : 30).size(), expected ? 1u : 0u) << c.what << " peer " << i;
        }
        EXPECT_EQ(AppliedOf(48), 1u) << c.what;  // applied locally in every case
    }
}

TEST_F(UdpClient, TheSendersSendTheirRecordsWithTheirDefaults) {
    UdpPeerMap map(1, 10, kTheme, kStage);
    // The counter is 9 while the records are initialised and 1 again before they are sent. The 9
    // in the expected headers shows that the senders keep the word written by Init.
    g_PacketSeq = 9;
    PKT_UDP_PLAYER_SYNC sync;
    sync.Init();
    sync.Set<int32_t>(12, kMe);
    PKT_UDP_PLAYER_MOVE move;
    move.Init();
    move.Set<int32_t>(12, kMe);
    // Byte 29 is the high half of the 16-bit word at 28, which is why the expected move has 0xFF00
    // there.
    move.Set<uint8_t>(29, 255);  // the second form of the move
    PKT_UDP_PLAYER_DAMAGE damage;
    damage.Init();
    damage.Set<int32_t>(12, kMe);
    PKT_UDP_PLAYER_CONDITION condition;
    condition.Init();
    condition.Set<int32_t>(12, kMe);
    PKT_UDP_752 state;
    state.Init();
    state.Set<int32_t>(12, kMe);
    g_PacketSeq = 1;
    g_UdpClient.SendPlayerSync(&sync);
    g_UdpClient.SendPlayerMove(&move);
    g_UdpClient.SendPlayerDamage(&damage);
    g_UdpClient.SendPlayerCondition(&condition);
    g_UdpClient.Send752(&state);
    // A null record must send nothing and apply nothing; the comparisons with five expected
    // datagrams below would show a sixth.
    g_UdpClient.SendPlayerSync(nullptr);
    const std::vector<Datagram> expected = {
        RecordImage(124).GameHeader(38, 124, 9).U32(12, kMe).U32(32, 0xFFFFFFFF).U16(64, 256).U16(104, 256).U16(118, 0xFFFF).bytes,
        RecordImage(48).GameHeader(39, 48, 9).U32(12, kMe).U16(28, 0xFF00).U32(32, 0xFFFFFFFF).U16(36, 0xFFFF).bytes,
        RecordImage(76).GameHeader(45, 76, 9).U32(12, kMe).U32(36, 0xFFFFFFFF).U16(40, 1).U32(44, 100).U32(56, 0xFFFFFFFF).bytes,
        RecordImage(36).GameHeader(727, 36, 9).U32(12, kMe).U16(32, 1).bytes,
        RecordImage(16).GameHeader(752, 16, 0).U32(12, kMe).bytes,
    };
    // Compares the whole list, so the number, the order and each byte have to match.
    EXPECT_EQ(map.Peer(0).All(300), expected);
    // Stops here on a different count, because the loop below indexes s_applied by the length of
    // expected.
    ASSERT_EQ(s_applied.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s_applied[i].record, expected[i]) << i;
}

TEST_F(UdpClient, DispatchTakesOnlyWellFormedListedMessagesOfKnownIndices) {
    UdpPeerMap edge(1, 1999, kTheme, kStage);
    Datagram offByOne = UdpMessage(48, 16, 1999);
    // The check word is 261 + 48 + 16 = 325, or 0x0145, so its low byte goes from 0x45 to 0x46
    // without a carry.
    ++offByOne[6];
    Datagram shortMove = UdpMessage(39, 48, 1999);
    // The header still says 48, but one byte is missing. The table below expects the 48 to be
    // counted and nothing to be applied.
    shortMove.resize(47);
    Datagram longSync = UdpMessage(38, 124, 1999);
    longSync.resize(200, 0xEE);  // the rest of a longer datagram is not the record's
    struct Case {
        const char* what;
        Datagram d;
        int applied;
        int counted;  // header length counted as received
    } cases[] = {
        {"sync from 1999", UdpMessage(38, 124, 1999), 1, 124},
        {"sync from 2000", UdpMessage(38, 124, 2000), 0, 124},
        {"sync from -1", UdpMessage(38, 124, -1), 0, 124},
        {"check word off by one", offByOne, 0, 0},
        {"pet sync 266", UdpMessage(266, 40, 1999), 0, 40},
        {"chat line 23", UdpMessage(23, 240, 1999), 1, 240},
        {"ignored 222", UdpMessage(222, 16, 1999), 0, 16},
        {"ignored 468", UdpMessage(468, 16, 1999), 0, 16},
        {"ignored 598", UdpMessage(598, 16, 1999), 0, 16},
        {"shorter than its record", shortMove, 0, 48},
        {"longer datagram", longSync, 1, 124},
        {"header only", Datagram(RecordImage(12).GameHeader(48, 12, 0).bytes), 0, 12},
        {"eleven bytes", Datagram(11, 0), 0, 0},
    };
    for (const Case& c : cases) {
        s_applied.clear();
        // Without the reset the largest size of an earlier case would remain. With one datagram
        // per case, the total and the largest size are equal.
        ResetCounters(g_UdpClient);
        Deliver(edge.Peer(0), c.d);
        EXPECT_EQ(static_cast<int>(s_applied.size()), c.applied) << c.what;
        EXPECT_EQ(g_UdpClient.m_nRecvFromUser, c.counted) << c.what;
        EXPECT_EQ(g_UdpClient.m_nRecvFromUserMax, c.counted) << c.what;
        // The applier gets the record of its size, never the rest of a longer datagram.
        const UdpMessageRow* row = FindUdpMessage(static_cast<uint16_t>(c.d[2] | c.d[3] << 8));
        const size_t record = row ? row->wSize : 0;
        if (c.applied) { EXPECT_EQ(s_applied[0].record, Datagram(c.d.begin(), c.d.begin() + record)) << c.what; }
    }
}

TEST_F(UdpClient, APetSayIsItsTwentyFourBytesOnTheWireBothWays) {
    // Sender index at 12, the line's category at 16 and the line at 20: 24 bytes, check 0x0235.
    UdpPeerMap map(1, 12, kTheme, kStage);
    Datagram say = UdpMessage(280, 24, map.Index(0));
    std::memcpy(say.data() + 16, "\x03\0\0\0\x2a\0\0\0", 8);
    // 0x0105 + 280 + 24 = 565, which is 0x0235.
    ASSERT_EQ(say[6] | say[7] << 8, 0x0235);
    Deliver(map.Peer(0), say);
    ASSERT_EQ(AppliedOf(280), 1u);
    EXPECT_EQ(s_applied.back().record, say);

    s_applied.clear();
    PKT_UDP_PET_SAY mine;
    mine.Init();
    mine.Set<int32_t>(12, kMe);
    g_UdpClient.SendPetSay(&mine);
    const std::optional<Datagram> sent = map.Peer(0).Next(3000);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(*sent, Datagram(RecordImage(24).GameHeader(280, 24, 0).U32(12, kMe).bytes));
}

TEST_F(UdpClient, OnlyThePlayersOwnAddressOrTheServerSpeaksForHim) {
    // Player 30 is stored with a public and a local address that differ and with port 9000. The
    // cases below send from port 9001 and are still accepted, so the sender is recognised by
    // address and not by port.
    ASSERT_TRUE(SetPeer(30, "127.0.0.2", "10.0.0.7", u"p", u"", htons(9000), kTheme, kStage));
    std::strcpy(g_UdpClient.m_szServerAddr, "127.0.0.40");
    g_UdpClient.m_ServerAddr = Addr("127.0.0.40", 9100);
    struct Case {
        const char* what;
        uint16_t id, size;
        int sender;
        const char* from;
        bool applied;
    } cases[] = {
        {"from the public address", 41, 44, 30, "127.0.0.2", true},
        {"from the local address", 41, 44, 30, "10.0.0.7", true},
        {"through the server", 41, 44, 30, "127.0.0.40", true},
        {"from a stranger", 41, 44, 30, "127.0.0.3", false},
        {"for a player not in the table", 41, 44, 31, "127.0.0.2", false},
        {"port message from a stranger", 37, 20, 30, "127.0.0.3", false},
        {"party message from a stranger", 161, 32, 30, "127.0.0.3", false},
        {"emoticon from a stranger", 204, 20, 30, "127.0.0.3", false},
        {"emoticon from the player", 204, 20, 30, "127.0.0.2", true},
        {"emoticon through the server with a bad index", 204, 20, 2000, "127.0.0.40", false},
        {"752 from a stranger", 752, 16, 30, "127.0.0.3", false},
        {"752 through the server", 752, 16, 30, "127.0.0.40", true},
    };
    for (const Case& c : cases) {
        s_applied.clear();
        const Datagram d = UdpMessage(c.id, c.size, c.sender);
        // The server speaks from its UDP port, a peer from its own.
        const uint16_t port = std::strcmp(c.from, "127.0.0.40") == 0 ? 9100 : 9001;
        // Dispatch is called directly with a chosen source, which allows senders that could not
        // reach a loopback socket, such as the player's local address. Even the server cannot
        // speak for an index outside the table, as the case with 2000 shows.
        g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), Addr(c.from, port), c.from);
        EXPECT_EQ(AppliedOf(c.id), c.applied ? 1u : 0u) << c.what;
    }
}

// A stranger's datagrams, several a second, are refused with one log line a second at most; the
// next line says how many were left out.
TEST_F(UdpClient, AFloodOfStrangersDatagramsLogsOneRefusalLineASecond) {
    // The log is opened in a directory of its own, so the search below finds only the lines of
    // this test.
    fixture::ScopedCwd cwd("vdudpflood");
    g_Log.Open();
    // With the virtual clock the whole flood falls into one second, however long the loop really
    // takes.
    plat::clock::UseVirtualClock(true);
    ASSERT_TRUE(SetPeer(30, "127.0.0.2", "10.0.0.7", u"p", u"", htons(9000), kTheme, kStage));
    // Reads the log again on each call and returns each refusal from the fixed phrase to the end
    // of its line, so whatever stands before the phrase does not matter.
    const auto refusals = [&] {
        const auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
        const std::string text(bytes.begin(), bytes.end());
        std::vector<std::string> lines;
        for (size_t at = text.find("who is not that player"); at != std::string::npos;
             at = text.find("who is not that player", at + 1))
            lines.push_back(text.substr(at, text.find("\r\n", at) - at));
        return lines;
    };
    constexpr int kFlood = 50;
    const Datagram d = UdpMessage(38, 124, 30);
    for (int i = 0; i < kFlood; ++i)
        g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), Addr("127.0.0.3", 9001), "127.0.0.3");
    // May be 0 or 1, and the later expectations are worked out from it. With one line logged, 50 -
    // 1 = 49 datagrams went unreported, and that number must appear in the next line.
    const size_t duringFlood = refusals().size();
    EXPECT_LE(duringFlood, 1u) << "refusals in the same second";
    plat::clock::AdvanceVirtual(1000);
    g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), Addr("127.0.0.3", 9001), "127.0.0.3");
    const std::vector<std::string> lines = refusals();
    // The real clock returns before the ASSERT, which could otherwise leave the test with the
    // virtual one still in force.
    plat::clock::UseVirtualClock(false);
    ASSERT_EQ(lines.size(), duringFlood + 1);
    EXPECT_EQ(lines.back(), "who is not that player, dropped (and " + std::to_string(kFlood - duringFlood) +
                                " more like it before this one)");
}

TEST_F(UdpClient, EachMessageMovesTheSendersAddressByItsRule) {
    std::strcpy(g_UdpClient.m_szServerAddr, "127.0.0.40");
    g_UdpClient.m_ServerAddr = Addr("127.0.0.40", 9100);
    struct Case {
        const char* what;
        uint16_t id, size;
        const char* from;
        uint16_t port;
        uint16_t expectedPort;
        uint32_t expectedAddress;
        uint8_t flag;
    } cases[] = {
        {"speed stores the new port", 41, 44, "127.0.0.2", 9555, 9555, inet_addr("127.0.0.2"), 1},
        {"relayed speed leaves it", 41, 44, "127.0.0.40", 9100, 9000, inet_addr("127.0.0.2"), 1},
        {"move-to resets and stores", 40, 36, "127.0.0.2", 9556, 9556, inet_addr("127.0.0.2"), 0},
        {"sync clears the flag and stores", 38, 124, "127.0.0.2", 9557, 9557, inet_addr("127.0.0.2"), 0},
        {"pet move-to resets and stores", 268, 36, "127.0.0.2", 9558, 9558, inet_addr("127.0.0.2"), 0},
        {"744 leaves it", 744, 36, "127.0.0.2", 9559, 9000, inet_addr("127.0.0.2"), 1},
    };
    for (const Case& c : cases) {
        // Sets the entry again for each case, since the case before may have changed its port and
        // flag.
        ASSERT_TRUE(SetPeer(30, "127.0.0.2", "10.0.0.7", u"p", u"", htons(9000), kTheme, kStage));
        const Datagram d = UdpMessage(c.id, c.size, 30);
        g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), Addr(c.from, c.port), c.from);
        EXPECT_EQ(ntohs(g_UserData[30].m_PeerAddr.port), c.expectedPort) << c.what;
        EXPECT_EQ(g_UserData[30].m_PeerAddr.address, c.expectedAddress) << c.what;
        EXPECT_EQ(g_UserData[30].m_bFlag, c.flag) << c.what;
    }
    // 37 sets the port alone and reaches no applier.
    s_applied.clear();
    // The new port travels in the message, in network order at 16. The datagram's own source port,
    // 1234, must not be used.
    const Datagram port = RecordImage(20).GameHeader(37, 20, 0).U32(12, 30).U16(16, htons(7777)).bytes;
    g_UdpClient.Dispatch(port.data(), 20, Addr("127.0.0.2", 1234), "127.0.0.2");
    EXPECT_EQ(ntohs(g_UserData[30].m_PeerAddr.port), 7777);
    EXPECT_TRUE(s_applied.empty());
}

TEST_F(UdpClient, PartyHpSpIsAppliedOnlyInAParty) {
    UdpPeerMap member(1, 40, kTheme, kStage);
    const Datagram hp = UdpMessage(161, 32, 40);
    Deliver(member.Peer(0), hp);
    EXPECT_EQ(AppliedOf(161), 0u);
    // The sender, his address and the datagram stay the same, so his place in the party is the
    // only difference between the two deliveries.
    s_party[0].nIndex = 40;
    Deliver(member.Peer(0), hp);
    EXPECT_EQ(AppliedOf(161), 1u);
}

TEST_F(UdpClient, PartyAndOnePeerSendsReachTheirAddresses) {
    UdpSocketPeer behindOurRouter, elsewhere;
    std::strcpy(g_szMyPublicIP, "203.0.113.9");
    // Slot 1 has our public address, so the local address and our port are used and its port 1 is
    // ignored. Slot 2 has another public address and is reached there on its own port. Slot 3 is
    // empty, and slot 4 behind it gets nothing: its address is the same as that of slot 2, yet one
    // copy arrives.
    s_party[0] = {kMe, "203.0.113.9", "127.0.0.1", htons(1)};
    s_party[1] = {41, "203.0.113.9", "127.0.0.1", htons(1)};
    s_party[2] = {42, "127.0.0.1", "10.9.9.9", htons(elsewhere.Port())};
    s_party[3] = {-1, "127.0.0.1", "127.0.0.1", htons(elsewhere.Port())};
    s_party[4] = {43, "127.0.0.1", "127.0.0.1", htons(elsewhere.Port())};
    const Datagram hp = UdpMessage(161, 32, kMe);
    const uint16_t ownPort = g_nUdpPort;
    g_nUdpPort = behindOurRouter.Port();  // the port a member behind our router listens on
    // No length is passed, so the number of bytes to send has to follow from the record's own
    // header.
    g_UdpClient.SendToParty(hp.data());
    g_nUdpPort = ownPort;
    EXPECT_EQ(behindOurRouter.All(300), std::vector<Datagram>{hp});
    EXPECT_EQ(elsewhere.All(300), std::vector<Datagram>{hp});

    UdpPeerMap map(2, 50, kTheme, kStage);
    // The word at 16 names the receiver: 51 is the second peer of a map that starts at 50, so the
    // first must stay silent.
    const Datagram moveTo = RecordImage(36).GameHeader(40, 36, 0).U32(12, kMe).U32(16, 51).bytes;
    g_UdpClient.SendToOnePeer(moveTo.data());
    EXPECT_TRUE(map.Peer(0).All(50).empty());
    EXPECT_EQ(map.Peer(1).All(300), std::vector<Datagram>{moveTo});
}

TEST_F(UdpClient, TheGatewayCopyIsSentOnlyWhenSwitchedOn) {
    UdpPeerMap map(1, 10, kTheme, kStage);
    UdpSocketPeer gateway;
    const std::string savedGateway = g_szGatewayIP;
    std::strcpy(g_szGatewayIP, "127.0.0.1");
    const uint16_t ownPort = g_nUdpPort;
    // The copy goes to the gateway address on the client's own port number, so that number is set
    // to the port the test gateway listens on.
    g_nUdpPort = gateway.Port();
    const Datagram ping = UdpMessage(48, 16, kMe);
    g_UdpClient.SendToPeer(g_UserData[10].m_PeerAddr, ping.data(), 16);
    EXPECT_EQ(map.Peer(0).All(300).size(), 1u);
    EXPECT_TRUE(gateway.All(50).empty());
    g_UdpClient.m_bGatewayCopy = true;
    g_UdpClient.SendToPeer(g_UserData[10].m_PeerAddr, ping.data(), 16);
    EXPECT_EQ(map.Peer(0).All(300).size(), 1u);
    EXPECT_EQ(gateway.All(300), std::vector<Datagram>{ping});
    g_nUdpPort = ownPort;
    std::strcpy(g_szGatewayIP, savedGateway.c_str());
}

TEST(UdpClientSettings, TheGatewayCopyIsOffUnlessTheLaunchSettingsSayOn) {
    fixture::ScopedCwd cwd("vdudpcfg");
    CUdpClient client;
    client.LoadSettings("./Config/Launch.cfg");
    EXPECT_FALSE(client.m_bGatewayCopy);
    EXPECT_STREQ(client.m_szGatewayFallback, "192.168.0.1");
    // The same client loads three times, which shows what carries over. The first load has no file
    // and gives the defaults; the third file lacks GATEWAY_COPY, and the switch goes back to off
    // instead of staying on.
    cwd.Dir().Write("Config/Launch.cfg", std::string("[UDP]\r\nGATEWAY_COPY=1\r\nGATEWAY_FALLBACK=127.0.0.9\r\n"));
    client.LoadSettings("./Config/Launch.cfg");
    EXPECT_TRUE(client.m_bGatewayCopy);
    EXPECT_STREQ(client.m_szGatewayFallback, "127.0.0.9");
    cwd.Dir().Write("Config/Launch.cfg", std::string("[UDP]\r\nGATEWAY_FALLBACK=../etc\r\n"));
    client.LoadSettings("./Config/Launch.cfg");
    EXPECT_FALSE(client.m_bGatewayCopy);
    EXPECT_STREQ(client.m_szGatewayFallback, "127.0.0.9");  // not an address: the last good one stays
}

TEST(UdpClientStats, TheFileHoldsEightLines) {
    fixture::ScopedCwd cwd("vdudpstats");
    // Writing an empty file makes sure the UserData directory exists before the statistics are
    // written into it.
    cwd.Dir().Write("UserData/keep", std::string());
    CUdpClient client;
    client.WriteStats();
    const std::string zero =
        "UdpSendToUser_TotalSize : 0\r\nUdpRecvFromUser_TotalSize : 0\r\nUdpSendToUser_MaxSize : 0\r\n"
        "UdpRecvFromUser_MaxSize : 0\r\nUdpSendToServer_TotalSize : 0\r\nUdpRecvFromServer_TotalSize : 0\r\n"
        "UdpSendToServer_MaxSize : 0\r\nUdpRecvFromServer_MaxSize : 0\r\n";
    auto bytes = fixture::ReadAll(cwd.Path() / "UserData" / "UdpPacketTransInfo.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), zero);
    // A negative total is printed with its sign, and the other value is the largest a signed
    // 32-bit counter can hold.
    client.m_nSendToUser = -5;
    client.m_nRecvFromServerMax = 2147483647;
    client.WriteStats();
    bytes = fixture::ReadAll(cwd.Path() / "UserData" / "UdpPacketTransInfo.txt");
    const std::string text(bytes.begin(), bytes.end());
    // The first line is 30 characters long with its line end. Finding it at the start also shows
    // that the second call replaced the file and did not append to it.
    EXPECT_EQ(text.substr(0, 30), "UdpSendToUser_TotalSize : -5\r\n");
    EXPECT_NE(text.find("UdpRecvFromServer_MaxSize : 2147483647\r\n"), std::string::npos);
}

}  // namespace
