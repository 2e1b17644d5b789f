// Another player's action change, its moves over the tile map (the walk along the ground, the
// air step, the move that stops at barrier monsters, the dash), the settle after an action and
// the skill-state clear and slide decay its handlers share.
#include <algorithm>

#include "core/ScreenSize.h"
#include "media/CParticleManager.h"
#include "objects/WeaponLook.h"
#include "objects/BarrierMonsters.h"
#include "objects/PlayerMoves.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// What another player's walk and air step read of it.
struct RemoteMoveRules {
    jObject_Player& p;
    // Knock-back, recoil state 2 and reverse mode each turn the step backwards. They share one
    // test, so two at once still flip the sign only once: facing 1 gives -1, not 1 again.
    int Direction() const {
        const int d = p.GetDirection();
        return p.m_nKnockBack != 0 || p.m_nRecoilState == 2 || p.m_nReverseMode != 0 ? -d : d;
    }
    // Either the action or the motion state can grant walking, and some motion states count only
    // with a given action or skill. Motion state 17, for example, walks under action 12 but not
    // under 13.
    bool Walks() const {
        const int a = p.GetAction(), ms = p.m_nMotionState, id = p.m_nSkillID;
        const bool walks = a == 0 || a == 1 || a == 2 || a == 14 || a == 15 || a == 16 || a == 20 || ms == 8 ||
                           ms == 18 || ms == 19 || (a == 11 && ms == 4) ||
                           ((a == 11 || a == 12 || a == 23 || a == 29 || a == 30 || a == 31) && ms == 17) ||
                           (id == 105 && a == 13 && ms == 3) || (id == 106 && a == 23 && ms == 7);
        // Recoil state 1 overrides the list above for action 14 alone.
        return walks && !(p.m_nRecoilState == 1 && a == 14);
    }
    // Knock-back and recoil keep their own action when the ground ends, but the jump state still
    // becomes 1. Jump state 2 is left as it is, because Land reads it to choose the landing
    // action.
    void OffGround() {
        const bool plain = p.m_nReverseMode == 0 && p.m_nMotionState == 0;
        if (plain && p.m_nKnockBack == 0 && p.m_nRecoilState == 0) p.ChangeAction(4);
        if (plain && p.m_nJumpState != 2) p.m_nJumpState = 1;
    }
    bool TurnAtLedge(double, double, float, int) { return false; }
    // Walk and air steps both go through MoveBlocked, so barrier monsters stop them as they stop a
    // dash.
    void Move(double dx, double dy) { p.MoveBlocked(static_cast<float>(dx), static_cast<float>(dy)); }
    void WallAhead(bool wall) { p.m_bWallAhead = wall ? 1 : 0; }
    int JumpState() const { return p.m_nJumpState; }
    // A motion, rush hold, recoil, knock-back or reverse mode still running keeps its action on
    // landing.
    void Land(float h) {
        if (p.m_nMotionState != 0 || p.m_nRushHold != 0 || p.m_nRecoilState != 0 || p.m_nKnockBack != 0 ||
            p.m_nReverseMode != 0)
            return;
        const int js = p.m_nJumpState;
        // Jump states 2, 5 and 7 land in action 8 whatever h is. Otherwise h picks it: 6 gives 2,
        // exactly 5 gives 1, and 0 gives 0. This sets the base action directly, so the particle
        // clear and part syncs of ChangeAction don't run.
        p.jObject::SetAction(js == 2 || js == 5 || js == 7 ? 8 : h > 5.0f ? 2 : h > 0.0f ? 1 : 0);
        p.ResetFrame();
        p.ResetFrameDelay();
    }
};

}  // namespace

// Calling this with the current action is not a no-op: it restarts the animation and syncs the
// parts again. Only the particle clear and the decorations need a real change.
bool jObject_Player::ChangeAction(int action) {
    std::fill(std::begin(m_anFrameHold), std::end(m_anFrameHold), 0);
    // Must be read before SetAction, which would make the two equal.
    const bool changed = action != GetAction();
    if (changed) ClearWeaponParticles(*this);
    SetAction(action);
    ResetFrame();
    ResetFrameDelay();
    if (action == 10 && m_nSkillID == 32201) SetFrameDelay(2);
    SyncAvatarDress();
    SyncAvatarDress2();
    SyncAvatarEye();
    SyncAvatarFace();
    SyncAvatarFace2();
    SyncAvatarHair();
    SyncAvatarMantle();
    SyncAvatarWeapon();
    SyncAvatarWeapon2();
    SyncAvatarHairAccessory();
    SyncAvatarWeaponAcc();
    SyncAvatarCostume();
    if (m_bMusaForm)
        for (int i = 0; i < 7; ++i) SyncMusaPart(i);
    if (!changed) return true;
    jMap* map = playermove::CurrentMap();
    if (!map) return true;
    // Decorations only near the view: strictly inside 300 pixels beyond each side.
    const RECT& v = map->GetViewRect();
    const double x = GetX(), y = GetY();
    const bool near = x > v.left - 300.0 && x < v.left + GetScreenWidth() + 300.0 && y > v.top - 300.0 &&
                      y < v.top + GetScreenHeight() + 300.0;
    if (!near) return true;
    if (m_AvatarWeapon.GetParticles()) {
        m_AvatarWeapon.EmitDecoration(5);
        if (m_AvatarWeapon.m_nItemId != 0) m_AvatarWeaponAcc.EmitDecoration(5);
    }
    if (m_MusaPart[5].GetParticles()) m_MusaPart[5].EmitDecoration(5);
    return true;
}

