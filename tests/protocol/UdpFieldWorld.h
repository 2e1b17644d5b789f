#pragma once
// The field connection against the loopback field server together with the client's UDP session
// on the same map: one peer (the other player, index 20) with its socket, the server's UDP address,
// the stage's appliers installed, and a map with the local player (index 7) and the other player in
// slot 3 of the remote pool.
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerAppliers.h"
#include "protocol/UdpAppliers.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/FieldSessionTest.h"
#include "support/UdpPeers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace udpfield {

constexpr int kMe = 7, kOther = 20, kTheme = 2, kStage = 3;

class UdpFieldWorld : public fixture::FieldSessionTest {
protected:
    UdpFieldWorld() : peers(1, kOther, kTheme, kStage) {}
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        saved = g_UdpGame;
        InstallUdpGame();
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
        g_MyStage.m_pMyPlayer = &me;
        other = project->GetPlayer(3);
        other->m_bActive = true;
        other->m_nServerId = kOther;
        other->SetPos(600.0, 400.0);
        other->SetSprite(art.sprite.get());
        other->m_pMotion = art.motion.get();
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = saved;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        ForgetPeerSlots();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }

    fixture::UdpPeerMap peers;
    UdpGameHooks saved;
    jMap map;
    std::unique_ptr<jProject> project;
    fixture::EffectArt art = fixture::UniformEffectArt(std::vector<int>(32, 1), 1, 8);
    jObject_MyPlayer me;
    jObject_Player* other = nullptr;
};

}  // namespace udpfield
