// Falling, landing, the seat on the own pet, the arena wall and the map limits of the local
// player.
#include <cmath>

#include "features/MyPlayerFeaturesPending.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void jObject_MyPlayer::VerticalStep() {
    double x0, y0;
    GetPosition(&x0, &y0);
    if (m_nRideState == 4)
        MoveBy(0.0, m_fMaxSpeed);
    else
        AirMove();
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map || (g_pTutorial && g_pTutorial->bHold)) return;
    if (m_nRideState == 4) {
        if (!m_bMountRequest) {
            m_nRideState = 0;
            return;
        }
        SetSpeed(m_fMaxSpeed + 1.4f);
        m_bAirborne = 1;
        if (m_fMaxSpeed > 0.0f) LandOnPet();
        return;
    }
    if (!m_bGravity) return;
    bool ground = map->IsOnGround(m_byLayer, x0, y0 + 1) != 0;
    const int attr = map->GetTileAttr(m_byLayer, static_cast<int>(x0), static_cast<int>(y0 + 1));
    if (attr != -1 && attr != 2 && m_nRideState == 3 && m_fMaxSpeed < 13.0f) ground = false;
    if (map->IsOnGround(m_byLayer, x0, y0 - 1)) {
        SetPos(GetX(), GetY() - 1.0);
        ReportMovement();
    }
    const int action = GetAction();
    const bool keepFalling = (action == 25 && GetY() < m_fLandY) || !ground || action == 3 || action == 5 ||
                             action == 6 || action == 24 || action == 27 || action == 28;
    if (keepFalling) {
        if (action != 5) {
            SetSpeed(m_fMaxSpeed + (action == 24 || action == 25 ? 2.0f : 1.4f));
            m_bAirborne = 1;
        }
        return;
    }
    const bool quiet = m_bAirborne && m_nMotionState == 0 && m_nSpellState == 0 && m_nHitState == 0 &&
                       m_nPendingDamage == 0 && m_bDead == 0 && m_chFishingState == 0 && m_chMiningMode == 0;
    if (quiet || action == 7) {
        if (m_nRideState == 2 || m_nRideState == 5 || m_nRideState == 7)
            SetAction(8);
        else if (m_fSpeed > 5.0f)
            SetAction(2);
        else if (m_fSpeed > 0.0f)
            SetAction(1);
        else if (m_nSkillID != 115)
            SetAction(0);
        ResetFrame();
        ResetFrameDelay();
    }
    SetSpeed(0.0f);
    m_bAirborne = 0;
    SetRideState(0);
    if (m_nSentRideState != 0) {
        SendPlayerJump();
        m_nSentRideState = 0;
    }
    m_bAirMark = 0;
    if ((m_nSkillID == 13108 || m_nSkillID == 53505 || m_nSkillID == 14108 || m_nSkillID == 53402) &&
        GetAction() == 25)
        SetMotionState(0);
}

