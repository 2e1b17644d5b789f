// Another player's first skill motion (action 11): the rush skills' ground slide with its wall
// checks and trail of sparks, the strikes and volleys on fixed frames, the leaps, the repeats
// of 33111 and 31408, and the end rules by motion state.
#include <cmath>
#include <cstdlib>

#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

using namespace pskill;
using skillstep::OneOf;

namespace {

// Membership gives an id the ground slide of RushMove. Start frame, distance and trail effect are
// chosen by id in HandleAction11, where an id without its own case starts at frame 2 with ten
// times the range step and gets no effect.
bool IsRush(int id) { return OneOf(id, {31210, 32210, 51602, 52602, 33505, 33103, 33410}); }

bool LowerWall(int attr) { return attr == 4 || attr == 6; }

// The column inside its 32-pixel cell after moving d from x leaves the cell.
bool LeavesCellPlayerSkillMotionOne(double x, float d) {
    // For x 100 the column is 4: a move of 30 gives 34 and leaves the cell, one of -3 gives 1 and
    // stays. The 0.05 lets 95.97 count as column 0 of the next cell. The cast cuts toward zero, so
    // -0.5 still counts as column 0.
    const int c = static_cast<int>(static_cast<float>(static_cast<int>(x + 0.05) % 32) + d);
    return c < 0 || c > 31;
}

// The rush's move along the ground at the player's speed; walls of attribute 4 and 6 stop it
// (7 does not), and so do the 25 pixels at either end of the map.
void RushMove(jObject_Player& p) {
    jMap* map = Map();
    if (!map || !map->GetMapData()) return;
    const int f = p.GetDirection();
    const float s = p.m_fSpeed;
    const int layer = p.m_byLayer;
    const double x = p.GetX(), y = p.GetY();
    const double right = 32.0 * map->GetMapData()->GetWidth() - 25;
    const double to = x + static_cast<double>(s) * f;
    // (A speed from a message may be anything: a point off the map moves nothing.)
    if (!(to >= 25.0 && to < right + 1.0)) return;
    const int nx = static_cast<int>(to);
    if (nx < 25 || nx > right) return;
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    bool blocked = false;
    // Below 32 pixels the move can enter at most the neighbouring cell, so one probe at the
    // destination is enough. LeavesCellPlayerSkillMotionOne lets a player already standing in a
    // wall cell move within it.
    if (s < 32.0f) {
        blocked = LowerWall(map->GetTileAttr(layer, nx, Y - 1)) && LeavesCellPlayerSkillMotionOne(x, s * f);
    } else {
        int c0, r0, c1, r1;
        jMap::PixelToCell(X, Y, c0, r0);
        jMap::PixelToCell(nx, Y - 1, c1, r1);
        // A longer move could jump over a wall, so every cell on the way is probed, the last one
        // at the full distance. From x 100 with speed 80 facing 1, n is 2 and the probes fall at
        // 132 and 180.
        const int n = std::abs(c1 - c0);
        for (int i = 1; i <= n && !blocked; ++i) {
            const float d = i == n ? s : static_cast<float>(i * 32);
            blocked = LowerWall(map->GetTileAttr(layer, static_cast<int>(d * f + X), Y - 1)) && LeavesCellPlayerSkillMotionOne(x, d * f);
        }
    }
    // A blocked rush makes no partial move: the player stays where he is for this call. The same
    // holds when there is no ground directly under his feet.
    if (y < 0 || map->IsOnGround(layer, x, y + 1) != 1 || blocked) return;
    MapStep step = map->GetGroundStep(layer, x, y + 1, s, static_cast<int8_t>(f));
    // A step that climbs or drops 2 pixels or more is computed again at 85 percent of the speed,
    // so 20 becomes 17. The second result is taken as it comes, without another test.
    if (step.dy <= -2.0f || step.dy >= 2.0f)
        step = map->GetGroundStep(layer, x, y + 1, RoundTenth(s * 0.85f), static_cast<int8_t>(f));
    p.MoveBlocked(step.dx, step.dy);
    // x and y still hold the position from before the move, hence the added step. A player on
    // layer 2 drops to layer 1 as soon as that layer has ground under the new spot.
    if (layer == 2 && map->IsOnGround(1, x + step.dx, y + step.dy + 1) != 0) p.m_byLayer = 1;
}

// Three sparks behind a sliding player.
void TrailSparks(jObject_Player& p) {
    if (!g_pParticleManager) return;
    const int f = p.GetDirection();
    const double x = p.GetX(), y = p.GetY();
    for (int i = 0; i < 3; ++i) {
        const int r7 = plat::Rand() % 7;
        const int r = plat::Rand() % 10;
        // The sparks trail away from the facing: at x 500 facing 1, the third spark with r 4 lands
        // at 500 - 35 - 4 = 461, and facing the other way at 539. The later sparks also start
        // lower, as their fixed lift shrinks from 5 to 1.
        const float px = static_cast<float>(f == 1 ? x - (15 + 10 * i) - r : x + (15 + 10 * i) + r);
        const float py = static_cast<float>(y - r7 - (5 - 2 * i));
        g_pParticleManager->AddEffect(1008, GetEffectSprite(2201), GetEffectMotion(2201), i, px, py, 1,
                                      -1.0f - 0.5f * i, p.m_byLayer, false, 0, 0.0f, -0.5f, 0.0f, 0.7f,
                                      static_cast<int8_t>(f), false);
    }
}

}  // namespace

