/*
 * Gives the pending pet values their storage, zero at first.
 */
#include "ui/StaticRenderPetPending.h"

PetSecondValuesPending g_PetSecondValuesPending;
PetSkillInfo g_PetSkillInfo;