void jObject_MyPlayer::LandOnPet() {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    if (!pet || !pet->m_bActive || pet->m_nCarryState == 2 || !pet->GetSprite() || !pet->m_pMotion) return;
    jMotionAction* a0 = pet->m_pMotion->GetAction(0);
    const jMotionFrame* f0 = a0 ? a0->GetFrame(0) : nullptr;
    if (!f0) return;
    const jSpriteFrame* sf = pet->GetSprite()->GetFrame(f0->sSprite0);
    if (!sf || !sf->m_pImage) return;
    const double dy = f0->sY0;
    const double FH = sf->m_pImage->m_nHeight;
    const bool W = pet->GetRide();
    const double px = pet->GetX(), py = pet->GetY();
    const int f = pet->GetDirection(), act = pet->GetAction(), n = pet->GetFrame(), c = m_nMountWait;
    const int item = pet->m_nKind;
    double X, Y;
    int riding;
    if (pet->m_byRideKind == 1) {
        int xo = 0, yo = 0;
        double seat;
        if (In(item, 9210031, 9210033)) {
            if (act == 0) xo = -8, yo = -15;
            else if (act == 4 || act == 9 || act == 10) xo = -23, yo = -20;
            seat = py + yo - dy - FH - 4;
        } else if (In(item, 9210041, 9210046)) {
            static constexpr int kA4[6][2] = {{19, -55}, {38, -67}, {42, -74}, {22, -69}, {11, -60}, {14, -55}};
            if (act == 0) xo = 0, yo = -47;
            else if ((act == 4 || act == 10) && n >= 0 && n < 6) xo = kA4[n][0], yo = kA4[n][1];
            else if (act == 9 && n == 0) xo = 4, yo = -55;
            else if (act == 9 && n == 1) xo = 21, yo = -76;
            seat = py + yo;
        } else {
            if (In(item, 9210061, 9210064)) xo = -19, yo = -8;
            else if (In(item, 9210081, 9210084)) xo = 0, yo = 8;
            else if (In(item, 9210111, 9210115)) xo = -13, yo = 10;
            else if (item == 9210116) xo = -13, yo = 20;
            seat = py + yo - dy - FH - 4;
        }
        if (W && GetY() < py - dy + yo - FH - 7) return;
        X = std::trunc(px + xo * f);
        Y = std::trunc(seat);
        const int b = c <= 15 ? c : 30 - c;
        Y -= std::trunc(b / 5.0);
        riding = In(item, 9210061, 9210064) || In(item, 9210111, 9210116) ? 9 : 8;
    } else if (pet->m_byRideKind == 2) {
        const bool musa = m_bMusaForm != 0;
        int xo = 0, yo = 0;
        const auto table = [&](const int (&a10)[5], const int (&a4)[5]) {
            if (n >= 0 && n < 5) {
                if (act == 10) return a10[n];
                if (act == 4) return a4[n];
            }
            return 0;
        };
        static constexpr int kLow10[5] = {137, 138, 141, 141, 138}, kHigh10[5] = {150, 151, 154, 154, 151};
        static constexpr int kA4[5] = {137, 138, 141, 142, 138};
        if (In(item, 9210021, 9210023)) xo = 19, yo = musa ? -30 : 27;
        else if (In(item, 9210051, 9210054)) xo = 9, yo = 165;
        else if (In(item, 9210071, 9210074)) xo = 26, yo = musa ? 25 : 86;
        else if (In(item, 9210075, 9210076)) xo = musa ? 30 : 26, yo = musa ? 25 : 95;
        else if (In(item, 9210091, 9210096) || item == 9210911) xo = 5, yo = table(kLow10, kA4);
        else if (In(item, 9210097, 9210099)) xo = 5, yo = table(kHigh10, kA4);
        else if (In(item, 9210101, 9210105)) xo = 5, yo = 160;
        else if (In(item, 9210106, 9210108)) xo = 5, yo = 180;
        else if (In(item, 9210121, 9210127)) xo = musa ? 10 : 12, yo = 170;
        else if (In(item, 9210131, 9210136)) xo = 40, yo = 200;
        const bool groupT = In(item, 9210051, 9210054) || In(item, 9210071, 9210076) || In(item, 9210091, 9210099) ||
                            In(item, 9210101, 9210108) || In(item, 9210121, 9210127) || In(item, 9210131, 9210136) ||
                            item == 9210911;
        if (W && (groupT ? 3.0 * GetY() : GetY()) < py + FH) return;
        X = px - xo * f;
        Y = py + FH - yo;
        if (!In(item, 9210091, 9210099) && item != 9210911) {
            const int b = c <= 30 ? c : 60 - c;
            Y -= std::trunc(b / 10.0);
        }
        const bool ten = In(item, 9210051, 9210054) || In(item, 9210091, 9210099) || In(item, 9210101, 9210108) ||
                         In(item, 9210121, 9210127) || In(item, 9210131, 9210136) || item == 9210911;
        riding = ten ? 10 : (musa ? 24 : 28);
    } else {
        return;
    }
    SetPos(X, Y);
    pet->SetRide(false);
    SetSpeed(50.0f);
    m_fSpeed = 0.0f;
    m_chSentDirection = static_cast<int8_t>(f);
    SetDirection(static_cast<int8_t>(f));
    ChangeAction(riding);
    if (pet->m_byRideKind == 1) {
        m_byLayer = pet->m_byLayer;
    } else {
        m_byLayer = 1;
        pet->m_byLayer = 1;
    }
}

void jObject_MyPlayer::ArenaWall() {
    if (!g_pProject) return;
    const int t = g_pProject->m_nTheme, s = g_pProject->m_nStage;
    const bool arena = (t == 10 && (s == 33 || s == 34)) || (t == 11 && (s == 33 || s == 34 || s == 43 || s == 44));
    if (!arena) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* mo = g_pProject->GetMonster(i);
        if (!mo || !mo->m_bActive || mo->m_nKind != 1000033 || mo->m_nHP <= 0) continue;
        const double m = mo->GetX(), x = GetX(), p = m_dPrevX.Get();
        if ((p < m - 40 && m - 40 <= x) || (p > m + 40 && m + 40 >= x)) {
            if (m_bWallSkipOnce)
                m_bWallSkipOnce = 0;
            else
                SetPos(p, GetY());
        }
        return;
    }
}

void jObject_MyPlayer::MapLimits() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT& b = map->GetBounds();
    const double W = b.right - b.left, H = b.bottom - b.top;
    if (GetX() < 25) {
        SetPos(25, GetY());
        m_bEdgeClamped = 1;
    }
    if (GetX() > W - 25) {
        SetPos(W - 25, GetY());
        m_bEdgeClamped = 1;
    }
    if (GetY() > H - 10) {
        if (m_bDead) {
            SetPos(GetX(), GetY());
        } else if (!RequestFallOutWarp()) {
            SetPos(GetX(), 0);
            ChangeAction(0);
            ReportMovement();
        }
    }
    if (GetY() < 0) {
        if (GetX() < 41) SetPos(41, GetY());
        if (GetX() > W - 41) SetPos(W - 41, GetY());
    }
}
