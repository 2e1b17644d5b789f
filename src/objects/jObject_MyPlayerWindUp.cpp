// The wind-up of the local player's skills (action 10): when its motion has run out, the
// skill step picks the action that plays the skill, seeds that action's frame holds and makes
// the skill's first effects.
#include <algorithm>
#include <cmath>

#include "core/CLog.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "objects/MyPlayerSkillSteps.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"

using namespace skillstep;

namespace {

// The largest run speed a skill record may give, either way: the bound of the speeds a peer sends.
constexpr float kMaxRunSpeedMyPlayerWindUp = 100.0f;

// A speed that is no number stops the run; any other is held within the bound.
float HeldRunSpeed(float v) {
    // A NaN has to be caught first, because std::clamp compares it as neither below nor above the
    // bounds and hands it back unchanged. Infinities also give 0 here, not the bound. Finite
    // values are clamped: 250 becomes 100 and -130 becomes -100.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, -kMaxRunSpeedMyPlayerWindUp, kMaxRunSpeedMyPlayerWindUp);
}

// A dash's vertical part: exactly 1.0 is the surface the dash started on.
float DashDyMyPlayerWindUp(const MapStep& s) { return s.dy == 1.0f ? 0.0f : s.dy; }

// The basic attack's action by the weapon worn.
int BasicAttackAction(int weapon) {
    // The ranges include both ends, so 7930011 gives 29 and 8049999 gives 11. An id outside them,
    // 0 among them, falls through to 13.
    if (weapon >= 7930011 && weapon <= 7939999) return 29;
    if ((weapon >= 8040000 && weapon <= 8049999) || (weapon >= 18040000 && weapon <= 18049999)) return 11;
    return 13;
}

}  // namespace

