// Other players over UDP end to end: loopback peers and the server's UDP address send the sync,
// death and kite datagrams through the real socket and header check; the stage applies them to
// the remote players and the local player, answers a sync, and refuses a peer that speaks for
// the local player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Object.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PartyTable.h"
#include "objects/jObject_Effect.h"
#include "stage/MyStage.h"
#include "protocol/UdpAppliers.h"
#include "net/CUserData.h"
#include "core/TextUtil.h"
#include "support/ChatWindowHolder.h"
#include "support/EffectArt.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using fixture::Datagram;
// The local player's index and that of the one loopback peer. Which of them a datagram names
// decides who may send it.
constexpr int kMe = 77, kPeer = 10;

// Writes the raw bytes of v at a byte offset. The type of v sets how many bytes go in, which is
// why callers spell out int32_t or int16_t. The caller must keep at + sizeof(T) within the
// datagram, since nothing checks it. Copying also avoids reading or writing through a misaligned
// pointer.
template <typename T>
void PutAt(Datagram& d, size_t at, T v) {
    std::memcpy(&d[at], &v, sizeof v);
}
// The counterpart of PutAt for received datagrams, with the same bounds left to the caller.
template <typename T>
T At(const Datagram& d, size_t at) {
    T v;
    std::memcpy(&v, &d[at], sizeof v);
    return v;
}
// The message id is stored low byte first at offsets 2 and 3: bytes 40 and 0 give 40.
uint16_t IdOf(const Datagram& d) { return static_cast<uint16_t>(d[2] | d[3] << 8); }

// Builds message 38 of 124 bytes. A dir of 255 is -1 as a signed byte. v1 is the guild's id plus
// one, so 8 means guild 7. v2 packs two numbers: 2003 comes back as value 2 and rank 2.
Datagram Sync(int32_t index, float x, float y, float speed, uint8_t dir = 1, int32_t v1 = 1, int16_t v2 = 0) {
    Datagram d = fixture::UdpMessage(38, 124, index);
    PutAt(d, 16, x);
    PutAt(d, 20, y);
    PutAt(d, 24, speed);
    d[28] = dir;
    PutAt(d, 32, v1);
    PutAt(d, 118, v2);
    return d;
}
// Builds message 47. Its one byte at 16 is the death value, where 0 means alive.
Datagram Dead(int32_t index, int8_t value) {
    Datagram d = fixture::UdpMessage(47, 20, index);
    d[16] = static_cast<uint8_t>(value);
    return d;
}
// Builds a kite move under id 39 or 385. With id 39 the form byte matters: 255 moves the kite and
// 0 makes it an ordinary move. The fixed 5 at 32 comes back as guild 4, and 1003 at 36 as value 1
// and rank 2.
Datagram Kite(uint16_t id, int32_t index, float wind, int8_t step, uint8_t form = 255) {
    Datagram d = fixture::UdpMessage(id, 48, index);
    PutAt(d, 16, 400.0f);
    PutAt(d, 20, 300.0f);
    PutAt(d, 24, wind);
    d[28] = static_cast<uint8_t>(step);
    d[29] = form;
    PutAt(d, 32, int32_t{5});
    PutAt(d, 36, int16_t{1003});
    PutAt(d, 40, int32_t{3});
    return d;
}

