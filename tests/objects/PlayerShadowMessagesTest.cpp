// The shadow's reports through the real UDP client to loopback peers on 127.0.0.1: their bytes,
// one group per step, the warp hand-shake, and the appliers' refusals.
#include <cstring>
#include <limits>
#include <vector>

#include "PlayerShadowFixture.h"
#include "core/MapNumbers.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/ProtocolNetHooks.h"
#include "net/PacketSeq.h"
#include "net/PeerTable.h"
#include "protocol/UdpAppliers.h"
#include "support/UdpPeers.h"

namespace {

using shfix::kMe;
using shfix::kStandY;

// The header words are little-endian: bytes 0x86 0x01 give 0x0186, which is message 390. The
// datagram must hold at least four bytes.
uint16_t IdOf(const fixture::Datagram& d) { return static_cast<uint16_t>(d[2] | d[3] << 8); }
uint16_t CheckOf(const fixture::Datagram& d) { return static_cast<uint16_t>(d[6] | d[7] << 8); }
// Copies the field out with memcpy because an offset need not suit T's alignment. A field that
// would end beyond the datagram reads as 0, so a check against 0 says little without a size check
// beside it.
template <typename T>
T At(const fixture::Datagram& d, size_t o) {
    T v{};
    if (o + sizeof v <= d.size()) std::memcpy(&v, d.data() + o, sizeof v);
    return v;
}

// The own player (kMe) and peer 10 on map (3, 7); with a server the server's UDP address is a
// loopback socket too (then every loopback datagram counts as relayed by the server).
class ShadowOnPeers : public shfix::ShadowWorld {
protected:
    // The order matters: the hooks are copied before the install changes them, and the port is
    // chosen before the client opens. Settle comes last, so a test starts with no report due and
    // sees only the changes it makes.
    explicit ShadowOnPeers(bool server = true) : peers(1, 10, 3, 7) {
        m_savedHooks = g_UdpGame;
        InstallUdpGame();
        RegisterProtocolNetHooks();
        g_nTheme = 3, g_nStage = 7;
        EXPECT_TRUE(SetPeer(kMe, "127.0.0.1", "127.0.0.1", u"me", u"", 0, 3, 7));
        g_nUdpPort = fixture::FreeUdpPort();
        EXPECT_TRUE(g_UdpClient.Open());
        g_FieldServer.SetConnected(1);
        if (server) {
            peers.PointClientAtServer();
            // Read here and thrown away, otherwise the first ServerGot of a test would count it as
            // a report.
            peers.Server().All(100);  // the registration
        }
        Settle();
    }
    ~ShadowOnPeers() override {
        fixture::CloseUdpSession();
        g_UdpGame = m_savedHooks;
        g_nTheme = g_nStage = 0;
        g_PacketSeq = 0;
    }
    // Nothing left to report.
    void Settle() {
        // SendState reports a state that differs from the value last sent, so copying the current
        // values into the sent ones leaves it nothing to do. Call this before making a change:
        // afterwards the change would count as sent.
        s->m_chSentDirection = s->GetDirection();
        s->m_fSentSpeed = s->m_fSpeed;
        s->m_nPrevJumpState = s->m_nJumpState;
        s->m_nPrevMotionState = s->m_nMotionState;
        s->m_nSentSpellState = s->m_nSpellState;
        s->m_byReportedState = s->m_byReportState;
    }
    std::vector<fixture::Datagram> PeerGot() { return peers.Peer(0).All(150); }
    std::vector<fixture::Datagram> ServerGot() { return peers.Server().All(150); }
    static std::vector<uint16_t> Ids(const std::vector<fixture::Datagram>& ds) {
        std::vector<uint16_t> ids;
        for (const auto& d : ds) ids.push_back(IdOf(d));
        return ids;
    }
    UdpGameHooks m_savedHooks;
    fixture::UdpPeerMap peers;
};

TEST_F(ShadowOnPeers, TheWarpRecordForId1234At100And200State1) {
    ResetPeer(kMe);
    ASSERT_TRUE(SetPeer(1234, "127.0.0.1", "127.0.0.1", u"me", u"", 0, 3, 7));
    g_nMyPlayerIndex = 1234;
    me->m_nServerId = 1234;
    s->m_nServerId = 1234;
    g_PacketSeq = 0x0A0B0C0D;
    s->SetPos(100, 200);
    s->m_byReportState = 1;
    s->SendState();
    // The offsets are those the other tests read: id at 2, check at 6, sequence at 8, player at
    // 12, x and y as floats at 16 and 20, state at 24.
    const std::vector<uint8_t> expected = {0x05, 0x01, 0x86, 0x01, 0x1C, 0x00, 0xA7, 0x02, 0x0D, 0x0C,
                                           0x0B, 0x0A, 0xD2, 0x04, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x42,
                                           0x00, 0x00, 0x48, 0x43, 0x01, 0x00, 0x00, 0x00};
    const auto got = PeerGot();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], expected);
    const auto server = ServerGot();
    ASSERT_EQ(server.size(), 1u);
    std::vector<uint8_t> toServer = expected;
    // Only this word differs: 1234 is 0x04D2, low byte first. The check word is the same as in the
    // peers' copy, so it does not depend on the sequence.
    toServer[8] = 0xD2, toServer[9] = 0x04, toServer[10] = toServer[11] = 0;
    EXPECT_EQ(server[0], toServer) << "the server copy carries the own id in the last header word";
    // The own broadcast is applied here as well: the warp starts.
    EXPECT_EQ(s->m_nWarpCountdown, 10);
    EXPECT_EQ(s->m_byReportedState, 1);
}

