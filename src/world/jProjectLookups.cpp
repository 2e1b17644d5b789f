// The objects that belong to a player, found by player index over the project's pools in slot
// order; nothing here allocates.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "world/jProject.h"

jObject_Seance* jProject::FindSeance(int playerIndex) {
    if (!m_pMap) return nullptr;
    const auto owns = [playerIndex](jObject_Seance* s) {
        return s->m_bActive && s->GetOwner() && s->OwnerIndex() == playerIndex;
    };
    // The local player's Seance is slot 0 and only slot 0.
    if (playerIndex == g_nMyPlayerIndex) {
        jObject_Seance* mine = m_Seances.Get(0);
        return owns(mine) ? mine : nullptr;
    }
    for (int i = 1; i < kSeances; ++i)
        if (jObject_Seance* s = m_Seances.Get(i); owns(s)) return s;
    return nullptr;
}

void jProject::RemoveSeance(int playerIndex) {
    if (jObject_Seance* s = FindSeance(playerIndex)) s->Reset();
}

void jProject::RemoveShadow(int playerIndex) {
    for (int i = 0; i < kShadows; ++i) {
        jObject_PlayerShadow* s = m_Shadows.Get(i);
        if (s->m_bActive && s->m_nServerId == playerIndex) {
            s->m_bActive = false;
            return;
        }
    }
}

void jProject::RemovePet(int playerIndex) {
    if (!m_pMap) return;
    if (jObject_PET* pet = FindPet(playerIndex, false)) pet->Reset();
}

void jProject::RemoveKind3Pet(int playerIndex) {
    if (!m_pMap) return;
    if (jObject_PET* pet = FindKind3Pet(playerIndex, false)) pet->Reset();
}

jObject_Item* jProject::GetItem(int slot) { return m_Items.Get(slot); }

jObject_Instantly_Item* jProject::GetInstantlyItem(int slot) { return m_InstantlyItems.Get(slot); }

void jProject::ResetMonster(int slot) {
    if (jObject_Monster* m = m_Monsters.Get(slot)) m->Reset();
}
