// TODO(protocol): replaced by the field-server handlers.
#include "objects/WorldObjects.h"
#include "world/jProject.h"

// The first active pet owned by the player (ridden: one with a rider).
jObject_PET* jProject::FindPet(int playerIndex, bool ridden) {
    for (int i = 0; i < kPets; ++i) {
        jObject_PET* p = GetPet(i);
        if (!p || !p->m_bActive || p->m_nOwnerId != playerIndex) continue;
        if (ridden && !p->m_pRider) continue;
        return p;
    }
    return nullptr;
}
