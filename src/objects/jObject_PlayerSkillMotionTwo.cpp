// Another player's second skill motion (action 12), also the cast of fishing and the swing of
// mining: projectiles and finishing strikes on fixed frames, slides, the repeats of 32411 and
// of mining, and the end rules that pick the next action.
#include <cmath>

#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"

using namespace pskill;
using skillstep::OneOf;

namespace {

// A projectile of 11406 or 33408 from (sx, sy) toward (tx, ty): its start point, both ranges
// and travel value the horizontal distance, and its heading the unit vector to the target. A
// target on the start point keeps the heading along the facing rather than normalising nothing.
void Shoot(jObject_Player& p, int kind, float speed, double sx, double sy, double tx, double ty, uint8_t count) {
    jObject_Effect* e = Skill(p, kind);
    if (!e) return;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->SetDirection(p.GetDirection());
    e->m_fSpeed = speed;
    e->SetScale(1.0f);
    e->m_byHitCount = static_cast<int8_t>(count);
    e->SetPos(sx, sy);
    e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    // The start is read back from the effect after SetPos, so the heading and reach are measured
    // from where it really stands.
    e->m_fStartX = static_cast<float>(e->GetX());
    e->m_fStartY = static_cast<float>(e->GetY());
    // From (530, 350) to (650, 400), dx is 120, dy 50 and len 130, so the heading is about (0.92,
    // 0.38) and the reach 120. The isfinite test also sends an overflowing or NaN distance to the
    // fallback heading.
    const float dx = static_cast<float>(tx) - e->m_fStartX, dy = static_cast<float>(ty) - e->m_fStartY;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.0f && std::isfinite(len))
        e->SetMoveDirection(dx / len, dy / len, 0.0f);
    else
        e->SetMoveDirection(static_cast<float>(p.GetDirection()), 0.0f, 0.0f);
    const int reach = Whole(std::fabs(static_cast<float>(e->GetX()) - static_cast<float>(tx)));
    e->m_nState = reach;
    Range(e, reach);
    if (kind == 1956) {
        MixedAttach(p, e, p.m_asSkillTargetId[0]);
    } else if (p.m_chSkillTargetKind == 0) {
        e->m_byTargetKind = 0;
        e->m_nTargetId = 0;
    } else {
        // Ids from 10000 up are stored without that offset, so 10042 becomes 42 while the target
        // kind is kept. A slot of -1 means no target and clears both fields.
        const int t = p.m_asSkillTargetId[0];
        e->m_byTargetKind = t == -1 ? 0 : static_cast<uint8_t>(p.m_chSkillTargetKind);
        e->m_nTargetId = static_cast<int16_t>(t == -1 ? 0 : t >= 10000 ? t - 10000 : t);
    }
}

}  // namespace

