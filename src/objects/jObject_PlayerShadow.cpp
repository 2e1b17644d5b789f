// The player shadow's life: its step (the remote player's update, then the decision, the map
// limits, the reports and the fade), sensing its owner, and the decisions of one step.
#include "objects/jObject_PlayerShadow.h"

#include <cmath>
#include <cstdlib>

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

int jObject_PlayerShadow::s_nGroundX = 0;
int jObject_PlayerShadow::s_nGroundY = 0;

namespace {

// Actions 14 to 16 and 20 lie in the gaps and do not count as busy, so following and attacking may
// start during them.
bool IsBusyAction(int a) { return (a >= 10 && a <= 13) || (a >= 17 && a <= 19) || (a >= 21 && a <= 31); }

// Rounds to one decimal: 12.34 becomes 12.3 and 12.36 becomes 12.4. Think compares such values
// with ==, so moves too small to change the first decimal count as standing still.
double Round01(double v) { return std::floor((v + 0.05) * 10.0) / 10.0; }

}  // namespace

bool jObject_PlayerShadow::OwnerIsLocal() const {
    // The null test matters: with neither an owner nor a local player the two pointers would
    // compare equal.
    return m_pOwner && m_pOwner == static_cast<jObject*>(g_pMyPlayer);
}

bool jObject_PlayerShadow::Busy() { return IsBusyAction(GetAction()); }

// The base reset runs first, so the shadow's own values are set last. The owner pointer is not
// cleared here.
void jObject_PlayerShadow::Reset() {
    jObject_Player::Reset();
    m_dLastX = m_dLastY = 0.0;
    m_dJumpStartX = m_dJumpStartY = 0.0;
    m_nAttackCooldown = 0;
    m_nWarpCountdown = 0;
    m_byReportState = m_byReportedState = 0;
    m_nStuckCount = 0;
    m_bFollowing = 0;
    m_bJustLanded = 0;
    m_nFadeState = 0;
    m_nTargetMonsterId = m_nTargetPlayerId = -1;
    m_chSentDirection = 0;
    m_fSentSpeed = 0.0f;
    m_nSentAction = 0;
}

bool jObject_PlayerShadow::ProcessBounds(int left, int top, int right, int bottom) {
    return Process(RECT{left, top, right, bottom});
}

// True means the owner is gone, the opposite sense of Process, which returns false then.
bool jObject_PlayerShadow::Update() {
    SenseOwner();
    return m_pOwner == nullptr;
}

void jObject_PlayerShadow::AttachOwner(jObject* owner) {
    // The owner is only borrowed; SenseOwner drops the pointer once it no longer matches a known
    // player.
    m_pOwner = owner;
    m_bShadowCopy = 1;
    PlaceNearOwner();
}

// Compares addresses and never reads through m_pOwner, so it can be asked about an object already
// destroyed. Callers rule out a null owner first, since null would match a missing local player.
bool jObject_PlayerShadow::OwnerStillThere() const {
    if (m_pOwner == static_cast<jObject*>(g_pMyPlayer)) return true;
    for (int i = 0; g_pProject && i < jProject::kPlayers; ++i)
        if (m_pOwner == static_cast<jObject*>(g_pProject->GetPlayer(i))) return true;
    return false;
}

void jObject_PlayerShadow::SenseOwner() {
    // Cleared before the early returns, so a step without an owner does not leave the last owner's
    // position and distance behind.
    m_dWorkX = m_dWorkY = m_dOwnerX = m_dOwnerY = 0.0;
    m_fOwnerDistance = 0.0f;
    m_pMap = nullptr;
    if (!m_pOwner) return;
    // An owner that is no longer the local player or one of the world's players (the local
    // player object replaced, another world loaded) is gone: the shadow is never steered by
    // an object that may not exist any more.
    if (!OwnerStillThere()) {
        m_pOwner = nullptr;
        return;
    }
    if (OwnerIsLocal()) {
        // The local player keeps no hide-mode cell of its own: its shadow is never kept by it.
        m_bOwnerJumping = g_pMyPlayer->m_nRideState != 0;
        m_bOwnerHideMode = 0;
    } else if (auto* p = dynamic_cast<jObject_Player*>(m_pOwner)) {
        // Another player's jump is read from its jump state, the local player's from its ride
        // state above. An owner of neither kind leaves both flags as they were.
        m_bOwnerJumping = p->m_nJumpState != 0;
        m_bOwnerHideMode = p->m_bHideMode;
    }
    m_pOwner->GetPosition(&m_dOwnerX, &m_dOwnerY);
    // A snapshot: Think and ChaseTarget measure from m_dWorkX and m_dWorkY, so they need a fresh
    // SenseOwner after the shadow has moved.
    GetPosition(&m_dWorkX, &m_dWorkY);
    m_fOwnerDistance = m_pOwner->GetDistance(m_dWorkX, m_dWorkY);
    m_pMap = g_pProject ? g_pProject->GetMap() : nullptr;
    m_bCanWalkToOwner = CanWalkTo(m_byLayer, m_dOwnerX, m_dOwnerY);
    m_nGroundProbe = ProbeGround();
}

