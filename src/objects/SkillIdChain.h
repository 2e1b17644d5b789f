#pragma once
// The skill-id chain: the target effects of the current skill (projectiles to its targets,
// strikes falling onto them, rows in front of the caster). The frame-event step of a skill
// cast runs it; it does nothing while the skill has no target-effect kind. The blocks are
// looked up in tables by skill id and read the caster only through SkillChainCaster, so that
// another character's twin can run them with its own creators and values.
#include <cstdint>

class jObject;
class jObject_Effect;
class jObject_MyPlayer;

// What the chain reads of the character whose skill it shows and how it makes that
// character's effects. What the chain writes back on the character (the spawn counter, the
// target kind, the skill id that a spawner may clear) is reached through pointers into it.
class SkillChainCaster {
public:
    virtual ~SkillChainCaster() = default;

    // The skill's target effect at (x, y) attached to (attachKind, attachId); null when none
    // was made.
    virtual jObject_Effect* TargetEffect(int attachKind, int attachId, int x, int y) = 0;
    // The skill's target effect at (x, y) with the attach kind and the move target (tx, ty).
    virtual jObject_Effect* TargetEffectToward(int attachKind, int tx, int ty, int x, int y) = 0;
    // A bare skill effect of a kind at the caster, carrying the caster's attack value.
    virtual jObject_Effect* SkillEffect(int kind) = 0;

    jObject* self = nullptr;            // position, facing, object id and layer
    int32_t* skillId = nullptr;         // read live: a spawner may set it to -1 mid-block
    int8_t level = 1;
    int16_t effectKind = 0;
    int16_t targetEffectKind = 0;
    int8_t* targetKind = nullptr;       // 0 none, 1 players, 2 monsters, 4 mixed
    const int16_t* targetIds = nullptr; // six entries, -1 none
    uint8_t targetCount = 0;
    float value = 0.0f;
    uint8_t rangeStep = 0;
    int32_t* spawnCount = nullptr;
    int32_t attack = 0;
    int32_t useCount = 0;
    int32_t ownRange = 0;               // the caster's own first range value
    int32_t localPlayerId = -1;         // the object id of the player at this client
    bool resetsTargetKind3 = true;      // the homing step clears target kind 3 on the caster
    jObject_Effect* mainEffect = nullptr;  // the main effect the frame event made, if any
};

void RunSkillIdChain(SkillChainCaster& caster);

// The local player's chain; mainEffect is the skill's main effect made in the same frame event
// (the blocks of skills 32207 and 51302 finish it), null when there is none.
void RunSkillIdChain(jObject_MyPlayer& player);
void RunSkillIdChain(jObject_MyPlayer& player, jObject_Effect* mainEffect);