// The branches form one chain with the ids 32201, 31111, 32111 and 32411 first, then motion states
// 4 and 10, then the remaining ids. A skill in state 4 or 10 therefore never reaches the 32509,
// 11406 or 33408 branches in that call.
void jObject_Player::HandleAction12() {
    if (m_chMiningMode > 0) {
        if (!IsLoop()) SetLoop(true);
    } else if (IsLoop()) {
        SetLoop(false);
    }
    // Runs ahead of the branches, so the 32201 test of m_bSliding below sees the slide as this
    // call leaves it.
    SlideDecay(0.3f);
    const int id = m_nSkillID;
    const int dir = GetDirection();
    const int rs = m_byRangeStep;

    if (id == 32201) {
        // 32201 returns to action 11 only when both frame 4 is reached and the slide is over;
        // action 11 then leads on to the launch in action 27.
        if (GetFrame() < 4 || m_bSliding) {
            if (AtMost(*this, 1, 1)) Charge32201(*this, 2.0f, false);
        } else {
            ChangeAction(11);
        }
        return;
    }
    if (id == 31111 || id == 32111) {
        if (AtMost(*this, 1, 1))
            if (jObject_Effect* e = Skill(*this, id == 31111 ? 1487 : 1489)) {
                Stamp(*this, e);
                e->SetPos(GetX(), GetY());
                e->SetDirection(GetDirection());
                e->SetLoop(false);
            }
    } else if (id == 32411) {
        if (At(*this, 1, 1)) {
            if (jObject_Effect* e = Char(*this, 2580, GetX(), GetY(), GetDirection())) {
                Basics(*this, e);
                Range(e, StandardRange(*this));
                e->SetDirection(GetDirection());
                e->m_bFade = 0;
            }
            if (jObject_Effect* e = Skill(*this, 1531)) {
                if (HasRecord(*this)) {
                    RecordFlag(*this, e);
                    e->m_fHitExtraValue = Row(*this, 3);
                }
                // On the last pass, when no repeats are left, the effect stands 250 pixels ahead:
                // x 1000 facing -1 gives 750. On the earlier passes it stands on the player.
                e->SetPos(GetX() + dir * (m_nSkillRepeat == 0 ? 250 : 0), GetY());
                e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                e->m_nTargetId = m_asSkillTargetId[0];
                Stamp(*this, e);
                e->SetDirection(GetDirection());
                e->ChangeAction(1);
            }
            if (m_nSkillRepeat == 1)
                if (jObject_Effect* e = Char(*this, 2581, GetX(), GetY(), 1)) {
                    Basics(*this, e);
                    Range(e, StandardRange(*this));
                    e->SetDirection(1);
                    e->m_bFade = 0;
                }
        }
        // The rewind comes before the MotionEnd test at the bottom so that the skill gets another
        // pass. A repeat count of 2 gives three passes, with 2, 1 and 0 left.
        if (MotionEnd(*this) && m_nSkillRepeat > 0) {
            SetFrame(0);
            --m_nSkillRepeat;
        }
    } else if (m_nMotionState == 4) {
        // Three ways out of state 4: 31109 waits for the motion to end, 10609 and 13608 leave on a
        // fixed frame, and the other ids wind up with a slide and then pass it on to action 11.
        const bool plain = id == 31109 ? MotionEnd(*this) : (id == 10609 || id == 13608) ? At(*this, 1, 1) : false;
        if (id == 31109 || id == 10609 || id == 13608) {
            if (plain) {
                ChangeAction(11);
                m_sSkillTargetEffectKind = 0;
                m_anFrameHold[0] = 0;
                m_fSpeed = 0.0f;
                return;
            }
        } else {
            if (At(*this, 3, 2)) Slide(*this, 30.0f);
            if (At(*this, 3, 1)) {
                ChangeAction(11);
                m_bSliding = 1;
                // The local player's own list decides, as on the caster's client.
                const bool listed = g_MyInfoState.HasListedSkill(id);
                // The slide is set up by hand after ChangeAction, and HandleAction11 wears it down
                // at its slide gate. A listed skill starts slightly faster and shows a different
                // effect.
                m_fAccel = listed ? 18.0f : 17.0f;
                m_sSkillEffectKind = static_cast<int16_t>(listed ? 1559 : 1205);
                m_asSkillTargetId[5] = -1;
                if (id == 13106 || id == 14506)
                    if (jObject_Effect* e = g_MyStage.AddPlayerEffect(this, GetEffectSprite(2713), GetEffectMotion(2713),
                                                                      2713, 0, 1)) {
                        e->m_byTargetKind = 0;
                        e->m_nTargetId = -1;
                        e->SetDirection(GetDirection());
                        e->m_bFade = 0;
                    }
            }
        }
    } else if (m_nMotionState == 10) {
        if (At(*this, 3, 2)) {
            ChangeAction(27);
            m_sSkillEffectKind = 0;
        }
    } else if (id == 32509) {
        // The else matters: state 27 is set here under the same frame test, so two separate ifs
        // could take both steps in one call.
        if (m_nMotionState == 26 && At(*this, 3, 3)) {
            m_nMotionState = 27;
            ChangeAction(11);
            Slide(*this, 2.0f);
        } else if (m_nMotionState == 27 && At(*this, 3, 3)) {
            m_nMotionState = 30;
            ChangeAction(11);
            Slide(*this, 2.0f);
        }
    } else if (id == 11406) {
        struct Shot {
            int frame, left, kind;
            float speed;
            int reach;
        };
        static constexpr Shot kShots[] = {{1, 3, 1941, 21.0f, 150}, {3, 4, 1942, 18.0f, 100}, {4, 1, 1942, 15.0f, 50}};
        for (const Shot& s : kShots)
            if (At(*this, s.frame, s.left)) {
                // At x 500 facing 1 with range step 3, the first shot aims at 500 + 200 + 150 =
                // 850 from 530, a reach of 320. The next two aim at 800 and 750 and fly slower.
                Shoot(*this, s.kind, s.speed, GetX() + dir * 30, GetY() - 50,
                      GetX() + dir * (rs - 1) * 100 + dir * s.reach, GetY(), m_chSkillTargetCount);
                break;
            }
    } else if (id == 33408) {
        // With range step 1 the target is the player's own x, so the effect drops from 150 pixels
        // up and 30 ahead of him.
        if (At(*this, 1, 3))
            Shoot(*this, 1956, 0.0f, GetX() + dir * 30, GetY() - 150, GetX() + dir * (rs - 1) * 50, GetY(), 2);
    }

    if (MotionEnd(*this)) EndMotionTwo();
}

