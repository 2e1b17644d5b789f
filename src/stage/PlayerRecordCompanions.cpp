/*
 * Dresses players and reaches companion objects for the record appliers, turning plain arrays into
 * the calls MyStage takes and finding companions in the pools of g_pProject. Two values that
 * belong to a pet or doll live beside it in g_aCells, addressed by the object's position in its
 * pool. Creation resets those cells, so ArmStatusCheck and SetPetValue16 must come after CreatePet
 * or CreateDoll. Lookups give null without a project, and functions taking a companion accept
 * null.
 */
#include "stage/PlayerRecordCompanions.h"

#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace record_companions {

namespace {

// Takes the first kWornItems of the twelve ints, so that constant must not exceed 12.
MyStage::WornItemSet WornSetOf(const int32_t (&worn)[12]) {
    MyStage::WornItemSet w{};
    for (int i = 0; i < MyStage::kWornItems; ++i) w[static_cast<size_t>(i)] = worn[i];
    return w;
}

template <class Pool>
jObject* FirstOfOwner(Pool& pool, int32_t id) {
    // A slot that is not active is passed over even when its id matches; among several matches the
    // lowest slot wins.
    for (auto& o : pool)
        if (o.m_bActive && o.m_nServerId == id) return &o;
    return nullptr;
}

// The pets' and dolls' cells the objects do not keep yet, by pool (0 pets, 1 dolls) and slot.
struct PetCells {
    bool bStatusCheck = false;
    int16_t sValue16 = 0;
};
PetCells g_aCells[2][jProject::kPets];

// Finds the cells by pointer distance from the start of each pool: the third slot of m_Kind3Pets
// gives g_aCells[1][2]. Null comes back for an object that is no jObject_PET or lies outside both
// pools, so callers must test the result.
PetCells* CellsOf(const jObject* o) {
    if (!g_pProject || !o) return nullptr;
    const jObject_PET* first[2] = {&*g_pProject->m_Pets.begin(), &*g_pProject->m_Kind3Pets.begin()};
    for (int k = 0; k < 2; ++k) {
        const auto* p = static_cast<const jObject_PET*>(o);
        if (dynamic_cast<const jObject_PET*>(o) && p >= first[k] && p < first[k] + jProject::kPets)
            return &g_aCells[k][p - first[k]];
    }
    return nullptr;
}

}  // namespace

void DressPlayer(MyStage& stage, jObject_Player* player, const int32_t (&worn)[12]) {
    stage.DressPlayer(player, WornSetOf(worn));
}

void DressMyPlayer(MyStage& stage, jObject_MyPlayer* player, const int32_t (&worn)[12]) {
    stage.DressMyPlayer(player, WornSetOf(worn));
}

// A new companion starts with its cells cleared.
jObject* CreatePet(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&v)[5],
                   uint8_t option, jObject* owner, bool local) {
    jObject* pet = stage.CreatePet(item, name, level, v[0], v[1], v[2], v[3], v[4], option, owner, local);
    // The cells belong to the slot, so a pet in a reused slot would otherwise inherit its
    // predecessor's armed check and value.
    if (PetCells* c = CellsOf(pet)) *c = PetCells{};
    return pet;
}

jObject* CreateDoll(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&v)[3],
                    jObject* owner, bool local) {
    jObject* doll = stage.CreateDoll(item, name, level, v[0], v[1], v[2], owner, local);
    if (PetCells* c = CellsOf(doll)) *c = PetCells{};
    return doll;
}

// Slot 0 is returned with no m_bActive test here; use IsActive to learn whether the companion is
// in use.
jObject* LocalSeance() { return g_pProject ? g_pProject->m_Seances.Get(0) : nullptr; }
jObject* LocalPet() { return g_pProject ? g_pProject->m_Pets.Get(0) : nullptr; }
jObject* LocalDoll() { return g_pProject ? g_pProject->m_Kind3Pets.Get(0) : nullptr; }
jObject* FindSeanceOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Seances, id) : nullptr; }
jObject* FindPetOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Pets, id) : nullptr; }
jObject* FindDollOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Kind3Pets, id) : nullptr; }

int32_t CompanionItem(const jObject* companion) { return companion ? companion->m_nKind : 0; }

int32_t PetAccessory(const jObject* pet) {
    const auto* p = dynamic_cast<const jObject_PET*>(pet);
    return p ? p->m_nAccessoryId : 0;
}

bool IsActive(const jObject* companion) { return companion && companion->m_bActive; }

void StartDisappearing(jObject* companion, float alpha) {
    if (!companion) return;
    // Set for any object; the fade fields below depend on the type, and dolls take the jObject_PET
    // branch.
    companion->m_nState = 2;
    if (auto* pet = dynamic_cast<jObject_PET*>(companion)) {
        pet->m_nFadeMode = 2;
        pet->m_fFadeAlpha = alpha;
    } else if (auto* s = dynamic_cast<jObject_Seance*>(companion)) {
        s->m_cFadeState = 2;
        s->SetAlpha(alpha);
    }
}

void ArmStatusCheck(jObject* companion) {
    if (PetCells* c = CellsOf(companion)) c->bStatusCheck = true;
}

// Reading does not disarm the check; it stays set until a new companion is created in the slot.
bool IsStatusCheckArmed(const jObject* companion) {
    const PetCells* c = CellsOf(companion);
    return c && c->bStatusCheck;
}

// The pet's class byte (1 ground, 2 flying) is the kind byte the records test.
int PetKindByte(const jObject* pet) {
    const auto* p = dynamic_cast<const jObject_PET*>(pet);
    return p ? p->m_cMoveClass : 0;
}

void SetPetValue16(jObject* pet, int16_t value) {
    if (PetCells* c = CellsOf(pet)) c->sValue16 = value;
}

int16_t PetValue16(const jObject* pet) {
    const PetCells* c = CellsOf(pet);
    return c ? c->sValue16 : 0;
}

void SetPetMode(jObject* pet, int mode) {
    if (auto* p = dynamic_cast<jObject_PET*>(pet)) p->SetMode(static_cast<int16_t>(mode));
}

}  // namespace record_companions
