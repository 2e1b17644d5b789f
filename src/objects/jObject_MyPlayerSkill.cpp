// The local player's action change, the common frame of its skill routines (clearing the
// skill, the end to the combat stance, the attack roll), the routines of the dash, landing,
// take-off and air-attack actions, the follow-on action after a skill and the barrier
// monsters it cannot walk through.
#include <algorithm>

#include "core/CLog.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "media/CParticleManager.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "objects/WeaponLook.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "stage/StagePlayerValues.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Null when there is no project. The dash actions return early on null before they probe the
// ground, and the take-off merely leaves out its sound.
jMap* CurrentMapMyPlayerSkill() { return g_pProject ? g_pProject->GetMap() : nullptr; }

// Both conditions must hold: the last frame is showing and its delay has dropped below 1. Testing
// the frame alone would cut the last frame short.
bool MotionEndMyPlayerSkill(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() < 1; }

bool OneOfMyPlayerSkill(int v, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), v) != ids.end(); }

// Upper bound for a back-step distance before it is cast to int. The test that uses it is written
// as a negated range check, so a NaN, which fails both comparisons, is refused as well.
constexpr float kMaxStrikeDistance = 4096.0f;

// A dash step's vertical part: exactly 1.0 is the surface the dash started on.
float DashDy(const MapStep& s) { return s.dy == 1.0f ? 0.0f : s.dy; }

}  // namespace

// --- the action change -----------------------------------------------------------------------

bool jObject_MyPlayer::ChangeAction(int action) {
    // The old action is read before SetAction replaces it, because the knock-back reset, the
    // motion mark and the particle handling below depend on what is being left.
    const int current = GetAction();
    if (current == 15 || current == 16) SetKnockBack(0);
    if (current == 10 || current == 17 || current == 18 || current == 19) m_bSkillMotionLeft = 1;
    // Frame holds belong to one action. A caller that wants a hold in the new action has to set it
    // after this call, as ProcessAction11 does at step 17.
    std::fill(std::begin(m_anFrameHold), std::end(m_anFrameHold), 0);
    const bool changed = action != current;
    // Restarting the same action keeps the weapon's particles. They are cleared here, and given
    // out again below, when the action really changes.
    if (changed) ClearWeaponParticles(*this);
    SetAction(action);
    // The frame and delay are reset even when the action stays the same, so calling this with the
    // current action replays its motion from the start.
    ResetFrame();
    ResetFrameDelay();
    // This must follow ResetFrameDelay, which would otherwise overwrite it. It also reads
    // m_nSkillID, so a caller that clears the skill first does not get this delay.
    if (action == 10 && m_nSkillID == 32201) SetFrameDelay(2);
    SyncAvatarLayers(false);
    if (m_bMusaForm) SyncMusaParts();
    if (changed) {
        if (m_AvatarWeapon.GetParticles()) {
            m_AvatarWeapon.EmitDecoration(5);
            if (m_AvatarWeapon.m_nItemId != 0) m_AvatarWeaponAcc.EmitDecoration(5);
        }
        if (m_MusaPart[5].GetParticles()) m_MusaPart[5].EmitDecoration(5);
    }
    return true;
}

// Picks the follow-on action from the speed left after the skill: zero or a blocked player gives
// action 9, up to 5 gives action 1, up to the run limit gives action 2. Above the limit no row
// matches and the current action goes on; a speed of 10 does that normally, but gives action 2 in
// the Musa form, whose limit is 11.
void jObject_MyPlayer::ResumeAfterSkill() {
    const float runLimit = m_bMusaForm ? 11.0f : 9.5f;
    // A non-zero block state wins over the speed, so a blocked player is stopped even with speed
    // left. This row stamps the combat time and sends no move sync, unlike the two moving rows.
    if (m_fSpeed <= 0.0f || m_cBlockState != 0) {
        m_fSpeed = 0.0f;
        ChangeAction(9);
        m_dwCombatTime = plat::clock::Ms();
    } else if (m_fSpeed <= 5.0f) {
        ChangeAction(1);
        SendMoveSync();
    } else if (m_fSpeed <= runLimit) {
        ChangeAction(2);
        SendMoveSync();
    }
}

