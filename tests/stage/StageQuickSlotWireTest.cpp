// The quick-slot requests off the real send paths: the item use, the placed item, the premium
// item, the pet fusion and the slot move reach the loopback field server byte for byte, and
// the peer message after a firework item reaches a peer on the map and the server's UDP address.
#include <cstdlib>
#include <optional>

#include "EffectStageFixture.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/FieldPeer.h"
#include "support/MessageBoxProbe.h"
#include "support/StageKeyFixture.h"
#include "support/StageKeyItems.h"
#include "support/UdpPeers.h"
#include "ui/QuickSlotEntry.h"

using efffix::Le;
using keyfix::StageKeyTest;
using Bytes = std::vector<uint8_t>;

namespace {

// Four different bytes, so on the wire the value reads 04 03 02 01 and a swapped or shifted
// sequence field cannot match by chance.
constexpr uint32_t kSeq = 0x01020304;

// Fixture for sending through the real key path with a known packet sequence and empty quick
// slots. Tests fill slots with Slot, press keys, and compare what arrives with bytes built by
// Record. The slots, features, inventory and sequence are globals, so TearDown puts them back
// before the base class tears down.
class QuickSlotWire : public StageKeyTest {
protected:
    void SetUp() override {
        StageKeyTest::SetUp();
        savedSeq = g_PacketSeq, savedStep = g_PacketSeqStep;
        // With a step of 0 the sequence stays at the preset, so several requests in one test can
        // all be expected to carry kSeq.
        g_PacketSeq = kSeq, g_PacketSeqStep = 0;
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
    }
    void TearDown() override {
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
        keyfix::ClearInventory();
        keyfix::UnloadItemRows();
        g_MyInfoState.m_bLoaded = false;
        g_QuickSlotFeatures = QuickSlotFeatures();
        g_PacketSeq = savedSeq, g_PacketSeqStep = savedStep;
        fixture::ResetMessageBox();
        StageKeyTest::TearDown();
    }
    static void Slot(int row, int column, int32_t id, int page, int index) {
        g_QuickSlots[row][column] = QuickSlotEntry{id, static_cast<int16_t>(page), static_cast<int16_t>(index)};
    }
    // Builds the 12 header bytes: magic, id, size and check word at two bytes each, then the
    // four-byte sequence.
    static Bytes Header(uint16_t id, uint16_t size, uint32_t seq) {
        return Le({{kGameMagic, 2}, {id, 2}, {size, 2}, {GameCheckWord(kGameMagic, id, size), 2}, {seq, 4}});
    }
    // The size is the caller's figure for the whole record and is not worked out from the body, so
    // it must be 12 plus the body length. Request 168 has a 16-byte body, hence 28.
    static Bytes Record(uint16_t id, uint16_t size, uint32_t seq, const Bytes& body) {
        Bytes r = Header(id, size, seq);
        r.insert(r.end(), body.begin(), body.end());
        return r;
    }
    uint32_t savedSeq = 0, savedStep = 0;
};

}  // namespace

