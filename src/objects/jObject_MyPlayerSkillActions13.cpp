// The local player's skill actions 13, 17 and 18: the closing motions with their back-steps,
// forward dashes and slide, the ground strike and the Musa hold, and the blinks.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "features/WhisperOfMonsterMaps.h"
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/StagePlayerValues.h"
#include "stage/MyStage.h"
#include "world/jMap.h"

using namespace skillstep;

namespace {

// The player's skill, targets, attribute and effect kinds given up.
void DropSkill(jObject_MyPlayer& p) {
    // An empty target slot is -1 because 0 and up are usable entries. The level falls back to 1,
    // the lowest one SkillValue accepts.
    p.m_chSkillTargetKind = 0;
    for (int16_t& t : p.m_asSkillTargetId) t = -1;
    p.m_cSkillAttr = 0;
    p.m_nSkillID = 0;
    p.m_chSkillLevel = 1;
    p.m_sSkillEffectKind = p.m_sSkillTargetEffectKind = 0;
}

}  // namespace

// Runs on every call of the action. Each Trigger block waits for its exact frame and delay, and
// the closing block waits for MotionEnd. `id` and `dir` are read once at the top, so later blocks
// still see the starting values.
void jObject_MyPlayer::ProcessAction13() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    if (m_bSliding) {
        if (id == 33402) {
            // m_fAccel carries the slide speed from call to call: each call takes 0.4 off and
            // clamps to 0..25. A stored 10 gives about 9.6, a stored 30 gives 25. m_fSpeed must be
            // set before SkillGroundSlide, which reads it as the step length.
            const float v = m_fAccel - 0.4f;
            m_fSpeed = v < 0.0f ? 0.0f : v > 25.0f ? 25.0f : v;
            m_fAccel = RoundTenth(m_fSpeed);
            SkillGroundSlide();
        } else {
            SlideDown(0.3f);
        }
    }
    // A move of d pixels in direction md through the blocking monsters; nothing without a map.
    const auto dash = [this](int8_t md, int d) {
        jMap* map = CurrentMap();
        if (!map) return;
        const MapStep s = map->GetDashMove(GetX(), GetY() + 1, md, d, true);
        MoveWithBlockers(s.dx, s.dy);
    };
    // The effect takes the player's facing afterwards through SetDirection, so dirArg matters just
    // to its creation.
    const auto mark = [this, dir](int kind, int8_t dirArg) {
        if (jObject_Effect* e = CharEffect(*this, kind, GetX(), GetY(), dirArg, 0)) {
            e->SetSkill(m_nSkillID, static_cast<uint8_t>(m_chSkillLevel));
            e->SetDirection(dir);
        }
    };
    // A back-step: the direction is negated and the length is 50 pixels per count, so a count of 4
    // asks for 200. The mark comes first so that it stays where the step began.
    if (OneOf(id, {1002, 10211, 11211, 13209, 14209}) && Trigger(*this, 2, 3)) {
        mark(2613, 1);
        dash(static_cast<int8_t>(-dir), 50 * m_chSkillTargetCount);
    }
    if ((id == 53202 || id == 53203) && Trigger(*this, 1, 1)) {
        mark(2628, dir);
        dash(static_cast<int8_t>(-dir), 50 * m_chSkillTargetCount);
    }
    // The countdown and effect 2627 are renewed on every call with this skill. The forward dash
    // and the change to action 27 wait for frame 2.
    if (id == 33208) {
        SetCountdown(40);
        if (jObject_Effect* e = CharEffect(*this, 2627, GetX(), GetY(), 1, 0)) e->SetDirection(dir);
        if (Trigger(*this, 2, 3)) {
            dash(dir, 80 * m_chSkillTargetCount);
            ChangeAction(27);
        }
    }
    float v6 = 0.0f;
    // SkillValue stands last so the table is read just on the trigger frame. Row 6 becomes the
    // starting slide speed, and the sliding branch above picks it up on the next call.
    if (id == 33402 && Trigger(*this, 1, 1) && SkillValue(*this, 6, &v6)) {
        m_bSliding = 1;
        m_fAccel = v6;
    }
    // Tests IsLastFrame alone, so it can act before MotionEnd, which also waits for the frame
    // delay to run out.
    if (id == 106 && m_nSkillStep == 7 && IsLastFrame()) {
        m_fSpeed = 0.0f;
        ChangeAction(9);
        m_dwCombatTime = plat::clock::Ms();
    }
    if (id == 32604) m_sSkillEffectKind = 0;
    // Replays action 13 once: the kind becomes 1835, so the test for 2648 fails the next time
    // round.
    if (id == 31607 && m_sSkillEffectKind == 2648 && Trigger(*this, 1, 1)) {
        ChangeAction(13);
        m_sSkillEffectKind = 1835;
    }
    if (!MotionEnd(*this)) return;
    if (id == 33402) m_fSpeed = 0.0f;
    m_nSkillStep = 0;
    m_acSkillFlag[0] = m_acSkillFlag[1] = 0;
    DropSkill(*this);
    ResumeAfterSkill();
    g_bCombatPose = 0;
}

