// The stage's step of one live effect: its kind's behaviour body, then the hit processing;
// and the shared steps the bodies are written with.
#include "stage/MyStageEffects.h"

#include <cmath>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "platform/Crt.h"
#include "stage/MyStageEffectAnchoredChains.h"
#include "stage/MyStageEffectCompanions.h"
#include "stage/MyStageEffectHandOverSteps.h"
#include "stage/MyStageEffectJumps.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffectMonster.h"
#include "stage/MyStageEffectShortKinds.h"
#include "stage/MyStageEffectSpawners.h"
#include "stage/MyStageEffectVolleys.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Updates without a change of position or timer after which an effect is taken as one that
// can never end.
constexpr int kUnchangedLimit = 2400;

// Compares position and timer with those stored at the last change. An animation playing in place
// does not count as a change, so a standing effect whose timer also rests is freed after the
// limit.
void WatchUnchanged(jObject_Effect& e) {
    if (!e.m_bActive) {
        // The count starts from zero if the same object becomes active again.
        e.m_nUnchangedSteps = 0;
        return;
    }
    const double x = e.m_dX.Get(), y = e.m_dY.Get();
    if (x != e.m_dWatchX || y != e.m_dWatchY || e.Timer() != e.m_nWatchTimer) {
        e.m_dWatchX = x;
        e.m_dWatchY = y;
        e.m_nWatchTimer = e.Timer();
        e.m_nUnchangedSteps = 0;
        return;
    }
    // The update that stores new values leaves the count at 0, so the 2400th repeat in a row is
    // the one that gets past this line.
    if (++e.m_nUnchangedSteps < kUnchangedLimit) return;
    g_Log.Write("ProcessEffect: freed effect kind %d, unchanged for %d updates", e.m_nKind, kUnchangedLimit);
    e.m_bActive = false;
    e.m_bShow = false;
    e.m_nUnchangedSteps = 0;
}

int TruncEffects(double v) { return static_cast<int>(v); }

bool IsLocalOwner(const MyStage& stage, const jObject_Effect& e) {
    return e.m_nServerId == g_nMyPlayerIndex && stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive;
}

}  // namespace

bool InKindRanges(const EffectKindRange* ranges, int count, int32_t kind) {
    for (int i = 0; i < count; ++i) {
        const EffectKindRange& r = ranges[i];
        // The step counts from first, so a range of 10 to 20 with step 5 holds 10, 15 and 20 but
        // not 12. The step must not be 0, since it is the divisor.
        if (kind >= r.first && kind <= r.last && (kind - r.first) % r.step == 0) return true;
    }
    return false;
}

