// What a portal sends, as the loopback peers receive it: datagram 44 to the map's peers and to
// the UDP server (with the own index for the sequence word) before warp request 133 at the
// loopback field server; the high-level and pet rules of theme 1101; request 660 of the
// wedding hall's side room; and the castle-war position 716.
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject_PET.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"
#include "support/UdpPeers.h"
#include "tables/StringTbl.h"
#include "ui/events/ReturnWarp.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 1234;

Bytes Le(std::initializer_list<std::pair<int64_t, int>> fields) {
    Bytes out;
    for (auto [v, n] : fields)
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}
Bytes Header(uint16_t id, uint16_t size, uint32_t seq) {
    return Le({{kGameMagic, 2}, {id, 2}, {size, 2}, {GameCheckWord(kGameMagic, id, size), 2}, {seq, 4}});
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class PortalWire : public fixture::NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        Start();
        g_nMyPlayerIndex = kMe;
        g_nTheme = project->m_nTheme = 10;
        g_nStage = project->m_nStage = 2;
        me.SetPos(120, 230);
        // The UDP client sends to the map while there is a local player.
        m_savedHooks = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, 10, 2, peers));
    }
    void TearDown() override {
        g_ReturnPoint = ReturnPoint{};
        fixture::CloseUdpSession();
        g_UdpGame = m_savedHooks;
        g_nMyPlayerIndex = -1;
        NpcTalkStage::TearDown();
    }
    void AddPortal(int theme, int stage_, int x, int y) {
        delete[] project->m_pGateAreas;
        project->m_pGateAreas = new GateArea[1];
        project->m_nGateAreaCount = 1;
        project->m_pGateAreas[0].rc = RECT{100, 200, 150, 260};
        int32_t* v = project->m_pGateAreas[0].anValue;
        v[0] = theme, v[1] = stage_, v[2] = x, v[3] = y;
    }
    void Down() {
        Press({kDown});
        stage->ProcessDownKey(&me);
    }
    // The requests of that id the field server has received, once at least `atLeast` came in all.
    std::vector<Bytes> Requests(uint16_t id, size_t atLeast) {
        EXPECT_TRUE(peer.WaitRequests(atLeast, 3000));
        std::vector<Bytes> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r.packet);
        return out;
    }
    static Bytes Defence(uint32_t seq, int32_t stance, uint8_t defence) {
        Bytes b = Header(44, 60, seq);
        b = Cat(b, Le({{kMe, 4}, {defence, 1}, {0, 3}, {stance, 4}, {0, 1}, {0, 3}, {-1, 4}, {0, 4}, {1, 1}, {0, 1},
                       {0, 2}, {-1, 4}, {0, 4}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 4}, {0, 4}}));
        return b;
    }

    fixture::UdpPeerMap peers{1, 20, 10, 2};
    UdpGameHooks m_savedHooks;
    fixture::ScopedTextTables texts{{{1113035, "Your pet must rest first."}}, {}};
};

TEST_F(PortalWire, APortalTellsThePeersAndTheServerThenAsksForTheWarp) {
    AddPortal(12, 3, 50, 60);
    stage->m_NpcKeyPlayer.nStance = 7;
    const uint32_t seq = g_PacketSeq;
    Down();
    const auto toPeer = peers.Peer(0).Next(3000);
    ASSERT_TRUE(toPeer.has_value());
    EXPECT_EQ(*toPeer, Defence(seq, 7, 0));
    const auto toServer = peers.Server().Next(3000);
    ASSERT_TRUE(toServer.has_value());
    EXPECT_EQ(*toServer, Defence(kMe, 7, 0)) << "the own index in the sequence word";
    const auto warp = Requests(133, 1);
    ASSERT_EQ(warp.size(), 1u);
    EXPECT_EQ(warp[0], Cat(Header(133, 28, seq), Le({{12, 2}, {3, 2}, {50, 2}, {60, 2}, {0, 4}, {1, 4}})));
    EXPECT_TRUE(g_bWarpPending);
    EXPECT_EQ(stage->m_bWarpRequested, 1);
    EXPECT_FALSE(peer.StreamBroken());
}

