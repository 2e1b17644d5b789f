// Another player's air attack (action 25), held until the player lands and then firing the
// landing effects, and its jump launch (action 27) into the rise of action 28.
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"

using namespace pskill;

namespace {

// An effect of the landing: no attach target, the target count, the skill, speed 0 and first
// range value 0.
jObject_Effect* LandingPlayerSkillAir(jObject_Player& p, int kind) {
    jObject_Effect* e = SkillBasic(p, kind);
    return e;
}

// An effect of the launch: the skill, the target count, the sides and the facing of the player.
jObject_Effect* LaunchPlayerSkillAir(jObject_Player& p, int kind) {
    jObject_Effect* e = Skill(p, kind);
    if (!e) return nullptr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->m_byHitCount = static_cast<int8_t>(p.m_chSkillTargetCount);
    e->m_byCasterWarSide = p.m_nSideId;
    e->m_nCasterTeamId = p.m_nTeamId;
    e->SetDirection(p.GetDirection());
    return e;
}

}  // namespace

// The landing block runs once m_nJumpState is 0 and moves on to action 26. The MotionEnd test at
// the bottom is still reached in that same call, so either exit can finish the skill.
void jObject_Player::HandleAction25() {
    if (IsLoop()) SetLoop(false);
    const int dir = GetDirection();
    // No frame test guards this effect, unlike the one for 53402 below, so each call during action
    // 25 leaves another 2757 at the player's rounded position.
    if (m_nSkillID == 33209)
        if (jObject_Effect* e = Char(*this, 2757, RoundTenth(GetX()), RoundTenth(GetY()), GetDirection()))
            framefx::Fade(e, 1, -10.0f);
    if (m_nSkillID == 53402 && At(*this, 0, 7))
        if (jObject_Effect* e = Skill(*this, 1960)) {
            e->SetPos(GetX(), GetY());
            Stamp(*this, e);
            e->m_fSpeed = 0.0f;
            e->m_nParam1 = 0;
            framefx::Fade(e, 1, 0.0f);
        }
    if (m_nJumpState == 0) {
        if (m_nSkillID == 53505) {
            if (jObject_Effect* e = Skill(*this, 1887)) {
                e->SetPos(GetX(), GetY());
                MixedAttach(*this, e, m_asSkillTargetId[3]);
                // Row is read only behind HasRecord; without a record the effect keeps its own
                // m_fHitExtraValue and gets no record flag.
                if (HasRecord(*this)) {
                    e->m_fHitExtraValue = Row(*this, 4);
                    RecordFlag(*this, e);
                }
                Stamp(*this, e);
                e->m_fSpeed = 0.0f;
                e->m_nParam1 = 0;
            }
            m_sSkillEffectKind = 0;
        }
        // This reset has to follow the 53505 branch, whose test reads m_nSkillID. The ids tested
        // further down are not in this list, so they still match after it.
        if (m_nSkillID == 13108 || m_nSkillID == 14108 || m_nSkillID == 53402 || m_nSkillID == 53505) {
            m_nSkillID = 0;
            m_chSkillLevel = 1;
        }
        ChangeAction(26);
        SetSpeed(0.0f);
        // The kind is handed to the landing effect before it is zeroed; swapping the two would ask
        // for kind 0.
        if (m_nSkillID == 33209) {
            if (jObject_Effect* e = LandingPlayerSkillAir(*this, m_sSkillEffectKind)) e->SetPos(GetX(), GetY());
            m_sSkillEffectKind = 0;
        }
        // These two ids take their kind from m_sSkillTargetEffectKind, not m_sSkillEffectKind. The
        // effect stands 60 pixels ahead of the player: from x 500, facing 1 gives 560 and facing
        // -1 gives 440.
        if (m_nSkillID == 10411 || m_nSkillID == 11411)
            if (jObject_Effect* e = LandingPlayerSkillAir(*this, m_sSkillTargetEffectKind)) {
                e->SetScale(1.2f);
                e->SetPos(RoundTenth(GetX()) + dir * 60, RoundTenth(GetY()));
            }
        if (m_nSkillID == 32601) {
            if (jObject_Effect* e = LandingPlayerSkillAir(*this, m_sSkillEffectKind)) e->SetPos(GetX() + dir * 60, GetY());
            m_sSkillEffectKind = 0;
        }
    }
    // A motion that runs out in the air is restarted and the skill state kept, so the attack lasts
    // as long as the fall. Only a motion ending on the ground clears the skill.
    if (!MotionEnd(*this)) return;
    if (m_nJumpState != 0) {
        ResetFrame();
        return;
    }
    ClearSkillState(true);
    if (m_bGravity == 0) m_bGravity = 1;
}

// Nothing launches while m_bSliding is 1: the slide wears off first, then the motion has to end.
// The launch speeds are negative because y grows downward.
void jObject_Player::HandleAction27() {
    if (IsLoop()) SetLoop(false);
    if (m_bSliding == 1) {
        SlideDecay(1.5f);
        return;
    }
    if (!MotionEnd(*this)) return;
    const int id = m_nSkillID;
    const int dir = GetDirection();
    // Only the offset of 58 pixels follows the player's facing here; the effect itself is turned
    // to direction 1 either way.
    if (id == 32201) {
        LinkedSound(*this);
        SetSpeed(-13.0f);
        Slide(*this, 15.0f);
        if (jObject_Effect* e = SkillBasic(*this, 1246)) {
            Range(e, StandardRange(*this));
            e->SetDirection(1);
            e->SetPos(GetX() + dir * 58, GetY() - 82);
            e->ChangeAction(2);
        }
    } else if (id == 31103 || id == 31106 || id == 32106 || id == 31203) {
        // These ids rise without sideways drift, so a leftover slide and its m_fAccel are cleared
        // along with setting the speed.
        m_sSkillEffectKind = 0;
        SetSpeed(-13.0f);
        m_bSliding = 0;
        m_fAccel = 0.0f;
    } else if (id == 33208) {
        SetCountdown(3);
        if (jObject_Effect* e = LaunchPlayerSkillAir(*this, 1763)) framefx::Fade(e, 1, 200.0f);
        if (jObject_Effect* e = LaunchPlayerSkillAir(*this, 1764)) framefx::Fade(e, 1, -10.0f);
        SetSpeed(-16.0f);
        Slide(*this, 0.0f);
    } else if (id == 33304) {
        LaunchPlayerSkillAir(*this, 1786);
        LaunchPlayerSkillAir(*this, 1787);
        if (jObject_Effect* e = Char(*this, m_sSkillEffectKind, GetX(), GetY(), 1)) e->SetDirection(GetDirection());
        SetSpeed(-16.0f);
        Slide(*this, 0.0f);
    } else if (m_nMotionState == 10) {
        SetSpeed(-13.0f);
    } else if (m_nMotionState == 16) {
        SetSpeed(-16.0f);
        Slide(*this, 10.0f);
    } else if (m_nMotionState == 17) {
        SetSpeed(-13.0f);
        Slide(*this, 10.0f);
    }
    ChangeAction(28);
}