// --- barriers ----------------------------------------------------------------------------------

void jObject_MyPlayer::BlockAtBarriers() {
    // The kinds are tested one after another, and each call reads the position afresh, so a push
    // back by one kind is what the next kind sees.
    for (int kind : {1060009, 1060010, 1060016, 1060030, 1000033}) BlockAtBarrier(kind);
}

// Stops the player when the last move crossed into a live barrier of this kind. The previous and
// current X are compared with the barrier's near edge, so a fast move that jumps right across is
// caught too, while a player already inside can walk out.
void jObject_MyPlayer::BlockAtBarrier(int kind) {
    if (!g_pProject) return;
    const double x = m_dX.Get(), y = m_dY.Get(), px = m_dPrevX.Get(), py = m_dPrevY.Get();
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nKind != kind || m->m_nHP <= 0) continue;
        const jSpriteFrame* f = m->GetFrameSprite();
        if (!f || !f->m_pImage) continue;
        const double mx = RoundTenth(m->m_dX.Get());
        // Half the current sprite's width, in whole numbers, plus a margin of 12. For a barrier at
        // X 500 with an 80 wide image, h is 52 and the edges are 448 and 552; a move from 440 to
        // 450 is put back to 440.
        const double h = f->m_pImage->m_nWidth / 2 + 12;
        const double L = mx - h, R = mx + h;
        if (!((px < L && L <= x) || (R < px && x <= R))) continue;
        // Without the mark just X is restored, so vertical movement goes on. With it both
        // coordinates go back, the message is shown, and the mark is cleared so that the message
        // does not repeat on the next contact.
        if (!m_bActionMark) {
            SetPos(px, y);
        } else {
            SetPos(px, py);
            if (const char16_t* t = GetStringText(1090084)) g_SystemMsg.AddMsg(t, 250, 50, 50, 1000);
            m_bActionMark = 0;
        }
        // One push back per kind is enough: the coordinates read at the top are out of date once
        // SetPos has run.
        return;
    }
}

// --- the common frame ------------------------------------------------------------------------

void jObject_MyPlayer::ClearSkill() {
    // Resets the skill to its idle values: target slots go to -1, which the skill code reads as no
    // target, and the level goes to 1, not 0. Speed, slide state and m_chSkillTargetCount are left
    // alone. Callers that still need the id or level must copy them first.
    m_nSkillStep = 0;
    m_acSkillFlag[0] = m_acSkillFlag[1] = 0;
    m_chSkillTargetKind = 0;
    std::fill(std::begin(m_asSkillTargetId), std::end(m_asSkillTargetId), int16_t{-1});
    m_cSkillAttr = 0;
    m_nSkillID = 0;
    m_chSkillLevel = 1;
    m_sSkillEffectKind = 0;
    m_sSkillTargetEffectKind = 0;
}

// Ends a skill in action 9 whatever speed was left, where ResumeAfterSkill would choose by speed.
void jObject_MyPlayer::EndSkillToStance() {
    m_fSpeed = 0.0f;
    m_fMaxSpeed = 0.0f;
    m_nRideState = 0;
    m_bAirborne = 0;
    ClearSkill();
    m_dwCombatTime = plat::clock::Ms();
    ChangeAction(9);
    SetCountdown(0);
}

void jObject_MyPlayer::SetAttackDamage(int damage) {
    if (g_MyStage.IsPvPAllowed(nullptr)) damage += g_nPvPDamageBonus;
    m_nAttackDamage = damage;
    // The flag is used up by one call. The damage has been stored by then; what is skipped is the
    // count and its copy in g_MyInfoState.
    if (g_bSkipNextUseCount) {
        g_bSkipNextUseCount = 0;
        return;
    }
    // The count runs from 0 to 1000 and then starts again at 0: 999 becomes 1000, and the next use
    // gives 0.
    m_nSkillUseCount = m_nSkillUseCount < 1000 ? m_nSkillUseCount + 1 : 0;
    g_MyInfoState.SetSkillUseCount(m_nSkillID, m_nSkillUseCount);
}

