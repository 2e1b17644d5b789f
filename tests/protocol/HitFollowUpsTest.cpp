// What the local player's side answers when another player reports its hit on it, end to end:
// the hit player's defence arrives from its peer over UDP; the reflected and thorn damage, the
// counter pushes and the counter go to the peer (PlayerDamage, TargetEffect) and, each as its
// copy, to the server's UDP address, byte for byte; their damage requests (70) and the low-life
// request 71 reach the loopback field server through its framing, cipher and compression; the
// local player's relayed strike of 31405 sends its condition request there too.
#include "UdpFieldWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerAppliers.h"
#include "protocol/UdpAppliers.h"
#include "stage/MyStage.h"
#include "support/LearnedSkills.h"
#include "support/EffectArt.h"
#include "support/FieldSessionTest.h"
#include "support/ItemFileWriter.h"
#include "support/PeerDatagrams.h"
#include "support/ScrambledFileWriter.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
using udpfield::kMe;
using udpfield::kOther;

// A defence of the other player struck by the local player: damage 400 taken.
fixture::PeerBytes StruckDefence(int16_t word = 0, uint8_t counterPush = 0) {
    fixture::PeerBytes d = fixture::PeerDatagram(44, kOther);
    d[16] = 2;
    fixture::Put(d, 20, int32_t{400});
    fixture::Put(d, 28, int32_t{kMe});
    fixture::Put(d, 38, word);
    d[49] = counterPush;
    return d;
}

// The PlayerDamage the local player reports of itself, as it goes out (sequence word at 8).
Bytes OwnDamage(int32_t damage, int32_t amount, int8_t code, int32_t skill, int8_t level, uint32_t seq) {
    PKT_UDP_PLAYER_DAMAGE r;
    r.Init();
    r.Set<uint32_t>(8, seq);
    r.Set<int32_t>(12, kMe);
    r.Set<int32_t>(16, damage);
    r.Set<int32_t>(28, amount);
    if (code) {
        r.Set<uint8_t>(22, static_cast<uint8_t>(code));
        r.Set<int32_t>(24, skill);
        r.Set<uint8_t>(40, static_cast<uint8_t>(level));
    }
    return Bytes(r.Data(), r.Data() + PKT_UDP_PLAYER_DAMAGE::kSize);
}

// The field server's damage request body (after the header) with amount and code.
Bytes Req70Body(int32_t amount, int16_t code) {
    PKT_CS_70 r;
    r.Init();
    r.Set<int32_t>(12, amount);
    r.Set<int16_t>(16, code);
    return Bytes(r.Data() + 12, r.Data() + PKT_CS_70::kSize);
}

Bytes BodyOf(const Bytes& packet) { return packet.size() > 12 ? Bytes(packet.begin() + 12, packet.end()) : Bytes{}; }

SkillDataRec Rows(int32_t id, int row, float v) {
    SkillDataRec rec;
    rec.id = id;
    rec.effects.resize(6);
    for (float& f : rec.effects[static_cast<size_t>(row)].values) f = v;
    return rec;
}

