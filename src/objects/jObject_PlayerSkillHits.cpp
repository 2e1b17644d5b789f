// Another player's two hit reactions (actions 15 and 16): the effect of a counter skill the hit
// triggered, the knock-back slide with the stun at its end, and the way out of the action. The
// two differ only in their end rules.
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"

namespace {

// The counter skills' effect scale by slot (31507, 32507, 33506).
constexpr float kCounterScale[3] = {2.0f, 2.0f, 1.5f};

}  // namespace

void jObject_Player::ClearHitSkill() {
    m_nSkillID = 0;
    m_chSkillLevel = 1;
    m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
}

void jObject_Player::FallOrSettle() {
    if ((m_nJumpState == 1 || m_nJumpState == 6) && m_fMaxSpeed > 0.0f)
        ChangeAction(4);
    else
        SettleAfterAction();
}

void jObject_Player::EndHit() {
    m_fAccel = 0.0f;
    m_fSpeed = 0.0f;
    m_bSliding = 0;
    m_nKnockBack = 0;
    ChangeAction(0);
    m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
    m_nKnockBackAux = 0;
    m_chSkillLevel = 1;
    m_nSkillID = 0;
    FallOrSettle();
}

// The hit reaction's common part; true when the knock-back slide ended this frame (the caller
// then runs its own rule), false when the slide still runs or the caller's end rules apply.
bool jObject_Player::HitReaction(bool* slideEnded) {
    if (!IsLoop()) SetLoop(true);
    for (int s = 0; s < 3; ++s) {
        if (!(m_achCounterLevel[s] > 0 && m_bCounterPending && m_chCounterSlot == s)) continue;
        m_bCounterPending = 0;
        if (jObject_Effect* e = pskill::Skill(*this, m_sSkillEffectKind)) {
            e->SetScale(kCounterScale[s]);
            e->SetPos(GetX() + GetDirection() * 100, GetY());
            e->m_byHitCount = static_cast<int8_t>(m_chSkillTargetCount);
            e->m_fSpeed = 0.0f;
            e->SetSkill(m_nSkillID, static_cast<uint8_t>(m_chSkillLevel));
            e->SetDirection(GetDirection());
        }
    }
    *slideEnded = false;
    if (!(m_nKnockBack && m_bSliding == 1)) return false;
    const float v = m_fAccel - 0.3f;
    m_fSpeed = v <= 0.0f ? 0.0f : v;
    if (m_fSpeed <= 0.0f && m_bStunOnStop) {
        m_fSpeed = 0.0f;
        SetDirection(static_cast<int8_t>(-GetDirection()));
        m_bStunOnStop = 0;
        m_chCondition = 39;
        m_sConditionTicks = 40;
        g_MyStage.AttachPlayerEffect(this, GetEffectSprite(2916), GetEffectMotion(2916), 2916, 0, 0);
    }
    m_fAccel = RoundTenth(m_fSpeed);
    if (m_fAccel > 0.0f) return true;
    m_fAccel = 0.0f;
    m_bSliding = 0;
    m_nKnockBack = 0;
    m_nKnockBackAux = 0;
    FallOrSettle();
    *slideEnded = true;
    return true;
}

void jObject_Player::HandleAction15() {
    bool slideEnded;
    if (HitReaction(&slideEnded)) return;
    if (m_nKnockBack) {
        if (m_chHitMode == 3)
            ClearHitSkill();
        else
            EndHit();
    } else if ((m_chHitMode == 1 || m_chHitMode == 2) && m_fMaxSpeed <= 0.0f) {
        m_fAccel = 0.0f;
        m_bSliding = 0;
        m_nKnockBack = 0;
        m_nKnockBackAux = 0;
        ClearHitSkill();
    } else {
        EndHit();
    }
}

void jObject_Player::HandleAction16() {
    bool slideEnded;
    if (HitReaction(&slideEnded)) {
        if (slideEnded && (m_achCounterLevel[0] >= 1 || m_achCounterLevel[1] >= 1 || m_achCounterLevel[2] >= 1)) {
            m_fAccel = 0.0f;
            m_bSliding = 0;
            m_nKnockBack = 0;
            ChangeAction(0);
            ClearHitSkill();
        }
        return;
    }
    const int id = m_nSkillID;
    if (m_nKnockBack) {
        const bool held = m_nMotionState == 23 && (id == 10509 || id == 11509 || id == 13511 || id == 14511 || id == 33105);
        if (!held) EndHit();
    } else if (id == 31506 || id == 32506) {
        if (m_anFrameHold[0] != 0) return;
        m_fAccel = 0.0f;
        m_bSliding = 0;
        m_nKnockBack = 0;
        ChangeAction(0);
        ClearHitSkill();
    } else {
        EndHit();
    }
}
