// The tail of another player's action process: the walk, the vertical step with its landing
// (also on the owner's pet), the arena wall, the barrier monsters and the map limits. Unlike
// the local player's tail it reports nothing: the owner's client does.
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "objects/BarrierMonsters.h"
#include "objects/PlayerMoves.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "scenes/CMyChapter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// What another player's vertical step does differently from the local player's: no tutorial
// hold, no lift out of the ground, no reports; the landing action of a jump is written
// directly, a standing landing may take the pose of action 14, and the character-select
// preview turns a landing on the right half to face left.
struct RemoteFallRules {
    jObject_Player& p;
    void Air() { p.AirStep(); }
    bool Held() const { return false; }
    void LandOnPet() { p.LandOnPet(); }
    void LiftSunk(const jMap&, double, double) {}
    void LandAction() {
        const int js = p.m_nJumpState;
        if (js == 2 || js == 5 || js == 7)
            p.m_nAction = 8;
        else if (p.m_fSpeed > 5.0f)
            p.SetAction(2);
        else if (p.m_fSpeed > 0.0f)
            p.SetAction(1);
        else if (p.m_chLandPose == 1)
            p.SetAction(14);
        else
            p.SetAction(0);
    }
    void Landed() {}
    void AfterLanding() {
        if (g_nScene == 3 && g_nScenePhase == 4 && p.GetX() > 1200) p.SetDirection(-1);
    }
};

}  // namespace

void jObject_Player::ProcessTail() {
    WalkStep();
    VerticalStep();
    ArenaWall();
    StopAtBlockingMonsters();
    MapLimits();
}

void jObject_Player::VerticalStep() {
    RemoteFallRules rules{*this};
    playermove::VerticalStep(*this, m_nJumpState, rules);
}

void jObject_Player::LandOnPet() {
    jObject_PET* pet = g_pProject ? g_pProject->FindPet(m_nServerId, true) : nullptr;
    int facing = 0;
    playermove::SeatOnPet(*this, pet, m_nMountWait, m_bMusaForm != 0, true, &facing);
}

void jObject_Player::ArenaWall() { playermove::ArenaWall(*this, m_bWallSkipOnce, true); }

void jObject_Player::MapLimits() {
    playermove::MapLimits(*this, m_bEdgeClamped, [this] {
        if (m_bDead == 0 && m_sLifeValue > 0)
            SetPos(GetX(), 0);
        else
            SetPos(GetX(), GetY());
    });
}

void jObject_Player::StopAtBlockingMonsters() {
    for (int kind : {1060009, 1060010, 1060016, 1060030, 1000033}) StopAtBlockingMonster(kind);
}

void jObject_Player::StopAtBlockingMonster(int kind) {
    if (!g_pProject) return;
    const double x = GetX(), y = GetY(), px = m_dPrevX.Get(), py = m_dPrevY.Get();
    const barriers::List& list = barriers::Current();
    for (int i = 0; i < list.n; ++i) {
        jObject_Monster* m = list.m[i];
        if (!m->m_bActive || m->m_nKind != kind || m->m_nHP <= 0) continue;
        const jSpriteFrame* f = m->GetFrameSprite();
        if (!f || !f->m_pImage) continue;
        const double mx = RoundTenth(m->m_dX.Get());
        const int w = f->m_pImage->m_nWidth / 2;
        const double left = mx - w, right = mx + w;
        if (!((px < left && left <= x) || (px > right && x <= right))) continue;
        if (m_bRestoreY) {
            SetPos(px, py);
            m_bRestoreY = 0;
        } else {
            SetPos(px, y);
        }
        return;
    }
}
