// The companions a player carries: its Seance, pet and doll.
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/ModelPathTables.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/MyStageCompanionPools.h"
#include "world/jProject.h"

// A Seance whose summon fails is put back at once and none is returned: its owner is not told
// its Seance is out, and no ownerless Seance stays in the pool until the next update.
jObject_Seance* MyStage::CreateSeance(int kind, int, jObject* owner, bool mine) {
    // The unnamed second parameter is ignored. These checks and the model lookup come before any
    // change, so a refused call leaves the owner's present Seance alone.
    if (!g_pProject || !g_pProject->GetMap() || kind <= 0 || !owner) return nullptr;
    const ModelPathRow* model = FindSeanceModel(kind);
    if (!model || model->path.empty() || !g_ItemManager.FindItem6800000(kind)) {
        g_Log.Write("Seance %d refused: no Seance model or card", kind);
        return nullptr;
    }
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 2, 0, kind, 0);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 2, 0, kind, 0);
    // The owner's old Seance goes before the new one is added. From here on a failure leaves the
    // owner with none.
    g_pProject->RemoveSeance(owner->m_nServerId);
    jObject_Seance* s = g_pProject->AddSeance(sprite, motion, kind, 0, 1, 1, 1.0f, mine);
    if (!s) return nullptr;
    if (!s->Summon(owner)) {
        s->Reset();
        return nullptr;
    }
    // The effect id is asked of the Seance only once Summon has succeeded, and the same id picks
    // the sprite, the motion and the attached effect.
    const int id = s->GetBurstEffectId();
    AttachSeanceEffect(s, GetEffectSprite(id), GetEffectMotion(id), id, 0);
    return s;
}

using companions::CompanionOf;

namespace {

// The slot of an object in its pool, -1 for an object of another pool.
template <class Pool, class T>
int SlotOf(Pool& pool, const T* object) {
    // Treats the pool as one contiguous array starting at Get(0), so the distance between the
    // pointers is the slot: an object three elements on is slot 3. The stage's parallel arrays
    // rely on this.
    const T* first = pool.Get(0);
    if (!object || !first) return -1;
    const auto i = object - first;
    return i >= 0 && i < Pool::kSize ? static_cast<int>(i) : -1;
}

// Both ends belong to the range, and so does everything between them, such as 9225000.
constexpr bool IsPetAccessory(int id) { return id >= 9220011 && id <= 9230019; }

// The steps pets and dolls share after their model is loaded: the owner's old companion goes,
// the new one takes its name, level and owner; a failed attach puts the slot back.
jObject_PET* MakeCompanion(jObject_PET* pet, const char16_t* name, int level, jObject* owner, bool mine) {
    // Null is accepted so that CreateDoll can pass on the result of AddKind3Pet untested.
    if (!pet) return nullptr;
    pet->m_szName = name;
    // The level is kept in 8 bits, so it has to lie in 0..255 to survive the cast.
    pet->m_cLevel.Set(static_cast<uint8_t>(level));
    if (!pet->SetOwner(owner, mine)) {
        pet->Reset();
        return nullptr;
    }
    // The companion takes its owner's server id in both fields; it gets no id of its own.
    pet->m_nServerId = owner->m_nServerId;
    pet->m_nOwnerId = owner->m_nServerId;
    return pet;
}

}  // namespace