// The first active barrier in contact decides the horizontal move and ends the search; dy is never
// altered. Side 2 with depth 4 turns dx into -4, side 3 into 4.
void jObject_Player::MoveBlocked(float dx, float dy) {
    if (g_pProject) {
        const barriers::List& list = barriers::Current();
        for (int i = 0; i < list.n; ++i) {
            jObject_Monster* m = list.m[i];
            if (!m->m_bActive || !barriers::IsBarrierKind(m->m_nKind)) continue;
            int depth = 0;
            const int side = TestObjectContact(g_pProject, m, this, 1, &depth, dx, dx);
            if (side < 2) continue;
            if (side == 2) dx = static_cast<float>(-depth);
            if (side == 3) dx = static_cast<float>(depth);
            break;
        }
    }
    MoveBy(dx, dy);
}

void jObject_Player::WalkStep() {
    RemoteMoveRules rules{*this};
    playermove::GroundMove(*this, rules);
}

void jObject_Player::AirStep() {
    jMap* map = playermove::CurrentMap();
    if (!map || !m_bAirborne) return;
    // Motion state 16 of action 12 hangs in the air: the speed is zeroed and the air move is
    // skipped for this step.
    if (GetAction() == 12 && m_nMotionState == 16) {
        SetSpeed(0.0f);
        return;
    }
    RemoteMoveRules rules{*this};
    playermove::AirMove(*this, rules, map);
}

// Speed 5 settles into action 1 and 9.5 into 2. Speed 10 gives 2 only in Musa form; above the
// limit no branch matches and the current action stays.
void jObject_Player::SettleAfterAction() {
    const float runLimit = m_bMusaForm ? 11.0f : 9.5f;
    if (m_fSpeed <= 0.0f || m_chCondition != 0) {
        m_fSpeed = 0.0f;
        ChangeAction(9);
        m_dwStanceTime = plat::clock::Ms();
    } else if (m_fSpeed <= 5.0f) {
        ChangeAction(1);
    } else if (m_fSpeed <= runLimit) {
        ChangeAction(2);
    }
}

// The values left here pass the sign guards of ProcessAction, and skill id 0 also makes it drop
// the weapon look id. Unused target slots hold -1, since 0 could be read as an id.
void jObject_Player::ClearSkillState(bool settle) {
    m_nMotionState = 0;
    m_sSkillAux = 0;
    m_chSkillTargetKind = 0;
    std::fill(std::begin(m_asSkillTargetId), std::end(m_asSkillTargetId), int16_t{-1});
    m_chSkillTargetCount = 0;
    m_nSkillID = 0;
    m_chSkillLevel = 1;
    m_sSkillEffectKind = 0;
    m_sSkillTargetEffectKind = 0;
    if (settle) SettleAfterAction();
}

void jObject_Player::SlideDecay(float step) {
    if (m_bSliding != 1) return;
    const float v = m_fAccel - step;
    m_fSpeed = v <= 0.0f ? 0.0f : v;
    m_fAccel = RoundTenth(m_fSpeed);
    if (m_fAccel <= 0.0f) {
        m_fAccel = 0.0f;
        m_bSliding = 0;
    }
}

// Returns the vertical step before dyOffset is added, or 0 without a map. With flatOne a drop of
// exactly 1 counts as level ground. A barrier may still change the horizontal part, which the
// result doesn't show.
float jObject_Player::DashStep(int distance, int direction, float dyOffset, bool flatOne) {
    jMap* map = playermove::CurrentMap();
    if (!map) return 0.0f;
    const MapStep s = map->GetDashMove(GetX(), GetY() + 1, static_cast<int8_t>(direction), distance, true);
    const float dy = flatOne && s.dy == 1.0f ? 0.0f : s.dy;
    MoveBlocked(s.dx, dy + dyOffset);
    return dy;
}