// The shop's exit warps to the kept return point: a portal into the shop map keeps the place
// it was taken from, as the shop question's trip does; other portals, and the one out of the
// shop map, leave the kept point as it was.
TEST_F(PortalWire, APortalIntoTheShopMapKeepsTheWayBack) {
    struct Case {
        int fromTheme, fromStage, toTheme;
        bool keeps;
    };
    const ReturnPoint earlier{3, 4, 500, 600, 800, 600, 0};
    for (const Case c : {Case{10, 2, 77, true}, Case{10, 2, 12, false}, Case{77, 1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.fromTheme << "/" << c.fromStage << " to " << c.toTheme);
        g_ReturnPoint = earlier;
        g_bWarpPending = false;
        stage->m_bWarpRequested = 0;
        g_nTheme = project->m_nTheme = c.fromTheme;
        g_nStage = project->m_nStage = c.fromStage;
        me.SetPos(120.4, 229.6);
        const size_t warps = Requests(133, 0).size();
        AddPortal(c.toTheme, 1, 1824, 416);
        Down();
        // Other requests may come before or after it: wait for the warp itself.
        for (size_t n = peer.Requests().size() + 1; Requests(133, 0).size() < warps + 1 && peer.WaitRequests(n, 3000);) ++n;
        EXPECT_EQ(Requests(133, 0).size(), warps + 1) << "the warp is asked for";
        if (c.keeps) {
            EXPECT_EQ(g_ReturnPoint.nTheme, c.fromTheme);
            EXPECT_EQ(g_ReturnPoint.nStage, c.fromStage);
            EXPECT_EQ(g_ReturnPoint.x, 120.0);
            EXPECT_EQ(g_ReturnPoint.y, 230.0);
            EXPECT_EQ(g_ReturnPoint.nWidth, GetScreenWidth());
            EXPECT_EQ(g_ReturnPoint.nHeight, GetScreenHeight());
        } else {
            EXPECT_EQ(g_ReturnPoint.nTheme, earlier.nTheme);
            EXPECT_EQ(g_ReturnPoint.nStage, earlier.nStage);
            EXPECT_EQ(g_ReturnPoint.x, earlier.x);
            EXPECT_EQ(g_ReturnPoint.y, earlier.y);
        }
    }
}

TEST_F(PortalWire, AtLevel120TheRoadTo1101AsksFor1121) {
    AddPortal(1101, 1, 70, 80);
    g_MyInfoState.m_byLevel = 120;
    const uint32_t seq = g_PacketSeq;
    Down();
    const auto warp = Requests(133, 1);
    ASSERT_EQ(warp.size(), 1u);
    EXPECT_EQ(warp[0], Cat(Header(133, 28, seq), Le({{1121, 2}, {1, 2}, {70, 2}, {80, 2}, {0, 4}, {1, 4}})));
}

TEST_F(PortalWire, ARestingPetHoldsTheWarpTo1101AfterThePeersWereTold) {
    AddPortal(1101, 1, 70, 80);
    jObject_PET* pet = project->GetPet(0);
    pet->m_bActive = true;
    pet->m_pOwner = &me;
    pet->m_cMode.Set(2);  // resting, as the pet's own rules leave it
    Down();
    EXPECT_TRUE(peers.Peer(0).Next(3000).has_value()) << "44 went out first";
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), GetStringText(1113035));
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1) << "the pet is asked to follow";
    EXPECT_EQ(stage->m_bWarpRequested, 0);
    // A request sent after it arrives alone: nothing of the warp went before it.
    uint8_t request[12] = {};
    WriteGameHeader(request, kGameMagic, 530, 12, 0);
    g_FieldServer.Send(request, 12);
    const auto all = Requests(530, 1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(Requests(133, 0).empty());
    pet->m_bActive = false;
    pet->m_pOwner = nullptr;
}

TEST_F(PortalWire, TheWeddingSideRoomAsksWith660InsteadOfWarping) {
    g_nTheme = project->m_nTheme = 101;
    g_nStage = project->m_nStage = 4;
    AddPortal(1, 2, 70, 80);
    Down();
    const auto asked = Requests(660, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], Cat(Header(660, 16, 0), Le({{3, 4}})));
    EXPECT_TRUE(Requests(133, 0).empty());
    EXPECT_EQ(stage->m_bWarpRequested, 0);
}

TEST_F(PortalWire, TheTrackedPlayerReportsItsPlaceInTheCastleWar) {
    stage->m_nCastleWarState = 2;
    stage->m_EventBoardA.m_bActive = 1;
    stage->m_EventBoardA.m_nTrackedId = kMe;
    stage->m_EventBoardA.m_nState = 10;
    me.SetPos(321.5, 654.0);
    Down();
    // A moving player, or a bar that runs, reports nothing.
    me.m_fSpeed = 2.0f;
    Down();
    me.m_fSpeed = 0.0f;
    stage->m_bTimedBarActive = 1;
    Down();
    stage->m_bTimedBarActive = 0;
    stage->m_EventBoardA.m_nState = 9;
    Down();
    const auto sent = Requests(716, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Header(716, 28, 0);
    const double xy[2] = {321.5, 654.0};
    const auto* raw = reinterpret_cast<const uint8_t*>(xy);
    want.insert(want.end(), raw, raw + sizeof xy);
    EXPECT_EQ(sent[0], want);
}

}  // namespace
