// The local player's skill actions 21 to 31: plain motions that end the skill, the effects
// and chains of action 23, the landing strike of the dash and leap skills, and the shots and
// fans of the held skills on their held frames.
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace skillstep;

namespace {

void EndSkill(jObject_MyPlayer& p) {
    p.ClearSkill();
    p.ResumeAfterSkill();
}

// Dereferences the effect without a test, so callers must have checked it for null.
void SkillIdentity(jObject_Effect* e, const jObject_MyPlayer& p) {
    e->m_byAttribute = p.m_cSkillAttr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
}

// One shot of the held skills 32504 and 32502 ahead of the player.
void HeldShot(jObject_MyPlayer& p) {
    // Turns the player's first target entry into a kind and an index. With no usable entry the
    // shot still goes out, with kind 0 and index -1.
    const int kind = p.m_chSkillTargetKind, t = p.m_asSkillTargetId[0];
    int outKind = 0, index = -1;
    if (kind == 4) {
        // Kind 4 mixes two sorts of target in one number: 10007 becomes kind 2 with index 7, and
        // 42 becomes kind 1 with index 42.
        if (t >= 10000) outKind = 2, index = t - 10000;
        else if (t >= 0) outKind = 1, index = t;
    } else if (kind > 0 && t >= 0) {
        outKind = kind, index = t;
    }
    const int8_t dir = p.GetDirection();
    // useGiven is 0, so the spawner takes the effect kind from the player's
    // m_sSkillTargetEffectKind and ignores the last three arguments. The shot starts 40 pixels
    // ahead and 35 above the player's position.
    p.SpawnSkillEffect(outKind, static_cast<int16_t>(index), static_cast<int>(p.GetX() + 40 * dir),
                       static_cast<int>(p.GetY() - 35), 0, 0, 0, 0);
}

}  // namespace

void jObject_MyPlayer::ProcessAction21() {
    TickLoopOff(*this);
    if (MotionEnd(*this)) EndSkill(*this);
}

void jObject_MyPlayer::ProcessAction22() {
    TickLoopOff(*this);
    // While the slide lasts the call stops here, so neither the chain nor the end of the skill can
    // happen in mid-slide.
    if (m_bSliding) return void(SlideDown(0.5f));
    if (!MotionEnd(*this)) return;
    // Step 35 chains into action 12 without EndSkill, so the skill id, level and targets carry
    // over. Two of the skills also swap their effect kind for the next motion.
    if (m_nSkillStep == 35) {
        ChangeAction(12);
        if (m_nSkillID == 31604) m_sSkillEffectKind = 1833;
        if (m_nSkillID == 32607) m_sSkillEffectKind = 1844;
    } else {
        EndSkill(*this);
    }
}

// Unlike action 22, this one calls SlideDown on every call and goes on regardless. Effects come
// first and the chain is decided at the end of the motion.
void jObject_MyPlayer::ProcessAction23() {
    TickLoopOff(*this);
    SlideDown(0.5f);
    const int id = m_nSkillID;
    if ((id == 13507 || id == 14507) && GetFrame() == 4 && GetFrameDelay() <= 1)
        if (jObject_Effect* e = NewSkillEffect(*this, 1802)) {
            e->SetPos(static_cast<int>(GetX()), static_cast<int>(GetY()));
            e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
            e->m_nTargetId = -1;
            SkillIdentity(e, *this);
        }
    if (id == 33102 && Trigger(*this, 4, 2)) {
        if (jObject_Effect* e = NewSkillEffect(*this, 1917)) {
            float v2 = 0.0f;
            // Row 2 counts steps of 50 pixels: 6.9 is cut to 6 and gives 300. A missing, zero or
            // unusable value leaves m_nParam1 as the effect was created with.
            if (SkillValue(*this, 2, &v2) && WholeValue(v2) != 0) e->m_nParam1 = 50 * WholeValue(v2);
            e->SetPos(GetX(), GetY() - 30);
            e->m_fSpeed = 20.0f;
            // The effect faces opposite to the player.
            e->SetDirection(static_cast<int8_t>(GetDirection() == 1 ? -1 : 1));
            e->m_byTargetKind = 0;
            e->m_nTargetId = -1;
            SkillIdentity(e, *this);
        }
        // Set on the trigger even if the effect could not be created.
        m_sSkillTargetEffectKind = 1917;
    }
    if (!MotionEnd(*this)) return;
    // Steps 17 and 36 chain into another action with the skill still set; other steps clear it.
    if (m_nSkillStep == 17)
        ChangeAction(27);
    else if (m_nSkillStep == 36)
        ChangeAction(13);
    else
        EndSkill(*this);
}

