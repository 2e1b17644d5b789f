// Skill projectiles: the head of their body (looping and the follow-ups launched from a
// burst), the flight without a target and its end. Every kind is one row of the table below;
// the rows hold what differs between kinds, read by one body.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "data/M000011Tbl.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// Runs one step of a skill projectile. RunSkillProjectile keeps the animation looping and launches
// any burst follow-up, then hands an effect with a target to FlySkillProjectileOnTarget. One
// without a target moves in FlyFree while its timer is not 0, and EndFreeFlight plays its ending
// once the timer is 0. The table row found by kind picks that ending and also answers the target
// end and aim queries. Endings that last several steps keep their progress in the effect's action,
// timer and alpha, except for the two lingering kinds, which count in the globals here.
int g_nLingerCount1 = 600;
// One count per lingering kind: 1725 uses the first and 1726 this one. Linger takes 10 a step, so
// a full 600 lasts 60 steps before the fade begins, and it puts 600 back when the effect is freed.
int g_nLingerCount2 = 600;

namespace {

using namespace effstep;

// How a flight without a target ends.
enum class FreeEnd : uint8_t { Vanish, Burst, FadeAtEnd, Landing, FadeAway, SecondAction, Linger };
// How a flight on a target ends (read by the flight on a target).
using TargetEnd = SkillTargetEnd;

// One rule for the kinds from first to last, both included, taken in strides of step. The aim text
// must hold six letters, because SkillProjectileAim indexes it with cases 1 to 6 without checking
// its length.
struct ProjectileRow {
    int32_t first, last, step;
    FreeEnd freeEnd;
    TargetEnd targetEnd;
    const char* aim;  // per target case 1-6: A angle 0, B turn and face, D angle from the aim
};

// Rows not listed vanish at both ends and aim with DDDDDD.
constexpr ProjectileRow kRowsSkillProjectiles[] = {
    {1111, 1111, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1300, 1300, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1338, 1338, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1421, 1421, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1423, 1423, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1450, 1451, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1453, 1453, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1593, 1593, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1597, 1597, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1746, 1746, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1276, 1276, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1426, 1426, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1570, 1570, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1835, 1835, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1849, 1849, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1428, 1428, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1454, 1454, 1, FreeEnd::Burst, TargetEnd::Burst, "DDDDDD"},
    {1470, 1475, 1, FreeEnd::Landing, TargetEnd::Vanish, "DDDDDD"},
    {1500, 1500, 1, FreeEnd::FadeAway, TargetEnd::Vanish, "DDDDDD"},
    {1568, 1569, 1, FreeEnd::Burst, TargetEnd::Burst, "BBBBBB"},
    {1587, 1587, 1, FreeEnd::Burst, TargetEnd::Burst, "BBBBBB"},
    {1580, 1583, 1, FreeEnd::Vanish, TargetEnd::Burst, "AAAAAA"},
    {1601, 1601, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1604, 1604, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1621, 1621, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1625, 1625, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1781, 1781, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1606, 1611, 1, FreeEnd::SecondAction, TargetEnd::SecondAction, "DDDDDD"},
    {1631, 1631, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "BBBBBB"},
    {1635, 1635, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "BBBBBB"},
    {1678, 1678, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "BBBBBB"},
    {1641, 1641, 1, FreeEnd::Burst, TargetEnd::BurstFreeAtLastFrame, "AAAAAA"},
    {1645, 1645, 1, FreeEnd::Burst, TargetEnd::BurstFreeAtLastFrame, "AAAAAA"},
    {1676, 1676, 1, FreeEnd::Burst, TargetEnd::BurstFreeAtLastFrame, "AAAAAA"},
    {1683, 1683, 1, FreeEnd::Burst, TargetEnd::BurstFreeAtLastFrame, "AAAAAA"},
    {1653, 1654, 1, FreeEnd::Burst, TargetEnd::SecondAction, "AAAAAA"},
    {1658, 1658, 1, FreeEnd::Burst, TargetEnd::SecondAction, "AAAAAA"},
    {1662, 1662, 1, FreeEnd::Burst, TargetEnd::SecondAction, "AAAAAA"},
    {1664, 1664, 1, FreeEnd::Burst, TargetEnd::SecondAction, "AAAAAA"},
    {1666, 1666, 1, FreeEnd::Burst, TargetEnd::SecondAction, "AAAAAA"},
    {1663, 1663, 1, FreeEnd::Burst, TargetEnd::SecondAction, "DDDDDD"},
    {1667, 1667, 1, FreeEnd::Burst, TargetEnd::SecondAction, "DDDDDD"},
    {1671, 1671, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "AAAAAA"},
    {1673, 1673, 1, FreeEnd::Vanish, TargetEnd::Vanish, "DDAAAD"},
    {1675, 1675, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "AAAAAA"},
    {1680, 1680, 1, FreeEnd::Vanish, TargetEnd::Vanish, "AAAAAD"},
    {1682, 1682, 1, FreeEnd::Burst, TargetEnd::BurstAngle0, "AAAAAA"},
    {1725, 1726, 1, FreeEnd::Linger, TargetEnd::Vanish, "DDDDDD"},
    {1776, 1776, 1, FreeEnd::Vanish, TargetEnd::Casts1777, "DDAAAA"},
    {1820, 1820, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1822, 1822, 1, FreeEnd::Burst, TargetEnd::Vanish, "DDDDDD"},
    {1828, 1828, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1855, 1855, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1836, 1836, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1845, 1845, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {1844, 1844, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAD"},
    {1847, 1847, 1, FreeEnd::Burst, TargetEnd::Burst, "AAAAAA"},
    {8001, 8001, 1, FreeEnd::FadeAtEnd, TargetEnd::FadeAtEnd, "AAAAAA"},
    {8017, 8017, 1, FreeEnd::FadeAtEnd, TargetEnd::FadeAtEnd, "AAAAAA"},
    {8019, 8019, 1, FreeEnd::FadeAtEnd, TargetEnd::FadeAtEnd, "AAAAAA"},
};
// The answer for a kind that no row covers. It is a constant, so RowOfSkillProjectiles can return
// a reference to it just as it does to a table row.
constexpr ProjectileRow kDefaultRow = {0, 0, 1, FreeEnd::Vanish, TargetEnd::Vanish, "DDDDDD"};

// Scans the table from the top and the first matching row wins, so the order matters if two ranges
// ever overlap. Kind 1472 lies in 1470 to 1475 and (1472 - 1470) % 1 is 0, so it gets the Landing
// row. A step of 0 would divide by zero here.
const ProjectileRow& RowOfSkillProjectiles(int32_t kind) {
    for (const ProjectileRow& r : kRowsSkillProjectiles)
        if (kind >= r.first && kind <= r.last && (kind - r.first) % r.step == 0) return r;
    return kDefaultRow;
}

bool IsSkillProjectiles(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// Cuts toward zero, so 12.9 gives 12 and -3.7 gives -3. The value must fit an int.
int TruncSkillProjectiles(double v) { return static_cast<int>(v); }

// The burst follow-ups of 1682 (kind 1683) and 1675 (kind 1676), launched as the burst starts.
void LaunchBurstFollowUp(MyStage& stage, jObject_Effect& e) {
    const int kind = e.m_nKind == 1682 ? 1683 : 1676;
    double ox = 0, oy = 0;
    int8_t ownerDir = 0;
    stage.GetOwnerPlace(&e, &ox, &oy, &ownerDir);
    // The facing is taken from the projectile, while the place comes from its owner.
    const int8_t d = e.GetDirection();
    jObject_Effect* f = CastFollowUpSkillEffect(stage, e, kind, g_pMyPlayer, 0);
    if (!f) return;
    // The attack, skill, level and hit extra are copied from the projectile, and SetSkill must
    // come before the table lookup below, which reads the skill id and level back from the new
    // effect.
    f->m_nAttack = e.m_nAttack;
    f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    f->m_fHitExtraValue = e.m_fHitExtraValue;
    // Starts 50 in front of the owner in the projectile's facing and 30 less in y. An owner at
    // (400, 300) with facing -1 gives (350, 270).
    f->SetPos(ox + d * 50, oy - 30);
    int8_t range = 0;
    float speed = 0.0f;
    if (const SkillDataRec* rec = g_M000011Tbl.Find(f->m_nSkillId)) {
        // A level outside the rows reads 0.
        const int level = f->m_bySkillLevel;
        const bool levelOk = level >= 1 && level <= kSkillLevels;
        const SkillEffect* r4 = M000011Tbl::GetValueRow(rec, 4);
        const SkillEffect* r5 = M000011Tbl::GetValueRow(rec, 5);
        const float v4 = r4 && levelOk ? r4->values[level - 1] : 0.0f;
        // The checks on finiteness and size come before the cast, since converting a float that an
        // int32 cannot hold is undefined in C++. The fraction is dropped, so 6.8 becomes 6.
        range = std::isfinite(v4) && std::fabs(v4) < 1e9f ? static_cast<int8_t>(static_cast<int32_t>(v4)) : 0;
        speed = r5 && levelOk ? r5->values[level - 1] : 0.0f;
        f->m_byHitCount = static_cast<int8_t>(rec->byHitCount);
    }
    // The range value becomes flight time at 50 a unit, so 6 gives a timer of 300. With no skill
    // record, both range and speed stay 0.
    f->Timer() = range * 50;
    f->m_fAccel = 1.0f;
    f->m_fSpeed = speed;
    f->SetDirection(d);
    f->SetLoop(false);
}

// Moves a flight without a target by one step. It sets skipRest when the caller must neither test
// for the end nor run the after-steps.
void FlyFree(jObject_Effect& e, bool* skipRest) {
    const int32_t kind = e.m_nKind;
    const int8_t d = e.GetDirection();
    const double x = e.GetX(), y = e.GetY();
    if (IsSkillProjectiles(kind, {1428, 1454, 1822})) {
        // They stay in place and spend 3 a step.
        e.Timer() = e.Timer() - 3;
        // The caller tests for exactly 0, so an overshoot must be pulled back. A timer of 10 goes
        // 7, 4, 1, and then -2 is set to 0.
        if (e.Timer() <= 0) e.Timer() = 0;
    } else if (kind >= 1606 && kind <= 1611 && e.m_nLife > 0) {
        // Kinds 1606 to 1611 wait in place until their life count is used up. From the step that
        // finds it at 0, they fall to the branch below and fly.
        --e.m_nLife;
        *skipRest = true;
        return;
    } else {
        // The goal is set 200 ahead of the present place at every step, so it moves along with the
        // projectile and keeps it heading straight on.
        double px = x + 200.0 * d, py = y;
        int max = 32;
        if (kind == 1283 && !e.m_bShow) {
            px = e.m_fTargetX, py = e.m_fTargetY;
        } else if (kind == 1254 || kind == 1256 || kind == 1283) {
            // Here the target x serves as a heading factor and not as a place: -1 puts the goal
            // 200 to the left. A value of 0 would leave the goal on the projectile itself, so the
            // facing is stored instead.
            if (e.m_fTargetX == 0.0f) e.m_fTargetX = d;
            px = x + e.m_fTargetX * 200.0;
        } else if (kind == 1112) {
            max = 15;
            // Once the timer is below 280, kind 1112 tips over by 6 a step toward its facing and
            // aims 250 further in y. The angle stops at 80 to either side: 78 becomes 80, not 84.
            if (e.Timer() < 280) {
                float a = e.GetAngle() + 6.0f * d;
                if (d == 1 && a > 80.0f) a = 80.0f;
                if (d == -1 && a < -80.0f) a = -80.0f;
                e.SetAngle(a);
                py = y + 250.0;
            }
        } else if (kind == 1725 || kind == 1726) {
            px = x + 300.0 * d;
        }
        FlyToward(e, px, py, max);
    }
    if (kind == 8001 && e.Timer() <= 30) {
        // In the last 30 of its timer, kind 8001 already fades while it still flies. Kinds 8017
        // and 8019 begin at 70.
        e.SetFrameDelay(1);
        e.m_fAlpha = e.GetAlpha() - 50.0f;
        FadeOut(e, -1.7f);
    } else if ((kind == 8017 || kind == 8019) && e.Timer() <= 70) {
        e.m_fAlpha = e.GetAlpha() - 50.0f;
    }
}

// Holds the effect until the kind's count runs out, then fades it by 10 a step and frees it at an
// alpha of 40 or less. An alpha of 100 takes six such steps. The count is restored only on
// freeing, so the fade is not held up by a new wait.
void Linger(jObject_Effect& e, int* counter, double drop) {
    if (e.StepToTarget()) e.SetPos(e.GetX(), e.GetY() + drop);
    if (*counter > 0) {
        *counter -= 10;
        if (*counter > 0) return;
    }
    e.m_fAlpha = e.GetAlpha() - 10.0f;
    if (e.GetAlpha() <= 40.0f) {
        Free(e);
        *counter = 600;
    }
}

void VanishSkillProjectiles(MyStage& stage, jObject_Effect& e) {
    // For these two skills the projectile leaves a second one, kind 2726, flying the other way.
    // Layer 1 marks that second effect, and the test on it keeps a marked effect from spawning
    // another here.
    if ((e.m_nSkillId == 13207 || e.m_nSkillId == 14107) && e.m_byLayer != 1) {
        jObject_Effect* n = stage.CreateCharEffect(e.m_nServerId, 2726, TruncSkillProjectiles(e.GetX()), TruncSkillProjectiles(e.GetY()), 1,
                                                   e.GetMapLayer(), 0, 1);
        if (n) {
            n->m_byLayer = 1;
            n->m_nAttack = e.m_nAttack;
            n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
            n->SetCastSerial(e.GetLinkValue());
            n->m_byOwnerKind = e.m_byOwnerKind;
            // The target comes from the saved fields, since a projectile that ends here has no
            // current target when it flew free.
            n->m_byTargetKind = e.m_bySavedTargetKind;
            n->SetTargetId(e.m_nSavedTargetId);
            n->m_byHitCount = 1;
            n->SetSubTarget(e.m_nSubTarget);
            n->SetDirection(static_cast<int8_t>(-e.GetDirection()));
            n->m_byLevel = e.m_byLevel;
        }
    }
    if (e.m_nKind == 1776) CastFollowUp1777(stage, e);
    // Freeing comes last because the code above still copies values from the effect and passes it
    // to the 1777 follow-up.
    Free(e);
}

// Called at each step while the timer is 0, so an ending may spread over many steps. The action
// number tells the first call from the later ones.
void EndFreeFlight(MyStage& stage, jObject_Effect& e) {
    const int32_t kind = e.m_nKind;
    switch (RowOfSkillProjectiles(kind).freeEnd) {
    case FreeEnd::Burst:
        if (e.GetAction() == 0) {
            e.ChangeAction(1);
            // The timer is held at 0 so that the next step skips FlyFree and comes straight back
            // here with action 1. Scale and y offsets are applied in this first call, so they do
            // not add up.
            e.Timer() = 0;
            e.m_fSpeed = 0.0f;
            if (kind == 1338) e.SetScale(1.5f);
            if (kind == 1828 || kind == 1855) e.SetPos(e.GetX(), e.GetY() + 20.0);
            if (kind == 1836 || kind == 1845) e.SetPos(e.GetX(), e.GetY() + 25.0);
        } else if (kind == 1276) {
            // Kind 1276 stays on its last frame and fades by 10 a step instead of being freed
            // there.
            if (e.IsLastFrame()) {
                e.m_fAlpha = e.GetAlpha() - 10.0f;
                if (e.GetAlpha() <= 0.0f) Free(e);
            }
        } else {
            FreeAtLastFrame(e, 1);
        }
        break;
    case FreeEnd::FadeAtEnd: FreeOnLastFrame(e); break;
    case FreeEnd::Landing: {
        const int v = e.m_byVariant;
        if (v >= 0 && v <= 5) {
            // Variant 0 gives effect 2559, while 1 to 5 give 2550 to 2554. Any other variant is
            // freed with no landing effect and no sound.
            const int landing = v == 0 ? 2559 : 2549 + v;
            stage.CreateCharEffect(-1, landing, TruncSkillProjectiles(e.GetX()), TruncSkillProjectiles(e.GetY()) + 40, 1, e.GetMapLayer(), 0, 1);
            PlayEffectSound(151, u"sound/Skill_Effect/skill_d_10_2.wav", 0, 0);
        }
        Free(e);
        break;
    }
    case FreeEnd::FadeAway: FadeOut(e, -50.0f); break;
    case FreeEnd::SecondAction:
        if (e.GetAction() == 0)
            e.ChangeAction(1);
        else
            FreeOnLastFrame(e);
        break;
    case FreeEnd::Linger:
        Linger(e, kind == 1725 ? &g_nLingerCount1 : &g_nLingerCount2, kind == 1725 ? 50.0 : -100.0);
        break;
    case FreeEnd::Vanish: VanishSkillProjectiles(stage, e); break;
    }
}

}  // namespace

SkillTargetEnd SkillProjectileTargetEnd(int32_t kind) { return RowOfSkillProjectiles(kind).targetEnd; }
char SkillProjectileAim(int32_t kind, int targetCase) {
    // The case counts from 1 and the text from 0. For kind 1673 with "DDAAAD", case 3 reads A and
    // case 6 reads D. A case outside 1 to 6 gives D whatever the kind.
    return targetCase >= 1 && targetCase <= 6 ? RowOfSkillProjectiles(kind).aim[targetCase - 1] : 'D';
}

void RunSkillProjectile(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    // Kind 1283 first plays action 0 once through. Until its last frame has run out of delay, it
    // neither flies nor ends.
    if (e.m_nKind == 1283 && e.GetAction() == 0) {
        StopLooping(e);
        if (e.IsLastFrame() && e.GetFrameDelay() <= 0) e.SetAction(1);
        return;
    }
    KeepLooping(e);
    if ((e.m_nKind == 1682 || e.m_nKind == 1675) && AtFrameTick(e, 0, 3) && e.Timer() <= 0)
        LaunchBurstFollowUp(stage, e);
    // Either a target kind or a target id is enough to count as having a target. Free flight needs
    // kind 0 and id -1 together.
    if (e.m_byTargetKind != 0 || e.m_nTargetId != -1) {
        FlySkillProjectileOnTarget(step);
    } else {
        if (e.Timer() != 0) {
            bool skipRest = false;
            FlyFree(e, &skipRest);
            if (skipRest) return;
        }
        // This is a second test and not an else, so a flight whose timer reaches 0 in FlyFree
        // starts its ending in the same step.
        if (e.Timer() == 0) EndFreeFlight(stage, e);
    }
    RunSkillProjectileAfterSteps(step);
}