class HitFollowUps : public udpfield::UdpFieldWorld {
protected:
    void SetUp() override {
        UdpFieldWorld::SetUp();
        savedSkills = g_M000011Tbl;
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        g_MyInfoState.m_nHP = 500;
    }
    void TearDown() override {
        g_M000011Tbl = savedSkills;
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_nHP = 0;
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        UdpFieldWorld::TearDown();
    }
    void SkillData(const std::vector<SkillDataRec>& records) {
        const auto bytes = fixture::SkillDataFile(records);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    void FromPeer(const fixture::PeerBytes& d) {
        ASSERT_TRUE(peers.Peer(0).SendTo(g_nUdpPort, d));
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    // The next datagram the peer and the server's UDP address each received.
    Bytes AtPeer() { return Next(peers.Peer(0)); }
    Bytes AtServer() { return Next(peers.Server()); }
    static Bytes Next(fixture::UdpSocketPeer& s) {
        std::optional<fixture::Datagram> d = s.Next(3000);
        return d ? Bytes(d->begin(), d->end()) : Bytes{};
    }
    // Nothing else reached the peer: the next datagram there is a marker broadcast now.
    void ExpectNothingElseAtPeer() {
        auto m = PKT_UDP_TARGET_EFFECT();
        m.Init();
        m.Set<int32_t>(12, kMe);
        m.Set<int32_t>(16, 1);
        g_UdpClient.SendTargetEffect(&m);
        const Bytes next = AtPeer();
        ASSERT_EQ(next.size(), PKT_UDP_TARGET_EFFECT::kSize);
        EXPECT_EQ(PeerField<int32_t>(next.data(), 16), 1);
    }
    // The expected bytes with the counter word of what arrived.
    static Bytes WithCounterOf(Bytes b, const Bytes& got) {
        if (got.size() >= 12) std::memcpy(&b[8], &got[8], 4);
        return b;
    }
    // A copy for the server carries the own index in the sequence word.
    static Bytes AsServerCopy(Bytes b) {
        std::memcpy(&b[8], &kMe, 4);
        return b;
    }

    M000011Tbl savedSkills;
};

TEST_F(HitFollowUps, AnArmedReflectionCostsTheLocalPlayerItsShareAndIsReported) {
    fixture::ItemFileWriter w;
    auto item = fixture::MakeItem<ItemRec8800000>(8872041);
    item.baseValue = 25;
    w.items.cat11.Append(item);
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // Element 4 with the element-effect flag arms the reflection of this very hit.
    const uint32_t seq = g_PacketSeq;
    FromPeer(StruckDefence(0x104));
    EXPECT_EQ(other->m_bReflectArmed, 0) << "taken by the reflection";
    EXPECT_EQ(g_MyInfoState.m_nHP, 400);
    const Bytes expected = OwnDamage(100, 100, 0, 0, 0, seq);
    EXPECT_EQ(AtPeer(), expected);
    EXPECT_EQ(AtServer(), AsServerCopy(expected));
    const auto reqs = Received(70);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].size(), 32u);
    EXPECT_EQ(BodyOf(reqs[0]), Req70Body(100, 0));
    // Unarmed, nothing is reported.
    FromPeer(StruckDefence());
    EXPECT_EQ(g_MyInfoState.m_nHP, 400);
    ExpectNothingElseAtPeer();
}

TEST_F(HitFollowUps, ThornsReportTheirShareAndLowLifeSendsRequest71) {
    SkillData({Rows(32204, 2, 10.0f)});
    other->m_nThornLevel = 45;  // 32204 at level 5
    g_MyInfoState.m_nHP = 30;
    const uint32_t seq = g_PacketSeq;
    FromPeer(StruckDefence());
    const Bytes expected = OwnDamage(40, 40, 0, 0, 0, seq);
    EXPECT_EQ(AtPeer(), expected);
    EXPECT_EQ(AtServer(), AsServerCopy(expected));
    const auto reqs = Received(70);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(BodyOf(reqs[0]), Req70Body(40, 0));
    const auto low = Received(71);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0].size(), 12u);
    EXPECT_EQ(g_MyInfoState.m_nHP, 30) << "thorns cost no life here";
}