// Gives each test a map, a project with its pools, a local player, a chat monitor and an open UDP
// session with one peer and a server address. Tests place remote players themselves, send through
// FromPeer, FromServer or FromSelf, and read the objects afterwards.
class PeerSync : public ::testing::Test {
protected:
    // Theme 3 and stage 7 must agree with g_nTheme, g_nStage and the session opened in SetUp, so
    // that the peer counts as being on the same map.
    PeerSync() : peers(1, kPeer, 3, 7) {}
    void SetUp() override {
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        // Tests put the same peer index into different slots (0, 2, 3 and 5), so slots remembered
        // from an earlier test have to be dropped, both here and in TearDown.
        ForgetPeerSlots();
        g_nMyPlayerIndex = kMe;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = kMe;
        me.SetPos(1000, 500);
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        g_nTheme = 3;
        g_nStage = 7;
        // The hooks are saved before InstallUdpGame replaces them; TearDown puts this copy back.
        m_saved = g_UdpGame;
        InstallUdpGame();
        // A failure here leaves SetUp at once and the test body is skipped, but gtest still runs
        // TearDown, which therefore has to cope with a session that did not open.
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, 3, 7, peers));
        g_pMonitorWnd = &monitor;
    }
    void TearDown() override {
        g_pMonitorWnd = nullptr;
        // The session closes while the hooks and the local player are still in place. The pointers
        // to fixture members are cleared next, because those members die with the fixture.
        fixture::CloseUdpSession();
        g_UdpGame = m_saved;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        // The local death writes both of these globals, and they would carry over into the next
        // test.
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_Combat.nSP = 0;
        ForgetPeerSlots();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    // A remote player in use in that slot.
    jObject_Player* Remote(int slot, int index) {
        // Takes a pooled player, so the project keeps ownership. The server id is what the
        // appliers match against the datagram's index. The start at (500, 500) is the base for the
        // offsets that tests work out.
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = index;
        p->SetPos(500, 500);
        p->SetSprite(art.sprite.get());
        p->m_pMotion = art.motion.get();
        return p;
    }
    // The datagram from the peer's socket (or the server's) through the client's socket.
    void FromPeer(const Datagram& d) { Deliver(peers.Peer(0), d); }
    void FromServer(const Datagram& d) { Deliver(peers.Server(), d); }
    // Sends one datagram and has the client take it once it has arrived, with a limit on the wait.
    // The asserts leave only this function when they fail, so the calling test carries on and its
    // own checks then fail as well.
    void Deliver(fixture::UdpSocketPeer& from, const Datagram& d) {
        ASSERT_TRUE(from.SendTo(g_nUdpPort, d));
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    // The client's own broadcast, dispatched locally.
    static void FromSelf(const Datagram& d) {
        // Passes by the socket and gives a blank sender address. A message about the local player
        // is accepted this way, while the same bytes from a peer are refused.
        g_UdpClient.Dispatch(d.data(), static_cast<int>(d.size()), plat::net::SockAddr4{}, "");
    }

    std::vector<std::u16string> MonitorLines() const { return monitor.ListLines(); }

    // Actions 0-20, one frame each: every action the appliers choose exists.
    fixture::EffectArt art = fixture::UniformEffectArt(std::vector<int>(21, 1), 1, 8);
    CMonitorWnd monitor;
    jMap map;
    // Members are destroyed in reverse order, so the project goes before the map and the art that
    // its objects point to.
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    fixture::UdpPeerMap peers;
    UdpGameHooks m_saved;
};

TEST_F(PeerSync, AFarPlaceIsHeldWithinReachAndAPlaceThatIsNoNumberIsDropped) {
    jObject_Player* p = Remote(3, kPeer);
    // Each axis is held to one million either way, so 6.0e16 becomes 1000000 and -6.0e16 becomes
    // -1000000. The player stays valid but out of view.
    FromPeer(Sync(kPeer, 6.0e16f, -6.0e16f, 0.0f));
    EXPECT_EQ(p->GetX(), 1000000.0);
    EXPECT_EQ(p->GetY(), -1000000.0);
    EXPECT_FALSE(p->IsInView(RECT{0, 0, 800, 600}));
    FromPeer(Sync(kPeer, 300.0f, 200.0f, 0.0f));
    EXPECT_NEAR(p->GetX(), 300.0, 1e-6);
    // NaN and infinity are tried on each axis in turn. One bad coordinate drops the whole place:
    // the good value beside it must not be taken, so both axes keep the 300 and 200 set before.
    for (float bad : {NAN, INFINITY}) {
        FromPeer(Sync(kPeer, bad, 200.0f, 0.0f));
        FromPeer(Sync(kPeer, 300.0f, bad, 0.0f));
        EXPECT_NEAR(p->GetX(), 300.0, 1e-6);
        EXPECT_NEAR(p->GetY(), 200.0, 1e-6);
    }
}

// A jump's rise is a speed of the peer: one far past any map is held to the peer speeds' bound,
// so that the air step's whole-pixel rows stay in range; one that is no number drops the jump.
TEST_F(PeerSync, AJumpsRiseIsHeldToThePeerSpeedBound) {
    jObject_Player* p = Remote(3, kPeer);
    struct Case {
        float rise, held;
    };
    // The rise at 32 ends up in m_fMaxSpeed. -1.0e20 is held to -100, while -12 is within the
    // bound and passes unchanged.
    const Case cases[] = {{-1.0e20f, -100.0f}, {-12.0f, -12.0f}};
    for (const Case& c : cases) {
        Datagram d = fixture::UdpMessage(42, 40, kPeer);
        PutAt(d, 12, int32_t{kPeer});
        PutAt(d, 20, 300.0f);
        PutAt(d, 24, 200.0f);
        PutAt(d, 28, 0.0f);
        PutAt(d, 32, c.rise);
        FromPeer(d);
        EXPECT_FLOAT_EQ(p->m_fMaxSpeed, c.held) << c.rise;
    }
    // This jump asks for x 500 along with a rise that is no number. The player staying at 300,
    // from the jumps before, shows that the whole message was dropped.
    Datagram bad = fixture::UdpMessage(42, 40, kPeer);
    PutAt(bad, 12, int32_t{kPeer});
    PutAt(bad, 20, 500.0f);
    PutAt(bad, 24, 200.0f);
    PutAt(bad, 32, NAN);
    FromPeer(bad);
    EXPECT_NEAR(p->GetX(), 300.0, 1e-6);
}

TEST_F(PeerSync, AnAffiliationIndexBelowOneNamesNoGuild) {
    jObject_Player* p = Remote(3, kPeer);
    // The guild is v1 - 1, so 0 gives -1 directly and lower values are held there. INT32_MIN is in
    // the list because subtracting one from it would overflow.
    for (int32_t v1 : {0, -7, INT32_MIN}) {
        SCOPED_TRACE(v1);
        // A real guild is set first, so that -1 afterwards proves the sync wrote it.
        p->m_nGuildId = 5;
        FromPeer(Sync(kPeer, 600.0f, 288.0f, 0.0f, 1, v1, 2003));
        EXPECT_EQ(p->m_nGuildId, -1);
    }
    FromPeer(Sync(kPeer, 600.0f, 288.0f, 0.0f, 1, 8, 2003));
    EXPECT_EQ(p->m_nGuildId, 7);
}

TEST_F(PeerSync, ASyncPlacesTheRemotePlayerAndDecodesItsAffiliation) {
    jObject_Player* p = Remote(3, kPeer);
    FromPeer(Sync(kPeer, 612.34f, 288.0f, 0.0f, 255, 0, 2003));
    EXPECT_EQ(p->GetDirection(), -1);
    // 612.34 arrives as 612.3: the place is kept to one decimal.
    EXPECT_NEAR(p->GetX(), 612.3, 1e-6);
    EXPECT_EQ(p->m_nGuildId, -1);
    EXPECT_EQ(p->m_nGuildRank, 2);
    EXPECT_EQ(p->m_nGuildValue, 2);
    EXPECT_EQ(MonitorLines(), (std::vector<std::u16string>{u"PLAYER_SYNC_C\n"}));
    // The sync is answered with a move-to of the own state, to that player.
    bool answered = false;
    // Other datagrams may be waiting at the peer, so only id 40 is examined. The reply names the
    // sender at 12, the player it is meant for at 16, and the own x at 20. The flag makes the test
    // fail if no reply came.
    for (const Datagram& d : peers.Peer(0).All(150))
        if (IdOf(d) == 40) {
            answered = true;
            EXPECT_EQ(d.size(), 36u);
            EXPECT_EQ(At<int32_t>(d, 12), kMe);
            EXPECT_EQ(At<int32_t>(d, 16), kPeer);
            EXPECT_FLOAT_EQ(At<float>(d, 20), 1000.0f);
        }
    EXPECT_TRUE(answered);
}

TEST_F(PeerSync, TheSyncedSpeedChoosesTheMovementAction) {
    // Action 0 stands, 1 walks and 2 runs. Running has an upper limit, and a speed beyond it falls
    // back to walking: 10.0 walks without the motion set but runs with it, and 11.5 walks even
    // then. Actions 15 and 16 are left alone at the speeds tried.
    struct Case {
        const char* what;
        float speed;
        bool motionSet;
        int before, after;
    } cases[] = {
        {"still", 0.0f, false, 2, 0},
        {"walking", 5.0f, false, 0, 1},
        {"running", 9.5f, false, 0, 2},
        {"faster than the run without the motion set", 10.0f, false, 1, 1},
        {"with the motion set the run reaches 11", 10.0f, true, 1, 2},
        {"past 11", 11.5f, true, 1, 1},
        {"action 15 stays", 0.0f, false, 15, 15},
        {"action 16 stays", 5.0f, false, 16, 16},
    };
    jObject_Player* p = Remote(0, kPeer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One player serves all the cases, so the form and the starting action are set anew each
        // time.
        p->m_bMusaForm = c.motionSet;
        p->SetAction(c.before);
        FromPeer(Sync(kPeer, 500.0f, 500.0f, c.speed));
        EXPECT_EQ(p->GetAction(), c.after);
    }
}

TEST_F(PeerSync, ASyncForAPlayerOutOfSightOnlyWritesItsLine) {
    // No remote player was put into the pool for this index, so there is nobody to move, yet the
    // monitor still gets its line.
    FromPeer(Sync(kPeer, 500.0f, 500.0f, 0.0f));
    EXPECT_EQ(MonitorLines(), (std::vector<std::u16string>{u"PLAYER_SYNC_C\n"}));
}

TEST_F(PeerSync, TheSeanceStandsBehindItsPlayer) {
    // The offsets are subtracted from the player's new place. Kind 6810004 with the player at
    // (600, 400) stands at (600 - 80, 400 - 100), which is (520, 300).
    struct Case {
        int kind;
        double dx, dy;
    } cases[] = {{6810004, 80, 100}, {6820002, 65, 100}, {6820004, 65, 100}, {6810001, 50, 80}};
    Remote(0, kPeer);
    jObject_Seance* s = project->m_Seances.Get(1);
    s->m_bActive = true;
    s->SetOwner(project->GetPlayer(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        s->m_nKind = c.kind;
        Datagram d = Sync(kPeer, 600.0f, 400.0f, 0.0f, 1);
        d[121] = 1;
        FromPeer(d);
        EXPECT_DOUBLE_EQ(s->GetX(), 600.0 - c.dx);
        EXPECT_DOUBLE_EQ(s->GetY(), 400.0 - c.dy);
    }
}

TEST_F(PeerSync, ADeathValueOfOneInASyncLaysThePlayerDown) {
    jObject_Player* p = Remote(0, kPeer);
    // The death value is already on the player, as the builder puts none in the sync. Speed 0
    // would otherwise choose action 0, so action 20 shows that the death value goes first.
    p->m_bDead = 1;
    p->SetAction(0);
    FromPeer(Sync(kPeer, 500.0f, 500.0f, 0.0f));
    EXPECT_EQ(p->GetAction(), 20);
}

TEST_F(PeerSync, TheRemotePlayersDeathSlidesAndLaysItDown) {
    jObject_Player* p = Remote(0, kPeer);
    p->SetAction(1);
    FromPeer(Dead(kPeer, 0));
    EXPECT_EQ(p->GetAction(), 1);  // value 0 only stores
    EXPECT_EQ(p->m_bDead, 0);
    FromPeer(Dead(kPeer, 2));
    // The value is kept as sent and not reduced to 1. Any effect on the motion waits for a value
    // other than 0.
    EXPECT_EQ(p->m_bDead, 2);
    EXPECT_EQ(p->GetAction(), 20);
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_FLOAT_EQ(p->m_fAccel, 8.0f);
}

TEST_F(PeerSync, ADeathTakesBothAttachedObjectsOfThePlayer) {
    // Both messages are tried on both players. The two local cases go through the server's address
    // because a peer may not speak for the local player.
    struct Case {
        const char* what;
        bool local;
        Datagram message;
        bool server;
    } cases[] = {
        {"a remote death", false, Dead(kPeer, 1), false},
        {"a remote sync of a dead player", false, Sync(kPeer, 500.0f, 500.0f, 0.0f), false},
        {"the local death", true, Dead(kMe, 1), true},
        {"a sync of the dead local player", true, Sync(kMe, 500.0f, 500.0f, 0.0f), true},
    };
    jObject_Player* p = Remote(0, kPeer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pointers to the slots let one set of checks serve either player. New objects go in on
        // each pass, and the test does not free them: the applier has to take both from the player
        // and leave the slots null.
        jObject_Effect** item = c.local ? &me.m_pSummonEffect : &p->m_pSummonEffect;
        jObject_Effect** buff = c.local ? &me.m_pBackEffect : &p->m_pBackEffect;
        *item = new jObject_Effect;
        *buff = new jObject_Effect;
        (c.local ? me.m_bDead : p->m_bDead) = 1;
        if (c.server)
            FromServer(c.message);
        else
            FromPeer(c.message);
        EXPECT_EQ(*item, nullptr);
        EXPECT_EQ(*buff, nullptr);
        // Both players are brought back to life so that each case sets its own death value.
        me.m_bDead = p->m_bDead = 0;
    }
}

TEST_F(PeerSync, ADeadPartyMemberLosesItsTwoLiveStatusValues) {
    // The second case puts someone else in the first entry, so the peer must also be found further
    // down. In the third there is no party, and the same entries must stay untouched.
    struct Case {
        int32_t first;  // the first party entry's index
        bool inParty, cleared;
    } cases[] = {{kPeer, true, true}, {kPeer + 1, true, true}, {kPeer + 1, false, false}};
    Remote(0, kPeer);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + (c.inParty ? " in a party" : " no party"));
        g_PartyTable.Reset();
        PartyTable::SetInParty(c.inParty);
        PartyEntry* e = g_PartyTable.m_aEntries;
        e[0].nIndex = c.first;
        // Two entries carry the peer's index, so a search that stops at the first match would
        // fail. They start as 10, 11, 12, 13, and only values 1 and 3 may fall to 0. Entry 3
        // belongs to another player and keeps its 44.
        for (int i : {2, 5}) {
            e[i].nIndex = kPeer;
            for (int v = 0; v < 4; ++v) e[i].anStatus[v] = 10 + v;
        }
        e[3].nIndex = kPeer + 2;
        e[3].anStatus[1] = 44;
        // The value sent is 0, so the clearing follows from the message itself and not from a
        // death value above 0.
        FromPeer(Dead(kPeer, 0));
        for (int i : {2, 5}) {
            const int32_t* v = e[i].anStatus;
            EXPECT_EQ(v[0], 10);
            EXPECT_EQ(v[1], c.cleared ? 0 : 11);
            EXPECT_EQ(v[2], 12);
            EXPECT_EQ(v[3], c.cleared ? 0 : 13);
        }
        EXPECT_EQ(e[3].anStatus[1], 44);
    }
    g_PartyTable.Reset();
    PartyTable::SetInParty(false);
}

