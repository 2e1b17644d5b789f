// TODO(stage): replaced by the stage's own members.
#include "stage/PetHoldStagePending.h"

int32_t g_nPetCounterA = 0, g_nPetCounterB = 0;
uint8_t g_bPetModeLocked = 0;
int32_t g_nGroundClass = 0;