// Runs one step of the wind-up, chosen by m_nSkillStep, with m_nSkillID picking the variant inside
// it. Most branches end in ChangeAction, which is what moves the player out of the wind-up. A
// branch that returns early, or finds no map or no matching id, does not make that change. Effects
// may come back null, so each one is tested before its fields are written.
void jObject_MyPlayer::ProcessSkillWindUp() {
    TickLoopOff(*this);
    // TickLoopOff has already run by now, so it is carried out on each call, even while a status
    // mark or an unfinished motion holds back the step itself.
    if (m_cStatusMark >= 1 || !MotionEnd(*this)) return;
    const int id = m_nSkillID;
    const int8_t dir = GetDirection();
    // This is the place on entry. The dash and the leap can move the player afterwards, so
    // branches that need the new place call GetX and GetY again and do not use x and y.
    const double x = GetX(), y = GetY();
    const auto slide = [this](float v) {
        m_bSliding = 1;
        m_fAccel = v;
    };
    // The timer goes in after Setup, so the value passed here is the one that stands in m_nParam1.
    const auto effect = [this](int kind, int timer) {
        jObject_Effect* e = NewSkillEffect(*this, kind);
        Setup(e, *this);
        if (e) e->m_nParam1 = timer;
        return e;
    };
    // A false result means the step must not go on to its action: step 5 skips ChangeAction and
    // step 18 returns at once.
    const auto rush = [this](int d, int lift) { return StopAndDash(*this, d, static_cast<float>(lift), true); };
    const auto charEffect = [this](double ex, double ey) {
        return CharEffect(*this, m_sSkillEffectKind, ex, ey, 1, 0);
    };
    // The skill's character effect standing at the player, played once.
    const auto standingMark = [&] {
        if (jObject_Effect* e = charEffect(x, y)) {
            e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            e->SetPos(x, y);
            e->SetDirection(dir);
            e->SetLoop(false);
            e->m_byTravel = 0;
        }
    };
    // The leap: past the dash distance and 170 pixels up.
    const auto leap = [this, dir](jMap& map) {
        // The first target slot serves as a distance here, not as an id: 200 asks for a dash of
        // 235. A dy of exactly 1.0 counts as no change of height, so the move is -170; a dy of -20
        // gives -190.
        const MapStep s = map.GetDashMove(GetX(), GetY() + 1, dir, m_asSkillTargetId[0] + 35, true);
        MoveWithBlockers(s.dx, DashDyMyPlayerWindUp(s) - 170);
    };
    // A record the step reads: one missing, or a level outside its values, ends the skill.
    const auto known = [this] {
        // The skill is already cleared when this gives false, so the caller has to return before
        // its ChangeAction, or the refused skill would still start its action.
        if (g_M000011Tbl.Find(m_nSkillID) && m_chSkillLevel >= 1 && m_chSkillLevel <= kSkillLevels) return true;
        g_Log.Write("skill %d level %d: no skill record, the skill ends", m_nSkillID, int(m_chSkillLevel));
        ClearSkill();
        return false;
    };
    switch (m_nSkillStep) {
    case 1:
        // These two ids are driven by m_nHoldTime: 0 makes effect 1325 and changes the action, 15
        // makes the skill's own effect, and other values do nothing in this step.
        if (id == 10111 || id == 11511) {
            if (m_nHoldTime == 0) {
                effect(1325, 0);
                ChangeAction(11);
            } else if (m_nHoldTime == 15) {
                if (jObject_Effect* e = effect(m_sSkillEffectKind, 0)) e->SetDirection(1);
                m_sSkillEffectKind = 0;
            }
        } else {
            ChangeAction(11);
            // Frame holds are written after ChangeAction throughout this switch, so that they are
            // set for the action just chosen. Two ids sharing the effect kind are left without
            // this hold.
            if (id != 31110 && id != 32110 && m_sSkillEffectKind == 1251) m_anFrameHold[4] = 14;
        }
        break;
    case 2:
        if (id == 13110 || id == 14109) {
            // The timer grows with the target count: 3 targets give 150. The comma expression
            // keeps both travel writes under the one null test.
            if (jObject_Effect* e = effect(1806, m_chSkillTargetCount * 50)) e->m_byTravel = 0, e->m_fTravel = 0;
        }
        ChangeAction(12);
        if (m_sSkillEffectKind == 1233) m_anFrameHold[4] = 14;
        if (m_sSkillEffectKind == 1245) m_anFrameHold[4] = 10;
        break;
    case 3:
        if (id == 8 || id == 9 || id == 10) {
            // The worn weapon is read from equipment slot 17 in the Musa form and from slot 0
            // otherwise; the item id there decides between actions 29, 11 and 13.
            ChangeAction(BasicAttackAction(g_MyInfoState.m_aEquip[m_bMusaForm ? 17 : 0].nItemID));
        } else {
            if (id == 105) slide(3.0f);
            ChangeAction(13);
            if (m_sSkillEffectKind == 1282 || m_sSkillEffectKind == 1295) m_anFrameHold[3] = 20;
        }
        break;
    case 4: case 14:
        ChangeAction(12);
        break;
    case 5:
        if (id != 33204) RushParticles(*this);
        // If the dash fails the action stays as it is, although the particles have already been
        // started.
        if (rush(m_asSkillTargetId[0], 0)) ChangeAction(13);
        break;
    case 6:
        ChangeAction(22);
        if (m_sSkillEffectKind == 1310 || m_sSkillEffectKind == 1313) m_anFrameHold[2] = 4;
        if (m_sSkillEffectKind == 1238) m_anFrameHold[2] = 20;
        if (m_sSkillEffectKind == 2509 || m_sSkillEffectKind == 2511) m_anFrameHold[2] = 40;
        break;
    case 7:
        if (id == 106) slide(3.0f);
        ChangeAction(23);
        if (id == 31110 || id == 32110) m_anFrameHold[4] = 5;
        break;
    case 8:
        m_fSpeed = 0.0f;
        ChangeAction(12);
        break;
    case 9: case 24: case 26: case 27: case 29: case 30: case 34: case 40:
        ChangeAction(11);
        break;
    case 10:
        ChangeAction(12);
        break;
    case 11:
        ChangeAction(27);
        break;
    case 12:
        if (id == 13408 || id == 14208 || id == 14408) {
            if (jObject_Effect* e = AddMyPlayerEffect(this, GetEffectSprite(2727), GetEffectMotion(2727), 2727, 0, 1)) {
                // Both parameters carry the plain target count here, without the factor of 50 used
                // for the timers in steps 2 and 13.
                e->m_nParam1 = e->m_nParam2 = m_chSkillTargetCount;
                e->m_fTravel = 0.0f;
                e->m_byTravel = 0;
                e->SetDirection(dir);
                e->SetPos(x, y);
                e->m_fSpeed = 0.0f;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
            }
            standingMark();
        } else if (id == 33409) {
            // Checked before the effect is made and before ChangeAction(21), since the effect
            // takes a byte from the skill's data.
            if (!known()) return;
            if (jObject_Effect* e = effect(1957, 0)) {
                e->m_fHitExtraValue = m_fSkillValue;
                SkillDataByte(id, &e->m_byHitExtra);
                e->SetPos(x, y);
                // The first target slot is scaled to a range: 3 gives 300.
                SetRange(e, m_asSkillTargetId[0] * 100);
            }
        }
        ChangeAction(21);
        break;
    case 13:
        // The speed, airborne and ride fields are set for whatever id arrives, but only the ids
        // listed below get an action change from this step.
        m_fSpeed = 0.0f;
        m_bAirborne = 1;
        m_nRideState = 1;
        m_nSentRideState = 1;
        if (id == 13409 || id == 14409) {
            // Made directly through AddMyPlayerEffect and not through the effect helper, so Setup
            // is not run and the fields are filled by hand, with -1 as the target id.
            if (jObject_Effect* e = AddMyPlayerEffect(this, GetEffectSprite(1813), GetEffectMotion(1813), 1813, 0, 1)) {
                e->m_nParam1 = 0;
                e->m_fTravel = 0.0f;
                e->m_byTravel = 0;
                e->m_nTargetId = -1;
                e->SetDirection(dir);
                e->SetPos(x, y);
                e->m_fSpeed = 0.0f;
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->SetScale(1.0f);
            }
            ChangeAction(26);
            // The same product sets the timer and the distance ahead: with 3 targets, dir -1 and x
            // 400, the timer is 150 and the effect stands at 250.
            if (jObject_Effect* e = effect(m_sSkillTargetEffectKind, m_chSkillTargetCount * 50))
                e->SetPos(x + dir * m_chSkillTargetCount * 50, y);
            // Speed and gravity are both switched off after the action change, so neither carries
            // the player away from this spot. The next branch does the same.
            SetSpeed(0.0f);
            m_bGravity = 0;
            m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
        } else if (id == 10411 || id == 11411) {
            ChangeAction(26);
            if (jObject_Effect* e = effect(m_sSkillTargetEffectKind, 0)) e->SetPos(x + dir * 60, y);
            SetSpeed(0.0f);
            m_bGravity = 0;
            // Only the target effect's kind is cleared, because only that one was made here;
            // m_sSkillEffectKind keeps its value.
            m_sSkillTargetEffectKind = 0;
        } else if (id == 32401) {
            ChangeAction(25);
            RushParticles(*this);
            if (jMap* map = CurrentMap()) {
                leap(*map);
                // Read after the leap, so it lies 30 pixels above the starting height on level
                // ground. From y 500 an unblocked leap ends at 330, m_fLandY becomes 470, and the
                // effect below is put at 330 + 170 = 500.
                m_fLandY = static_cast<float>(GetY() + 140);
            }
            // At the ground below the lifted player.
            if (jObject_Effect* e = effect(m_sSkillEffectKind, 0)) {
                e->SetPos(GetX(), GetY() + 170);
                e->SetScale(2.0f);
            }
            m_sSkillEffectKind = 0;
        } else if (id == 33209) {
            ChangeAction(25);
            if (jMap* map = CurrentMap()) {
                // Made before the leap with the entry coordinates, so the effect starts where the
                // player stood and not where the leap ends. Without a map, neither the effect nor
                // the leap happens.
                if (jObject_Effect* e = CharEffect(*this, 2756, x, y, 1, 0)) {
                    e->m_byTravel = 1;
                    e->m_fTravel = -10.0f;
                }
                leap(*map);
            }
        } else if (id == 53402 || id == 53505) {
            if (CurrentMap()) {
                m_bDashing = 0;
                ChangeAction(25);
            }
        } else if (id == 13108 || id == 14108) {
            if (CurrentMap()) {
                m_bDashing = 0;
                ChangeAction(25);
                if (jObject_Effect* e = NewSkillEffect(*this, 1573)) {
                    // For target kind 4, ids from 10000 up are brought down by 10000, so 10023 is
                    // stored as 23, while a negative id leaves the effect's target fields
                    // untouched. Other kinds pass their id on as it is.
                    const int t = m_asSkillTargetId[3];
                    if (m_chSkillTargetKind == 4 && t >= 0) {
                        e->m_byTargetKind = 4;
                        e->m_nTargetId = static_cast<int16_t>(t >= 10000 ? t - 10000 : t);
                    } else if (m_chSkillTargetKind != 4) {
                        e->m_byTargetKind = static_cast<uint8_t>(m_chSkillTargetKind);
                        e->m_nTargetId = static_cast<int16_t>(t);
                    }
                    e->SetPos(x, y);
                    e->m_byAttribute = m_cSkillAttr;
                    e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                    e->m_fSpeed = 0.0f;
                    e->m_nParam1 = 0;
                }
                m_sSkillEffectKind = 0;
            }
        } else if (id == 32601) {
            ChangeAction(25);
            if (jMap* map = CurrentMap()) {
                leap(*map);
            }
        }
        break;
    case 15: {
        // The run's values index the level's row: a level outside 1-39 is refused.
        if (!g_M000011Tbl.Find(id) || m_chSkillLevel < 1 || m_chSkillLevel > 39) {
            ClearSkill();
            return;
        }
        ChangeAction(2);
        float v3 = 0.0f, v2 = 0.0f;
        // Both values start at 0, so if SkillValue writes nothing the run gets speed 2 and a
        // length of 0.
        SkillValue(*this, 3, &v3);
        SkillValue(*this, 2, &v2);
        // The run speed comes from the skill file: held to the bound of every other speed taken
        // from outside, so that the move code's whole-pixel steps stay in range and finite.
        m_fSpeed = HeldRunSpeed(v3 + 2.0f);
        // The run's length is 50 for each unit of the value: 3 gives 150.
        m_fSkillRunLeft = v2 * 50.0f;
        if (jObject_Effect* e = g_MyStage.CreateMySkillEffect(this, m_sSkillEffectKind, 1, 1, 0, 0)) e->ChangeAction(1);
        break;
    }
    case 16:
        ChangeAction(27);
        SetSpeed(-13.0f);
        break;
    case 17:
        slide(5.0f);
        ChangeAction(11);
        break;
    case 18:
        if (id == 33507) {
            m_sSkillEffectKind = 1879;
            ChangeAction(11);
        } else if (id == 51203) {
            // A failed dash returns before the slide is set and before the action changes; the
            // other dashing ids of this step keep the same order.
            if (!rush(m_asSkillTargetId[0], 0)) return;
            slide(2.5f);
            ChangeAction(11);
        } else if (id == 33104) {
            if (!rush(m_asSkillTargetId[0], 0)) return;
            if (jObject_Effect* e = NewSkillEffect(*this, 1919)) {
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_byAttribute = 1;
                // Position is read afresh because the dash has just moved the player; x and y
                // still hold the starting point.
                e->SetPos(GetX(), GetY() + 10);
            }
            slide(2.5f);
            ChangeAction(11);
        } else {
            RushParticles(*this);
            if (!rush(m_asSkillTargetId[0], 0)) return;
            slide(2.0f);
            ChangeAction(12);
        }
        break;
    case 19:
        // Nothing is done for this step, not even an action change, which also keeps it out of the
        // default branch.
        break;
    case 20:
        ChangeAction(30);
        break;
    case 21:
        ChangeAction(29);
        if (id == 32504) m_anFrameHold[2] = 20;
        if (id == 31504) m_anFrameHold[0] = 12;
        break;
    case 22:
        ChangeAction(31);
        if (id == 32502) m_anFrameHold[1] = 20;
        break;
    case 23:
        if (id == 13511 || id == 14511) {
            if (jObject_Effect* e = effect(1822, 0)) {
                e->m_fHitExtraValue = m_fSkillValue;
                e->SetPos(x, y);
                SetRange(e, m_asSkillTargetId[0] * 100);
            }
        } else if (id == 33105) {
            if (!known()) return;
            if (jObject_Effect* e = NewSkillEffect(*this, m_sSkillEffectKind)) {
                float v2 = 0.0f;
                SkillValue(*this, 2, &v2);
                e->SetSkill(id, static_cast<uint8_t>(m_chSkillLevel));
                e->m_fSpeed = 20.0f;
                // The value is made whole before it is multiplied, so the parameter is a multiple
                // of 50: a whole value of 4 gives 200.
                e->m_nParam1 = WholeValue(v2) * 50;
                e->SetDirection(dir);
                e->SetPos(x, y - 30);
                e->m_byAttribute = m_cSkillAttr;
                e->m_fHitExtraValue = m_fSkillValue;
                SkillDataByte(id, &e->m_byHitExtra);
            }
        }
        // Reached by ids with no branch above too; they change action without making an effect.
        ChangeAction(4);
        break;
    case 25:
        slide(5.0f);
        ChangeAction(16);
        m_anFrameHold[0] = 15;
        // The only place in this function that rewrites the step. With 0 stored, another pass
        // through this switch would take the default branch.
        m_nSkillStep = 0;
        break;
    case 28:
        ChangeAction(16);
        break;
    case 31:
        m_fSpeed = 0.0f;
        m_bAirborne = 1;
        m_nRideState = 1;
        m_nSentRideState = 1;
        standingMark();
        ChangeAction(4);
        break;
    case 32: case 33: {
        // Both effects share this point 60 pixels ahead: x 400 gives 460 with dir 1 and 340 with
        // dir -1.
        const double ax = x + dir * 60;
        if (jObject_Effect* e = charEffect(ax, y)) Setup(e, *this), e->m_nParam1 = 0, e->SetDirection(dir);
        if (jObject_Effect* e = effect(m_sSkillTargetEffectKind, 0)) e->SetDirection(dir), e->SetPos(ax, y);
        ChangeAction(m_nSkillStep == 32 ? 12 : 30);
        // Cleared last, since both kinds are read by the two calls above.
        m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
        break;
    }
    case 35:
        ChangeAction(22);
        break;
    case 36:
        ChangeAction(23);
        break;
    default:
        // Steps 1 to 36 and 40 have their own cases, so this takes 0, negative steps, 37 to 39 and
        // anything above 40.
        ChangeAction(m_bRiding ? 10 : 13);
        break;
    }
}