TEST_F(PeerSync, TheLocalPlayersDeathComesOnlyFromItselfOrTheServer) {
    // A peer address that names the local player is dropped.
    me.SetAction(0);
    // Starting from 50 tells a dropped message, which leaves the points alone, from an applied
    // one, which sets them to 0.
    g_MyInfoState.m_nHP = 50;
    FromPeer(Dead(kMe, 1));
    EXPECT_EQ(me.m_bDead, 0);
    EXPECT_EQ(g_MyInfoState.m_nHP, 50);
    // From the server's UDP address it applies.
    FromServer(Dead(kMe, 1));
    EXPECT_EQ(me.m_bDead, 1);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
    EXPECT_EQ(g_MyInfoState.m_Combat.nSP, 1);
    EXPECT_EQ(me.GetAction(), 20);
    // And from the client's own broadcast.
    me.m_bDead = 0;
    // The death just applied is undone first, so the zero below can only come from the client's
    // own broadcast.
    g_MyInfoState.m_nHP = 50;
    FromSelf(Dead(kMe, 1));
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
}

TEST_F(PeerSync, APeerCannotMoveTheLocalPlayerBySync) {
    FromPeer(Sync(kMe, 10.0f, 20.0f, 0.0f));
    EXPECT_DOUBLE_EQ(me.GetX(), 1000.0);
    // The same bytes from the server's address do move the player, so the refusal above rests on
    // the sender and not on the content.
    FromServer(Sync(kMe, 10.0f, 20.0f, 0.0f));
    EXPECT_DOUBLE_EQ(me.GetX(), 10.0);
}

