// Skill projectiles on a target: each update the target is looked up, the sprite turns by
// the kind's aim letter, the projectile homes and spends the distance moved; when the
// distance is spent, the target reached or gone, it ends by its kind's end at the target.
#include "data/M000011Tbl.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

// Carries a projectile to its target and plays its ending, with Timer() as the distance left and
// as the switch between the two. FlySkillProjectileOnTarget finds the target, turns the sprite,
// moves it and takes the distance moved off Timer(). A lost target sets Timer() to 0, and so does
// a finished flight, except where EndExtras lets the projectile go on or play out its animation.
// At 0, EndAtTarget runs in the same update and again on later ones, telling the first entry from
// the rest by the action where an ending has two stages.
int TruncEffectOnTarget(double v) { return static_cast<int>(v); }

bool IsWaitingKind(int32_t kind) { return kind >= 1606 && kind <= 1611; }

// The skills whose projectile lets a monster caught in action 3 or 8 go and flies on.
bool ReleasesHeldMonster(int32_t skill) { return skill == 10209 || skill == 13207 || skill == 11106 || skill == 14107; }

// Letter A levels the sprite, B turns it and also sets the facing, and any other letter turns it
// by -90 and leaves the facing alone. With B, 45 becomes -45 facing right and -45 becomes 45
// facing left.
void Turn(jObject_Effect& e, char letter, float a) {
    switch (letter) {
    case 'A': e.SetAngle(0.0f); break;
    case 'B':
        if (a < -180.0f || a > 0.0f) {
            e.SetAngle(a - 90.0f);
            e.SetDirection(1);
        } else {
            e.SetAngle(a + 90.0f);
            e.SetDirection(-1);
        }
        break;
    default: e.SetAngle(a - 90.0f); break;
    }
}

// The step toward the target by kind and case; what it moved.
float Move(jObject_Effect& e, const flight::Target& t, double ax, double ay) {
    const int32_t kind = e.m_nKind;
    const int c = t.targetCase;
    // Taken from the current x on each call, so the point stays 200 in front and a kind that aims
    // at it flies straight on instead of homing.
    const double x = e.GetX(), y = e.GetY(), ahead = x + 200.0 * e.GetDirection();
    // These kinds aim at the target's own y in cases 1 to 4; in cases 5 and 6 they fall through to
    // the common aim point, 35 higher.
    if ((kind == 1828 || kind == 1836 || kind == 1845 || kind == 1855) && c <= 4)
        return e.MoveToward(t.object->GetX(), t.object->GetY(), 32);
    if (kind == 1847 && c <= 4) return e.MoveToward(ahead, y, 15);
    if ((kind == 1680 && c <= 5) || (kind == 1673 && c >= 3 && c <= 5))
        return e.MoveToward(ahead, y, TruncEffectOnTarget(e.m_fSpeed));
    if (kind == 1917 && c <= 5) return e.MoveToward(ahead, y, 32);
    return e.MoveToward(ax, ay, 32);
}

// The extras of cases 3, 5 and 6 when the flight is over.
void EndExtras(MyStage& stage, jObject_Effect& e, const flight::Target& t) {
    const int32_t kind = e.m_nKind;
    const int c = t.targetCase;
    if (c == 3 && ReleasesHeldMonster(e.m_nSkillId)) {
        const int action = t.object->GetAction();
        // Timer() is left as it is here, so distance still remaining lets the projectile fly on.
        // The monster is back in action 0 afterwards, so unless it is caught again the next
        // finished flight sets Timer() to 0.
        if (action == 3 || action == 8)
            t.object->ChangeAction(0);
        else
            e.Timer() = 0;
    } else if ((c == 3 || c == 5) && (kind == 1673 || kind == 1680)) {
        // Timer() is not cleared, so with distance left EndAtTarget is not entered and the
        // animation decides when the effect goes.
        FreeOnLastFrame(e);
    } else if (kind == 1776) {
        CastFollowUp1777(stage, e);
        e.Timer() = 0;
    } else {
        e.Timer() = 0;
    }
}

