// The local player's hit reports read by the players' hit appliers, end to end: what the local
// player's tail broadcasts (its defence, its condition damage) comes back to it through its own
// broadcast and, forwarded by the peer as another player's, is read by the applier of a remote
// player. The bytes both sides share must mean the same to both.
#include "UdpFieldWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "support/PeerDatagrams.h"
#include "support/UdpPeers.h"

namespace {

using Bytes = std::vector<uint8_t>;
using udpfield::kOther;

class OwnHitEcho : public udpfield::UdpFieldWorld {
protected:
    void SetUp() override {
        UdpFieldWorld::SetUp();
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        g_MyInfoState.m_nHP = 1000;
    }
    void TearDown() override {
        g_MyInfoState.m_nHP = 0;
        UdpFieldWorld::TearDown();
    }
    // The next datagram of that id the peer received from the local player.
    Bytes AtPeer(uint16_t id) {
        for (;;) {
            std::optional<fixture::Datagram> d = peers.Peer(0).Next(3000);
            if (!d) return {};
            if (d->size() >= 4 && (d->at(2) | d->at(3) << 8) == id) return Bytes(d->begin(), d->end());
        }
    }
    // The datagram sent back by the peer as its own player's report.
    void BackAsOther(Bytes d) {
        ASSERT_GE(d.size(), 16u);
        const int32_t index = kOther;
        std::memcpy(&d[12], &index, 4);
        ASSERT_TRUE(peers.Peer(0).SendTo(g_nUdpPort, d));
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    template <typename P>
    static void Still(P& p) {
        p.m_bSliding = 0;
        p.m_fAccel = 0.0f;
        p.jObject::SetAction(0);
    }
};

// A missed hit in a pose state: the defence carries the WhisperOfMonster field's flag at 48, which
// every reader takes as "a miss without push", and the first defence mark at 49, which becomes
// both counter-push fields of the hit player.
TEST_F(OwnHitEcho, AMissedDefencePushesOffTheWhisperFieldOnlyAndCarriesItsMark) {
    struct Case {
        const char* what;
        int theme, stage;
        uint8_t markA;
        bool pushed;
    } cases[] = {
        {"ordinary map", 2, 3, 0, true},
        {"whisper field, first stage", 103, 11, 0, false},
        {"whisper field, last stage, marked", 103, 15, 1, false},
        {"past the whisper field, marked", 103, 16, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_nTheme = c.theme, g_nStage = c.stage;
        Still(me);
        Still(*other);
        me.m_chDefenceMarkA = c.markA;
        me.m_chDefenceMarkB = 0;
        me.m_nSentHitState = 0;
        me.m_nHitState = 1;
        me.m_nHitDamage = -1;
        me.ResolveHitState();

        const Bytes sent = AtPeer(44);
        ASSERT_EQ(sent.size(), 60u);
        EXPECT_EQ(sent[48], c.pushed ? 0 : 1);
        EXPECT_EQ(sent[49], c.markA);
        // The local player's own echo.
        EXPECT_EQ(me.GetAction(), 14);
        EXPECT_EQ(me.m_bSliding, c.pushed ? 1 : 0);
        EXPECT_EQ(me.m_fAccel, c.pushed ? 8.0f : 0.0f);
        EXPECT_EQ(me.m_abCounterPush[0], c.markA);
        EXPECT_EQ(me.m_abCounterPush[1], c.markA);
        // Another client reading the same report of its player.
        BackAsOther(sent);
        EXPECT_EQ(other->GetAction(), 14);
        EXPECT_EQ(other->m_bSliding, c.pushed ? 1 : 0);
        EXPECT_EQ(other->m_fAccel, c.pushed ? 8.0f : 0.0f);
        EXPECT_EQ(other->m_abCounterPush[0], c.markA);
        EXPECT_EQ(other->m_abCounterPush[1], c.markA);
    }
}

// Condition damage reports the second and third marks by their flags: a set mark reaches the
// readers as a set hit-time selector even while its value byte is 0.
TEST_F(OwnHitEcho, ConditionDamageCarriesEverySetMarkAsASetSelector) {
    struct Case {
        const char* what;
        uint8_t flagA, valueA, flagB, valueB, flagC, valueC;
        uint8_t selector[3];
    } cases[] = {
        {"no mark", 0, 0, 0, 0, 0, 0, {0, 0, 0}},
        {"first mark by its value", 1, 4, 0, 0, 0, 0, {4, 0, 0}},
        {"second mark set, value 0", 0, 0, 1, 0, 0, 0, {0, 1, 0}},
        {"third mark set, value 0", 0, 0, 0, 0, 1, 0, {0, 0, 1}},
        {"a value without its flag", 0, 0, 0, 7, 0, 7, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me.m_bMarkA = c.flagA, me.m_chMarkA = c.valueA;
        me.m_bMarkB = c.flagB, me.m_chMarkB = c.valueB;
        me.m_bMarkC = c.flagC, me.m_chMarkC = c.valueC;
        me.m_chCondition = 2;  // a poison-like condition: its damage falls on tick 0
        me.m_sConditionTicks = 0;
        me.m_nConditionBase = 100;
        g_MyInfoState.m_nHP = 1000;
        std::memset(other->m_abHitTimeSelector, 0xEE, sizeof other->m_abHitTimeSelector);
        me.ApplyConditionDamage();
        EXPECT_LT(g_MyInfoState.m_nHP, 1000);

        const Bytes sent = AtPeer(45);
        ASSERT_EQ(sent.size(), 76u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sent[64 + i], c.selector[i]) << "offset " << 64 + i;
        BackAsOther(sent);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(other->m_abHitTimeSelector[i], c.selector[i]) << "selector " << i;
    }
}

}  // namespace