TEST_F(PeerSync, AKiteMoveWithoutWindLetsTheKiteSettle) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_Kite.m_bActive = true;
    // Without wind each message brings both offsets two steps nearer to zero: 10 becomes 8 and -6
    // becomes -4. The second message, under id 385, takes the same path and brings x to 6.
    p->m_Kite.m_nWindX = 10;
    p->m_Kite.m_nWindY = -6;
    FromPeer(Kite(39, kPeer, 0.0f, 0));
    EXPECT_EQ(p->m_Kite.m_nWindX, 8);
    EXPECT_EQ(p->m_Kite.m_nWindY, -4);
    EXPECT_EQ(p->m_nGuildId, 4);
    EXPECT_EQ(p->m_nGuildRank, 2);
    EXPECT_EQ(p->m_nGuildValue, 1);
    EXPECT_EQ(p->m_byKiteFlag, 3);
    FromPeer(Kite(385, kPeer, 0.0f, 0));
    EXPECT_EQ(p->m_Kite.m_nWindX, 6);
}

TEST_F(PeerSync, AKiteMoveOfAnyWindAndPlaceKeepsTheKitesOffsetsInRange) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_Kite.m_bActive = true;
    struct Case {
        // Winds and places of 3.0e9 lie beyond the int32 range, where a plain conversion to int is
        // undefined. The steps 127 and -128 are the ends of int8.
        float wind, x;
        int8_t step;
    } cases[] = {{3.0e9f, 400.0f, 127}, {-3.0e9f, 400.0f, -128}, {50.0f, 3.0e9f, 1}, {50.0f, -3.0e9f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind);
        p->m_Kite.m_nWindX = p->m_Kite.m_nWindY = 0;
        Datagram d = Kite(39, kPeer, c.wind, c.step);
        PutAt(d, 16, c.x);
        FromPeer(d);
        // The wind is taken once, to at most the int16 range; a second push adds nothing more.
        EXPECT_LE(std::abs(p->m_Kite.m_nWindX), 32767);
        FromPeer(d);
        EXPECT_LE(std::abs(p->m_Kite.m_nWindX), 32767);
        // The place itself is held to one million; the extra 2000 leaves room for the anchor's
        // distance from it.
        EXPECT_LE(std::abs(p->m_Kite.m_nAnchorX), 1000000 + 2000);
    }
}