// Winds down the four dash skills one stage per call. On the ground, the first call drops a
// non-zero step, the next a non-zero motion state, and the one after that the skill itself. Off
// the ground the skill is dropped at once. Steps 13, 23 and 31 are still in progress and are left
// untouched.
void jObject_MyPlayer::FinishDashSkill() {
    const int step = m_nSkillStep;
    if (step == 23 || step == 31 || step == 13) return;
    if (!OneOfMyPlayerSkill(m_nSkillID, {13108, 14108, 53402, 53505})) return;
    const bool ground = m_fMaxSpeed == 0.0f && m_nRideState == 0;
    if (ground && step != 0) {
        m_nSkillStep = 0;
        return;
    }
    if (ground && m_nMotionState != 0) {
        m_nMotionState = 0;
        return;
    }
    m_nSkillID = 0;
    m_chSkillLevel = 1;
    m_bDashing = 0;
}

// The skill effect with its set-up; null when the kind makes none.
static jObject_Effect* MyPlayerSkillEffect(jObject_MyPlayer& p, int kind) {
    jObject_Effect* e = skillstep::NewSkillEffect(p, kind);
    skillstep::Setup(e, p);
    return e;
}

// --- action 4: dash hops and back-step strikes ---------------------------------------------------

void jObject_MyPlayer::ProcessDashSkill() {
    // Step 31 runs the hops and step 23 the back-step strikes. Both do one move per call and use
    // m_chSkillTargetCount as the number of moves left.
    ++m_nActionSteps;
    if (!IsLoop()) SetLoop(true);
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    if (m_nSkillStep == 31 && OneOfMyPlayerSkill(id, {13108, 14108, 33208, 53402, 53505})) {
        m_fSpeed = 60.0f;
        m_bDashing = 1;
        m_fMaxSpeed = 0.0f;
        m_nRideState = 0;
        m_bAirborne = 0;
        jMap* map = CurrentMapMyPlayerSkill();
        if (!map) return;
        // With a count of 3, three calls hop and the fourth arrives here. Step 13 is one that
        // FinishDashSkill leaves alone, so the skill id survives this call.
        if (m_chSkillTargetCount == 0) {
            m_fSpeed = 0.0f;
            m_nSkillStep = 13;
        } else if (m_chSkillTargetKind == 0) {
            const MapStep s = map->GetDashMove(GetX(), GetY() + 1, dir, 60, true);
            // The hop lifts the player by 32, and the landing height below adds it back. From Y
            // 400 with dy 0 and the full lift taken, Y is 368 and m_fLandY is 400.
            MoveWithBlockers(s.dx, -32);
            --m_chSkillTargetCount;
            m_fLandY = static_cast<float>(GetY() - DashDy(s) + 32);
        } else {
            // A non-zero slot 0 gives hops of 60, otherwise they have no length. The last hop adds
            // 35, making 95 or 35, and follows the ground instead of rising.
            const int hop = m_asSkillTargetId[0] != 0 ? 60 : 0;
            const bool last = m_chSkillTargetCount == 1;
            const MapStep s = map->GetDashMove(GetX(), GetY() + 1, dir, last ? hop + 35 : hop, true);
            if (last) {
                MoveWithBlockers(s.dx, DashDy(s));
                m_fLandY = static_cast<float>(GetY() - DashDy(s) + 32);
            } else {
                MoveWithBlockers(s.dx, -32);
            }
            g_MyStage.RefreshLockedTarget(this, m_asSkillTargetId[3]);
            --m_chSkillTargetCount;
        }
    } else if (m_nSkillStep == 23 && OneOfMyPlayerSkill(id, {10509, 11509, 13511, 14511, 33105})) {
        // The fixed distance of 33105; the other four skills read theirs from value row 2 for the
        // current level.
        int n = 12;
        if (id != 33105) {
            // A skill without a record, or a level outside its 40 values, has no strikes.
            const SkillDataRec* rec = g_M000011Tbl.Find(id);
            // The order matters: the record is tested for null before its row is looked up, and
            // the level is checked before SkillRowValue uses it.
            const bool known = rec && M000011Tbl::GetValueRow(rec, 2) && m_chSkillLevel >= 1 &&
                               m_chSkillLevel <= kSkillLevels;
            const float v = known ? SkillRowValue(id, 2, m_chSkillLevel) : -1.0f;
            // The distance comes from the skill file: one past a map's width is refused.
            if (known && !(v >= 0.0f && v <= kMaxStrikeDistance)) {
                g_Log.Write("skill %d level %d: back-step distance %g refused", id, int(m_chSkillLevel), double(v));
                // A negative distance fails the test below, so a refused value ends the skill in
                // the stance. An unknown skill gets there the same way through its -1.
                n = -1;
            } else {
                n = static_cast<int>(v);
            }
            if (!known) g_Log.Write("skill %d level %d: no skill record, the strikes end", id, int(m_chSkillLevel));
        }
        if (m_chSkillTargetCount > 0 && n >= 0) {
            SetCountdown(6);
            if (id == 13511 || id == 14511) {
                if (jObject_Effect* e =
                        g_MyStage.CreateCharEffect(m_nServerId, m_sSkillEffectKind, static_cast<int>(GetX()),
                                                   static_cast<int>(GetY()), 1, m_byLayer, 0, 1))
                    e->SetDirection(dir);
            } else if (id == 10509 || id == 11509) {
                g_MyStage.CreateMySkillEffect(this, m_sSkillEffectKind, m_nAttackDamage, 1, 0, 0);
            }
            jMap* map = CurrentMapMyPlayerSkill();
            if (!map) return;
            m_fMaxSpeed = 0.0f;
            m_nRideState = 0;
            m_bAirborne = 0;
            // The probe goes against the facing direction, so the player steps back while still
            // facing the target.
            const MapStep s = map->GetDashMove(GetX(), GetY(), static_cast<int8_t>(-dir), n, true);
            // A dy of 0 or 1 counts as level ground. Other values are reduced by 10, so 25 becomes
            // 15.
            const float dy = s.dy == 0.0f || s.dy == 1.0f ? 0.0f : s.dy - 10.0f;
            MoveWithBlockers(s.dx, dy);
            --m_chSkillTargetCount;
        } else {
            EndSkillToStance();
        }
    }
    m_nHitState = 0;
    m_nHitDamage = 0;
    FinishDashSkill();
}

