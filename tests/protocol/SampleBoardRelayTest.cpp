// Two clients of the local field server playing the board mini-game with each other: the client
// of this test on one field connection, a raw connection of the test's own standing for the
// other client on a second one, and the relay between them passing the mini-game records on.
#include "GroundFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "support/SampleBoardRelay.h"
#include "support/UdpPeers.h"
#include "support/ScopedGameDialog.h"
#include "ui/events/minigames/MiniGameLobby.h"

namespace boardrelaytest {

constexpr int32_t kMe = 7, kOther = 3;

// The other client's side of its field connection: plain game frames out, whole frames in.
class RawFieldClient {
public:
    explicit RawFieldClient(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawFieldClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool Connected() const { return m_connected; }
    bool Send(const std::vector<uint8_t>& frame) const {
        return ::send(m_fd, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    // The next whole frame of an id (others are passed over), empty when none came in 3 s.
    std::vector<uint8_t> Next(uint16_t id) {
        for (int waited = 0; waited < 300;) {
            while (m_in.size() >= 12) {
                const size_t length = static_cast<size_t>(m_in[4] | m_in[5] << 8);
                if (length < 12 || m_in.size() < length) break;
                std::vector<uint8_t> frame(m_in.begin(), m_in.begin() + static_cast<long>(length));
                m_in.erase(m_in.begin(), m_in.begin() + static_cast<long>(length));
                if ((frame[2] | frame[3] << 8) == id) return frame;
            }
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) {
                ++waited;
                continue;
            }
            uint8_t buf[4096];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) return {};
            m_in.insert(m_in.end(), buf, buf + n);
        }
        return {};
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    std::vector<uint8_t> m_in;
};

int32_t At32(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// A mini-game record from the other client: sender, receiver, command and the two arguments.
std::vector<uint8_t> OtherRecord(int32_t sender, int32_t receiver, int32_t command, int32_t a = -1, int32_t b = -1) {
    std::vector<uint8_t> body(244, 0);
    for (auto [at, v] : {std::pair<size_t, int32_t>{0, sender}, {4, receiver}, {8, command}, {12, a}, {16, b}, {20, -1}})
        std::memcpy(body.data() + at, &v, 4);
    return fixture::GamePacket(396, body);
}

class SampleBoardRelay : public groundfix::GroundSession {
protected:
    void SetUp() override {
        GroundSession::SetUp();
        g_nMyPlayerIndex = kMe;
        me.m_szName = u"Alder";
        me.m_bActive = true;
        g_pMyPlayer = &me;
        board->SetVisible(false);
        board->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        fixture::BoardRelaySide mine, theirs;
        mine.field = &peer;
        mine.index = kMe;
        mine.shown.entry.Id(kMe).Name("Alder").Pos(600, 640).Gender(1).Level(12).ShowAll();
        theirs.field = &second;
        theirs.index = kOther;
        theirs.shown.entry.Id(kOther).Name("Birch").Pos(660, 640).Gender(2).Level(12).ShowAll();
        relay = std::make_unique<fixture::SampleBoardRelay>(mine, theirs);
        other = std::make_unique<RawFieldClient>(second.Port());
        ASSERT_TRUE(other->Connected());
        ASSERT_TRUE(second.WaitClients(1, 3000));
    }
    void TearDown() override {
        other.reset();
        relay.reset();
        g_OmokGame.Close();
        g_nSelectedPlayerId = -1;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        ResetAllPeers();
        GroundSession::TearDown();
    }
    // A datagram to where a side is shown (its own loopback address and port).
    bool ToShown(const fixture::UdpSocketPeer& from, int side, const fixture::Datagram& d) const {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(relay->Shown(side).Port());
        a.sin_addr.s_addr = htonl(relay->Shown(side).Address());
        return ::sendto(from.Socket(), d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a) ==
               static_cast<ssize_t>(d.size());
    }
    // Serves until the relay has said something.
    std::vector<std::string> Served() {
        std::vector<std::string> lines;
        for (int i = 0; i < 300 && lines.empty(); ++i) {
            lines = relay->Serve(true, true);
            if (lines.empty()) fixture::PumpMessagesUntil([] { return false; }, 10);
        }
        return lines;
    }

    fixture::LoopbackFieldPeer second;
    std::unique_ptr<fixture::SampleBoardRelay> relay;
    std::unique_ptr<RawFieldClient> other;
    fixture::ScopedGameDialog board{29223, 0, 0};
    jObject_MyPlayer me;
};

TEST_F(SampleBoardRelay, AnInvitationAndItsAcceptanceTravelBetweenTheTwoClients) {
    EXPECT_TRUE(relay->Serve(true, false).empty()) << "nobody is shown before both are in";
    EXPECT_EQ(relay->Serve(true, true), (std::vector<std::string>{"board relay: the two players see each other"}));
    // Each is shown the other at the relay's own address and socket standing for it.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_UserData[kOther].m_nInUse != 0; }, 3000));
    EXPECT_EQ(g_UserData[kOther].m_PeerAddr.port, fixture::NetPort(relay->Shown(1).Port()));
    EXPECT_STREQ(g_UserData[kOther].m_szPublicIP, "127.0.0.4");
    const std::vector<uint8_t> shown = other->Next(68);
    ASSERT_FALSE(shown.empty()) << "the other client is shown this one";

    // The two clients' datagrams: each side's first tells its port; from then on what one sends
    // to the other's socket reaches the other, from the sender's shown socket.
    fixture::UdpSocketPeer mineUdp, otherUdp;
    ASSERT_TRUE(ToShown(mineUdp, 1, {1}));
    ASSERT_TRUE(fixture::WaitReadable(relay->Shown(1).Socket(), 3000));
    EXPECT_EQ(relay->Serve(true, true),
              (std::vector<std::string>{"board relay: player 7 sends from UDP port " + std::to_string(mineUdp.Port())}));
    ASSERT_TRUE(ToShown(otherUdp, 0, {2, 3}));
    ASSERT_TRUE(fixture::WaitReadable(relay->Shown(0).Socket(), 3000));
    EXPECT_EQ(relay->Serve(true, true),
              (std::vector<std::string>{"board relay: player 3 sends from UDP port " + std::to_string(otherUdp.Port()),
                                        "board relay: the players' datagrams pass between them"}));
    const auto toMine = mineUdp.Next(3000);
    ASSERT_TRUE(toMine.has_value());
    EXPECT_EQ(*toMine, (fixture::Datagram{2, 3}));
    ASSERT_TRUE(ToShown(mineUdp, 1, {4}));
    ASSERT_TRUE(fixture::WaitReadable(relay->Shown(1).Socket(), 3000));
    EXPECT_TRUE(relay->Serve(true, true).empty());
    const auto toOther = otherUdp.Next(3000);
    ASSERT_TRUE(toOther.has_value());
    EXPECT_EQ(*toOther, (fixture::Datagram{4}));

    // Its sync then brings its player onto this client's map.
    jObject_Player* p = project().GetPlayer(3);
    p->m_bActive = true;
    p->m_nServerId = kOther;
    p->m_szName = u"Birch";

    // This client invites the other: the record reaches it as it was sent.
    g_nSelectedPlayerId = kOther;
    SendMiniGameInvite();
    ASSERT_EQ(Received(396).size(), 1u);
    EXPECT_EQ(Served(), (std::vector<std::string>{"board relay: command 1 from 7 passed to 3"}));
    const std::vector<uint8_t> invite = other->Next(396);
    ASSERT_EQ(invite.size(), 256u);
    EXPECT_EQ(At32(invite, 12), kMe);
    EXPECT_EQ(At32(invite, 16), kOther);
    EXPECT_EQ(At32(invite, 20), 1);

    // The other accepts on the same map: the board opens here and the join goes back to it.
    ASSERT_TRUE(other->Send(OtherRecord(kOther, kMe, 2, g_nTheme, g_nStage)));
    EXPECT_EQ(Served(), (std::vector<std::string>{"board relay: command 2 from 3 passed to 7"}));
    ASSERT_TRUE(fixture::PumpMessagesUntil([this] { return board->IsVisible(); }, 3000));
    EXPECT_EQ(Served(), (std::vector<std::string>{"board relay: command 4 from 7 passed to 3"}));
    const std::vector<uint8_t> joined = other->Next(396);
    ASSERT_EQ(joined.size(), 256u);
    EXPECT_EQ(At32(joined, 16), kOther);
    EXPECT_EQ(At32(joined, 20), 4);

    // A record that claims another sender is not passed on.
    ASSERT_TRUE(other->Send(OtherRecord(kMe, kMe, 6)));
    EXPECT_EQ(Served(), (std::vector<std::string>{"board relay: a record of player 3 claims sender 7, dropped"}));

    // The other leaves, addressed to no one: the relay addresses it here and the board closes.
    ASSERT_TRUE(other->Send(OtherRecord(kOther, -1, 444)));
    EXPECT_EQ(Served(), (std::vector<std::string>{"board relay: command 444 from 3 passed to 7"}));
    ASSERT_TRUE(fixture::PumpMessagesUntil([this] { return !board->IsVisible(); }, 3000));
}

}  // namespace boardrelaytest