// Has two phases, split by m_nRideState. While it is non-zero the motion is kept running; once it
// is 0 the landing block strikes and moves on to action 26.
void jObject_MyPlayer::ProcessAction25() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // No Trigger guards this, so a new effect is asked for on every call with this skill.
    if (id == 33209)
        if (jObject_Effect* e = CharEffect(*this, 2757, RoundTenth(GetX()), RoundTenth(GetY()), dir, 0)) {
            e->m_byTravel = 1;
            e->m_fTravel = -10.0f;
        }
    if (id == 53402 && Trigger(*this, 0, 7))
        if (jObject_Effect* e = NewSkillEffect(*this, 1960)) {
            e->SetPos(GetX(), GetY());
            SkillIdentity(e, *this);
            e->m_fSpeed = 0.0f;
            e->m_fTravel = 0.0f;
            e->m_nParam1 = 0;
            e->m_byTravel = 1;
        }
    if (m_nRideState == 0) {
        if (id == 53505) {
            if (jObject_Effect* e = NewSkillEffect(*this, 1887)) {
                e->SetPos(GetX(), GetY());
                const int t = m_asSkillTargetId[3];
                if (m_chSkillTargetKind == 4) {
                    // The 10000 offset is removed but the kind stays 4, where HeldShot would split
                    // it into 1 and 2. A negative entry leaves the effect's target fields as
                    // created.
                    if (t >= 0) e->m_byTargetKind = 4, e->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
                } else {
                    e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                    e->m_nTargetId = static_cast<int16_t>(t);
                }
                float v4 = 0.0f;
                // The extra hit value and its byte go together: with no row 4 value, neither is
                // set.
                if (SkillValue(*this, 4, &v4)) {
                    e->m_fHitExtraValue = v4;
                    SkillDataByte(id, &e->m_byHitExtra);
                }
                SkillIdentity(e, *this);
                e->m_fSpeed = 0.0f;
                e->m_nParam1 = 0;
            }
            m_sSkillEffectKind = 0;
        }
        // For these four skills the id and level move to the action values and the skill id
        // becomes 0. This has to follow the 53505 effect, whose SkillIdentity call still needs the
        // id.
        if (OneOf(id, {13108, 14108, 53402, 53505})) {
            m_nActionValue1 = m_nSkillID;
            m_nActionValue2 = m_chSkillLevel;
            m_nSkillID = 0;
            m_chSkillLevel = 1;
        }
        ChangeAction(26);
        SetSpeed(0.0f);
        // Setup resets the scale to 1, so the wanted scale is applied after it. The move sync is
        // sent even if no effect was made.
        const auto strike = [this](int kind, double x, float scale) {
            if (jObject_Effect* e = NewSkillEffect(*this, kind)) {
                e->SetPos(x, GetY());
                Setup(e, *this);
                e->m_nParam1 = 0;
                e->SetScale(scale);
            }
            SendMoveSync();
        };
        // Tests m_nSkillID rather than the saved `id`, because the block above may have cleared
        // it. Each branch zeroes the effect kind it has used; 10411 uses the target effect kind,
        // 60 pixels ahead at 1.2 scale.
        if (m_nSkillID == 33209) {
            strike(m_sSkillEffectKind, GetX(), 1.0f);
            m_sSkillEffectKind = 0;
        } else if (m_nSkillID == 10411) {
            strike(m_sSkillTargetEffectKind, GetX() + 60 * dir, 1.2f);
            m_sSkillTargetEffectKind = 0;
        } else if (m_nSkillID == 32601) {
            strike(m_sSkillEffectKind, GetX() + 60 * dir, 1.0f);
            m_sSkillEffectKind = 0;
        }
    }
    if (!MotionEnd(*this)) return;
    // Still riding when the motion runs out: the frame is reset and the skill kept, so the motion
    // plays on until the ride state drops to 0.
    if (m_nRideState != 0) return void(ResetFrame());
    ClearSkill();
    ResumeAfterSkill();
    if (m_bSettled == 0) m_bSettled = 1;
}

void jObject_MyPlayer::ProcessAction26() {
    TickLoopOff(*this);
    if (!MotionEnd(*this)) return;
    EndSkill(*this);
    if (m_bSettled == 0) m_bSettled = 1;
}

