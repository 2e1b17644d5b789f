#include "features/FeatureStates.h"

int32_t g_nTimedActivityState = 0;
PetLinkRecord g_PetLink;
int32_t g_nPetFusionState = 0;
