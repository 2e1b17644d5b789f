#pragma once
// The bodies of the monsters' attack effects: the blows that stay on their monster (with the
// slides and countdowns among them), the boulders, falling objects and map sweeps they hand
// their movement to, and the small monster effects (lobbed shots, rollers, marks, sparks, the
// shared attack sound and the sweep off the map).
#include <cstdint>

struct EffectStep;
class jObject_Effect;
class jObject_Monster;

void RunMonsterAttack(EffectStep& step);
void RunMonsterSmallShot(EffectStep& step);
// The movement of the boulders, falling objects and sweeps (the monster-attack body's last step).
void RunFallingObject(EffectStep& step);

// The group of a monster-attack kind ("A", "B", "C15", "C35", "C25", "D", "E", "F", "G", "H"),
// null for a kind of no group.
const char* MonsterAttackGroupOf(int32_t kind);
// The first active monster with the id whose type takes anchored effects; null when none.
jObject_Monster* FindAnchorMonster(int32_t id);

// The shared attack sound's latch is let go when the effect holding it is no longer live,
// whichever way it ended; the stage calls this after every effect's step.
void ReleaseAttackSoundLatchOf(const jObject_Effect& e);