// The blocks are not exclusive. The rush part and the fixed-frame strikes come before the slide
// gate and so also run during a slide; the id branches after the gate wait for the slide to end,
// and they return early because those ids choose their own exit instead of reaching EndMotionOne.
void jObject_Player::HandleAction11() {
    if (IsLoop()) SetLoop(false);
    const int id = m_nSkillID;
    const int dir = GetDirection();
    const int rs = m_byRangeStep;

    if (IsRush(id)) {
        // An already running rush is moved before the start frames are tested, so a slide begun
        // further down is first carried along the ground by the next call.
        if (m_bSliding == 1) {
            if (id == 33103 || id == 33410) {
                m_fSpeed = Row(*this, 3);
            } else {
                // Speed and m_fAccel fall together by 5 a call. An m_fAccel of 18 becomes 13,
                // which is already under the limit of 15 below, so action 8 follows in the same
                // call while RushMove still makes this last step.
                const float v = m_fAccel - 5.0f;
                m_fSpeed = v <= 0.0f ? 0.0f : v;
                m_fAccel = RoundTenth(m_fSpeed);
            }
            if (m_fAccel <= 15.0f) {
                ChangeAction(8);
                m_chMoveState = 0;
            }
            RushMove(*this);
        }
        bool started = false;
        if (id == 33505) {
            if (At(*this, 4, 1)) Slide(*this, 60.0f), started = true;
        } else if (id == 33103 || id == 33410) {
            // Both the slide and the speed of these two come from the skill record, so without a
            // record the rush does not start.
            if (At(*this, 2, 1) && HasRecord(*this)) {
                Slide(*this, Row(*this, 4));
                m_fSpeed = Row(*this, 3);
                started = true;
            }
        } else if (At(*this, 2, 1)) {
            Slide(*this, rs * 10.0f);
            started = true;
        }
        if (started && id != 51602 && id != 52602) m_chMoveState = 3;
        if (At(*this, 3, 4)) {
            const int kind = id == 33103 ? 1918 : id == 31210 ? 1490 : id == 32210 ? 1491 : id == 51602 ? 1846
                           : id == 52602 ? 1848 : 0;
            // Kind 0 stands for no effect: 33505 and 33410 rush without one.
            if (jObject_Effect* e = kind ? Skill(*this, kind) : nullptr) {
                RecordFlag(*this, e);
                e->m_fHitExtraValue = m_fSkillValue;
                Stamp(*this, e);
                e->m_nState = 2;
                e->SetDirection(GetDirection());
                e->SetLoop(false);
                e->m_bFade = 0;
                e->ChangeAction(0);
            }
        }
    } else if (id == 33406 && At(*this, 2, 1)) {
        if (jObject_Effect* e = Char(*this, m_sSkillEffectKind, GetX(), GetY(), 0)) {
            e->SetDirection(GetDirection());
            e->m_byHitCount = static_cast<int8_t>(m_chSkillTargetCount);
            e->SetPos(GetX(), GetY());
        }
    }

    // Four effects of kinds 1580 to 1583 each take the target slot of their own index. A failed
    // creation is skipped with continue, so the remaining ones keep their slots.
    if ((id == 13203 || id == 14103) && At(*this, 2, 1)) {
        const float speed = Row(*this, 3);
        for (int i = 0; i < 4; ++i) {
            jObject_Effect* e = Skill(*this, 1580 + i);
            if (!e) continue;
            e->SetPos(GetX() + dir * 40, GetY());
            skillstep::VolleyTarget(e, m_asSkillTargetId[i], m_chSkillTargetKind);
            Stamp(*this, e);
            e->m_fSpeed = speed;
            Range(e, StandardRange(*this));
            if (m_chSkillTargetKind > 0) e->SetDirection(1);
            // The aim is taken from the player's own position, although the effect starts 40
            // pixels ahead of him.
            if (g_pProject)
                g_pProject->AimAtTarget(static_cast<float>(GetX()), static_cast<float>(GetY()), 100.0f, 35.0f,
                                        static_cast<int8_t>(dir), e, 500.0f);
        }
    }

    if (id == 33205 || id == 33211) {
        if (At(*this, 1, 3))
            if (jObject_Effect* e = SkillBasic(*this, id == 33205 ? 1755 : 1767)) {
                e->SetPos(RoundTenth(GetX()), RoundTenth(GetY()));
                framefx::FadeOff(e);
                e->m_nParam1 = rs * 50;
                e->SetScale(1.0f);
            }
        // Both ids leave for action 27, but only 33205 adds a slide to its faster rise. The effect
        // above has to be created earlier, at frame 1, because this action is over by then.
        if (At(*this, 3, 3)) {
            ChangeAction(27);
            if (id == 33211) {
                SetSpeed(-13.0f);
            } else {
                SetSpeed(-23.0f);
                Slide(*this, 15.0f);
            }
        }
    }

    if ((id == 13109 || id == 14509) && At(*this, 3, 3))
        if (jObject_Effect* e = SkillBasic(*this, 1804)) {
            framefx::FadeOff(e);
            e->m_nParam1 = rs * 50;
            e->SetScale(1.0f);
        }

    if (id == 51603 && AtMost(*this, 1, 1)) {
        // At y + 40, y - 10 and y - 60.
        static constexpr int kDx[3] = {-30, 0, -55}, kDy[3] = {40, -10, -60}, kRange[3] = {14, 0, 7};
        Fan(*this, m_sSkillTargetEffectKind, 0, kDx, kDy, kRange);
    }

    // Every path through this block returns, so the branches below first run in the call after the
    // slide has ended.
    if (m_bSliding) {
        SlideDecay(0.5f);
        if (!m_bSliding) {
            // HandleAction12 attaches effect 2713 when it starts this slide for the same two ids.
            // Its child is released here on the call that ends the slide, so the kind and both ids
            // must agree in the two places.
            if (id == 13106 || id == 14506)
                for (jObject_Effect* e : m_AttachedEffects)
                    if (e && e->m_nKind == 2713) e->ReleaseChild();
            return;
        }
        if (GetFrameDelay() == 1 && id != 32201) TrailSparks(*this);
        return;
    }

    if (id == 32201) {
        if (GetFrame() <= 1) {
            if (AtMost(*this, 1, 1)) Charge32201(*this, 5.0f, true);
        } else {
            Slide(*this, 5.0f);
            ChangeAction(27);
        }
        return;
    }
    // First half of a pair: this action creates 1486 or 1488 and moves to action 12, which creates
    // the matching 1487 or 1489.
    if (id == 31111 || id == 32111) {
        if (AtMost(*this, 1, 1)) {
            if (jObject_Effect* e = Skill(*this, id == 31111 ? 1486 : 1488)) {
                Stamp(*this, e);
                e->SetPos(GetX(), GetY());
                e->SetDirection(GetDirection());
                e->SetLoop(false);
            }
            if (jObject_Effect* e = Char(*this, id == 31111 ? 2568 : 2569, GetX(), GetY(), GetDirection())) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetPos(GetX(), GetY());
                e->SetDirection(GetDirection());
                e->SetLoop(false);
                e->m_bFade = 0;
            }
        }
        if (AtMost(*this, 3, 1)) ChangeAction(12);
        return;
    }
    if (id == 31410 || id == 32410) {
        if (GetFrame() <= 1 && GetFrameDelay() <= 1) {
            if (jObject_Effect* e = Char(*this, id == 31410 ? 2576 : 2577, GetX(), GetY(), GetDirection())) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetDirection(GetDirection());
                e->m_bFade = 0;
            }
            if (!Map()) return;
            // Slot 0 feeds the dash here and is not used as a target, which is why the effect
            // below gets target -1. A slot value of 200 gives 250; with -1 in the slot, a record
            // value of 6 gives 300; with neither, the dash gets -1.
            const int d = m_asSkillTargetId[0] != -1 ? m_asSkillTargetId[0] + 50
                          : HasRecord(*this)          ? Whole(Row(*this, 2) * 50.0f)
                                                      : -1;
            StopAndDash(*this, d);
            if (jObject_Effect* e = Skill(*this, id == 31410 ? 1498 : 1499)) {
                e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                e->m_nTargetId = -1;
                Stamp(*this, e);
                e->m_bFade = 0;
            }
        } else if (MotionEnd(*this)) {
            ClearSkillState(true);
        }
        return;
    }
    if (OneOf(id, {10211, 1002, 13209, 11211, 14209})) {
        if (At(*this, 3, 3)) {
            ChangeAction(13);
            m_sSkillEffectKind = static_cast<int16_t>(id == 13209 || id == 14209 ? 1809 : 1544);
        }
        return;
    }
    if (id == 53202 || id == 53203) {
        if (At(*this, 3, 3)) {
            ChangeAction(13);
            m_sSkillEffectKind = static_cast<int16_t>(id == 53202 ? 1772 : 1774);
        }
        return;
    }
    // 32509 swings back and forth between actions 11 and 12. HandleAction12 raises the motion
    // state from 26 to 27 and then to 30, and with 30 it has no further step, so the skill ends
    // there through EndMotionTwo.
    if (id == 32509) {
        if (OneOf(m_nMotionState, {26, 27, 30}) && At(*this, 3, 3)) {
            ChangeAction(12);
            Slide(*this, 2.0f);
        }
        return;
    }
    // m_chSkillTargetCount serves as the pass counter. Starting at 1 it rewinds twice, reaching 3,
    // and the third pass then runs on to MotionEnd. The test is for exactly 3, so a start above 3
    // would not stop the repeats.
    if (id == 33111 && m_chSkillTargetCount != 3) {
        if (At(*this, 2, 3)) {
            if (m_chSkillTargetCount == 1 && InView(*this))
                SoundAt(*this, 1661, u"sound/Skill_Effect/Skill_2ML_11.wav");
            SetFrame(0);
            ++m_chSkillTargetCount;
            m_sSkillEffectKind = 0;
        }
        return;
    }
    if (MotionEnd(*this)) EndMotionOne();
}

