#pragma once
// The bodies of the skill effects that make the next effect of their skill at a set moment of
// their action, through their owner: the spawners (combos that step forward, a charge that
// releases its shot, a cast of the kind stored in the effect) and the charged follow-ups (a
// launched jump, charge and release, drops at the caster, a slow follow-up at the owner).
struct EffectStep;

void RunLaunchFollowUps(EffectStep& step);
void RunChargedFollowUp(EffectStep& step);
