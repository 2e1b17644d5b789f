#pragma once
// The body of the companions that gather round their caster one after the other.
struct EffectStep;

void RunCompanionChain(EffectStep& step);