// Runs one body, then the hits, then the watch for stuck effects. The watch comes last so that a
// move made by the body or by the hit processing counts as a change.
void MyStage::ProcessEffect(jObject_Effect* e) {
    if (!m_bLoaded || !e || !g_pProject) return;
    EffectStep step{this, e, e->GetX()};
    // Kept and put back at the end, so a ProcessEffect call made from inside a body leaves the
    // outer effect as the current one again.
    jObject_Effect* const outer = m_pEffectInStep;
    m_pEffectInStep = e;
    switch (EffectBodyOf(e->m_nKind)) {
    case kBodyOwnerAnchored: RunOwnerAnchored(step); break;
    case kBodyOneShot: RunOneShot(step); break;
    case kBodyStaged: RunStaged(step); break;
    case kBodyFollowOwner: RunFollowOwner(step); break;
    case kBodyEndWithAnimation: RunEndWithAnimation(step); break;
    case kBodyOwnerFollowingSkill: RunOwnerFollowingSkill(step); break;
    case kBodyAnchoredOneShot: RunAnchoredOneShot(step); break;
    case kBodyTargetAnchored: RunTargetAnchored(step); break;
    case kBodyStance: RunStance(step); break;
    case kBodyFlyToPoint: RunFlyToPoint(step); break;
    case kBodyBudgetFlight: RunBudgetFlight(step); break;
    case kBodyHomingBolt: RunHomingBolt(step); break;
    case kBodyTurningTrail: RunTurningTrail(step); break;
    case kBodySpendDistance: RunSpendDistance(step); break;
    case kBodyArcingThrow: RunArcingThrow(step); break;
    case kBodyFirework: RunFirework(step); break;
    case kBodySkillProjectile: RunSkillProjectile(step); break;
    case kBodySkillIdProjectile: RunSkillIdProjectile(step); break;
    case kBodyFlightOrCut: RunFlightOrCut(step); break;
    case kBodyVolleyLauncher: RunVolleyLauncher(step); break;
    case kBodyOwnerGlued: RunOwnerGlued(step); break;
    case kBodyTimedFollowUp: RunTimedFollowUp(step); break;
    case kBodySpecialFade: RunSpecialFade(step); break;
    case kBodyPointSeeker: RunPointSeeker(step); break;
    case kBodyFragment: RunFragment(step); break;
    case kBodyOwnerBoundFollowUp: RunOwnerBoundFollowUp(step); break;
    case kBodyDelayedTwoAction: RunDelayedTwoAction(step); break;
    case kBodyAttackSwing: RunAttackSwing(step); break;
    case kBodyBudgetShot: RunBudgetShot(step); break;
    // Monster attacks on their monster (handing boulders, drops and sweeps on) and the small
    // monster effects.
    case kBodyMonsterAttack: RunMonsterAttack(step); break;
    case kBodyMonsterSmallShot: RunMonsterSmallShot(step); break;
    // Monster missiles, Seance attacks, timed event objects and the short kinds.
    case kBodyMonsterMissile: RunMonsterMissile(step); break;
    case kBodySeance: RunSeance(step); break;
    case kBodyEventObject: RunEventObject(step); break;
    case kBodyAnimationOrGround: RunAnimationOrGround(step); break;
    // Chains held ahead of a player, stepping explosions and stages over their target.
    case kBodyPlayerChain: RunPlayerChain(step); break;
    case kBodySteppingChain: RunSteppingChain(step); break;
    case kBodyFollowingChain: RunFollowingChain(step); break;
    // Aimed jumps and the companions round their caster.
    case kBodyAimedJump: RunAimedJump(step); break;
    case kBodyCompanionChain: RunCompanionChain(step); break;
    // Spawners and the charged follow-ups: the next effect of the skill at a set moment.
    case kBodyLaunchFollowUps: RunLaunchFollowUps(step); break;
    case kBodyChargedFollowUp: RunChargedFollowUp(step); break;
    // Volleys fired through the owner, four-follow-up parents and chain links.
    case kBodyVolley: RunVolley(step); break;
    case kBodyVolleyFollowUp: RunVolleyFollowUp(step); break;
    // Stages of multi-part skills that hand over to the next, and the casts at ticks and markers.
    case kBodyHandOver: RunHandOver(step); break;
    case kBodyCastFollowUps: RunCastFollowUps(step); break;
    // The other bodies come with their families; their kinds get the hit processing alone.
    default: break;
    }
    // Runs even when the body has just freed the effect; ProcessEffectHits then gets it with
    // m_bActive already false.
    ProcessEffectHits(*this, e, step.x0);
    WatchUnchanged(*e);
    ReleaseAttackSoundLatchOf(*e);
    m_pEffectInStep = outer;
}