// Four keys produce five requests. The first slot points at page 2, index 5, and the same item
// also lies at index 9, so its key sends the use request 111 for 2/5 and then request 168, which
// moves row 0, column 0 to 2/9.
TEST_F(QuickSlotWire, TheItemRequestsAndTheSlotMoveReachTheFieldServer) {
    fixture::LoopbackFieldPeer peer;
    ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
    ASSERT_TRUE(peer.WaitClients(1, 2000));
    g_FieldServer.SetConnectionLost(false);

    keyfix::LoadItemRows({{8800020}, {8800011, 17, 3}});
    keyfix::PutItem(2, 5, 8800020, 0);
    keyfix::PutItem(2, 9, 8800020, 3);
    keyfix::PutItem(3, 4, 8800011, 2);
    keyfix::PutItem(5, 6, 7810001);
    keyfix::PutItem(5, 9, 7810515);
    Slot(0, 0, 8800020, 2, 5);
    Slot(0, 1, 8800011, 3, 4);
    Slot(0, 2, 7810001, 5, 6);
    Slot(0, 3, 7810515, 5, 9);
    g_QuickSlotFeatures.nPetCount = 1;
    me.SetPos(321, 654);
    // Each key gets its own step, so the requests arrive in slot order and can be checked by
    // index.
    for (int key : {int(keyfix::kZ), int(keyfix::kX), int(keyfix::kC), 0x2F}) {
        Press({key});
        Step();
    }

    ASSERT_TRUE(peer.WaitRequests(5, 3000));
    const auto requests = peer.Requests();
    g_FieldServer.Disconnect();
    // A hard stop, because the checks below index up to requests[4].
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_EQ(requests[0].packet, Record(111, 16, kSeq, Le({{2, 1}, {5, 1}, {0, 2}})));
    EXPECT_EQ(requests[1].packet,
              Record(168, 28, kSeq, Le({{0, 2}, {0, 2}, {8800020, 4}, {2, 2}, {9, 2}, {0, 1}, {0, 3}})));
    // The placed item sends the player's position set above, 321 and 654, followed by its page 3
    // and index 4.
    EXPECT_EQ(requests[2].packet, Record(112, 20, kSeq, Le({{321, 2}, {654, 2}, {3, 1}, {4, 1}, {0, 2}})));
    EXPECT_EQ(requests[3].packet, Record(281, 16, kSeq, Le({{6, 1}, {0, 3}})));
    // Unlike the four before it, this record carries 0 in the sequence field, not kSeq.
    EXPECT_EQ(requests[4].packet, Record(644, 16, 0, Le({{9, 1}, {0, 3}})));
}

TEST_F(QuickSlotWire, TheFireworkItemsPeerMessageGoesToThePeersAndTheServer) {
    // One id serves as player index, server id and session id, and it is found again in the body
    // and in the server copy's sequence field.
    constexpr int kId = 1234;
    g_nTheme = 2, g_nStage = 1;
    g_nMyPlayerIndex = kId;
    me.m_nServerId = kId;
    fixture::UdpPeerMap peers(1, 10, 2, 1);
    // TearDown does not restore these hooks, so the test keeps a copy and puts it back before the
    // datagram checks.
    const UdpGameHooks savedHooks = g_UdpGame;
    // The peer messages go out only while the game has a local player.
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return true;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kId, 2, 1, peers));
    g_FieldServer.SetConnectionLost(false);

    keyfix::LoadItemRows({{8890215}});
    keyfix::PutItem(1, 2, 8890215, 5);
    Slot(0, 0, 8890215, 1, 2);
    // A seed whose first number is a multiple of five: the one-in-five message goes out.
    unsigned seed = 1;
    // The numbers rand() gives for a seed depend on the C library, so a fitting seed is searched
    // for at run time.
    for (;; ++seed) {
        std::srand(seed);
        if (std::rand() % 5 == 0) break;
    }
    // The search has already used up the first number. Seeding again makes the next rand() call
    // return that multiple of five, provided nothing draws a number before the message's own roll.
    std::srand(seed);
    Press({keyfix::kZ});
    Step();
    const auto atPeer = peers.Peer(0).All(200);
    const auto atServer = peers.Server().All(200);
    fixture::CloseUdpSession();
    g_UdpGame = savedHooks;

    // The record's preset 1 at 32 travels with the three fields.
    const Bytes body = Le({{kId, 4}, {11, 2}, {0, 2}, {200, 4}, {0, 4}, {0, 4}, {1, 4}});
    ASSERT_EQ(atPeer.size(), 1u);
    // The same body goes to both receivers, but the header differs: the peer's copy carries the
    // packet sequence, the server's copy the player id. The body puts kId at offset 12, 11 at 16
    // and 200 at 20.
    EXPECT_EQ(atPeer[0], Record(727, 36, g_PacketSeq, body));
    ASSERT_EQ(atServer.size(), 1u);
    EXPECT_EQ(atServer[0], Record(727, 36, kId, body));
}
