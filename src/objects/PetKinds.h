#pragma once
// The pet kinds of the two movement families (flying, ground), their sound sets chosen by the
// pet's size, and the rule under which a pet sound is heard at all.
#include <cstdint>

class jObject;
class jObject_PET;
struct PetItemRec;

enum class PetKind : uint8_t { None, E, J, B, D, HT, GRF, FEL, M01, W, P, T, H, K, Salra, M02 };

// The kind of a pet id in the flying family (move class 2) or in the ground family (1); None for
// an id that the family does not know, so that such a pet moves but has no kind sounds or effects.
PetKind FindFlyingPetKind(int32_t id);
PetKind FindGroundPetKind(int32_t id);

// Levels 1-5 are the small size, 6 and above the large one.
inline bool IsLargePet(int level) { return level >= 6; }

// The local player hears the pet when the truncated differences of the positions (to 0.1) lie
// within 499 aside and yReach up or down (199; the hawk's flight and the jumps 249).
constexpr int kPetSoundReachX = 499, kPetSoundReachY = 199, kPetSoundWideReachY = 249;
bool IsPetNearLocalPlayer(const jObject& pet, int yReach = kPetSoundReachY);

// The sounds of the pet's current action in its family's table, once per step: periodic ones
// on frame 0 while the action's timer is 0 (then the timer takes the period), frame sounds on
// the last step of their frame, entry sounds on the first step of frame 0. Nothing at all
// (not even a timer) for a pet the local player cannot hear.
void RunFlyingPetSounds(jObject_PET& pet);
void RunGroundPetSounds(jObject_PET& pet);

// The effect whose sprite the ground pets' run dust shows: by the stage's ground class (1-2 and
// 3-4 have their own), for class 0 by the map's theme.
int PetDustEffect(int theme, int groundClass);

// What the pet logic reads of its owner, the local player or another player (null: nothing).
namespace petowner {
// The owner's target of its own: kind above 0, hold count above 0 and an id; false for none.
bool GetTarget(const jObject* owner, uint8_t* kind, int16_t* id);
// The owner rides a pet.
bool IsMounted(const jObject* owner);
// The owner holds a charge or a rush, so a warp of its pet must wait.
bool IsBusy(const jObject* owner);
// The owner's dead (down) value is set.
bool IsDown(const jObject* owner);
}  // namespace petowner

// A move toward the pet's goal over distance: 9 a step, or the distance when near and closer;
// pace, when not negative, replaces the speed. Near with the distance 0 does nothing, below 1 it
// stops the pet at the owner's x. False when no move started.
bool StartPetMoveOver(jObject_PET& pet, float distance, bool constantSpeed, bool near, float pace);

// The pet record's per-level values that the movement reads (levels outside 1-10 give 0).
struct PetLevelValues {
    int attackRange = 0, searchRadius = 0, pickupReach = 0, attackSpeedClass = 0;
};
PetLevelValues GetPetLevelValues(const PetItemRec* record, int level);