// The end rules of the second skill motion.
void jObject_Player::EndMotionTwo() {
    const int id = m_nSkillID;
    // Fishing is settled before mining and skills. States 1 and 2 pick the next action; a higher
    // state returns with nothing changed, so action 12 stays.
    if (m_chFishingState == 1) {
        ChangeAction(10);
        return;
    }
    if (m_chFishingState == 2) {
        ChangeAction(19);
        return;
    }
    if (m_chFishingState > 2) return;
    // Mining has no end here: the swing rewinds for as long as m_chMiningMode stays above 0.
    if (m_chMiningMode > 0) {
        SetFrame(0);
        return;
    }
    const int state = m_nMotionState;
    const auto plainEnd = [this] {
        ClearSkillState(false);
        m_bSliding = 0;
        // Condition 39 is the one HitReaction sets when a knock-back ends in a stun, so a player
        // stunned during the skill does not keep its speed.
        if (m_chCondition == 1 || m_chCondition == 39) m_fSpeed = 0.0f;
    };
    if (state == 14) {
        ChangeAction(23);
        m_sSkillEffectKind = 0;
    } else if (state == 17) {
        ChangeAction(23);
        Slide(*this, 7.0f);
    } else if (state == 18 && (id == 33507 || id == 51203 || id == 33104)) {
        StopAndDash(*this, m_asSkillTargetId[0]);
        if (id == 33507) m_sSkillEffectKind = 1880;
        if (id == 33104)
            if (jObject_Effect* e = Skill(*this, 1921)) {
                e->m_byHitCount = 1;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            }
        // With 19 set before action 11 starts, EndMotionOne takes its default case and ends the
        // skill; leaving 18 would start the dash over again.
        m_nPrevMotionState = m_nMotionState = 19;
        ChangeAction(11);
        Slide(*this, id == 33507 ? 12.5f : 2.5f);
    } else if (state == 18 || (state == 19 && !OneOf(id, {51203, 33507, 33104}))) {
        ChangeAction(11);
        Slide(*this, 2.0f);
    } else if (state == 16) {
        // plainEnd comes first because it clears m_bSliding, while this path goes on into action 7
        // with jump state 5 and a slide of its own.
        plainEnd();
        m_bAirborne = 1;
        ChangeAction(7);
        m_fLastSpeed = 0.0f;
        m_nPrevJumpState = m_nJumpState = 5;
        m_fSpeed = 0.0f;
        m_nMotionState = 0;
        Slide(*this, 4.0f);
    } else {
        plainEnd();
        SettleAfterAction();
        m_nMotionState = 0;
    }
}