// The end rules of the first skill motion.
void jObject_Player::EndMotionOne() {
    const int id = m_nSkillID;
    // Counted like 33111, but each pass plays to its end before the rewind.
    if (id == 31408 && m_chSkillTargetCount != 3) {
        SetFrame(0);
        ++m_chSkillTargetCount;
        return;
    }
    // The motion state tells which half of a two-part skill has just ended. State 18 goes to
    // action 12, comes back to action 11 as 19, and then falls to the default, which clears the
    // skill.
    switch (m_nMotionState) {
    case 9:
        ChangeAction(12);
        Slide(*this, 16.0f);
        m_sSkillEffectKind = 1261;
        m_asSkillTargetId[5] = -1;
        break;
    case 17:
        ChangeAction(12);
        m_anFrameHold[3] = 5;
        Slide(*this, 7.0f);
        break;
    case 18:
        if (id == 33507) {
            StopAndDash(*this, m_asSkillTargetId[0]);
            m_sSkillEffectKind = 1879;
            ChangeAction(12);
            Slide(*this, 12.5f);
            // Written after ChangeAction so that EndMotionTwo finds 18 with 33507 and plays the
            // second dash.
            m_nMotionState = 18;
        } else if (id == 51203 || id == 33104) {
            StopAndDash(*this, m_asSkillTargetId[0]);
            if (id == 33104)
                if (jObject_Effect* e = Skill(*this, 1920)) {
                    e->m_byHitCount = 1;
                    e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                }
            ChangeAction(12);
            Slide(*this, 2.5f);
        } else {
            // Ids without a dash become 19 already here; EndMotionTwo sends them back to action 11
            // once more, and the default case ends them.
            m_nPrevMotionState = m_nMotionState = 19;
            ChangeAction(12);
            Slide(*this, 2.0f);
        }
        break;
    case 24:
        ChangeAction(31);
        m_sSkillTargetEffectKind = 1423;
        Slide(*this, 2.0f);
        break;
    case 26:
        ChangeAction(12);
        Slide(*this, 2.0f);
        m_sSkillEffectKind = 0;
        break;
    case 27:
        // State 0 has no case in EndMotionTwo, so action 12 then finishes through its plain end.
        ChangeAction(12);
        m_nMotionState = 0;
        break;
    case 40:
        ChangeAction(13);
        m_nMotionState = -1;
        m_sSkillAux = 0;
        break;
    default:
        ClearSkillState(true);
        break;
    }
}
