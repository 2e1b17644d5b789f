#pragma once
// The bodies of the monsters' missiles, the Seance's attack effects, the timed event objects
// and the short kinds that end with their animation, follow their owner or walk the ground.
// Each reads the rows of its family's table.
struct EffectStep;
class jObject_Effect;

void RunMonsterMissile(EffectStep& step);
void RunSeance(EffectStep& step);
void RunEventObject(EffectStep& step);
void RunAnimationOrGround(EffectStep& step);

// An object whose life follows a countdown of the local player state: it walks the ground and,
// while the countdown runs, shows the shared opacity; once it has run out it fades by 8 and
// grows by 0.001 a step until the fade ends it.
void StepTimedObject(jObject_Effect& e, bool countdownRuns, float alpha);
