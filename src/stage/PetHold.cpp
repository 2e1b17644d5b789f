/*
 * Defines the pet state globals, which all start at zero.
 */
#include "stage/PetHold.h"

int32_t g_nPetCounterA = 0, g_nPetCounterB = 0;
uint8_t g_bPetModeLocked = 0;
int32_t g_nGroundClass = 0;