// Checks first, then loads the model, retires the old pet, adds the new one and attaches it. Only
// value1 and value2 must be positive; value3, value4, value5 and option are stored as given.
jObject_PET* MyStage::CreatePet(int item, const char16_t* name, int level, int value1, int value2, int value3,
                                int value4, int value5, int option, jObject* owner, bool mine, int8_t direction) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    if (IsLeagueArenaMap() || IsLeagueArenaMap2()) return nullptr;
    if (item <= 0 || value1 <= 0 || value2 <= 0 || !owner || !name) return nullptr;
    const PetItemRec* rec = g_ItemManager.FindItem9210000(item);
    // A missing record gives a null model, so the one test below covers both, and rec can be used
    // freely after it.
    const ModelPathRow* model = rec ? FindPetModel(item, level, rec->c) : nullptr;
    if (!model || model->path.empty()) {
        g_Log.Write("Pet %d refused: no pet record or model", item);
        return nullptr;
    }
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 0, level, item, rec->c);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 0, level, item, rec->c);
    // Done only after the model was found, so a refused request keeps the old pet, and before
    // AddPet, so the freed slot is available again.
    if (jObject_PET* old = CompanionOf(g_pProject->m_Pets, owner->m_nServerId)) old->Reset();
    jObject_PET* pet = g_pProject->AddPet(sprite, motion, item, 0, 1, direction, 1.0f, mine ? 1 : 0);
    // Tested here although MakeCompanion also takes null, because the overlay and accessory id are
    // written to the pet first.
    if (!pet) return nullptr;
    if (IsPetAccessory(value4)) {
        // The decoration comes in a small and a large cut; kind-2 pets keep the small model.
        const int variant = level < 6 || rec->c == 2 ? 1 : 2;
        // With rec->c of 1, level 5 gives variant 1 and level 6 gives variant 2; with rec->c of 2
        // the variant is 1 at every level.
        pet->SetOverlay(GetPetDecoSprite(value4, rec->kind, variant), GetPetDecoMotion(value4, rec->kind, variant));
    }
    // Kept even when value4 lies outside the accessory range; such an id just brings no overlay.
    pet->m_nAccessoryId = value4;
    if (!MakeCompanion(pet, name, level, owner, mine)) return nullptr;
    // The values live in the stage, not in the pet, under the pet's pool slot. The whole entry is
    // replaced, so nothing of the slot's previous user remains.
    if (CompanionValues* v = PetValues(pet)) *v = CompanionValues{{value1, value2, value3, value4, value5}, option};
    return pet;
}

// Follows CreatePet with its own pool and these differences: value1 is not checked, stage 10 of
// theme 100 is refused as well, and the item record only has to exist, since no field of it is
// read.
jObject_PET* MyStage::CreateDoll(int item, const char16_t* name, int level, int value1, int value2, int value3,
                                 jObject* owner, bool mine, int8_t direction) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    if ((g_nTheme == 100 && g_nStage == 10) || IsLeagueArenaMap() || IsLeagueArenaMap2()) return nullptr;
    if (item <= 0 || value2 <= 0 || !owner || !name) return nullptr;
    const ModelPathRow* model = FindDollModel(item, level);
    if (!model || model->path.empty() || !g_ItemManager.FindItem9210000(item)) {
        g_Log.Write("Doll %d refused: no doll model or record", item);
        return nullptr;
    }
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 1, level, item, 0);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 1, level, item, 0);
    if (jObject_PET* old = CompanionOf(g_pProject->m_Kind3Pets, owner->m_nServerId)) old->Reset();
    jObject_PET* doll = g_pProject->AddKind3Pet(sprite, motion, item, 0, 1, direction, 1.0f, mine ? 1 : 0);
    if (!MakeCompanion(doll, name, level, owner, mine)) return nullptr;
    // Dolls share the pets' value layout; the last two values and the option are zero for them.
    if (CompanionValues* v = DollValues(doll)) *v = CompanionValues{{value1, value2, value3, 0, 0}, 0};
    return doll;
}

// The record sits at the same index as the player in the project's pool, so the array must have an
// entry for each pool slot. Null comes back without a project, for a null player or for an object
// outside the pool, and callers must test for it.
MyStage::CompanionRecord* MyStage::PlayerPetRecord(const jObject_Player* player) {
    const int i = g_pProject ? SlotOf(g_pProject->m_Players, player) : -1;
    return i < 0 ? nullptr : &m_aPlayerPetRecord[i];
}
MyStage::CompanionRecord* MyStage::PlayerDollRecord(const jObject_Player* player) {
    const int i = g_pProject ? SlotOf(g_pProject->m_Players, player) : -1;
    return i < 0 ? nullptr : &m_aPlayerDollRecord[i];
}
// Same indexing as the player records, here by the pet pool. The entry belongs to the slot, not
// the pet, so a later pet in that slot reuses it.
MyStage::CompanionValues* MyStage::PetValues(const jObject_PET* pet) {
    const int i = g_pProject ? SlotOf(g_pProject->m_Pets, pet) : -1;
    return i < 0 ? nullptr : &m_aPetValues[i];
}
MyStage::CompanionValues* MyStage::DollValues(const jObject_PET* doll) {
    const int i = g_pProject ? SlotOf(g_pProject->m_Kind3Pets, doll) : -1;
    return i < 0 ? nullptr : &m_aDollValues[i];
}