void EndAtTarget(MyStage& stage, jObject_Effect& e) {
    const int32_t kind = e.m_nKind;
    switch (SkillProjectileTargetEnd(kind)) {
    case SkillTargetEnd::Burst:
        // Action 0 marks the first entry: the closing animation starts and the speed is cleared.
        // Later entries find another action and only wait for the end.
        if (e.GetAction() == 0) {
            e.ChangeAction(1);
            e.m_fSpeed = 0.0f;
            if (kind == 1338) e.SetScale(1.5f);
        } else if (kind == 1820) {
            FreeOnLastFrame(e);
        } else if (kind == 1276) {
            // Holds the last frame and takes 10 off the alpha per update, so an alpha of 100 is
            // gone after ten.
            if (e.IsLastFrame()) {
                e.m_fAlpha = e.GetAlpha() - 10.0f;
                if (e.GetAlpha() <= 0.0f) Free(e);
            }
        } else {
            // While the target exists, Turn runs before this in each update and may tilt the
            // sprite again, so the angle is reset every time and not just once.
            if (kind == 1568 || kind == 1569 || kind == 1570 || kind == 1587) e.SetAngle(0.0f);
            FreeAtLastFrame(e, 1);
        }
        break;
    case SkillTargetEnd::BurstAngle0:
    case SkillTargetEnd::BurstFreeAtLastFrame:
        if (e.GetAction() == 0) {
            e.ChangeAction(1);
            e.Timer() = 0;
            e.m_fSpeed = 0.0f;
        } else {
            if (kind == 1631 || kind == 1635 || kind == 1671 || kind == 1675 || kind == 1678 || kind == 1682)
                e.SetAngle(0.0f);
            FreeAtLastFrame(e, 1);
        }
        break;
    case SkillTargetEnd::SecondAction:
        if (e.GetAction() == 0)
            e.ChangeAction(1);
        else
            FreeOnLastFrame(e);
        break;
    case SkillTargetEnd::FadeAtEnd: FreeOnLastFrame(e); break;
    case SkillTargetEnd::Casts1777:
        CastFollowUp1777(stage, e);
        Free(e);
        break;
    case SkillTargetEnd::Vanish: Free(e); break;
    }
}

}  // namespace

void FlySkillProjectileOnTarget(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    ++e.m_nLife;
    const flight::Target t = flight::FindTarget(stage, e);
    if (!t.object) {
        e.Timer() = 0;
    } else {
        const double ax = t.object->GetX(), ay = t.object->GetY() - 35.0;
        Turn(e, SkillProjectileAim(e.m_nKind, t.targetCase), e.GetAngleTo(ax, ay));
        const bool waits = IsWaitingKind(e.m_nKind);
        // Together with the increment above this is a net countdown of one per update. Starting
        // from 3, m_nLife goes 2, 1, 0, -1, and the projectile first moves on the fourth update.
        if (waits) e.m_nLife -= 2;
        if (!waits || e.m_nLife < 0) {
            const float moved = Move(e, t, ax, ay);
            // The remainder is truncated toward zero: 100 - 15.7 leaves 84, and 10 - 10.4 gives 0,
            // which is not below zero but still meets the test for 0 at the end.
            e.Timer() = TruncEffectOnTarget(static_cast<float>(e.Timer()) - moved);
            // In cases 1, 4 and 5 only a step of exactly 0 ends the flight. In the others it is a
            // step more than 1 short of the speed: at speed 20, anything under 19.
            bool over = e.Timer() < 0 ||
                        (flight::EndsOnZeroMove(t.targetCase) ? moved == 0.0f : moved < e.m_fSpeed - 1.0f);
            // When the count starts at 0 this is the first update, so a first step that is short
            // or moves nothing does not end the flight.
            if (!waits && e.m_nLife == 1) over = false;
            if (over) {
                const int c = t.targetCase;
                // Cases 3, 5 and 6 are left for EndExtras, unless the kind is one that waits.
                if (waits || c == 1 || c == 2 || c == 4)
                    e.Timer() = 0;
                else
                    EndExtras(stage, e, t);
            }
        }
    }
    if (e.Timer() == 0) EndAtTarget(stage, e);
}
