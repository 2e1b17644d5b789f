#pragma once
// What the stage keeps for the pets: two counters of the local pet's windows, cleared when the
// local pet is attached; the pet-hold byte (1: no item collection, no kind effects, no mode
// changes by hot key); the map's ground class (0-4) that picks the ground pets' run dust. No
// message, window or map file sets the hold byte or the ground class, so the pets are never
// held and every map runs with the dust of class 0.
#include <cstdint>

extern int32_t g_nPetCounterA, g_nPetCounterB;
extern uint8_t g_bPetModeLocked;
extern int32_t g_nGroundClass;