// --- action 8: the landing ---------------------------------------------------------------------

void jObject_MyPlayer::ProcessLanding() {
    ++m_nActionSteps;
    if (IsLoop()) SetLoop(false);
    const int id = m_nSkillID;
    if (OneOfMyPlayerSkill(id, {31210, 32210, 33103, 33410, 33505, 51602, 52602})) {
        // The id and level are saved before ClearSkill resets them to 0 and 1. This branch does
        // not change the action itself.
        if (SlideDown(0.5f)) {
            m_nActionValue1 = id;
            m_nActionValue2 = m_chSkillLevel;
            ClearSkill();
        }
        if (GetFrame() < 2 && GetFrameDelay() == 7) {
            m_fAccel = 10.0f;
            m_bSliding = 1;
            SendMoveSync();
        }
    } else if (id == 32406) {
        if (MotionEndMyPlayerSkill(*this)) {
            m_fSpeed = 0.0f;
            m_nActionValue2 = m_chSkillLevel;
            m_nActionValue1 = id;
            ClearSkill();
        }
    } else if (MotionEndMyPlayerSkill(*this)) {
        // Chosen by the remaining speed, without the upper limit of ResumeAfterSkill: above 5
        // gives action 2, exactly 5 still gives action 1, and a standstill gives action 0 rather
        // than 9.
        ChangeAction(m_fSpeed > 5.0f ? 2 : m_fSpeed > 0.0f ? 1 : 0);
    }
    FinishDashSkill();
}

// --- action 27: the take-off --------------------------------------------------------------------

