// Flights that spend a budget by the distance covered: ahead while a target is found, then an
// explosion (1722, 1723); homing on a stored point (1634); ahead with a dive at the end
// (1403); ahead until the animation ends (1946-1949).
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// Moves the effect by one of four rules picked by its kind, with Timer() as the distance left to
// fly. The rocket kinds work in two phases: action 0 finds who is targeted and flies through
// StepAhead, which switches to action 1 when Timer() reaches 0, and action 1 plays the explosion
// out. HomeOnPoint makes the same switch at its stored point, while Dive frees the effect as soon
// as the distance is spent. AheadUntilLastFrame also counts the distance down but ends with the
// animation.
int TruncEffectBudgetFlights(double v) { return static_cast<int>(v); }

// One flight step of 1722 and 1723: toward a point 100 ahead, kept in the target point.
void StepAhead(jObject_Effect& e) {
    double x = 0, y = 0;
    e.GetPosition(&x, &y);
    const float d = e.GetDirection();
    // Rewritten on each step, so the aim point keeps its lead: at x = 300 it is 400 facing right
    // and 200 facing left.
    e.m_fTargetX = static_cast<float>(x + d * 100.0);
    e.m_fTargetY = static_cast<float>(y);
    // The facing factor mirrors a left-facing aim below zero, which is still to the left: the
    // stored 200 is passed as -200. In this branch a target already below zero goes in unchanged,
    // since the factor would turn it positive.
    if (e.m_byTargetKind == 0)
        FlyToward(e, e.m_fTargetX < 0.0f ? e.m_fTargetX : d * e.m_fTargetX, e.m_fTargetY, 32);
    else
        FlyToTarget(e, d * e.m_fTargetX, e.m_fTargetY, 32);
    if (e.Timer() == 0) e.ChangeAction(1);
}

// Steps once for each active slot with the target's id and does not stop at the first. Without a
// match the rocket stays where it is for this update.
void StepForEachPlayer(jObject_Effect& e) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e.m_nTargetId) StepAhead(e);
    }
}

// With freeOnOthers, a target id of -1 frees the effect as soon as an active monster with another
// id is met; with no active monster nothing happens.
void StepForEachMonster(jObject_Effect& e, bool freeOnOthers) {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive) continue;
        if (m->m_nServerId == e.m_nTargetId)
            StepAhead(e);
        else if (freeOnOthers && e.m_nTargetId == -1)
            Free(e);
    }
}

void Rocket(MyStage& stage, jObject_Effect& e) {
    const int action = e.GetAction();
    if (action == 1) {
        StopLooping(e);
        if (AtFrameTick(e, 0, 1)) flight::PlayOwnedSound(stage, e, 503, u"sound/ETC/fire_explosion.wav");
        FreeAtLastFrame(e, 0);
        return;
    }
    if (action != 0) return;
    KeepLooping(e);
    const bool localAlive = stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive;
    switch (e.m_byTargetKind) {
    case 0: StepAhead(e); break;
    case 1:
        if (e.m_nTargetId == g_nMyPlayerIndex && localAlive) StepAhead(e);
        StepForEachPlayer(e);
        break;
    case 2: StepForEachMonster(e, true); break;
    case 4:
        // A target id of kind 4 can name a player or a monster, so both tables are searched. The
        // local player's id is settled here, and even when that player is not active the tables
        // are not searched.
        if (e.m_nTargetId == g_nMyPlayerIndex) {
            if (localAlive) StepAhead(e);
            break;
        }
        StepForEachPlayer(e);
        StepForEachMonster(e, false);
        break;
    default: break;
    }
}

void HomeOnPoint(jObject_Effect& e) {
    KeepLooping(e);
    // Turns by 135 instead of the default 90: an angle of -45 becomes 90 facing left, and 45
    // becomes -90 facing right.
    flight::TurnAndFace(e, e.GetAngleTo(e.m_fTargetX, e.m_fTargetY), 135.0f);
    if (e.Timer() != 0) {
        FlyToward(e, TruncEffectBudgetFlights(e.m_fTargetX), TruncEffectBudgetFlights(e.m_fTargetY), 32);
        // Timer() is tested again after the flight, so the update that spends the last distance
        // goes straight on to the change of action.
        if (e.Timer() != 0) return;
    }
    if (e.GetAction() == 0) {
        e.ChangeAction(1);
        e.Timer() = 0;
    } else {
        FreeAtLastFrame(e, 1);
    }
}

void Dive(jObject_Effect& e) {
    if (!flight::IsUntargeted(e) || e.Timer() == 0) return;
    const double x = e.GetX(), y = e.GetY(), ahead = x + e.GetDirection() * 200.0;
    // Below 150 the aim is 40 further down for 200 ahead, a slope of one in five. It is taken from
    // the current y each time, so the descent continues until the distance is spent.
    FlyToward(e, ahead, e.Timer() < 150 ? static_cast<double>(static_cast<float>(y) + 40.0f) : y, 32);
    if (e.Timer() == 0) Free(e);
}

void AheadUntilLastFrame(jObject_Effect& e) {
    const float moved = e.MoveToward(e.GetX() + e.GetDirection() * 200.0, e.GetY(), 32);
    // The step is truncated before it is subtracted, so a move of 15.7 costs 15.
    e.Timer() -= TruncEffectBudgetFlights(moved);
    FreeOnLastFrame(e);
}

}  // namespace

void RunBudgetFlight(EffectStep& step) {
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 1722:
    case 1723: Rocket(*step.stage, e); break;
    case 1634: HomeOnPoint(e); break;
    case 1403: Dive(e); break;
    default: AheadUntilLastFrame(e); break;  // 1946-1949
    }
}