// The particle and sound belong to one delay value of the first frame. The sound plays even
// without a particle manager.
void jObject_MyPlayer::ProcessAction17() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    if (IsFirstFrame() && GetFrameDelay() == 3 && (id == 10306 || id == 11306)) {
        if (g_pParticleManager)
            g_pParticleManager->AddEffect(1015, GetEffectSprite(2038), GetEffectMotion(2038), 0,
                                          static_cast<float>(RoundTenth(GetX())), static_cast<float>(RoundTenth(GetY())),
                                          1, 0.0f, m_byLayer, false, 0, 0.0f, 0.0f, GetAngle(), 0.7f, GetDirection(),
                                          false);
        PlayEffectSound(119, u"sound/Skill_Effect/Skill_D_4.wav", 0, 0);
    }
    if (!MotionEnd(*this)) return;
    // While hold time remains, the skill keeps its id and targets and the end is tried again on
    // the next call.
    if (CVardelune_Musa::IsBlockEffectKind(id) && m_nHoldTime != 0) return;
    m_cSyncDirByte = 0;
    m_acSkillFlag[1] = 0;
    DropSkill(*this);
    ResumeAfterSkill();
}

// Nothing happens until the motion ends; then the move, the arrival effect and the clean-up all
// run in one call. Without a map the blink returns early and the skill stays set.
void jObject_MyPlayer::ProcessAction18() {
    TickLoopOff(*this);
    if (!MotionEnd(*this)) return;
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // Reads the player's position when called, so it must follow the move. The action mark is set
    // even if no effect could be made.
    const auto arrive = [this](int mode) {
        if (jObject_Effect* e = CharEffect(*this, m_sSkillEffectKind, GetX(), GetY(), 1, mode)) e->ChangeAction(1);
        m_bActionMark = 1;
    };
    if (OneOf(id, {10308, 11308, 13309, 14309})) {
        jMap* map = CurrentMap();
        if (!map) return;
        // A count below 1 leaves nothing to draw from: the blink stays where it is.
        const int reach = static_cast<int>(m_chSkillTargetCount * 0.5 * 50);
        // A count of 6 gives a reach of 150, so d falls between 150 and 299.
        const int d = reach > 0 ? plat::Rand() % reach + reach : 0;
        const MapStep s = map->GetDashMoveOnLayer(m_byLayer, GetX(), GetY() + 1, dir, d, true);
        MoveWithBlockers(s.dx, s.dy - 10);
        arrive(m_bMusaForm);
    } else if (id == 115) {
        jMap* map = CurrentMap();
        if (!map) return;
        const int range = 50 * m_chSkillTargetCount;
        bool found = false;
        if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
            static constexpr int kPoints[5][2] = {{375, 668}, {2753, 675}, {296, 2250}, {2536, 2151}, {1714, 2555}};
            // Counts 0 to 4 pick a fixed point; from 5 up the player stays put. `found` remains
            // false here, so the turn below is skipped.
            if (m_chSkillTargetCount < 5) SetPos(kPoints[m_chSkillTargetCount][0], kPoints[m_chSkillTargetCount][1]);
        } else {
            float tx = 0.0f, ty = 0.0f;
            if (g_MyStage.IsPvPAllowed(nullptr))
                found = g_MyStage.CollectSkillTargetsAt(this, range, 1, 50, -70, &tx, &ty, 1);
            else
                found = g_MyStage.CollectMonsterTargetsAt(this, range, 1, 50, -70, &tx, &ty, 2) ||
                        g_MyStage.CollectPlayerTargetsAt(this, range, 1, 50, -70, &tx, &ty, 2);
            // A found target is passed by 160 pixels: from x 1000 with a target at 1200, d is 360.
            // The turn after arrival then faces the player back towards it. With no target, the
            // full range is used.
            const int d = found ? 160 + static_cast<int>(std::abs(GetX() - tx)) : range;
            const MapStep s = map->GetDashMoveOnLayer(m_byLayer, GetX(), GetY() + 1, dir, d, true);
            MoveWithBlockers(s.dx, s.dy - (found ? 14 : 10));
        }
        arrive(0);
        if (found) SetDirection(static_cast<int8_t>(dir == -1 ? 1 : -1));
    }
    // Here ResumeAfterSkill comes before DropSkill, so it still finds the skill id and targets in
    // place; actions 13 and 17 drop them first.
    ResumeAfterSkill();
    m_cSyncDirByte = 0;
    m_chSkillTargetCount = 0;
    m_acSkillFlag[1] = 0;
    DropSkill(*this);
}
