// The local player's knock-back actions 15 and 16: the slide back, the counter strikes, the
// slam into a wall, the recovery and, in action 16, the guard skills and the job preview.
#include <algorithm>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/PreviewMode.h"

using namespace skillstep;

namespace {

void ClearSkillKinds(jObject_MyPlayer& p) {
    p.m_nSkillID = 0;
    p.m_chSkillLevel = 1;
    p.m_sSkillEffectKind = p.m_sSkillTargetEffectKind = 0;
}

bool Falling(const jObject_MyPlayer& p) { return (p.m_nRideState == 1 || p.m_nRideState == 6) && p.m_fMaxSpeed > 0; }

void CounterStrikes(jObject_MyPlayer& p) {
    for (int m = 0; m < 3; ++m) {
        if (!(p.m_bCounterReady[m] > 0 && p.m_bCounterPending && p.m_cParticleSpeed == m)) continue;
        p.m_bCounterPending = 0;
        jObject_Effect* e = NewSkillEffect(p, p.m_sSkillEffectKind);
        if (!e) continue;
        const int8_t dir = p.GetDirection();
        e->SetScale(m == 2 ? 1.5f : 2.0f);
        e->SetPos(p.GetX() + 100 * dir, p.GetY());
        e->m_byAttribute = p.m_cSkillAttr;
        e->m_fSpeed = 0.0f;
        e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
        e->SetDirection(dir);
        if (m != 2) continue;
        const SkillDataRec* rec = g_M000011Tbl.Find(p.m_nSkillID);
        if (!rec) continue;
        // The strike reads one level up; the top level has none above it and keeps its own.
        const int level = std::min(p.m_chSkillLevel + 1, kSkillLevels);
        if (const SkillEffect* row = M000011Tbl::GetValueRow(rec, 2); row && level >= 1)
            e->m_fHitExtraValue = row->values[level - 1];
        e->m_byHitExtra = rec->byHitExtra;
    }
}

// The slide and the knock-back over.
void StopSlide(jObject_MyPlayer& p) {
    p.m_fAccel = 0.0f;
    p.m_bSliding = 0;
    p.SetKnockBack(0);
}

// The slide back and the wall slam it may end in; true when the slide has run out.
bool SlideBack(jObject_MyPlayer& p, bool copyStatus) {
    p.m_fSpeed = std::max(p.m_fAccel - 0.3f, 0.0f);
    if (p.m_bTurnAtLedge && (p.IsNearWallSlam() || p.m_fSpeed <= 0.0f)) {
        p.m_fSpeed = 0.0f;
        p.SetDirection(static_cast<int8_t>(-p.GetDirection()));
        p.m_bTurnAtLedge = 0;
        p.m_cBlockState = 39;
        p.m_sBlockTime = 40;
        if (copyStatus) {
            g_MyInfoState.m_byCharState = 39;
            g_MyInfoState.m_nCharStateTime = 40;
        }
        g_MyStage.AttachMyPlayerEffect(&p, GetEffectSprite(2916), GetEffectMotion(2916), 2916, 0, false);
    }
    p.m_fAccel = RoundTenth(p.m_fSpeed);
    if (p.m_fAccel > 0.0f) return false;
    StopSlide(p);
    p.SetSentKnockBack(0);
    if (Falling(p))
        p.ChangeAction(4);
    else
        p.ResumeAfterSkill();
    if (p.m_bCounterReady[0] > 0 || p.m_bCounterReady[1] > 0 || p.m_bCounterReady[2] > 0) {
        StopSlide(p);
        p.ChangeAction(9);
        ClearSkillKinds(p);
    }
    return true;
}

void RecoverToStance(jObject_MyPlayer& p) {
    StopSlide(p);
    p.m_fSpeed = 0.0f;
    p.ChangeAction(9);
    p.SetSentKnockBack(0);
    if (Falling(p))
        p.ChangeAction(4);
    else
        p.ResumeAfterSkill();
}

void LoopOnMyPlayerKnockBack(jObject_MyPlayer& p) {
    if (!p.IsLoop()) p.SetLoop(true);
}

}  // namespace

// A touch or hit leaves only its value in the knock-back cell; the player takes it up here once:
// a value not yet reported is resolved and reported first (the hit points, the server, the
// peers), then a miss or a blocked hit costs the hit time and clears the cell, a hit starts the
// slide of action 15 (a heavy one, 75 and more, action 16) that the routines below run down and
// end. The hit time keeps the same body from touching again every step while the player is
// still inside it. The cell going back to 0 is reported by the tail as a damage of 0.
void jObject_MyPlayer::StartKnockBack() {
    if (GetKnockBack() != 0 && GetKnockBack() != m_nSeenPendingDamage) ResolvePendingDamage();
    if (m_bDead) return;
    const int k = GetKnockBack();
    const int action = GetAction();
    if (k == 0 || k == m_nSentKnockBack || action == 15 || action == 16) return;
    SetCountdown(kKnockBackHitTime);
    if (k < 0) {
        SetKnockBack(0);
        SetSentKnockBack(0);
        return;
    }
    SetSentKnockBack(k);
    const bool heavy = k >= 75;
    ChangeAction(heavy ? 16 : 15);
    m_bSliding = 1;
    m_fAccel = heavy ? 8.0f : 6.0f;
}

void jObject_MyPlayer::ProcessAction15() {
    LoopOnMyPlayerKnockBack(*this);
    CounterStrikes(*this);
    if (GetKnockBack() == 0) {
        if ((m_cGuardMode == 1 || m_cGuardMode == 2) && m_fMaxSpeed <= 0.0f) {
            StopSlide(*this);
            ClearSkillKinds(*this);
            SetSentKnockBack(0);
        } else {
            ClearSkillKinds(*this);
            RecoverToStance(*this);
        }
    } else if (m_bSliding) {
        SlideBack(*this, false);
    } else {
        ClearSkillKinds(*this);
        if (m_cGuardMode != 3) RecoverToStance(*this);
    }
}

void jObject_MyPlayer::ProcessAction16() {
    LoopOnMyPlayerKnockBack(*this);
    if (g_pPreview && g_pPreview->bRunning) {
        if (g_pPreview->bSlide && m_bSliding) {
            m_fSpeed = std::max(m_fAccel - 0.3f, 0.0f);
            m_fAccel = RoundTenth(m_fSpeed);
            if (m_fAccel <= 0.0f) {
                m_fAccel = 0.0f;
                m_bSliding = 0;
                ChangeAction(9);
            }
        }
        return;
    }
    CounterStrikes(*this);
    if (GetKnockBack() != 0) {
        if (m_bSliding) {
            SlideBack(*this, true);
        } else {
            ClearSkillKinds(*this);
            RecoverToStance(*this);
        }
        return;
    }
    const int id = m_nSkillID;
    if (id == 31506 || id == 32506) {
        if (m_anFrameHold[0] != 0) return;
        StopSlide(*this);
        ChangeAction(9);
        ClearSkillKinds(*this);
    } else if (m_nSkillStep == 23 && OneOf(id, {10509, 11509, 13511, 14511, 33105})) {
        return;
    } else {
        RecoverToStance(*this);
    }
}
