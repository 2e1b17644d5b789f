#pragma once
// TODO(stage): the stage's state that the effect step reads, and the globals of its hit
// bonus and of the stage hit counter, until the in-game stage is built.
#include <cstdint>

class jObject_Effect;
class jObject_MyPlayer;

struct EffectStageStatePending {
    // Set once the stage is initialised; the effect step does nothing before.
    bool m_bStageReady = false;
    // The local player (the same object as g_pMyPlayer once the stage runs).
    jObject_MyPlayer* m_pMyPlayer = nullptr;
    // Player combat in progress, and the guard of the guild-war structure kind 1000034.
    bool m_bPlayerCombat = false;
    bool m_bWarStructureGuard = false;
    // The effect whose step runs: freed by its body, its slot is not handed out again before
    // the step ends (the rest of the body and the hit processing still read it).
    jObject_Effect* m_pEffectInStep = nullptr;
    // The local player's guild id (negative: none), which the war's first guild must match for
    // the monster attack kind 3836 to hit.
    int32_t g_nStageGuildId = -1;
};

// A free slot of the world's effect pool given the kind, owner, place, facing and layer,
// whatever the kind; null without a world or with the pool full. The stand-in creators share it.
jObject_Effect* TakeStageEffect(const jObject_Effect* running, int owner, int kind, int x, int y, int8_t direction,
                                uint8_t layer);

// The bonus that the next monster hit report carries, and whether it is spent after it.
extern int g_nHitBonusA;
extern int g_nHitBonusB;
extern bool g_bHitBonusPending;
// Reported monster hits on the map that counts them.
extern int g_nStageHitCount;
