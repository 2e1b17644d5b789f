#pragma once
// The effect world with the client's UDP socket open on the peers' map: loopback peers (indexes
// 10 and 11) and the server's UDP address send the players' datagrams byte for byte through the
// real socket, header check and Dispatch into the stage's appliers; remote players, shadows and
// Seances stand in the real pools.
#include <gtest/gtest.h>

#include "CreatorsFixture.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "net/CUdpClient.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Seance.h"
#include "protocol/PeerAppliers.h"
#include "protocol/UdpAppliers.h"
#include "support/PeerDatagrams.h"
#include "support/ScrambledFileWriter.h"
#include "support/UdpPeers.h"

namespace peerworld {

constexpr int kPeer = 10;

class PeerWorld : public creatorfix::Creators {
protected:
    PeerWorld() : peers(2, kPeer, 1, 1) {}
    void SetUp() override {
        Creators::SetUp();
        savedSkills = g_M000011Tbl;
        me.SetSprite(body.sprite.get());
        me.m_pMotion = body.motion.get();
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        saved = g_UdpGame;
        InstallUdpGame();
        ForgetPeerSlots();
        ASSERT_TRUE(fixture::OpenUdpSession(efffix::kMe, 1, 1, peers));
    }
    void TearDown() override {
        fixture::CloseUdpSession();
        g_UdpGame = saved;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        ForgetPeerSlots();
        g_M000011Tbl = savedSkills;
        Creators::TearDown();
    }
    template <typename P>
    P* Body(P* p, int index, double x, double y) {
        p->m_bActive = p->m_bShow = true;
        p->m_nServerId = index;
        p->SetSprite(body.sprite.get());
        p->m_pMotion = body.motion.get();
        p->m_byLayer = 1;
        p->SetPos(x, y);
        p->jObject::SetAction(0);
        return p;
    }
    jObject_Player* Remote(int slot, int index) { return Body(project->GetPlayer(slot), index, 500, 500); }
    jObject_PlayerShadow* Shadow(int slot, int index) { return Body(project->m_Shadows.Get(slot), index, 600, 500); }
    jObject_Seance* SeanceOf(jObject* owner, int kind) {
        jObject_Seance* s = project->m_Seances.Get(1);
        s->m_bActive = true;
        s->m_pOwner = owner;
        s->m_nKind = kind;
        s->SetSprite(body.sprite.get());
        s->m_pMotion = body.motion.get();
        return s;
    }
    // The skill table holding these ids (with their target counts).
    void SkillData(std::initializer_list<SkillDataRec> records) {
        const auto bytes = fixture::SkillDataFile(std::vector<SkillDataRec>(records));
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    void Deliver(fixture::UdpSocketPeer& from, const fixture::PeerBytes& d) {
        ASSERT_TRUE(from.SendTo(g_nUdpPort, d));
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    void FromPeer(const fixture::PeerBytes& d) { Deliver(peers.Peer(0), d); }
    void FromServer(const fixture::PeerBytes& d) { Deliver(peers.Server(), d); }

    // A body of the 32 actions the players' handlers know, one frame each.
    static constexpr int kBodyActions = 32;
    fixture::EffectArt body = fixture::UniformEffectArt(std::vector<int>(kBodyActions, 1), 1);
    fixture::UdpPeerMap peers;
    UdpGameHooks saved;
    M000011Tbl savedSkills;
};

}  // namespace peerworld