TEST_F(PeerSync, AnOrdinaryMoveIsNotAKiteMove) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_Kite.m_bActive = true;
    p->m_Kite.m_nWindX = 10;
    // Id 39 again, but with form 0. The kite's wind stays at 10, where a kite move without wind
    // would have brought it to 8.
    FromPeer(Kite(39, kPeer, 0.0f, 0, 0));
    EXPECT_EQ(p->m_Kite.m_nWindX, 10);
    // The ordinary move placed the player instead.
    EXPECT_EQ(p->GetX(), 400.0);
    EXPECT_EQ(p->GetY(), 300.0);
}

TEST_F(PeerSync, AKiteMoveNeedsAFlyingKite) {
    jObject_Player* p = Remote(0, kPeer);
    // The kite is not active here. An applied move would have set guild 4, so the 9 shows that
    // nothing was taken from the message.
    p->m_nGuildId = 9;
    FromPeer(Kite(39, kPeer, 3.0f, 2));
    EXPECT_EQ(p->m_nGuildId, 9);
}

TEST_F(PeerSync, AnEmoticonStandsBesideAndAboveItsPlayer) {
    // The emoticon stands 30 to the side the player faces and 70 above: from (500, 500), direction
    // -1 gives x 470, direction 1 gives 530, and y is 430 for both.
    struct Case {
        int8_t dir;
        double x;
    } cases[] = {{-1, 470.0}, {1, 530.0}};
    jObject_Player* p = Remote(5, kPeer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        p->SetDirection(c.dir);
        Datagram d = fixture::UdpMessage(204, 20, kPeer);
        PutAt(d, 16, int32_t{3});
        FromPeer(d);
        // Read again on each pass, since a new datagram may put another object into the slot.
        jObject* e = p->m_pTimedEffect;
        ASSERT_NE(e, nullptr) << "kept in the player's own emoticon slot";
        EXPECT_EQ(e->m_nKind, 3);
        EXPECT_DOUBLE_EQ(e->GetX(), c.x);
        EXPECT_DOUBLE_EQ(e->GetY(), 430.0);
        EXPECT_EQ(e->GetCountdown(), 200);
        EXPECT_FLOAT_EQ(e->GetScale(), 0.0f);
    }
}

