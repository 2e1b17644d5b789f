// Falling, landing, the seat on the own pet, the arena wall and the map limits of the local
// player.
#include <cmath>

#include "features/CTutorial.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/PlayerMoves.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// What the local player's vertical step does beyond the shared rules: the tutorial hold, the
// lift out of the ground and the reports.
struct LocalFallRules {
    jObject_MyPlayer& p;
    void Air() { p.AirMove(); }
    bool Held() const { return g_pTutorial && g_pTutorial->m_bPlayerLock; }
    void LandOnPet() { p.LandOnPet(); }
    void LiftSunk(const jMap& map, double x0, double y0) {
        if (!map.IsOnGround(p.m_byLayer, x0, y0 - 1)) return;
        p.SetPos(p.GetX(), p.GetY() - 1.0);
        p.ReportMovement();
    }
    void LandAction() {
        const int rs = p.m_nRideState;
        if (rs == 2 || rs == 5 || rs == 7)
            p.SetAction(8);
        else if (p.m_fSpeed > 5.0f)
            p.SetAction(2);
        else if (p.m_fSpeed > 0.0f)
            p.SetAction(1);
        else if (p.m_nSkillID != 115)
            p.SetAction(0);
    }
    void Landed() {
        if (p.m_nSentRideState != 0) {
            p.SendPlayerJump();
            p.m_nSentRideState = 0;
        }
        p.m_bAirMark = 0;
    }
    void AfterLanding() {}
};

}  // namespace

void jObject_MyPlayer::VerticalStep() {
    LocalFallRules rules{*this};
    playermove::VerticalStep(*this, m_nRideState, rules);
}

void jObject_MyPlayer::LandOnPet() {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    int facing = 0;
    if (playermove::SeatOnPet(*this, pet, m_nMountWait, m_bMusaForm != 0, false, &facing))
        m_chSentDirection = static_cast<int8_t>(facing);
}

void jObject_MyPlayer::ArenaWall() { playermove::ArenaWall(*this, m_bWallSkipOnce, false); }

void jObject_MyPlayer::MapLimits() {
    playermove::MapLimits(*this, m_bEdgeClamped, [this] {
        if (m_bDead) {
            SetPos(GetX(), GetY());
        } else if (!RequestFallOutWarp()) {
            SetPos(GetX(), 0);
            ChangeAction(0);
            ReportMovement();
        }
    });
}