namespace effstep {

void StopLooping(jObject_Effect& e) {
    if (e.IsLoop()) e.SetLoop(false);
}
void KeepLooping(jObject_Effect& e) {
    if (!e.IsLoop()) e.SetLoop(true);
}
// Only clears the flag. The object stays valid, so a body may go on using it for the rest of the
// step.
void Free(jObject_Effect& e) { e.m_bActive = false; }
void FreeWhenInvisible(jObject_Effect& e) {
    if (e.GetAlpha() <= 0.0f) Free(e);
}
// Sets the flag and the rate only; the alpha is still the old one on return, so a
// FreeWhenInvisible in the same step sees no difference yet.
void FadeOut(jObject_Effect& e, float step) {
    e.m_bFade = 1;
    e.m_fFadeStep = step;
}
void GrowBy(jObject_Effect& e, float step) {
    e.m_bGrow = 1;
    e.m_fGrowStep = step;
}
// Hides the effect at once but leaves it active, so something else still has to free it.
void EndOnLastFrame(jObject_Effect& e, float step) {
    if (!e.IsLastFrame()) return;
    e.m_bShow = false;
    FadeOut(e, step);
}
// Waits until the last frame's delay has run out, while FadeOnLastFrame already acts on the first
// tick of that frame.
void FadeAtLastFrame(jObject_Effect& e, float step) {
    if (e.IsLastFrame() && e.GetFrameDelay() <= 0) FadeOut(e, step);
}
void FadeOnLastFrame(jObject_Effect& e, float step) {
    if (e.IsLastFrame()) FadeOut(e, step);
}
void FadeAndFreeOnLastFrame(jObject_Effect& e, float step) {
    if (!e.IsLastFrame()) return;
    FadeOut(e, step);
    Free(e);
}
void FreeOnLastFrame(jObject_Effect& e) {
    if (e.IsLastFrame()) Free(e);
}
// The frame delay counts down, so a larger d frees earlier: with 3 the effect goes once 3 or fewer
// ticks of the last frame remain, with 0 only when none do.
void FreeAtLastFrame(jObject_Effect& e, int d) {
    if (e.IsLastFrame() && e.GetFrameDelay() <= d) Free(e);
}
void FreeWhenTimerOut(jObject_Effect& e) {
    if (e.Timer() <= 0) Free(e);
}
// With m_nLife at 3 the first three calls return true and the fourth asks for action 1 and returns
// false. Each later call asks for action 1 again.
bool WaitThenAction1(jObject_Effect& e) {
    if (e.m_nLife > 0) {
        --e.m_nLife;
        return true;
    }
    e.ChangeAction(1);
    return false;
}
// Works in two stages across updates: a timer at 0 first switches action 0 to action 1, and later
// calls free the effect on the last frame. The test is for exactly 0, which fits FlyToward and
// FlyToTarget, as neither leaves a negative timer.
void BurstWhenSpent(jObject_Effect& e) {
    if (e.Timer() != 0) return;
    if (e.GetAction() == 0)
        e.ChangeAction(1);
    else
        FreeOnLastFrame(e);
}

bool AtFrameTick(jObject_Effect& e, int n, int d) { return e.GetFrame() == n && e.GetFrameDelay() == d; }
// The delay counts down from the duration less one, so a frame lasting 5 ticks matches at delay 4.
// Missing frame data counts as no match.
bool OnFrameStart(jObject_Effect& e, int n) {
    const jMotionFrame* f = e.GetFrameData();
    return f && e.GetFrame() == n && e.GetFrameDelay() == f->sDuration - 1;
}
// Looks at no delay, so it holds on every tick of a marked frame; a body that must act once needs
// a condition of its own.
bool AtFrameMarker(jObject_Effect& e, int k) {
    const jMotionFrame* f = e.GetFrameData();
    return f && f->sEffect == k;
}

// The local player is taken from the stage and anyone else from the project's players by server
// id. An inactive owner counts as none, so callers must be ready for null.
jObject* FindOwner(MyStage& stage, jObject_Effect& e) {
    if (e.m_nServerId == g_nMyPlayerIndex)
        return stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e.m_nServerId) return p;
    }
    return nullptr;
}
void FollowOwner(MyStage& stage, jObject_Effect& e, double dx, double dy) {
    if (jObject* o = FindOwner(stage, e)) e.SetPos(o->GetX() + dx, o->GetY() + dy);
}
void SnapToOwner(MyStage& stage, jObject_Effect& e) {
    double x = 0, y = 0;
    int8_t dir = 0;
    stage.GetOwnerPlace(&e, &x, &y, &dir);
    e.SetPos(x, y);
}
// The offset ahead is cut toward zero after the direction is applied, which keeps both sides
// equal: 40.7 gives 40 facing right and -40 facing left, where rounding down would give -41. The
// height is not cut.
void AnchorAhead(jObject_Effect& e, jObject& p, double dx, double dy) {
    const int8_t d = p.GetDirection();
    e.SetPos(p.GetX() + static_cast<double>(TruncEffects(d * dx)), p.GetY() + dy);
    e.SetDirection(d);
}
// When no player matches the target id, the effect stays where it is.
void FollowTargetCharacter(MyStage& stage, jObject_Effect& e, double dy) {
    const int target = e.m_nTargetId;
    if (target == g_nMyPlayerIndex) {
        if (stage.m_pMyPlayer) e.SetPos(stage.m_pMyPlayer->GetX(), stage.m_pMyPlayer->GetY() + dy);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == target) e.SetPos(p->GetX(), p->GetY() + dy);
    }
}
void DriftForward(jObject_Effect& e) { e.MoveBy(e.GetDirection() * e.m_fSpeed, 0.0); }

