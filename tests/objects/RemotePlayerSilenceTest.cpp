// Other players that walk, run, jump, fall, land and slide send nothing: the loopback peer on
// the map, the server's UDP socket and the field connection hear nothing from 250 of them.
#include <gtest/gtest.h>

#include "objects/MyPlayerPeers.h"
#include "objects/jObject_Player.h"

namespace {

class RemoteSilence : public mpfix::MyPlayerOnPeers {};

}  // namespace

TEST_F(RemoteSilence, TwoHundredFiftyMovingPlayersSendNothing) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player& q = *world.project->GetPlayer(i);
        q.Reset();
        q.m_bActive = q.m_bShow = true;
        q.m_pMotion = motion.get();
        q.m_byLayer = 1;
        q.m_nServerId = 1000 + i;
        q.SetDirection(i % 2 ? 1 : -1);
        q.SetPos(30 + i * 3.7, i % 4 == 3 ? 200 : mpfix::kStandY);
        q.m_fSpeed = static_cast<float>(i % 11);
        q.ChangeAction(i % 4 == 3 ? 4 : i % 7 == 0 ? 6 : q.m_fSpeed > 5 ? 2 : 1);
        if (i % 7 == 0) q.SetSpeed(-12.0f), q.m_bAirborne = 1, q.m_nJumpState = 2;
        if (i % 9 == 0) q.m_bSliding = 1, q.m_fAccel = 8.0f, q.ChangeAction(14);
        q.m_chDustKind = static_cast<uint8_t>(i % 17);
    }
    g_FieldServer.m_Sent.clear();
    int landed = 0;
    for (int frame = 0; frame < 60; ++frame)
        for (int i = 0; i < jProject::kPlayers; ++i) world.project->GetPlayer(i)->Update();
    for (int i = 0; i < jProject::kPlayers; ++i) landed += world.project->GetPlayer(i)->m_bAirborne == 0;
    EXPECT_EQ(landed, jProject::kPlayers);  // they did move: everyone is down again
    EXPECT_TRUE(PeerGot().empty());
    EXPECT_TRUE(ServerGot().empty());
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    for (int i = 0; i < jProject::kPlayers; ++i) world.project->GetPlayer(i)->Reset();
}
