#pragma once
// The bodies of the effects that stay on their owner or on what they struck: owner-anchored
// flashes, one-shots and their endings, staged effects, owner followers, owner-following skill
// effects, anchored marks, struck marks and the stance and aura intros. Each body reads the
// rows of its family's table; the owner lookups they share are here.
#include <cstdint>

struct EffectStep;
struct SkillDataRec;
class MyStage;
class jObject;
class jObject_Effect;

// Who owns an effect of a character. The local player is the stage's player; a remote owner is
// the first active player slot with the effect's owner id.
enum class OwnerRule : uint8_t {
    Active,          // the local player only while it is non-null and active
    ActiveOrRemote,  // as Active, but a missing local player falls back to the remote slot
    Present,         // the local player whenever it is non-null
};
jObject* FindCharacterOwner(MyStage& stage, const jObject_Effect& e, OwnerRule rule);
// The effect belongs to the local player (whatever the stage's player is).
bool IsLocalEffect(const jObject_Effect& e);

// A particle of an effect id's art into the world's particle manager (nothing without one).
void AddEffectParticle(int kind, int art, int action, float x, float y, float gravity, uint32_t layer, float vx,
                       float vy, float scale, int8_t direction);

void RunOwnerAnchored(EffectStep& step);
void RunOneShot(EffectStep& step);
void RunStaged(EffectStep& step);
void RunFollowOwner(EffectStep& step);
void RunEndWithAnimation(EffectStep& step);
void RunOwnerFollowingSkill(EffectStep& step);
void RunAnchoredOneShot(EffectStep& step);
void RunTargetAnchored(EffectStep& step);
void RunStance(EffectStep& step);
