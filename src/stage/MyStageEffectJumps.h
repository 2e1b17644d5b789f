#pragma once
// The body of the effects that leap along an arc to a point (aiming at their target first).
struct EffectStep;

void RunAimedJump(EffectStep& step);
