#pragma once
// The bodies of the effects that fly: shots and waves to a point, budget flights, homing
// bolts, turning shots with spark trails, straight flights, arcing throws, fireworks, the
// skill projectiles' flight on a target with the steps after it, and the projectiles whose
// flight the skill id picks. One file per family; the helpers they share are at the end.
#include <cstdint>

class MyStage;
class jObject;
class jObject_Effect;
struct EffectStep;

void RunFlyToPoint(EffectStep& step);
void RunBudgetFlight(EffectStep& step);
void RunHomingBolt(EffectStep& step);
void RunTurningTrail(EffectStep& step);
void RunSpendDistance(EffectStep& step);
void RunArcingThrow(EffectStep& step);
void RunFirework(EffectStep& step);
// A firework's burst at (x, y) in one of four patterns (0 a ring, 1 a spiral, 2 and 3 clusters
// of rings): particles of kind 1017 with the spark kind's pictures, each with its bang heard
// from (lx, ly).
void FireworkBurst(int sparkKind, int pattern, float x, float y, float lx, float ly, uint32_t layer);
void RunSkillIdProjectile(EffectStep& step);

// The skill projectile body's flight on a target (with its end at the target), and the steps
// that follow every flight step of that body.
void FlySkillProjectileOnTarget(EffectStep& step);
void RunSkillProjectileAfterSteps(EffectStep& step);

// How a skill projectile ends at its target, and its aim letter in target case 1-6 (A angle
// 0, B turn and face, D the angle to the aim point); both read the body's kind table.
enum class SkillTargetEnd : uint8_t { Vanish, Burst, BurstAngle0, BurstFreeAtLastFrame, SecondAction, FadeAtEnd, Casts1777 };
SkillTargetEnd SkillProjectileTargetEnd(int32_t kind);
char SkillProjectileAim(int32_t kind, int targetCase);

// Shared by every projectile of skills 10503 and 13502: the zigzag's side and the wave's phase.
extern uint8_t g_bZigzagPhase;
extern int g_nWavePhase;

namespace flight {

// The target of an effect by its target kind and id: case 1 the local player (kind 1), 2 a
// remote player (kind 1), 3 a monster (kind 2), 4 the local player, 5 a remote player, 6 a
// monster (all kind 4); case 0 and no object when nothing is found.
struct Target {
    jObject* object = nullptr;
    int targetCase = 0;
};
Target FindTarget(MyStage& stage, const jObject_Effect& e);
// One step of a jump along its arc, true when it landed; a jump whose remaining distance has
// not shrunk for a minute of updates (no speed, or thrown straight up or down, rises or falls
// without ever landing) is freed.
bool JumpArcUntilStalled(EffectStep& step, float h);
// The untargeted form: target kind 0 and target id -1.
bool IsUntargeted(const jObject_Effect& e);
// Players (cases 1, 4, 5) end a flight on a zero move; remote players of kind 1 and monsters
// when the step fell short of the speed.
bool EndsOnZeroMove(int targetCase);
void FlyByCase(jObject_Effect& e, double x, double y, int max, int targetCase);
// Turn toward an angle and face its side: -180..0 turns by +turn facing left, else by -turn
// facing right.
void TurnAndFace(jObject_Effect& e, float angle, float turn = 90.0f);
// The listening point of world sounds: the local player, else the effect itself, in whole pixels.
void Listener(MyStage& stage, jObject_Effect& e, float* lx, float* ly);
// The local player's own effects play plainly; others' are placed in the world.
void PlayOwnedSound(MyStage& stage, jObject_Effect& e, int slot, const char16_t* path);
// One particle block of effect id n's sprite and motion on the world's particle manager.
void AddEffectParticle(int kind, int effectId, int action, double x, double y, int count, float block,
                       jObject_Effect& e, float vx, float vy, float angle, float scale, bool noViewTest);
// The trail angle in radians, single precision.
constexpr float kDegToRad = 0.0174532924f;

}  // namespace flight
