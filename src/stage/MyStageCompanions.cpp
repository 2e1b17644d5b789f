// The companions a player carries: its Seance, pet and doll.
#include <string>

#include "core/ModelPathTables.h"
#include "data/CItemManager.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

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

jObject_PET* MyStage::CreatePet(int, const char16_t*, int, int, int, int, int, int, int, jObject*, bool, int8_t) {
    return nullptr;
}
jObject_PET* MyStage::CreateDoll(int, const char16_t*, int, int, int, int, jObject*, bool, int8_t) { return nullptr; }
MyStage::CompanionRecord* MyStage::PlayerPetRecord(const jObject_Player*) { return nullptr; }
MyStage::CompanionRecord* MyStage::PlayerDollRecord(const jObject_Player*) { return nullptr; }
MyStage::CompanionValues* MyStage::PetValues(const jObject_PET*) { return nullptr; }
MyStage::CompanionValues* MyStage::DollValues(const jObject_PET*) { return nullptr; }
