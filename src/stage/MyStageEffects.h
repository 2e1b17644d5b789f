#pragma once
// The effect step of the stage: which body serves a kind, the shared steps the bodies are
// written with, the hit processing that follows every body, and the tables of the bodies.
#include <cstdint>
#include <string>

class MyStage;
class jObject;
class jObject_Effect;
class jObject_Monster;

struct EffectKindRange {
    int32_t first, last, step;
};
bool InKindRanges(const EffectKindRange* ranges, int count, int32_t kind);
template <int N>
bool InKindRanges(const EffectKindRange (&ranges)[N], int32_t kind) {
    return InKindRanges(ranges, N, kind);
}

enum EffectBody : uint8_t {
    kBodyNone = 0,
    kBodyOwnerAnchored,
    kBodyOneShot,
    kBodyHandOver,
    kBodyVolley,
    kBodyFlyToPoint,
    kBodyStaged,
    kBodyPlayerChain,
    kBodySteppingChain,
    kBodyFollowingChain,
    kBodyBudgetFlight,
    kBodyAimedJump,
    kBodyCompanionChain,
    kBodyLaunchFollowUps,
    kBodyHomingBolt,
    kBodyTurningTrail,
    kBodySpendDistance,
    kBodyArcingThrow,
    kBodyFirework,
    kBodyFollowOwner,
    kBodyEndWithAnimation,
    kBodyChargedFollowUp,
    kBodyVolleyFollowUp,
    kBodyOwnerFollowingSkill,
    kBodyAnchoredOneShot,
    kBodyTargetAnchored,
    kBodyStance,
    kBodyEventObject,
    kBodyCastFollowUps,
    kBodyAnimationOrGround,
    kBodyMonsterSmallShot,
    kBodyMonsterMissile,
    kBodyMonsterAttack,
    kBodyFallingObject,
    kBodySeance,
    kBodySkillProjectile,
    kBodySkillIdProjectile,
    kBodyFlightOrCut,
    kBodyVolleyLauncher,
    kBodyOwnerGlued,
    kBodyTimedFollowUp,
    kBodySpecialFade,
    kBodyPointSeeker,
    kBodyFragment,
    kBodyOwnerBoundFollowUp,
    kBodyDelayedTwoAction,
    kBodyAttackSwing,
    kBodyBudgetShot,
    kBodyCount
};

// The body that serves a kind (kBodyNone: only the hit processing runs), the second row of
// the kinds that stand in two, and the number of kinds of a row.
EffectBody EffectBodyOf(int32_t kind);
EffectBody EffectSecondBodyOf(int32_t kind);
int32_t EffectBodyRowCount(EffectBody body);

// What one effect's step knows besides the effect: the stage and the x before any behaviour
// ran this update (bodies may overwrite it).
struct EffectStep {
    MyStage* stage;
    jObject_Effect* e;
    double x0;
};