// One number carries both parts: 42 becomes kind 1 with id 42, 10003 becomes kind 2 with id 3, and
// a negative value becomes kind 0 with id -1.
TargetPairValue TargetPair(int16_t t) {
    if (t >= 10000) return {2, t - 10000};
    if (t >= 0) return {1, t};
    return {0, -1};
}

// The timer serves as a distance budget rather than a time: 100 less a move of 12.5 leaves 87, the
// fraction being dropped. A step that moved nothing also ends the flight, since the budget would
// otherwise never run down.
void FlyToward(jObject_Effect& e, double x, double y, int max) {
    const float moved = e.MoveToward(x, y, max);
    e.Timer() = TruncEffects(static_cast<float>(e.Timer()) - moved);
    if (e.Timer() <= 0 || moved == 0.0f) e.Timer() = 0;
}
void FlyToTarget(jObject_Effect& e, double x, double y, int max) {
    const float moved = e.MoveToward(x, y, max);
    e.Timer() = TruncEffects(static_cast<float>(e.Timer()) - moved);
    // A step clearly shorter than the speed means the target was reached. At speed 20 a move of 18
    // ends the flight, while 19.5 is within the tolerance of 1 and flies on.
    if (e.Timer() < 0 || e.m_fSpeed - 1.0f > moved) e.Timer() = 0;
}
// Needs the values AimAt stores: m_nLife as the whole horizontal length and the timer as what is
// left of it. x0 must be the x before this update's move, because the distance to it is what the
// timer loses.
bool JumpArc(jObject_Effect& e, double x0, float h) {
    e.StepAlongDirectionClamped();
    const double x = e.GetX(), y = e.GetY();
    e.Timer() = TruncEffects(e.Timer() - std::fabs(x0 - x));
    // A jump shorter than 10 has no arc to draw (its half could be 0): it lands.
    if (e.m_nLife >= 10) {
        // The offset is added to the current height on every step, so h is the greatest rise per
        // step and not the height of the arc. With length 200 and h 8, a timer of 150 rises by 4,
        // 100 by nothing, and 50 falls by 4.
        const int half = e.m_nLife / 2;
        const float t = static_cast<float>(e.Timer()), hf = static_cast<float>(half);
        if (e.Timer() > half)
            e.SetPos(x, y - h * (t - hf) / hf);
        else if (e.Timer() < half)
            e.SetPos(x, y + h * (hf - t) / hf);
    }
    // A timer of exactly 0 still flies one more step. Landing sets the stored target point, which
    // removes any drift left by the cut timer and the height steps.
    if (e.Timer() >= 0 && e.m_nLife >= 10) return false;
    e.SetPos(e.m_fTargetX, e.m_fTargetY);
    return true;
}
// Prepares a flight to where the object stands now; later moves of the object are not followed.
// Only the horizontal distance is measured: from x 100 to 300.75 gives 200, and a target straight
// above gives 0, which JumpArc lands at once.
void AimAt(jObject_Effect& e, const jObject& o) {
    double x = 0, y = 0;
    o.GetPosition(&x, &y);
    e.m_fTargetX = static_cast<float>(x);
    e.m_fTargetY = static_cast<float>(y);
    const double ex = e.GetX(), ey = e.GetY();
    e.m_fStartX = static_cast<float>(ex);
    e.m_fStartY = static_cast<float>(ey);
    e.m_nLife = e.Timer() = TruncEffects(std::fabs(ex - e.m_fTargetX));
    e.m_nParam2 = e.Timer();
    Vec3 v{static_cast<float>(e.m_fTargetX - ex), static_cast<float>(e.m_fTargetY - ey), 0.0f};
    // A target on the effect itself gives no direction: straight ahead.
    if (v.x == 0.0f && v.y == 0.0f)
        v = Vec3{static_cast<float>(e.GetDirection()), 0.0f, 0.0f};
    else
        Vec3Normalize(&v);
    e.SetMoveDirection(v.x, v.y, v.z);
    e.m_byTargetKind = 0;
}

