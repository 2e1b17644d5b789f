#pragma once
// The adjustment of a skill cast's main effect by its kind: where it stands, its turn and
// fade, what it copies from the skill data, and for some kinds a child, a second effect or a
// branch on the caster's action. Every kind without an entry only fades (-20.0 a tick).
#include <cstdint>

struct SkillCaster;
class jObject_Effect;

// Target ids the per-kind logic of the link kinds reads once and sets back to -1.
extern int g_nLinkTargetA;
extern int g_nLinkTargetB;

// What the adjustment reads beyond the caster: the caster's own id for the link kinds, the
// local player's id for the link kinds that always attach to it, the element byte of the worn
// weapon and the stack count for kinds 1457-1462.
struct AdjustInputs {
    int ownId = -1;
    uint8_t elementByte = 0;
    int stackCount = 0;
    int localId = -1;
};

void AdjustSkillEffect(SkillCaster& c, jObject_Effect* e, const AdjustInputs& in);