TEST_F(HitFollowUps, CounterPushesAndTheCounterPushTheLocalPlayerBack) {
    SkillData({Rows(10110, 3, 1.0f), Rows(13310, 3, 100.0f)});
    fixture::LearnSkillAt(1, 0, 13310, 1);
    other->m_anPushCounterLevel[0] = 3;
    other->m_nCounterLevel = 4;
    const uint32_t seq = g_PacketSeq;
    FromPeer(StruckDefence(0, 1));
    EXPECT_EQ(other->m_abCounterPush[0], 1);
    const Bytes push = OwnDamage(1, 0, 6, 10110, 3, seq);
    const Bytes counter = OwnDamage(1, 0, 6, 13310, 4, seq);
    PKT_UDP_TARGET_EFFECT t;
    t.Init();
    t.Set<uint32_t>(8, seq);
    t.Set<int32_t>(12, kOther);
    t.Set<int32_t>(16, 2734);
    const Bytes effect(t.Data(), t.Data() + PKT_UDP_TARGET_EFFECT::kSize);
    // Each report carries the field connection's counter as it is when the report is built; the
    // damage request sent between two reports moves it on.
    const Bytes gotPush = AtPeer(), gotCounter = AtPeer(), gotEffect = AtPeer();
    EXPECT_EQ(gotPush, push);
    EXPECT_EQ(gotCounter, WithCounterOf(counter, gotCounter));
    EXPECT_EQ(gotEffect, WithCounterOf(effect, gotEffect));
    EXPECT_NE(PeerField<uint32_t>(gotCounter.data(), 8), seq);
    EXPECT_EQ(AtServer(), AsServerCopy(push));
    EXPECT_EQ(AtServer(), AsServerCopy(counter));
    EXPECT_EQ(AtServer(), AsServerCopy(effect));
    const auto reqs = Received(70, 2);
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(BodyOf(reqs[0]), Req70Body(1, 6));
    EXPECT_EQ(BodyOf(reqs[1]), Req70Body(1, 6));
    // The returned hits came back through the own broadcast: the local player takes condition 6.
    EXPECT_EQ(me.m_chCondition, 6);
}

TEST_F(HitFollowUps, AHitNotMadeByTheLocalPlayerAnswersNothing) {
    SkillData({Rows(32204, 2, 10.0f)});
    other->m_nThornLevel = 45;
    fixture::PeerBytes d = StruckDefence();
    fixture::Put(d, 28, int32_t{kOther + 1});
    FromPeer(d);
    EXPECT_EQ(other->m_nPendingDamage, 400);
    ExpectNothingElseAtPeer();
}

TEST_F(HitFollowUps, TheRelayedStrikeOf31405SendsTheConditionRequest) {
    me.m_chCondition = 5;
    me.m_sConditionTicks = 120;
    fixture::SkillFields s;
    s.skill = 31405;
    s.type = 1;
    s.step = 1;
    const fixture::PeerBytes d = fixture::PlayerSkill(49, kMe, s);
    ASSERT_TRUE(peers.Server().SendTo(g_nUdpPort, d));
    ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
    g_UdpClient.Receive();
    EXPECT_EQ(me.GetAction(), 10);
    EXPECT_EQ(g_MyInfoState.m_Combat.chConditionCode, 5);
    EXPECT_EQ(g_MyInfoState.m_Combat.nConditionDuration, 120);
    const auto reqs = Received(70);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].size(), 32u);
    EXPECT_EQ(BodyOf(reqs[0]), Req70Body(0, 5));
}

}  // namespace

TEST_F(HitFollowUps, OnALeagueArenaAnOpenedLeagueLetsHitsReachOnlyTheLocalPlayersGroup) {
    fixture::PeerBytes d = fixture::PeerDatagram(45, kOther);
    d[64] = 2;
    other->m_nArenaGroup = 1;
    g_nTheme = 105;
    g_nStage = 12;
    const auto hitFor = [&](int group) {
        other->m_nArenaGroup = group;
        other->m_abHitTimeSelector[0] = 0;
        g_MyStage.ApplyPlayerDamage(d.data());
        return other->m_abHitTimeSelector[0] == 2;
    };
    g_bArenaGroupCheck = 0;  // as before any league was set up
    EXPECT_TRUE(hitFor(1)) << "before a league is set up every group is hit";
    g_PvpLeague.Open();
    EXPECT_EQ(g_bArenaGroupCheck, 1);
    // The league's own windows go again; the check stays set.
    g_PvpLeague.Release();
    g_PvpLeague.Reset();
    EXPECT_FALSE(hitFor(1));
    EXPECT_TRUE(hitFor(me.m_nArenaGroup));
    g_nTheme = 105;
    g_nStage = 21;  // not an arena: every group again
    EXPECT_TRUE(hitFor(1));
    g_bArenaGroupCheck = 0;
    other->m_nArenaGroup = 0;
}
