// TODO(protocol): replaced by the field-server handlers.
#include "protocol/MonsterProtocolPending.h"

#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

std::vector<int> g_BlockedAilmentsPending;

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

bool MyStage::IsAilmentBlocked(int attr) {
    for (int a : g_BlockedAilmentsPending)
        if (a == attr) return true;
    return false;
}

// The same over the second pet table.
jObject_PET* jProject::FindKind3Pet(int playerIndex, bool ridden) {
    for (jObject_PET& p : m_Kind3Pets) {
        if (!p.m_bActive || p.m_nOwnerId != playerIndex) continue;
        if (ridden && !p.m_pRider) continue;
        return &p;
    }
    return nullptr;
}