void jObject_PlayerShadow::RequestWarp() {
    // A report already under way is not overwritten; Process puts the state back to 0 once the
    // countdown is over.
    if (m_byReportState != 0) return;
    m_byReportState = 1;
    m_nTargetMonsterId = m_nTargetPlayerId = -1;
}

// A real id clears the other kind of target, so at most one is set at a time; -1 clears only this
// one.
void jObject_PlayerShadow::SetTargetMonster(int id) {
    m_nTargetMonsterId = id;
    if (id != -1) m_nTargetPlayerId = -1;
}

void jObject_PlayerShadow::SetTargetPlayer(int id) {
    m_nTargetPlayerId = id;
    if (id != -1) m_nTargetMonsterId = -1;
}

bool jObject_PlayerShadow::Process(const RECT& view) {
    // Taken before the base update and compared after it, so m_bJustLanded holds only for the step
    // in which the shadow comes down.
    const bool wasAirborne = m_bAirborne != 0;
    jObject_Player::Process(view);
    m_bJustLanded = wasAirborne && !m_bAirborne;
    if (!m_pOwner) {
        Reset();
        return false;
    }
    m_nAttackCooldown = m_nAttackCooldown > 0 ? m_nAttackCooldown - 1 : 0;
    if (m_nWarpCountdown > 0) {
        --m_nWarpCountdown;
        // A countdown of 6 drops to 5 in this step and moves the report to state 2.
        if (OwnerIsLocal() && m_nWarpCountdown == 5) m_byReportState = 2;
    } else {
        m_byReportState = 0;
    }
    Think();
    if (jMap* map = g_pProject ? g_pProject->GetMap() : nullptr) {
        const RECT& b = map->GetBounds();
        const double width = static_cast<double>(b.right) - b.left;
        double x = GetX(), y = GetY();
        // Keeps x at least 25 pixels inside the map: on one 2000 wide, between 25 and 1975. At the
        // top limit of 100 the speed is cleared as well.
        if (x < 25.0) x = 25.0;
        if (x > width - 25.0) x = width - 25.0;
        if (y < 100.0) {
            y = 100.0;
            SetSpeed(0.0f);
        }
        if (x != GetX() || y != GetY()) SetPos(x, y);
    }
    // Comes after the limits, so what is sent reflects the corrected position.
    if (OwnerIsLocal()) SendState();
    StepFade();
    return true;
}

void jObject_PlayerShadow::StepFade() {
    if (m_nFadeState == 1) {
        m_fAlpha += kFadeStep;
        if (m_fAlpha > kFadeInAlpha) {
            m_fAlpha = kFadeInAlpha;
            m_nFadeState = 0;
        }
    } else if (m_nFadeState == 2) {
        // A dying shadow plays its last motion out before it fades.
        const bool holding = m_nReverseMode == 1 && !(IsLastFrame() && GetFrameDelay() <= 0);
        if (!holding) m_fAlpha -= kFadeStep;
        if (m_fAlpha < 0.0f) {
            m_fAlpha = 0.0f;
            m_nFadeState = 0;
            if (g_pProject) g_pProject->RemoveShadow(m_pOwner ? m_pOwner->m_nServerId : m_nServerId);
        }
    } else {
        // With no fade running the shadow is forced fully opaque on each step, so other alpha
        // values last only while a fade state is set.
        m_dwColor = 0xFFFFFFFF;
        m_fAlpha = 255.0f;
        return;
    }
    // The fraction is cut off: an alpha of 100.7 becomes 100 and gives 0x64FFFFFF.
    m_dwColor = static_cast<uint32_t>(static_cast<int>(m_fAlpha)) << 24 | 0xFFFFFF;
}

