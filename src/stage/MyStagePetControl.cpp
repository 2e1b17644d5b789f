// The local player's own pet as the rest of the stage asks about it: ridden, and steered by the
// player instead of moving by itself.
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// The own pet (slot 0 of the first pet table) counts while it is in use and not down.
jObject_PET* CountingOwnPet() {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    return pet && pet->m_bActive && pet->m_nFadeMode != 2 ? pet : nullptr;
}

}  // namespace

bool MyStage::IsPetControlActive() const {
    const jObject_PET* pet = CountingOwnPet();
    return pet && pet->m_bRide.Get();
}

bool MyStage::IsRidingPet() const {
    const jObject_PET* pet = CountingOwnPet();
    return pet && pet->m_bCarry.Get();
}
