// TODO(stage): the Seance helpers of the in-game stage until it is built: finding and removing
// one by its owner's index.
#include "core/PlayerIndex.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

jObject_Seance* MyStage::FindSeance(int ownerIndex) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    if (ownerIndex == g_nMyPlayerIndex) {
        jObject_Seance* mine = g_pProject->m_Seances.Get(0);
        return mine->m_bActive && mine->GetOwner() && mine->OwnerIndex() == ownerIndex ? mine : nullptr;
    }
    for (int i = 1; i < jProject::kSeances; ++i) {
        jObject_Seance* s = g_pProject->m_Seances.Get(i);
        if (s->m_bActive && s->GetOwner() && s->OwnerIndex() == ownerIndex) return s;
    }
    return nullptr;
}

void MyStage::RemoveSeance(int ownerIndex) {
    if (jObject_Seance* s = FindSeance(ownerIndex)) s->Reset();
}