TEST_F(ShadowOnPeers, EachReportHasItsIdAndCheckWord) {
    struct Case {
        const char* what;
        void (*set)(jObject_PlayerShadow&);
        // In each row the check word is id + size + 0x0105: for the ground turn 385 + 48 + 261 =
        // 694, which is 0x02B6. A message that changes its size therefore needs a new check word
        // here.
        uint16_t id, check, size;
    } cases[] = {
        {"turn on the ground", [](jObject_PlayerShadow& x) { x.SetDirection(-1); }, 385, 0x02B6, 48},
        {"turn in an aimed jump",
         [](jObject_PlayerShadow& x) {
             // Both jump states are set alike, so the jump itself is not due as a report and only
             // the turn is left, which goes out as 384 instead of 385.
             x.m_bAirborne = 1, x.m_nJumpState = 1, x.m_nPrevJumpState = 1;
             x.SetDirection(-1);
         },
         384, 0x02B1, 44},
        {"jump", [](jObject_PlayerShadow& x) { x.m_nJumpState = 3; }, 386, 0x02AF, 40},
        {"attack", [](jObject_PlayerShadow& x) { x.m_nMotionState = 2; }, 387, 0x02C4, 60},
        {"skill as an attack",
         [](jObject_PlayerShadow& x) {
             x.m_nMotionState = 2, x.m_bySkillUse = 1, x.m_fCastHitValue = 2.5f;
         },
         388, 0x02E5, 92},
        {"spell", [](jObject_PlayerShadow& x) { x.m_nSpellState = 4; }, 389, 0x02D2, 72},
    };
    for (const Case& c : cases) {
        Body(*s, 400);
        s->m_nServerId = kMe;
        s->m_pOwner = me.get();
        Settle();
        c.set(*s);
        s->SendState();
        const auto got = PeerGot();
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_EQ(IdOf(got[0]), c.id) << c.what;
        EXPECT_EQ(CheckOf(got[0]), c.check) << c.what;
        EXPECT_EQ(got[0].size(), c.size) << c.what;
        // The word is g_PacketSeq, as the record for 1234 shows. It reads 0 in all six rounds, so
        // sending a report does not advance it.
        EXPECT_EQ(At<uint32_t>(got[0], 8), 0u) << c.what << ": the peers' copy has sequence 0";
        EXPECT_EQ(At<int32_t>(got[0], 12), kMe) << c.what;
        const auto server = ServerGot();
        ASSERT_EQ(server.size(), 1u) << c.what;
        EXPECT_EQ(At<int32_t>(server[0], 8), kMe) << c.what;
        if (c.id == 388) { EXPECT_EQ(s->m_fCastHitValue, 0.0f) << "the skill value is spent"; }
    }
}