namespace effstep {
// Looping and ending.
void StopLooping(jObject_Effect& e);
void KeepLooping(jObject_Effect& e);
void Free(jObject_Effect& e);
void FreeWhenInvisible(jObject_Effect& e);
void FadeOut(jObject_Effect& e, float step);
void GrowBy(jObject_Effect& e, float step);
void EndOnLastFrame(jObject_Effect& e, float step);
void FadeAtLastFrame(jObject_Effect& e, float step);
void FadeOnLastFrame(jObject_Effect& e, float step);
void FadeAndFreeOnLastFrame(jObject_Effect& e, float step);
void FreeOnLastFrame(jObject_Effect& e);
void FreeAtLastFrame(jObject_Effect& e, int d = 0);
void FreeWhenTimerOut(jObject_Effect& e);
// True when the life counter was still running (the rest of the body's step is skipped).
bool WaitThenAction1(jObject_Effect& e);
void BurstWhenSpent(jObject_Effect& e);
// Frame conditions.
bool AtFrameTick(jObject_Effect& e, int n, int d);
bool OnFrameStart(jObject_Effect& e, int n);
bool AtFrameMarker(jObject_Effect& e, int k);
// Placing.
jObject* FindOwner(MyStage& stage, jObject_Effect& e);
void FollowOwner(MyStage& stage, jObject_Effect& e, double dx, double dy);
void SnapToOwner(MyStage& stage, jObject_Effect& e);
void AnchorAhead(jObject_Effect& e, jObject& p, double dx, double dy);
void FollowTargetCharacter(MyStage& stage, jObject_Effect& e, double dy);
void DriftForward(jObject_Effect& e);
// Target pairs: (kind, id) from a 16-bit target id.
struct TargetPairValue {
    int kind;
    int id;
};
TargetPairValue TargetPair(int16_t t);
// Flying.
void FlyToward(jObject_Effect& e, double x, double y, int max);
void FlyToTarget(jObject_Effect& e, double x, double y, int max);
// True when the jump landed (the body's end step runs).
bool JumpArc(jObject_Effect& e, double x0, float h);
void AimAt(jObject_Effect& e, const jObject& o);
// Follow-ups through the owner.
jObject_Effect* CastFollowUpSkillEffect(MyStage& stage, jObject_Effect& e, int kind, jObject* caster, int attack);
void HandOnToCast(jObject_Effect& e, jObject_Effect& n);
// Map cells: 1 or 2 the ground layer, 0 air, -1 a wall.
int GroundLayerAt(double x, double y);
// Damage.
int TakeHitDamage(int attack, int level, int defence, int bonus, bool guarded);
int SpreadDamage(int v, bool missBelowZero);
}  // namespace effstep

// The effect belongs to the local player, and the stage has an active one.
bool EffectOwnedLocally(const MyStage& stage, const jObject_Effect& e);

// The hit processing of one effect after its body; x0 as the step began.
void ProcessEffectHits(MyStage& stage, jObject_Effect* e, double x0);
// Which hit path a kind takes.
enum class EffectHitPath { MonsterEffect, Ranged, General };
EffectHitPath ChooseEffectHitPath(int32_t kind, uint8_t serverEffectState);
// The two ways of counting a hit on a victim of that id.
void CountHit(jObject_Effect& e, int victimId);
void CountHitAndVanish(jObject_Effect& e);
// The victim turns toward the effect.
void FaceAttacker(jObject_Effect& e, jObject& victim);
// Where the hit came from: the victim's x minus or plus 100 by the effect's movement.
int HitFromX(jObject_Effect& e, double x0, const jObject& victim);
// The effect against the world's monsters; false when it ended the whole processing.
bool HitMonsters(MyStage& stage, jObject_Effect& e, double x0);
// Ground walking (only after the hit tests) and the removal at the map's edge.
void WalkGround(jObject_Effect& e);
void RemoveAtMapEdge(jObject_Effect& e);
// The hit counter's text: the format (a text of the data files, at most 256 units) takes the
// count at its one integer conversion; any other format is shown as it is with the count after.
std::u16string FormatCountText(const char16_t* format, int count);
// The effect against a monster: body boxes meet; the contact point is kept in the monster.
int TestEffectHitMonster(jObject_Effect* e, jObject_Monster* m);

// The reactions after a hit, by where they run: T a team-battle player hit, P an open-combat
// player hit, M1 a monster first found touching, M2 a hit applied to a monster.
enum HitContext : uint8_t { kHitT = 1, kHitP = 2, kHitM1 = 4, kHitM2 = 8 };
void AfterHitReactions(MyStage& stage, jObject_Effect& e, jObject& victim, HitContext ctx);
// Rule 1 alone (the skill reactions when the hits ran out).
void SkillReactionsWhenSpent(jObject_Effect& e, jObject& victim, HitContext ctx);
// The kind-1777 follow-up of kind 1776.
jObject_Effect* CastFollowUp1777(MyStage& stage, jObject_Effect& e);

// The skill projectile body.
void RunSkillProjectile(EffectStep& step);
// Shared by all kind-1725 and all kind-1726 effects: lowered by each at its end point.
extern int g_nLingerCount1;
extern int g_nLingerCount2;
