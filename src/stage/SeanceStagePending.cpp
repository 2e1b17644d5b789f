// TODO(stage): the Seance helpers of the in-game stage until it is built: creating a Seance
// from a card for an owner, finding and removing one by its owner's index.
#include <string>

#include "core/ModelPathTables.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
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

// A Seance whose summon fails is put back at once and none is returned: its owner is not told
// its Seance is out, and no ownerless Seance stays in the pool until the next update.
jObject_Seance* MyStage::CreateSeance(int kind, int, jObject* owner, bool mine) {
    if (!g_pProject || !g_pProject->GetMap() || kind <= 0 || !owner) return nullptr;
    const ModelPathRow* model = FindSeanceModel(kind);
    if (!model || model->path.empty() || !g_ItemManager.FindItem6800000(kind)) return nullptr;
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 2, 0, kind, 0);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 2, 0, kind, 0);
    RemoveSeance(owner->m_nServerId);
    jObject_Seance* s = g_pProject->AddSeance(sprite, motion, kind, 0, 1, 1, 1.0f, mine);
    if (!s) return nullptr;
    if (!s->Summon(owner)) {
        s->Reset();
        return nullptr;
    }
    const int id = s->GetBurstEffectId();
    AttachSeanceEffect(s, GetEffectSprite(id), GetEffectMotion(id), id, 0);
    return s;
}

