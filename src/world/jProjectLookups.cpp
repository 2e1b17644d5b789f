// The objects that belong to a player, found by player index over the project's pools in slot
// order; nothing here allocates.
#include "core/PlayerIndex.h"
#include "features/minigame/CMiniGame.h"
#include "objects/WorldObjects.h"
#include "world/jProject.h"
#include "world/ObjectCollision.h"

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

namespace {

// A player's pet in one pet table: slot 0 for the local player, else the first of slots 1-249
// in use whose owner has the index; with skip, a pet in a state is passed over. During a round
// of the timed mini-game the local player's pet is searched like another player's.
template <class Pool>
jObject_PET* OwnedPet(Pool& pool, int playerIndex, bool skip) {
    const auto owns = [playerIndex, skip](jObject_PET* p) {
        return p->m_bActive && p->m_pOwner && p->m_pOwner->m_nServerId == playerIndex && !(skip && p->m_nState != 0);
    };
    if (playerIndex == g_nMyPlayerIndex && !g_MiniGame.IsPlaying()) {
        jObject_PET* mine = pool.Get(0);
        return owns(mine) ? mine : nullptr;
    }
    for (int i = 1; i < jProject::kPets; ++i)
        if (jObject_PET* p = pool.Get(i); owns(p)) return p;
    return nullptr;
}

}  // namespace

jObject_PET* jProject::FindPet(int playerIndex, bool skip) {
    return m_pMap ? OwnedPet(m_Pets, playerIndex, skip) : nullptr;
}

jObject_PET* jProject::FindKind3Pet(int playerIndex, bool skip) {
    return m_pMap ? OwnedPet(m_Kind3Pets, playerIndex, skip) : nullptr;
}

void jProject::RemovePet(int playerIndex) {
    if (jObject_PET* pet = FindPet(playerIndex, false)) pet->Reset();
}

void jProject::RemoveKind3Pet(int playerIndex) {
    if (jObject_PET* pet = FindKind3Pet(playerIndex, false)) pet->Reset();
}

jObject_Item* jProject::GetItem(int slot) { return m_Items.Get(slot); }

jObject_Instantly_Item* jProject::GetInstantlyItem(int slot) { return m_InstantlyItems.Get(slot); }

void jProject::ResetMonster(int slot) {
    if (jObject_Monster* m = m_Monsters.Get(slot)) m->Reset();
}

bool jProject::IsPetTouchingPlayer(jObject_PET* pet, jObject* player, int mode) {
    if (!pet || !player) return false;
    if (mode == 1) return TestBodyOverlap(this, pet, player) != 0;
    if (mode == 2) return TestBodyToAttack(this, player, pet) != 0;
    return false;
}