// The caster is used only for the local player's effects and falls back to that player when null;
// a remote owner always casts by itself. Null comes back when the owner can't be found, so check
// the result before passing it to HandOnToCast.
jObject_Effect* CastFollowUpSkillEffect(MyStage& stage, jObject_Effect& e, int kind, jObject* caster, int attack) {
    if (e.m_nServerId == g_nMyPlayerIndex) {
        if (!stage.m_pMyPlayer || !stage.m_pMyPlayer->m_bActive) return nullptr;
        return stage.CreateMySkillEffect(caster ? caster : stage.m_pMyPlayer, kind, attack, 1, 0, 0);
    }
    jObject_Player* p = jProject::FindPlayerOf(&e);
    return p ? stage.CreatePlayerSkillEffect(p, kind, attack, 1) : nullptr;
}
// Makes n carry on the attack of e with the same skill, target, attack value and hit count, but at
// a fixed speed of 20.
void HandOnToCast(jObject_Effect& e, jObject_Effect& n) {
    n.m_byOwnerKind = e.m_byOwnerKind;
    n.m_byLayer = e.m_byLayer;
    n.SetPos(e.m_dX.Get(), e.m_dY.Get());
    n.m_fSpeed = 20.0f;
    n.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    n.m_nAttack = e.m_nAttack;
    n.m_byTargetKind = e.m_byTargetKind;
    n.SetTargetId(e.m_nTargetId);
    n.m_byHitCount = e.m_byHitCount;
    n.SetDirection(e.GetDirection());
    // Level 1 gives 0, level 3 gives 100.
    n.Timer() = e.m_byLevel * 50 - 50;
}

// Ground on layer 1 wins over anything on layer 2, so attributes 1 and 5 give 1. Without ground, a
// value of 4 or more on either layer gives -1. With no map both read -1 and the result is 0.
int GroundLayerAt(double x, double y) {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    const int a1 = map ? map->GetTileAttr(1, TruncEffects(x), TruncEffects(y)) : -1;
    const int a2 = map ? map->GetTileAttr(2, TruncEffects(x), TruncEffects(y)) : -1;
    if (a1 == 1 || a1 == 2) return 1;
    if (a2 == 1 || a2 == 2) return 2;
    if (a1 < 4 && a2 < 4) return 0;
    return -1;
}

// With level 20, defence 30 and bonus 10, an attack of 100 beats the sum of 60 and deals 70. An
// attack of 55 deals the minimum of 30 when guarded, otherwise 30 or a miss (-1) at even odds. The
// threshold keeps a full hit above that minimum: 61 deals 31.
int TakeHitDamage(int attack, int level, int defence, int bonus, bool guarded) {
    if (attack > level + defence + bonus) return attack - defence;
    if (guarded) return level + bonus;
    return (plat::Rand() % 2 == 0) ? -1 : level + bonus;
}
// Varies the damage by about a tenth: 100 gives 90 to 110, and 5 gives 5 or 6. A miss from
// TakeHitDamage passes through unchanged, and the added 1 keeps the divisor above zero for a
// damage of 0.
int SpreadDamage(int v, bool missBelowZero) {
    if (v < 0) return v;
    const double t = v * 0.1;
    v = v + (plat::Rand() % TruncEffects(2 * t + 1)) - TruncEffects(t);
    return missBelowZero && v < 0 ? -1 : v;
}

}  // namespace effstep

// The owner's part of the stage is kept beside the step that reads it.
bool EffectOwnedLocally(const MyStage& stage, const jObject_Effect& e) { return IsLocalOwner(stage, e); }