TEST_F(PeerSync, ThePetMessagesFindThePeersPetAndPassOverAFlaggedOne) {
    jObject_Player* p = Remote(2, kPeer);
    // The pet's slot, 7, differs from the player's, 2, so the pet can only be found through its
    // owner.
    jObject_PET* pet = project->GetPet(7);
    pet->m_bActive = true;
    pet->m_pOwner = p;
    Datagram speed = fixture::UdpMessage(271, 32, kPeer);
    PutAt(speed, 16, int32_t{-1});
    PutAt(speed, 20, 6.5f);
    FromPeer(speed);
    EXPECT_EQ(pet->GetDirection(), -1);
    EXPECT_FLOAT_EQ(pet->m_fSpeed, 6.5f);
    Datagram state = fixture::UdpMessage(1830, 20, kPeer);
    state[16] = 9;
    FromPeer(state);
    EXPECT_EQ(pet->m_cState2.Get(), 9);
    // A pet in a state is passed over by both.
    pet->m_nState = 1;
    // Both messages now carry new values, 2.0 and 4, so the old 6.5 and 9 prove that neither was
    // applied.
    PutAt(speed, 20, 2.0f);
    FromPeer(speed);
    state[16] = 4;
    FromPeer(state);
    EXPECT_FLOAT_EQ(pet->m_fSpeed, 6.5f);
    EXPECT_EQ(pet->m_cState2.Get(), 9);
}

