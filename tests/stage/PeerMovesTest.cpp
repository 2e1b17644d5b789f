// Other players' and shadows' movement datagrams end to end: which object an id and index name,
// the local player moved only through the server, the motion a speed gives, the display fields,
// the Seance that follows, poses, jumps with their actions, sounds and effects, and shadow warps.
#include <cmath>
#include <limits>

#include "PeerWorldFixture.h"

namespace {

using efffix::kMe;
using peerworld::kPeer;

class PeerMoves : public peerworld::PeerWorld {};

fixture::MoveFields At(float x, float y, float speed, int8_t facing = 1) {
    fixture::MoveFields m;
    m.x = x;
    m.y = y;
    m.speed = speed;
    m.facing = facing;
    return m;
}

TEST_F(PeerMoves, TheIdPicksThePoolAndAnOwnIndexNeedsTheServer) {
    jObject_PlayerShadow* theirs = Shadow(1, kPeer);
    jObject_PlayerShadow* mine = Shadow(0, kMe);
    // Only a shadow holds index 10: the player form finds nobody, the shadow form moves it.
    FromPeer(fixture::PlayerMove(39, kPeer, At(700, 400, 3.0f)));
    EXPECT_EQ(theirs->GetX(), 600.0);
    FromPeer(fixture::PlayerMove(385, kPeer, At(700, 400, 3.0f, -1)));
    EXPECT_EQ(theirs->GetX(), 700.0);
    EXPECT_EQ(theirs->GetY(), 400.0);
    EXPECT_EQ(theirs->GetDirection(), -1);
    EXPECT_EQ(theirs->m_fSpeed, 3.0f);
    EXPECT_EQ(theirs->GetAction(), 1);
    // The own index from a peer address moves nothing; from the server it moves the local
    // player (plain id) or the own shadow (shadow id).
    FromPeer(fixture::PlayerMove(39, kMe, At(800, 200, 0.0f)));
    EXPECT_EQ(me.GetX(), 300.0);
    FromServer(fixture::PlayerMove(39, kMe, At(800, 200, 9.0f)));
    EXPECT_EQ(me.GetX(), 800.0);
    EXPECT_EQ(me.GetY(), 200.0);
    EXPECT_EQ(me.GetAction(), 2);
    FromServer(fixture::PlayerMove(385, kMe, At(850, 250, 0.0f)));
    EXPECT_EQ(mine->GetX(), 850.0);
    EXPECT_EQ(me.GetX(), 800.0);
    // Nobody with index 11: dropped without a change anywhere.
    FromPeer(fixture::PlayerMove(39, kPeer + 1, At(1, 1, 1.0f)));
    EXPECT_EQ(theirs->GetX(), 700.0);
}

TEST_F(PeerMoves, TheSpeedGivesTheMotionAndAPosedPlayerHangsStill) {
    jObject_Player* p = Remote(0, kPeer);
    struct Case {
        float speed;
        bool alt, posed;
        int before, after;
        float speedAfter;
    } const cases[] = {
        {0.0f, false, false, 2, 0, 0.0f},    {-1.0f, false, false, 2, 0, -1.0f}, {5.0f, false, false, 0, 1, 5.0f},
        {9.5f, false, false, 0, 2, 9.5f},    {10.0f, false, false, 4, 4, 10.0f}, {10.0f, true, false, 4, 2, 10.0f},
        {11.5f, true, false, 4, 4, 11.5f},   {7.0f, false, true, 0, 14, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        p->m_bMusaForm = c.alt;
        p->m_Kite.m_bActive = c.posed;
        p->jObject::SetAction(c.before);
        FromPeer(fixture::PlayerMove(39, kPeer, At(500, 500, c.speed)));
        EXPECT_EQ(p->GetAction(), c.after);
        EXPECT_EQ(p->m_fSpeed, c.speedAfter);
    }
    // A player in an attack keeps its action, the other fields are written all the same.
    p->m_bMusaForm = false;
    p->m_Kite.m_bActive = false;
    p->m_nMotionState = 2;
    p->jObject::SetAction(10);
    FromPeer(fixture::PlayerMove(39, kPeer, At(510, 500, 3.0f)));
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->GetX(), 510.0);
}

TEST_F(PeerMoves, TheDisplayFieldsAreHeldToTheirRanges) {
    jObject_Player* p = Remote(0, kPeer);
    fixture::MoveFields m = At(500, 500, 0.0f);
    m.guild = 6;
    m.team = 2003;
    m.decoration = 12;
    m.plate = 33;
    FromPeer(fixture::PlayerMove(39, kPeer, m));
    EXPECT_EQ(p->m_nGuildId, 5);
    EXPECT_EQ(p->m_nGuildRank, 2);   // team id
    EXPECT_EQ(p->m_nGuildValue, 2);  // aura level
    EXPECT_EQ(p->m_chDustKind, 12);
    EXPECT_EQ(p->m_nNamePlateKind, 33);
    m.guild = 0;
    m.team = 0;
    m.decoration = 40;
    m.plate = 1000;
    FromPeer(fixture::PlayerMove(39, kPeer, m));
    EXPECT_EQ(p->m_nGuildId, -1);
    EXPECT_EQ(p->m_nGuildRank, -1);
    EXPECT_EQ(p->m_nGuildValue, 0);
    EXPECT_EQ(p->m_chDustKind, 16);
    EXPECT_EQ(p->m_nNamePlateKind, 40);
    m.team = 9001;  // aura 9 is beyond the five levels
    FromPeer(fixture::PlayerSpeed(41, kPeer, 1, 2.0f, 3, 1, 9001));
    EXPECT_EQ(p->m_nGuildValue, 4);
    EXPECT_EQ(p->m_chDustKind, 3);
}

TEST_F(PeerMoves, TheSeanceFollowsBehindItsPlayer) {
    jObject_Player* p = Remote(0, kPeer);
    jObject_Seance* s = SeanceOf(p, 6820003);
    fixture::MoveFields m = At(400, 300, 2.0f, -1);
    m.follow = 1;
    m.guild = 8;
    m.team = 1004;
    FromPeer(fixture::PlayerMove(39, kPeer, m));
    EXPECT_EQ(s->GetX(), 465.0);
    EXPECT_EQ(s->GetY(), 200.0);
    EXPECT_EQ(s->m_nOwnerValue1, 7);
    EXPECT_EQ(s->m_nOwnerValue2, 3);
    s->m_nKind = 6810004;
    FromPeer(fixture::PlayerJump(42, kPeer, 1, 400, 300, 0.0f, 0.0f, 0, 1));
    // A jump carries no facing: the Seance takes the player's (-1 from the move).
    EXPECT_EQ(s->GetX(), 480.0);
    EXPECT_EQ(s->GetY(), 200.0);
    EXPECT_EQ(s->GetDirection(), -1);
}

TEST_F(PeerMoves, APoseCarriesItsSpeedAndAnActionWithinTheMotion) {
    jObject_Player* p = Remote(0, kPeer);
    p->m_Kite.m_bActive = true;  // posed: the moves give it speed 0, the pose its own
    FromPeer(fixture::PlayerPose(kPeer, 420, 380, -1, 6.0f, 1));
    EXPECT_EQ(p->GetX(), 420.0);
    EXPECT_EQ(p->m_fSpeed, 6.0f);
    EXPECT_EQ(p->GetAction(), 1);
    EXPECT_EQ(p->GetDirection(), -1);
    // Action 32 is beyond the body's actions, and a negative one is no action.
    for (int8_t bad : {int8_t{kBodyActions}, int8_t{-3}}) {
        FromPeer(fixture::PlayerPose(kPeer, 430, 380, 1, 2.0f, bad));
        EXPECT_EQ(p->GetX(), 420.0) << int(bad);
        EXPECT_EQ(p->GetAction(), 1) << int(bad);
    }
    // The own index, any id: the local player, from the server.
    FromServer(fixture::PlayerPose(kMe, 333, 222, 1, 1.0f, 0));
    EXPECT_EQ(me.GetX(), 333.0);
}

TEST_F(PeerMoves, JumpKindsTakeTheirActionsSoundsAndPuffs) {
    SoundFiles({"sound/Cha_Effect/Cha_jump_1.wav", "sound/Cha_Effect/Cha_jump_2.wav"});
    jObject_Player* p = Remote(0, kPeer);
    p->SetPos(320, 300);  // within hearing of the local player
    struct Case {
        int8_t kind;
        float rise;
        uint8_t decoration;
        int action;
        int slot;  // the sound slot loaded, -1 none
    } const cases[] = {
        {2, 0.0f, 0, 5, -1}, {2, 0.0f, 16, 6, -1}, {7, -12.0f, 0, 5, 10}, {1, -12.0f, 0, 3, 9},
        {3, 2.0f, 0, 3, -1}, {5, -12.0f, 0, 7, -1}, {9, -12.0f, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Silence({9, 10});
        p->jObject::SetAction(0);
        FromPeer(fixture::PlayerJump(42, kPeer, c.kind, 320, 300, 2.0f, c.rise, c.decoration, 0));
        EXPECT_EQ(p->GetAction(), c.action);
        EXPECT_EQ(p->m_nJumpState, c.kind);
        EXPECT_EQ(p->m_chDustKind, c.decoration);
        EXPECT_EQ(Holds(9), c.slot == 9);
        EXPECT_EQ(Holds(10), c.slot == 10);
    }
    // Kind 6 puffs effect 2520 at the player unless it is in stealth.
    FromPeer(fixture::PlayerJump(42, kPeer, 6, 320, 300, 2.0f, -5.0f, 0, 0));
    EXPECT_EQ(LiveOfKind(2520), 1);
    p->SetStealth(1);
    FromPeer(fixture::PlayerJump(42, kPeer, 6, 320, 300, 2.0f, -5.0f, 0, 0));
    EXPECT_EQ(LiveOfKind(2520), 1);
    // Kind 4 seats a remote player on its pet only when it has one.
    FromPeer(fixture::PlayerJump(42, kPeer, 4, 320, 300, 0.0f, -5.0f, 0, 0));
    EXPECT_FALSE(p->m_bRiding);
    EXPECT_EQ(p->GetAction(), 3);  // left by kind 6
}

TEST_F(PeerMoves, ShadowWarpsMoveEveryShadowOfTheIndex) {
    jObject_PlayerShadow* a = Shadow(1, kPeer);
    jObject_PlayerShadow* b = Shadow(2, kPeer);
    a->m_nWarpCountdown = 7;
    a->m_nJumpState = 3;
    FromPeer(fixture::SPlayerWarp(kPeer, 640, 420, 0));
    for (jObject_PlayerShadow* s : {a, b}) {
        EXPECT_EQ(s->GetX(), 640.0);
        EXPECT_EQ(s->m_nWarpCountdown, 0);
        EXPECT_EQ(s->m_byReportState, 0);
    }
    EXPECT_EQ(a->m_nJumpState, 3);
    EXPECT_EQ(LiveOfKind(2212), 0);
    FromPeer(fixture::SPlayerWarp(kPeer, 700, 430, 2));
    for (jObject_PlayerShadow* s : {a, b}) {
        EXPECT_EQ(s->m_nWarpCountdown, 5);
        EXPECT_EQ(s->m_byReportState, 2);
        EXPECT_EQ(s->m_nJumpState, 0);
        EXPECT_EQ(s->m_fLandingX, -1.0f);
    }
    EXPECT_EQ(LiveOfKind(2212), 2);
    jObject_Effect* e = FirstOfKind(2212);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetX(), 700.0);
    EXPECT_EQ(e->GetY(), 445.0);
    EXPECT_EQ(e->GetAction(), 1);
    FromPeer(fixture::SPlayerWarp(kPeer, 10, 10, 3));  // no such mode
    EXPECT_EQ(a->GetX(), 700.0);
}

TEST_F(PeerMoves, AValueThatIsNoNumberDropsTheDatagram) {
    jObject_Player* p = Remote(0, kPeer);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    FromPeer(fixture::PlayerMove(39, kPeer, At(nan, 100, 1.0f)));
    FromPeer(fixture::PlayerMove(39, kPeer, At(100, 100, inf)));
    FromPeer(fixture::PlayerMoveTo(kPeer, 100, inf, 1.0f, 1));
    FromPeer(fixture::PlayerJump(42, kPeer, 1, 100, 100, 1.0f, nan, 0, 0));
    EXPECT_EQ(p->GetX(), 500.0);
    // A far place is held within reach of any map.
    FromPeer(fixture::PlayerMoveTo(kPeer, 3.0e9f, -3.0e9f, 1.0f, -1));
    EXPECT_EQ(p->GetX(), 1000000.0);
    EXPECT_EQ(p->GetY(), -1000000.0);
    EXPECT_EQ(p->GetDirection(), -1);
}

}  // namespace