TEST_F(ShadowOnPeers, OneGroupPerStepInTheOrderJumpAttackSpell) {
    s->m_nJumpState = 3;
    s->m_nMotionState = 2;
    s->m_nSpellState = 5;
    std::vector<uint16_t> ids;
    // Three changes are pending and one goes out per step, so the fourth step has to send nothing;
    // the list below then holds exactly three ids.
    for (int step = 0; step < 4; ++step) {
        s->SendState();
        const auto got = PeerGot();
        EXPECT_LE(got.size(), 1u) << step;
        for (const auto& d : got) ids.push_back(IdOf(d));
    }
    EXPECT_EQ(ids, (std::vector<uint16_t>{386, 387, 389}));
    // Back to 0: the spell is reported, the attack and the jump only recorded.
    s->m_nSpellState = 0;
    s->SendState();
    EXPECT_EQ(Ids(PeerGot()), std::vector<uint16_t>{389});
    s->m_nMotionState = 0;
    s->SendState();
    s->m_nJumpState = 0;
    s->SendState();
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_EQ(s->m_nPrevMotionState, 0);
    EXPECT_EQ(s->m_nPrevJumpState, 0);
}

TEST_F(ShadowOnPeers, AMotionChangeDuringAHitOrSkill32201SendsNothingButIsTakenAsSent) {
    for (int k = 0; k < 2; ++k) {
        Settle();
        s->m_bHit = k == 0;
        s->m_nSkillID = k == 1 ? 32201 : 0;
        s->m_fSpeed = 3.0f + k;
        s->SendState();
        EXPECT_TRUE(PeerGot().empty()) << k;
        // Because the speed is recorded although nothing went out, the change is not sent late
        // when the hit or the skill ends.
        EXPECT_EQ(s->m_fSentSpeed, s->m_fSpeed) << k;
    }
}

TEST_F(ShadowOnPeers, EachWarpPhaseSendsOneWarpAndTheSecondPlacesTheShadowBesideItsOwner) {
    // 500 pixels beside a grounded owner: the shadow asks for a warp.
    Owner(800, kStandY);
    me->SetDirection(1);
    s->SetPos(300, kStandY);
    const RECT view{0, 0, 1280, 640};
    std::vector<uint8_t> states;
    double placedX = 0;
    // Twenty steps are enough for the countdowns of the two phases, 10 for state 1 and 5 for state
    // 2, with room to spare for the closing state 0.
    for (int step = 0; step < 20; ++step) {
        s->Process(view);
        for (const auto& d : PeerGot())
            if (IdOf(d) == 390) {
                states.push_back(At<uint8_t>(d, 24));
                if (At<uint8_t>(d, 24) == 2) placedX = At<float>(d, 16);
            }
    }
    EXPECT_EQ(states, (std::vector<uint8_t>{1, 2, 0}));
    EXPECT_EQ(placedX, 850.0) << "50 pixels ahead of the owner";
    EXPECT_EQ(s->m_nWarpCountdown, 0);
    EXPECT_EQ(s->m_byReportState, 0);
}

