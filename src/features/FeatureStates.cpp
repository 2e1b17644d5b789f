/*
 * Defines both states at their start values: the pet unlinked, the fusion state 0.
 */
#include "features/FeatureStates.h"

PetLinkRecord g_PetLink;
int32_t g_nPetFusionState = 0;
