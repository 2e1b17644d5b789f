#pragma once
// What the monster list (66) and a spawn (63) share: the ground snapping, the spawn action, the
// facing rules, the state index and the listed action of an entry.
#include <cstdint>

class jObject_Monster;

namespace monster_spawn {

constexpr int kListEntries = 50;

struct GroundPlace {
    double x, y;
    uint8_t layer;
    bool hit;
};

// Heights y-7 .. y+1, layer 1 then 2 at each: the first surface places the monster one above
// it on that layer; none keeps (x, y) on layer 1 (on the two layer-2 maps, layer 2). Flying
// monsters (movement type 3) are not snapped.
GroundPlace SnapToGround(int16_t x, int16_t y, uint8_t moveType);
// Theme 23 stage 16 or 17: unsnapped monsters go to layer 2.
bool IsLayerTwoMap();
// 9 (the appear animation) for the kinds that have one, else 0.
int SpawnAction(int32_t kind);
// State 1-5 gives index 0-4, anything else -1.
int StateIndex(uint8_t state);
// While the FateWar runs on channel 5 over its maps every listed monster faces +1.
bool FateWarFacesRight();
// The facing of kinds that always face one way (and the appear delay of the two bosses).
void ApplyFacing(jObject_Monster& m, bool allRight);
// The action byte of a list entry (0-10); 3 plays the kind's attack sound when in view.
void StartListedAction(jObject_Monster& m, uint8_t action, uint8_t moveType, int16_t targetX, int16_t targetY);
// The attack sound of a kind: its slot and file, or a slot of -1.
struct AttackSound {
    int slot;
    int number;  // the two digits of "sound/Mob_Effect/NN_Attack.wav"
};
AttackSound FindAttackSound(int32_t kind);

}  // namespace monster_spawn
