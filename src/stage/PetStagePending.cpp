// TODO(stage): replaced by the stage's own members.
#include "stage/PetStagePending.h"

#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int32_t g_nPetCounterA = 0, g_nPetCounterB = 0;
uint8_t g_cPetBlockState = 0;
int32_t g_nGroundClass = 0;

namespace {

// The least of the removal: the pets of that owner index go back to reset slots.
template <class Pool>
void ResetPetsOf(Pool& pool, int ownerIndex) {
    for (jObject_PET& pet : pool)
        if (pet.m_bActive && pet.m_pOwner && pet.m_pOwner->m_nServerId == ownerIndex) pet.Reset();
}

}  // namespace

void MyStage::RemovePet(int ownerIndex) {
    ++m_nPetRemovals;
    m_nLastRemovedPetOwner = ownerIndex;
    if (g_pProject) ResetPetsOf(g_pProject->m_Pets, ownerIndex);
}

void MyStage::RemoveKind3Pet(int ownerIndex) {
    ++m_nKind3PetRemovals;
    m_nLastRemovedPetOwner = ownerIndex;
    if (g_pProject) ResetPetsOf(g_pProject->m_Kind3Pets, ownerIndex);
}