// While a warp counts down nothing is decided and only the last position is recorded. Only the
// local player's shadow is steered here.
bool jObject_PlayerShadow::Think() {
    SenseOwner();
    if (!m_pOwner) return false;
    if (m_nWarpCountdown == 0) {
        CheckLanding();
        if (m_nReverseMode == 0 && m_nWarpCountdown == 0 && OwnerIsLocal()) {
            // Sensed again so that the distances reflect whatever CheckLanding changed.
            SenseOwner();
            const bool targeted = m_nTargetMonsterId != -1 || m_nTargetPlayerId != -1;
            // A target loosens the leash from 100 to 500: at a distance of 300 a shadow with a
            // target goes on to ChaseTarget, one without follows its owner. Once following, it
            // goes on until its speed is 0.
            const bool follow = (targeted && m_fOwnerDistance > 500.0f) || (!targeted && m_fOwnerDistance > 100.0f) ||
                                (m_bFollowing && m_fSpeed != 0.0f) ||
                                (!m_bCanWalkToOwner && m_nJumpState == 0 && std::fabs(m_dWorkX - m_dOwnerX) > 300.0 &&
                                 std::fabs(m_dWorkY - m_dOwnerY) > 300.0);
            if (!Busy() && follow) {
                if (m_bJustLanded) {
                    // A jump that came down where it started got nowhere: ask to be brought back.
                    if (static_cast<int>(GetX()) == static_cast<int>(m_dJumpStartX) &&
                        static_cast<int>(GetY()) == static_cast<int>(m_dJumpStartY))
                        RequestWarp();
                    m_dJumpStartX = m_dJumpStartY = 0.0;
                    m_fLandingX = -1.0f;
                }
                if ((m_fLandingX != -1.0f || !m_bCanWalkToOwner) && !m_bAirborne) FaceOwner();
                FollowOwner();
                if (m_fSpeed == 0.0f && !m_bAirborne) {
                    SetDirection(m_pOwner->GetDirection());
                    m_fLandingX = -1.0f;
                }
                m_bFollowing = 1;
                if (!m_bCanWalkToOwner && !m_bOwnerJumping && m_nWarpCountdown == 0) {
                    if (m_fOwnerDistance > 100.0f) {
                        // Compares with the position rounded at the end of the previous step. With
                        // a limit of 3, two still steps raise the count to 2 and the third asks
                        // for the warp; any move sets it back to 0.
                        if (Round01(GetX()) == m_dLastX && Round01(GetY()) == m_dLastY) {
                            if (m_nStuckCount + 1 >= kStuckLimit)
                                RequestWarp();
                            else
                                ++m_nStuckCount;
                        } else {
                            m_nStuckCount = 0;
                        }
                    }
                } else {
                    m_nStuckCount = 0;
                }
            } else {
                if (!targeted && !m_bAirborne) {
                    FaceOwner();
                    if (m_fSpeed == 0.0f) SetDirection(m_pOwner->GetDirection());
                }
                ChaseTarget();
                m_bFollowing = 0;
            }
        }
    }
    // Recorded even while a warp counts down, so the next comparison is always with the step just
    // before.
    m_dLastX = Round01(GetX());
    m_dLastY = Round01(GetY());
    return true;
}

void jObject_PlayerShadow::ChaseTarget() {
    if (!m_pOwner || m_nAttackCooldown > 0 || Busy()) return;
    if (m_nTargetMonsterId == -1 && m_nTargetPlayerId == -1) return;
    jObject* target = nullptr;
    if (m_nTargetMonsterId != -1) {
        jObject_Monster* found = nullptr;
        for (int i = 0; g_pProject && i < jProject::kMonsters && !found; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            // A monster that is dead, of type 4 or 5, or not yet fully opaque does not match; its
            // id is then dropped rather than kept for a later step.
            if (m && m->m_bActive && m->m_nDeath != 1 && m->m_nType != 4 && m->m_nType != 5 &&
                m->GetAlpha() > 254.0f && m->m_nServerId == m_nTargetMonsterId)
                found = m;
        }
        if (!found) m_nTargetMonsterId = -1;
        target = found;
    }
    if (m_nTargetPlayerId != -1) {
        jObject_Player* found = nullptr;
        for (int i = 0; g_pProject && i < jProject::kPlayers && !found; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (p && p->m_bActive && p->m_nReverseMode != 1 && p->m_nServerId == m_nTargetPlayerId) found = p;
        }
        if (!found) m_nTargetPlayerId = -1;
        if (found) target = found;
    }
    if (!target) {
        m_fSpeed = 0.0f;
        return;
    }
    double tx = 0.0, ty = 0.0;
    target->GetPosition(&tx, &ty);
    // Reach is shorter when both face the same way. At 100 pixels apart a target facing the shadow
    // is attacked, while one facing the same way is approached first.
    const double reach = target->GetDirection() == GetDirection() ? 80.0 : 120.0;
    if (std::fabs(tx - m_dWorkX) < reach && std::fabs(ty - m_dWorkY) < 100.0) {
        m_fSpeed = 0.0f;
        SetDirection(tx > m_dWorkX ? 1 : -1);
        // The cooldown starts only after a cast that succeeded; a failed one may be tried again on
        // the next step.
        if (CastOwnerSkill()) SetAttackCooldown();
        return;
    }
    if (CanWalkTo(m_byLayer, tx, 0.0) && std::fabs(tx - m_dWorkX) < 300.0 && std::fabs(ty - m_dWorkY) < 100.0) {
        SetWalkSpeed(false);
        SetDirection(m_dWorkX < tx ? 1 : -1);
        return;
    }
    // Too far or not walkable: the target is given up, which brings the follow distance in Think
    // back to 100.
    m_fSpeed = 0.0f;
    m_nTargetMonsterId = m_nTargetPlayerId = -1;
}