void jObject_MyPlayer::ProcessAction29() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // Two values of the hold counter for frame 2 each fire a shot; action 31 does the same with
    // three values of its own counter.
    if (id == 32504 && (m_anFrameHold[2] == 19 || m_anFrameHold[2] == 1)) HeldShot(*this);
    if (id == 31510 || id == 32510) {
        if (GetFrame() == 1 && GetFrameDelay() <= 1)
            if (jObject_Effect* e = CharEffect(*this, m_sSkillEffectKind, static_cast<int>(GetX()),
                                               static_cast<int>(GetY()), 1, 0)) {
                Setup(e, *this);
                // One count is taken off the reach: a count of 4 gives 150, and a count of 1 gives
                // 0.
                SetRange(e, 50 * m_chSkillTargetCount - 50);
            }
        // Three shots start 45 pixels ahead, at 60, 30 and 0 pixels above the player's position,
        // with ranges 7, 0 and 13.
        if (Trigger(*this, 1, 1)) Fan(*this, m_sSkillTargetEffectKind, 1, {45, 45, 45}, {-60, -30, 0}, {7, 0, 13});
    }
    if (id == 31504 && m_anFrameHold[0] == 11) {
        jObject_Effect* e = NewSkillEffect(*this, m_sSkillEffectKind);
        // Falls back to a character effect when no skill effect can be made; the set-up below
        // serves either one.
        if (!e) e = CharEffect(*this, m_sSkillEffectKind, static_cast<int>(GetX()), static_cast<int>(GetY()), 1, 0);
        if (e) {
            e->m_nTargetId = -1;
            e->m_byTargetKind = 0;
            SkillIdentity(e, *this);
            const int range = 50 * m_chSkillTargetCount - 50;
            SetRange(e, range);
            // The effect moves just when it has a range and no separate target effect is set;
            // otherwise it stands still.
            e->m_fSpeed = range >= 1 && m_sSkillTargetEffectKind == 0 ? 20.0f : 0.0f;
            e->m_byTravel = 0;
            e->m_fTravel = 0.0f;
        }
        m_sSkillEffectKind = 0;
        // The zero coordinates are placeholders, replaced below. The spawner also sets attribute 1
        // and a direction of its own, so both are written again here.
        if (jObject_Effect* f = SpawnSkillEffectAt(m_chSkillTargetKind, 0, 0, 0, 0)) {
            f->ChangeAction(0);
            f->m_nTargetId = -1;
            f->m_byTargetKind = 0;
            f->SetDirection(dir);
            f->m_fAlpha = 255.0f;
            f->m_byAttribute = m_cSkillAttr;
            const int kind = m_chSkillTargetKind, t = m_asSkillTargetId[0];
            if (kind == 4) {
                if (t >= 0) f->m_byTargetKind = 4, f->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
            } else if (kind != 0) {
                f->m_byTargetKind = static_cast<uint8_t>(kind), f->m_nTargetId = static_cast<int16_t>(t);
            }
            const float px = static_cast<float>(RoundTenth(GetX())), py = static_cast<float>(RoundTenth(GetY()));
            // The target fields are filled in first because FollowTarget is handed the effect. If
            // it declines, or there is no project, the effect goes 65 pixels per count minus 300
            // along the facing: a count of 6 puts it 90 ahead, a count of 4 puts it 40 behind.
            if (!g_pProject || !g_pProject->FollowTarget(px, py, f)) {
                f->SetPos(static_cast<int>(GetX()) + 65 * m_chSkillTargetCount * dir - 300 * dir, GetY() - 14);
                f->SetTarget(static_cast<float>(f->GetX()), static_cast<float>(GetY()), 0.0f);
            }
            // Drops the range the spawner stored in m_nParam1.
            f->m_nParam1 = 0;
        }
    }
    SlideDown(0.5f);
    if (MotionEnd(*this)) EndSkill(*this);
}

void jObject_MyPlayer::ProcessAction30() {
    TickLoopOff(*this);
    // Same rule as action 22: the skill cannot end while the slide runs.
    if (m_bSliding) return void(SlideDown(0.5f));
    if (MotionEnd(*this)) EndSkill(*this);
}

void jObject_MyPlayer::ProcessAction31() {
    TickLoopOff(*this);
    const int id = m_nSkillID;
    // The counter for frame 1 fires up to three shots, at 19, 10 and 1.
    if (id == 32502 && (m_anFrameHold[1] == 19 || m_anFrameHold[1] == 10 || m_anFrameHold[1] == 1)) HeldShot(*this);
    if ((id == 31511 || id == 32511) && Trigger(*this, 1, 1))
        if (jObject_Effect* e = NewSkillEffect(*this, id == 31511 ? 1535 : 1539)) {
            e->SetPos(static_cast<int>(GetX()), static_cast<int>(GetY()) - 35);
            float v3 = 0.0f;
            if (SkillValue(*this, 3, &v3)) {
                SkillDataByte(id, &e->m_byHitExtra);
                e->m_fHitExtraValue = v3;
            }
            e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
            // The player's target kind is passed on, but with no particular target id.
            e->m_nTargetId = -1;
            SkillIdentity(e, *this);
        }
    SlideDown(0.5f);
    if (MotionEnd(*this)) EndSkill(*this);
}