// Without a server address every loopback datagram is a peer's.
class ShadowFromPeers : public ShadowOnPeers {
protected:
    // The pool's entry 1 becomes the shadow of peer 10 through its server id. The own shadow's x
    // is kept to show later that no message moved it.
    ShadowFromPeers() : ShadowOnPeers(false) {
        other = world->m_Shadows.Get(1);
        Body(*other, 300);
        other->m_nServerId = 10;
        mine = s->GetX();
    }
    void FromPeer(const fixture::Datagram& d) {
        ASSERT_TRUE(peers.Peer(0).SendTo(g_nUdpPort, d));
        // Waiting first makes sure Receive has the datagram to work on. Without it a message that
        // had not arrived yet would look just like one that was refused.
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 500));
        g_UdpClient.Receive();
    }
    // Builds a 48-byte ground report with x at 16, y at 20, speed at 24 and the facing at 28. Y is
    // fixed at 300 and speed at 2, so a test varies only the player id, x and facing; a facing of
    // -1 goes out as byte 0xFF.
    fixture::Datagram Move(int32_t id, float x, int8_t facing) {
        fixture::Datagram d = fixture::UdpMessage(385, 48, id);
        std::memcpy(d.data() + 16, &x, 4);
        const float y = 300.0f, speed = 2.0f;
        std::memcpy(d.data() + 20, &y, 4);
        std::memcpy(d.data() + 24, &speed, 4);
        d[28] = static_cast<uint8_t>(facing);
        return d;
    }
    jObject_PlayerShadow* other = nullptr;
    double mine = 0;
};

TEST_F(ShadowFromPeers, APeersMessageDrivesOnlyItsOwnShadow) {
    FromPeer(Move(10, 640.0f, -1));
    EXPECT_EQ(other->GetX(), 640.0);
    EXPECT_EQ(other->GetDirection(), -1);
    EXPECT_EQ(other->m_fSpeed, 2.0f);
    // A peer naming the local player's id: the own shadow is not touched.
    FromPeer(Move(kMe, 900.0f, -1));
    EXPECT_EQ(s->GetX(), mine);
    // A peer naming a player it is not (one the peer table does not have): dropped.
    FromPeer(Move(11, 111.0f, 1));
    EXPECT_EQ(other->GetX(), 640.0);
}

TEST_F(ShadowFromPeers, BadFieldsAreRefused) {
    // A facing byte other than 1 and 0xFF turns the shadow right.
    other->SetDirection(-1);
    // The odd facing byte does not cost the message its position: x still goes from 300 to 640.
    // Starting from -1 makes the turn to the right visible.
    FromPeer(Move(10, 640.0f, 3));
    EXPECT_EQ(other->GetX(), 640.0) << "facing 3";
    EXPECT_EQ(other->GetDirection(), 1) << "facing 3";
    FromPeer(Move(10, std::numeric_limits<float>::quiet_NaN(), 1));
    EXPECT_EQ(other->GetX(), 640.0) << "x not a number";
    fixture::Datagram warp = fixture::UdpMessage(390, 28, 10);
    const float x = 500.0f, y = 320.0f;
    std::memcpy(warp.data() + 16, &x, 4);
    std::memcpy(warp.data() + 20, &y, 4);
    warp[24] = 7;
    FromPeer(warp);
    EXPECT_EQ(other->m_nWarpCountdown, 0) << "warp state 7";
    warp[24] = 2;
    FromPeer(warp);
    EXPECT_EQ(other->m_nWarpCountdown, 5);
    EXPECT_EQ(other->GetX(), 500.0);
    EXPECT_EQ(other->m_byReportState, 2);
    fixture::Datagram skill = fixture::UdpMessage(388, 92, 10);
    skill[24] = 1;
    skill[56] = 41;  // level beyond the 40 levels
    // Byte 25 arrives as the motion state, so 3 shows that the message was applied and 0 that it
    // was refused. Level 40 is still accepted: the second send differs from the first only in that
    // byte.
    skill[25] = 3;
    FromPeer(skill);
    EXPECT_EQ(other->m_nMotionState, 0) << "level 41";
    skill[56] = 40;
    FromPeer(skill);
    EXPECT_EQ(other->m_nMotionState, 3);
}

}  // namespace
