#pragma once
// The bodies of the shots, launchers, owner-glued effects, timed follow-ups, fragments, swings
// and special-skill screen effects, and the follow-up creation they share.
#include <cstdint>

struct EffectStep;
class MyStage;
class jObject;
class jObject_Effect;

// A follow-up made for the effect's owner: the local player when the owner id is its id and it
// is active, otherwise the active other player with the owner id; nothing when neither is there.
struct FollowUp {
    jObject_Effect* effect;
    jObject* caster;
    bool local;
};
enum class FollowUpDamage : uint8_t { None, CastersNow };
FollowUp CreateOwnerFollowUp(MyStage& stage, jObject_Effect& e, int kind, FollowUpDamage damage);

// The flight that spends its timer as distance, and the end as the last frame comes up.
void RunFlightOrCut(EffectStep& step);
void RunVolleyLauncher(EffectStep& step);
void RunOwnerGlued(EffectStep& step);
void RunTimedFollowUp(EffectStep& step);
void RunSpecialFade(EffectStep& step);
void RunPointSeeker(EffectStep& step);
void RunFragment(EffectStep& step);
void RunOwnerBoundFollowUp(EffectStep& step);
void RunDelayedTwoAction(EffectStep& step);
void RunAttackSwing(EffectStep& step);
void RunBudgetShot(EffectStep& step);