// Builds message 23 of 240 bytes with the kind at 16. The text field runs from 40 to the end, so
// text and its terminator together must fit in 200 bytes.
Datagram Chat(int32_t index, int32_t kind, const char* text) {
    Datagram d = fixture::UdpMessage(23, 240, index);
    PutAt(d, 16, kind);
    std::memcpy(&d[40], text, std::strlen(text) + 1);
    return d;
}

class PeerChat : public PeerSync {
protected:
    void SetUp() override {
        PeerSync::SetUp();
        // The window lives inside the base's world: it is made after the base SetUp and released
        // before the base TearDown.
        window = std::make_unique<fixture::ChatWindowHolder>();
        g_nCodePage = 1252;
    }
    void TearDown() override {
        window.reset();
        PeerSync::TearDown();
    }
    std::vector<std::u16string> WindowLines() const {
        std::vector<std::u16string> out;
        for (const auto& l : window->Lines()) out.push_back(l.text);
        return out;
    }
    std::unique_ptr<fixture::ChatWindowHolder> window;
};

TEST_F(PeerChat, ALineOfAPeerOnTheMapShowsInItsBalloonAndTheWindow) {
    jObject_Player* p = Remote(2, kPeer);
    FromPeer(Chat(kPeer, 0, "hello there"));
    EXPECT_EQ(std::u16string(p->m_szBalloon.c_str()), u"hello there");
    EXPECT_EQ(p->m_nBalloonTicks, 240);
    EXPECT_EQ(WindowLines(), (std::vector<std::u16string>{u"peer : hello there"}));
}

