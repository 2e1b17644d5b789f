// Another player's strike and multi-hit motions (actions 23, 29 and 31): effects on fixed
// frames or on fixed values of the frame hold that the start motion set, then the skill's end.
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace pskill;

// One hit of a multi-hit skill: its second effect at the weapon's reach, aimed at entry i.
void jObject_Player::HitStep(int i) {
    uint8_t kind;
    int16_t target;
    // An empty entry gives kind 0 and id -1; the effect is still created, just attached to
    // nothing.
    HitTarget(*this, Target(*this, i), &kind, &target);
    // The point is 40 ahead of the player and 35 above, cut to whole pixels.
    CreateTargetEffect(kind, target, static_cast<int>(GetX() + GetDirection() * 40), static_cast<int>(GetY() - 35));
}

void jObject_Player::HandleAction23() {
    if (IsLoop()) SetLoop(false);
    // Runs each frame, before the motion-end test, so a slide from the start motion wears off
    // during the strike.
    SlideDecay(0.5f);
    const int id = m_nSkillID;
    if ((id == 13507 || id == 14507) && AtMost(*this, 4, 1))
        if (jObject_Effect* e = Skill(*this, 1802)) {
            e->SetPos(static_cast<int>(GetX()), static_cast<int>(GetY()));
            e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
            e->m_nTargetId = -1;
            Stamp(*this, e);
        }
    if (id == 33102 && At(*this, 4, 2))
        if (jObject_Effect* e = Skill(*this, 1917)) {
            // The range is written only for a usable row value, 4 giving 200; with 0 the effect
            // keeps the range it was created with.
            if (const int w = Whole(Row(*this, 2)); w != 0) e->m_nParam1 = 50 * w;
            e->SetPos(GetX(), GetY() - 30);
            e->m_fSpeed = 20.0f;
            // Faces against the player, so the effect is turned backward on purpose of this skill
            // alone.
            e->SetDirection(GetDirection() == 1 ? -1 : 1);
            e->m_byTargetKind = 0;
            e->m_nTargetId = -1;
            Stamp(*this, e);
        }
    if (!MotionEnd(*this)) return;
    // The state chosen in the start motion decides the next link: 17 goes to 27, 36 to 13, and the
    // rest end the skill.
    if (m_nMotionState == 17)
        ChangeAction(27);
    else if (m_nMotionState == 36)
        ChangeAction(13);
    else
        ClearSkillState(true);
}

void jObject_Player::HandleAction29() {
    if (IsLoop()) SetLoop(false);
    const int id = m_nSkillID;
    if (id == 32504) {
        // The start motion set this hold to 20, so 19 is its first step down and 1 its last: entry
        // 0 is hit early, entry 1 late.
        if (m_anFrameHold[2] == 19) HitStep(0);
        if (m_anFrameHold[2] == 1) HitStep(1);
    }
    if (id == 31510 || id == 32510) {
        if (AtMost(*this, 1, 1))
            if (jObject_Effect* e = Char(*this, m_sSkillEffectKind, GetX(), GetY(), 1)) {
                Basics(*this, e);
                // Has to follow Basics, which sets the first range value to 0.
                Range(e, StandardRange(*this));
            }
        if (At(*this, 1, 1)) {
            // Three effects stand 45 ahead in a column, 60 and 30 above the player and level with
            // them, with ranges 7, 0 and 13.
            static constexpr int kDx[3] = {45, 45, 45}, kDy[3] = {-60, -30, 0}, kRange[3] = {7, 0, 13};
            Fan(*this, m_sSkillTargetEffectKind, 1, kDx, kDy, kRange);
        }
    }
    if (id == 31504 && m_anFrameHold[0] == 11) HomingShot();
    SlideDecay(0.5f);
    // Last, because the effects above still read the skill fields that belong to the running
    // skill.
    if (MotionEnd(*this)) ClearSkillState(true);
}

// Skill 31504's main effect and its homing shot, which flies level from behind the point the
// range step reaches when no target is found.
void jObject_Player::HomingShot() {
    const int dir = GetDirection();
    jObject_Effect* e = Skill(*this, m_sSkillEffectKind);
    // If no skill effect can be made, a character effect of the same kind takes its place and gets
    // the same set-up.
    if (!e) e = Char(*this, m_sSkillEffectKind, GetX(), GetY(), 1);
    if (e) {
        e->m_byTargetKind = 0;
        e->m_nTargetId = -1;
        Stamp(*this, e);
        const int range = StandardRange(*this);
        Range(e, range);
        // It flies only with a range of at least 1, meaning range step 2 or more, and with no
        // target effect kind set; otherwise it stands still.
        e->m_fSpeed = range >= 1 && m_sSkillTargetEffectKind == 0 ? 20.0f : 0.0f;
        framefx::FadeOff(e);
    }
    m_sSkillEffectKind = 0;
    // The zero position and target are filled in below, by FollowTarget or by the fallback.
    jObject_Effect* s = CreateTargetEffectToward(static_cast<uint8_t>(m_chSkillTargetKind), 0, 0, 0, 0);
    if (!s) return;
    s->ChangeAction(0);
    // Reset before MixedAttach, which leaves both fields alone for a negative entry in a mixed
    // list.
    s->m_nTargetId = -1;
    s->m_byTargetKind = 0;
    s->SetDirection(GetDirection());
    s->m_fAlpha = 255.0f;
    // Replaces the hit count of 1 that CreateTargetEffectToward gives.
    s->m_byHitCount = static_cast<int8_t>(m_chSkillTargetCount);
    MixedAttach(*this, s, m_asSkillTargetId[0]);
    const bool found = g_pProject && g_pProject->FollowTarget(static_cast<float>(RoundTenth(GetX())),
                                                              static_cast<float>(RoundTenth(GetY())), s) != 0;
    if (!found) {
        // With step 3, x 1000 and facing 1, the far point is 1195 and the shot starts 300 behind
        // it, at 895.
        s->SetPos(static_cast<int>(GetX() + dir * m_byRangeStep * 65) - dir * 300, GetY() - 14);
        s->SetTarget(static_cast<float>(s->GetX()), static_cast<float>(GetY()), 0.0f);
    }
    // Cleared only now, so FollowTarget still saw the standard range set at creation.
    s->m_nParam1 = 0;
}

void jObject_Player::HandleAction31() {
    if (IsLoop()) SetLoop(false);
    const int id = m_nSkillID;
    if (id == 32502) {
        // The start motion sets this hold to 20; the hits on entries 0, 1 and 2 fall at 19, 10 and
        // 1.
        const int h = m_anFrameHold[1];
        if (h == 19) HitStep(0);
        if (h == 10) HitStep(1);
        if (h == 1) HitStep(2);
    }
    if ((id == 31511 || id == 32511) && At(*this, 1, 1))
        if (jObject_Effect* e = Skill(*this, id == 31511 ? 1535 : 1539)) {
            e->SetPos(static_cast<int>(GetX()), static_cast<int>(GetY()) - 35);
            if (HasRecord(*this)) {
                RecordFlag(*this, e);
                e->m_fHitExtraValue = Row(*this, 3);
            }
            e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
            e->m_nTargetId = -1;
            Stamp(*this, e);
        }
    // While the slide lasts the motion's end is not looked at, so the skill cannot end or repeat
    // before the slide is over.
    if (m_bSliding) {
        SlideDecay(0.5f);
        return;
    }
    if (!MotionEnd(*this)) return;
    // State 21 enters action 31 again instead of ending the skill.
    if (m_nMotionState == 21)
        ChangeAction(31);
    else
        ClearSkillState(true);
}
