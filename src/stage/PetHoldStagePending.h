#pragma once
// TODO(stage): what the stage itself keeps for the pets until the stage is built: the two pet
// counters that the local pet's attach clears, the pet-hold byte and the map's ground class.
#include <cstdint>

// Two counters of the local pet's windows, cleared when the local pet is attached.
extern int32_t g_nPetCounterA, g_nPetCounterB;
// 1 while the pets are held: no item collection, no kind effects, no mode changes by hot key.
extern uint8_t g_bPetModeLocked;
// The ground class of the map (0-4) that picks the ground pets' run dust; 0 until the stage
// gives it.
extern int32_t g_nGroundClass;