TEST_F(PeerChat, ALineFromAnotherMapIsDroppedWhole) {
    jObject_Player* p = Remote(2, kPeer);
    // Only the stage in the peer's record changes, from 7 to 8. That is enough to count as another
    // map, and both the balloon and the window line are left out.
    g_UserData[kPeer].m_nStage = 8;
    FromPeer(Chat(kPeer, 0, "far away"));
    EXPECT_EQ(p->m_nBalloonTicks, 0);
    EXPECT_TRUE(WindowLines().empty());
}

TEST_F(PeerChat, OnTheFirstMapsOnlyTheOwnLineShows) {
    jObject_Player* p = Remote(2, kPeer);
    g_nTheme = 99;
    g_nStage = 2;
    // Both records move along with the globals. Otherwise the peer's line would be dropped for
    // being on another map, and the rule for the first maps would go untested.
    g_UserData[kPeer].m_nTheme = g_UserData[kMe].m_nTheme = 99;
    g_UserData[kPeer].m_nStage = g_UserData[kMe].m_nStage = 2;
    FromPeer(Chat(kPeer, 0, "hidden"));
    EXPECT_EQ(p->m_nBalloonTicks, 0);
    FromSelf(Chat(kMe, 0, "mine"));
    EXPECT_EQ(std::u16string(me.m_szBalloon), u"mine");
    EXPECT_EQ(me.m_nBalloonTicks, 240);
    EXPECT_EQ(WindowLines(), (std::vector<std::u16string>{u"me : mine"}));
}

TEST_F(PeerChat, TheOwnLineOfKindOneSetsNoBalloon) {
    // Kind 1 still reaches the window, so the balloon is the only thing it goes without.
    FromSelf(Chat(kMe, 1, "to the party"));
    EXPECT_EQ(me.m_nBalloonTicks, 0);
    EXPECT_EQ(WindowLines(), (std::vector<std::u16string>{u"me : to the party"}));
}

TEST_F(PeerChat, AnUnterminatedTextStaysInItsField) {
    Remote(2, kPeer);
    Datagram d = fixture::UdpMessage(23, 240, kPeer);
    // The text fills its field to the last byte of the datagram with no terminator. A reader
    // looking for a zero would run past the end, so the field's length of 200 has to stop it.
    std::memset(&d[40], 'a', 200);
    FromPeer(d);
    ASSERT_EQ(WindowLines().size(), 1u);
    EXPECT_EQ(WindowLines()[0], u"peer : " + std::u16string(200, u'a'));
}

}  // namespace
