// Another player's standing, walking, straight-jump, falling-pose, landing, stance, recoil,
// recovery, air-pose and launched-rise handlers.
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"

namespace {

// Most of these handlers wait for a single condition, such as the speed reaching zero, m_fMaxSpeed
// changing sign or a slide running out, and then change the action. EndRush is shared with the
// falling handler and lets go of a rush skill over several calls. Slides are decayed by
// SlideDecay, whose clearing of m_bSliding tells a handler that the movement is over.
bool MotionEndPlayerActionStand(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() < 1; }

bool IsRushSkill(int id) { return id == 13108 || id == 14108 || id == 53402 || id == 53505; }

}  // namespace

void jObject_Player::HandleAction0() {
    if (m_chMoveState != 0) m_chMoveState = 0;
    if (m_bSliding) {
        m_fAccel = 0.0f;
        m_bSliding = 0;
        m_nKnockBack = 0;
    }
    // A stun that was put off until the player stops starts here. The flag is cleared first-hand,
    // so condition 39 and its 40 ticks are set once.
    if (m_fSpeed <= 0.0f && m_bStunOnStop) {
        m_fSpeed = 0.0f;
        m_bStunOnStop = 0;
        m_chCondition = 39;
        m_sConditionTicks = 40;
        g_MyStage.AttachPlayerEffect(this, GetEffectSprite(2916), GetEffectMotion(2916), 2916, 0, 0);
    }
}

void jObject_Player::HandleAction1() {
    if (m_chMoveState != 0) m_chMoveState = 0;
    if (m_fSpeed == 0.0f) ChangeAction(0);
}

void jObject_Player::HandleAction3() {
    // Special state 3 stays in this action even after the rise is over.
    if (m_fMaxSpeed >= 0.0f && m_chSpecialState != 3) ChangeAction(4);
}

void jObject_Player::HandleAction7() {}

void jObject_Player::EndRush() {
    if (!IsRushSkill(m_nSkillID) || m_nMotionState == 31 || m_nMotionState == 13) return;
    // At rest the release takes one step per call: with state 5 and a hold of 1, the first call
    // zeroes the state, the second the hold, and the third drops the skill. Off the ground the
    // skill goes at once.
    if (m_fMaxSpeed == 0.0f && m_nJumpState == 0 && m_nMotionState != 0) {
        m_nMotionState = 0;
    } else if (m_fMaxSpeed != 0.0f || m_nJumpState != 0 || m_nRushHold == 0) {
        m_nSkillID = 0;
        m_chSkillLevel = 1;
        m_bDashMark = 0;
    } else {
        m_nRushHold = 0;
    }
}

// The effect must not be null, so callers test it first. It is left without a target (-1) and
// without speed of its own.
void jObject_Player::ApplyEffectBasics(jObject_Effect* e) {
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    e->SetSkill(m_nSkillID, static_cast<uint8_t>(m_chSkillLevel));
    e->m_fSpeed = 0.0f;
}

void jObject_Player::HandleAction8() {
    const int id = m_nSkillID;
    if (id == 31210 || id == 32210 || id == 33103 || id == 33410 || id == 33505 || id == 51602 || id == 52602) {
        if (m_bSliding) {
            SlideDecay(0.5f);
            // The skill state is cleared only in the call where the slide runs out. The start
            // below comes after the decay, so a new slide keeps its full 10 until the next call.
            if (!m_bSliding) {
                m_nMotionState = 0;
                ClearSkillState(false);
            }
        }
        if ((GetFrame() == 0 || GetFrame() == 1) && GetFrameDelay() == 7) {
            m_bSliding = 1;
            m_fAccel = 10.0f;
        }
    } else if (id == 32406) {
        if (MotionEndPlayerActionStand(*this)) {
            m_nMotionState = 0;
            m_fSpeed = 0.0f;
            ClearSkillState(false);
        }
    } else if (MotionEndPlayerActionStand(*this)) {
        // The landing continues by speed: 6 runs, 5 walks, 0 stands.
        ChangeAction(m_fSpeed > 5.0f ? 2 : m_fSpeed > 0.0f ? 1 : 0);
    }
    if (m_nMotionState != 23) EndRush();
}

void jObject_Player::HandleAction9() {
    if (m_chMoveState != 0) m_chMoveState = 0;
    // An unsigned difference, so the stance still ends across the wrap of the millisecond clock.
    const uint32_t elapsed = plat::clock::Ms() - m_dwStanceTime;
    // Charging holds the stance however long it has lasted.
    if (elapsed > 10000 && !m_bCharging) ChangeAction(0);
}

void jObject_Player::HandleAction14() {
    if (!m_bSliding) return;
    SlideDecay(0.3f);
    // Recoil moves from 2 to 1 only in the call that ends the slide, and only with jump state 0.
    if (!m_bSliding && m_nRecoilState == 2 && m_nJumpState == 0) m_nRecoilState = 1;
}

void jObject_Player::HandleAction20() {
    if (m_nReverseMode != 0) SlideDecay(0.3f);
}

void jObject_Player::HandleAction24() {
    // Exactly 0 still waits here, whereas HandleAction3 already moves on at 0.
    if (m_fMaxSpeed > 0.0f) ChangeAction(25);
}

void jObject_Player::HandleAction28() {
    SlideDecay(1.0f);
    if (m_fMaxSpeed < 0.0f || m_bCharging) return;
    if (m_nMotionState == 16) {
        if (m_nSkillID == 32408 || m_nSkillID == 51403) {
            ChangeAction(12);
            m_sSkillEffectKind = static_cast<int16_t>(m_nSkillID == 32408 ? 1312 : 1741);
        }
        return;
    }
    m_bAirborne = 1;
    ChangeAction(7);
    m_fSpeed = 0.0f;
    m_fAccel = 0.0f;
    // Jump state 5 makes the landing write action 8. Skill 32406 keeps its state below because
    // HandleAction8 has a branch for that id which clears it.
    m_nJumpState = 5;
    m_bSliding = 0;
    if (m_nSkillID != 32406) ClearSkillState(false);
}
