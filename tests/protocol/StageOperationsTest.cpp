// The stage operations the handlers share: the hit-point drain end to end (the loopback field
// server takes request 70, the loopback peers and the server's UDP address the damage record),
// the two auras a code switches, and the transformation bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Calls the stage's shared operations directly on g_MyStage and checks what they leave in its
// fields, on the field connection and at the UDP peers. The fixture starts the field session
// first, then the UDP session, then a project with a map and a local player, and points the
// globals at them. TearDown detaches those globals again, because the objects behind them belong
// to the fixture and die with it.
constexpr int kMe = 7, kOther = 21, kTheme = 2, kStage = 3;

// Copies the bytes out, so the offset needs no alignment. The range is not checked: at plus the
// size of T must lie within the record.
template <typename T>
T ReadAt(const std::vector<uint8_t>& d, size_t at) {
    T v;
    std::memcpy(&v, d.data() + at, sizeof v);
    return v;
}

class StageOperations : public fixture::FieldSessionTest {
protected:
    StageOperations() : peers(1, 20, kTheme, kStage) {}
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        // The hooks are global, so the old set is kept here and put back in TearDown, after the
        // UDP session that uses them is closed.
        m_saved = g_UdpGame;
        // It looks at g_pMyPlayer when called, not now, so it reports no player until the last
        // step of SetUp. The state pointer may be null.
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return g_pMyPlayer != nullptr;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        ForgetPeerSlots();
        g_nMyPlayerIndex = kMe;
        g_nTheme = kTheme;
        g_nStage = kStage;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.SetPos(300.0, 400.0);
        g_pMyPlayer = &me;
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = m_saved;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        g_MyInfoState.m_nHP = 0;
        g_MyStage.m_bMyAuraA = g_MyStage.m_bMyAuraB = 0;
        for (uint8_t& f : g_MyStage.m_abPeerAuraA) f = 0;
        for (uint8_t& f : g_MyStage.m_abPeerAuraB) f = 0;
        ForgetPeerSlots();
        // The map is a member of the fixture, not something the project owns, so it is detached
        // before the project is destroyed.
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }

    fixture::UdpPeerMap peers;
    UdpGameHooks m_saved;
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
};

TEST_F(StageOperations, TheDrainTakesUpToAThousandAndReportsIt) {
    struct Case {
        // One drain takes at most 1000 and leaves at least 1 point: 1500 loses 1000, 800 loses 799
        // and keeps 1, and 2 loses 1.
        int hp, left, amount;
    } cases[] = {{1500, 500, 1000}, {800, 1, 799}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        g_MyInfoState.m_nHP = c.hp;
        // The peer's list of requests grows from case to case, so the old count is the index of
        // the request this case adds.
        const size_t before = peer.Requests().size();
        // 80 is a multiple of 40, so the drain is due on this frame.
        EXPECT_EQ(g_MyStage.DrainHitPoints(80), c.amount);
        EXPECT_EQ(g_MyInfoState.m_nHP, c.left);
        ASSERT_TRUE(peer.WaitRequests(before + 1, 3000));
        const std::vector<uint8_t> req = peer.Requests()[before].packet;
        ASSERT_EQ(req.size(), 32u);
        EXPECT_EQ(ReadAt<uint16_t>(req, 2), 70);
        EXPECT_EQ(ReadAt<int32_t>(req, 12), c.amount);
        EXPECT_EQ(ReadAt<int16_t>(req, 16), 0);
        EXPECT_EQ(ReadAt<int16_t>(req, 18), -1);
        EXPECT_EQ(ReadAt<int32_t>(req, 20), -1);
        EXPECT_EQ(ReadAt<int32_t>(req, 24), -1);
        EXPECT_EQ(ReadAt<int16_t>(req, 28), 0);
        // The datagrams are collected in each pass, so one is expected per case, where the
        // requests pile up.
        const auto atPeer = peers.Peer(0).All(150);
        ASSERT_EQ(atPeer.size(), 1u);
        EXPECT_EQ(atPeer[0].size(), 76u);
        EXPECT_EQ(ReadAt<uint16_t>(atPeer[0], 2), 45);
        // The damage record carries the amount twice, at 16 and at 28.
        EXPECT_EQ(ReadAt<int32_t>(atPeer[0], 16), c.amount);
        EXPECT_EQ(ReadAt<int32_t>(atPeer[0], 28), c.amount);
        const auto atServer = peers.Server().All(150);
        ASSERT_EQ(atServer.size(), 1u);
        EXPECT_EQ(atServer[0].size(), 76u);
        EXPECT_EQ(ReadAt<int32_t>(atServer[0], 8), kMe);
    }
}

TEST_F(StageOperations, TheDrainWaitsForEveryFortiethFrame) {
    g_MyInfoState.m_nHP = 1500;
    // 41 leaves a remainder of 1 after division by 40, so nothing is taken, returned or sent.
    EXPECT_EQ(g_MyStage.DrainHitPoints(41), 0);
    EXPECT_EQ(g_MyInfoState.m_nHP, 1500);
    EXPECT_TRUE(peers.Peer(0).All(100).empty());
}

// Builds the record by hand, because the operation is called without the server: the index is at
// 12, the code at 16, and the other bytes stay zero.
std::vector<uint8_t> AuraRecord(int32_t index, int8_t code) {
    std::vector<uint8_t> r(20, 0);
    std::memcpy(&r[12], &index, 4);
    r[16] = static_cast<uint8_t>(code);
    return r;
}

TEST_F(StageOperations, AnAuraCodeEndingInFiveShowsItAndOthersClearIt) {
    // The slot is 4 while the player's index is 21. The records name 21, but the aura flags are
    // kept by slot, hence the [4] in the checks.
    jObject_Player* p = project->GetPlayer(4);
    p->m_bActive = true;
    p->m_nServerId = kOther;
    p->SetPos(600.0, 300.0);
    // Code 15 turns A on, 5 turns B on, and 23, which does not end in five, clears B while A keeps
    // its 1.
    g_MyStage.ApplyAuraToggle(AuraRecord(kOther, 15).data());
    EXPECT_EQ(g_MyStage.m_abPeerAuraA[4], 1);
    EXPECT_EQ(g_MyStage.m_abPeerAuraB[4], 0);
    g_MyStage.ApplyAuraToggle(AuraRecord(kOther, 5).data());
    EXPECT_EQ(g_MyStage.m_abPeerAuraB[4], 1);
    g_MyStage.ApplyAuraToggle(AuraRecord(kOther, 23).data());
    EXPECT_EQ(g_MyStage.m_abPeerAuraB[4], 0);
    EXPECT_EQ(g_MyStage.m_abPeerAuraA[4], 1);
    // The local player needs the aura's skill.
    g_MyStage.ApplyAuraToggle(AuraRecord(kMe, 5).data());
    EXPECT_EQ(g_MyStage.m_bMyAuraB, 0);
}

TEST_F(StageOperations, KindElevenLoadsNoTransformBody) {
    // The names are the same for both kinds, so the kind makes the difference: 11 succeeds without
    // loading, 3 tries and fails. Neither has a sprite afterwards, so a true result does not
    // promise one.
    EXPECT_TRUE(g_MyStage.LoadTransformBody(u"missing", u"missing", 11));
    EXPECT_EQ(g_MyStage.GetTransformBodySprite(11), nullptr);
    EXPECT_FALSE(g_MyStage.LoadTransformBody(u"missing", u"missing", 3));
    EXPECT_EQ(g_MyStage.GetTransformBodySprite(3), nullptr);
}

}  // namespace