void jObject_MyPlayer::ProcessJumpLaunch() {
    ++m_nActionSteps;
    if (IsLoop()) SetLoop(false);
    // A slide still running from the previous action is finished first. Until m_bSliding drops,
    // the motion end is not looked at and the launch waits.
    if (m_bSliding) {
        SlideDown(1.5f);
        return;
    }
    if (!MotionEndMyPlayerSkill(*this)) return;
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // Makes an effect carrying the caster's team and war side. It can return null, so callers that
    // set more fields test the result.
    const auto pair = [&](int kind) {
        jObject_Effect* e = MyPlayerSkillEffect(*this, kind);
        if (e) {
            e->m_nCasterTeamId = m_nTeamId;
            e->m_byCasterWarSide = m_chWarSide;
            e->SetDirection(dir);
        }
        return e;
    };
    if (id == 32201) {
        jMap* map = CurrentMapMyPlayerSkill();
        if (m_pLinkedEffect && map && m_pLinkedEffect->IsInView(map->GetViewRect()))
            PlayEffectSound(621, u"sound/Skill_Effect/Skill_2J_4.wav", 0, 0);
        SetSpeed(-13.0f);
        m_fAccel = 15.0f;
        m_bSliding = 1;
        if (jObject_Effect* e = MyPlayerSkillEffect(*this, 1246)) {
            // The range grows by 50 per count from zero: a count of 1 gives 0 and 3 gives 100.
            e->m_nParam1 = e->m_nParam2 = m_chSkillTargetCount * 50 - 50;
            e->SetDirection(1);
            e->SetPos(GetX() + dir * 58, GetY() - 82);
            e->ChangeAction(2);
        }
    } else if (OneOfMyPlayerSkill(id, {31103, 31106, 31203, 32106})) {
        m_sSkillEffectKind = 0;
        SetSpeed(-13.0f);
        m_bSliding = 0;
        m_fAccel = 0.0f;
    } else if (id == 33208) {
        // The comma joins both assignments under the one null test. Splitting them into two
        // statements without braces would leave the second unguarded.
        if (jObject_Effect* e = pair(1763)) e->m_byHitExtra = 1, e->m_fHitExtraValue = 200.0f;
        if (jObject_Effect* e = pair(1764)) e->m_byHitExtra = 1, e->m_fHitExtraValue = -10.0f;
        SetSpeed(-16.0f);
        m_bSliding = 1;
        m_fAccel = 0.0f;
    } else if (id == 33304) {
        pair(1786);
        pair(1787);
        if (jObject_Effect* e = g_MyStage.CreateCharEffect(m_nServerId, m_sSkillEffectKind, static_cast<int>(GetX()),
                                                           static_cast<int>(GetY()), dir, m_byLayer, 0, 1))
            e->SetDirection(dir);
        SetSpeed(-16.0f);
        m_bSliding = 1;
        m_fAccel = 0.0f;
    } else if (m_nSkillStep == 10) {
        SetSpeed(-13.0f);
    } else if (m_nSkillStep == 16 || m_nSkillStep == 17) {
        SetSpeed(m_nSkillStep == 16 ? -16.0f : -13.0f);
        m_bSliding = 1;
        m_fAccel = 10.0f;
    }
    // Skills that match no row also go on to action 28, with the speed they already had.
    ChangeAction(28);
}

// --- action 28: the air attack -------------------------------------------------------------------

void jObject_MyPlayer::ProcessAirAttack() {
    ++m_nActionSteps;
    if (!IsLoop()) SetLoop(true);
    SlideDown(1.0f);
    // The attack stays in this action while m_fMaxSpeed is negative or the player is riding; the
    // rows below run once neither holds.
    if (m_fMaxSpeed < 0.0f || m_bRiding) return;
    const int id = m_nSkillID;
    const auto land = [this] {
        // The sent copies are set along with the live values, so the two agree after the landing.
        m_nSentRideState = m_nRideState = 5;
        m_fSentSpeed = m_fSpeed = 0.0f;
    };
    if (m_nSkillStep == 16) {
        // These two go on to action 12 with step 16 and their skill intact; ProcessAction12 does
        // the landing for that step when its motion ends.
        if (id == 32408 || id == 51403) {
            ChangeAction(12);
            m_sSkillEffectKind = static_cast<int16_t>(id == 32408 ? 1312 : 1741);
        } else {
            ChangeAction(0);
            land();
        }
        return;
    }
    m_bAirborne = 1;
    ChangeAction(id == 33304 ? 4 : 7);
    land();
    m_bSliding = 0;
    m_fAccel = 0.0f;
    // 32406 keeps its id and level because ProcessLanding still looks for that id and saves both.
    if (id != 32406) {
        ClearSkill();
        SendMoveSync();
    }
}
