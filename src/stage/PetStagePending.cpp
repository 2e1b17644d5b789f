// TODO(stage): replaced by the stage's own members.
#include "stage/PetStagePending.h"

#include "media/sound/EffectSound.h"
#include "objects/PetKinds.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

int32_t g_nPetPackedTime = 0;
int32_t g_nPetCounterA = 0, g_nPetCounterB = 0;
uint8_t g_cPetBlockState = 0;
int32_t g_nGroundClass = 0;

// The developer dump belongs to debug builds of the stage; here the values are only kept.
void MyStage::WritePetStateDebug(int value) {
    m_nLastPetState = value;
    ++m_nPetStateWrites;
}

namespace {

// The least of the removal: the pets of that owner index go back to reset slots.
template <class Pool>
void ResetPetsOf(Pool& pool, int ownerIndex) {
    for (jObject_PET& pet : pool)
        if (pet.m_bActive && pet.m_pOwner && pet.m_pOwner->m_nServerId == ownerIndex) pet.Reset();
}

}  // namespace

void MyStage::RemovePet(int ownerIndex) {
    ++m_nPetRemovals;
    m_nLastRemovedPetOwner = ownerIndex;
    if (g_pProject) ResetPetsOf(g_pProject->m_Pets, ownerIndex);
}

void MyStage::RemoveKind3Pet(int ownerIndex) {
    ++m_nKind3PetRemovals;
    m_nLastRemovedPetOwner = ownerIndex;
    if (g_pProject) ResetPetsOf(g_pProject->m_Kind3Pets, ownerIndex);
}

void PlayCompanionAttackSound(jObject& companion, jObject_Effect& e, int slot, const char16_t* file) {
    if (!file || !g_pMyPlayer || !g_pProject || !g_pProject->GetMap() ||
        !e.IsInView(g_pProject->GetMap()->GetViewRect()) || !IsPetNearLocalPlayer(companion))
        return;
    PlayEffectSoundAt(slot, file, static_cast<float>(g_pMyPlayer->GetX()), static_cast<float>(g_pMyPlayer->GetY()),
                      static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

namespace {

#define PET_ATTACK(f) u"sound/PET_Effect/" f

// The attack sounds of a pet, by its kind: the attack (action 6) and the special attack
// (action 7) of the small form (levels below 6), then of the large form; null plays nothing.
// The first row that holds the kind counts.
struct PetAttackSounds {
    int32_t first, last;
    const char16_t* file[4];
    int16_t slot[4];
};

constexpr PetAttackSounds kPetAttackSounds[] = {
    {9210011, 9210013, {PET_ATTACK(u"SW_Attack01.wav"), PET_ATTACK(u"SW_AttackS01.wav"), PET_ATTACK(u"LW_Attack01.wav"), PET_ATTACK(u"LW_AttackS01.wav")}, {23, 24, 28, 29}},
    {9210021, 9210023, {PET_ATTACK(u"SE_Attack01.wav"), PET_ATTACK(u"SE_AttackS01.wav"), PET_ATTACK(u"LE_Attack01.wav"), PET_ATTACK(u"LE_AttackS01.wav")}, {33, 34, 38, 39}},
    {9210031, 9210033, {PET_ATTACK(u"SP_Attack01.wav"), PET_ATTACK(u"SP_AttackS01.wav"), nullptr, PET_ATTACK(u"LP_AttackS01.wav")}, {49, 50, 0, 55}},
    {9210041, 9210046, {PET_ATTACK(u"ST_Attack01.wav"), PET_ATTACK(u"ST_AttackS01.wav"), PET_ATTACK(u"LT_Attack01.wav"), PET_ATTACK(u"LT_AttackS01.wav")}, {64, 65, 69, 70}},
    {9210051, 9210054, {PET_ATTACK(u"SJ_Attack01.wav"), PET_ATTACK(u"SJ_AttackS01.wav"), PET_ATTACK(u"LJ_Attack01.wav"), PET_ATTACK(u"LJ_AttackS01.wav")}, {74, 75, 79, 80}},
    {9210061, 9210064, {PET_ATTACK(u"SH_Attack01.wav"), PET_ATTACK(u"SH_AttackS01.wav"), PET_ATTACK(u"LH_Attack01.wav"), PET_ATTACK(u"LH_AttackS01.wav")}, {85, 86, 90, 91}},
    {9210071, 9210076, {PET_ATTACK(u"SB_Attack01.wav"), PET_ATTACK(u"SB_AttackS01.wav"), PET_ATTACK(u"LB_Attack01.wav"), PET_ATTACK(u"LB_AttackS01.wav")}, {800, 801, 805, 806}},
    {9210081, 9210084, {PET_ATTACK(u"SK_Attack01.wav"), PET_ATTACK(u"SK_AttackS01.wav"), PET_ATTACK(u"LK_Attack01.wav"), PET_ATTACK(u"LK_AttackS01.wav")}, {811, 812, 816, 817}},
    {9210091, 9210099, {PET_ATTACK(u"SD_Attack01.wav"), PET_ATTACK(u"SD_Attack02.wav"), PET_ATTACK(u"LD_Attack01.wav"), PET_ATTACK(u"LD_Attack02.wav")}, {821, 822, 826, 827}},
    {9210911, 9210911, {PET_ATTACK(u"SD_Attack01.wav"), PET_ATTACK(u"SD_Attack02.wav"), PET_ATTACK(u"LD_Attack01.wav"), PET_ATTACK(u"LD_Attack02.wav")}, {821, 822, 826, 827}},
    {9210105, 9210105, {PET_ATTACK(u"SHT_Attack01.wav"), PET_ATTACK(u"SHT_AttackS01.wav"), nullptr, nullptr}, {831, 832, 0, 0}},
    {9210101, 9210108, {PET_ATTACK(u"SHT_Attack01.wav"), PET_ATTACK(u"SHT_AttackS01.wav"), PET_ATTACK(u"LHT_Attack01.wav"), PET_ATTACK(u"LHT_AttackS01.wav")}, {831, 832, 836, 837}},
    {9210111, 9210116, {PET_ATTACK(u"salra_s_Attack01.wav"), PET_ATTACK(u"salra_s_Attack02.wav"), PET_ATTACK(u"salra_l_Attack01.wav"), PET_ATTACK(u"salra_l_Attack02.wav")}, {841, 842, 846, 847}},
    {9210121, 9210127, {PET_ATTACK(u"SGRF_Attack01.wav"), PET_ATTACK(u"SGRF_AttackS01.wav"), PET_ATTACK(u"LGRF_Attack01.wav"), PET_ATTACK(u"LGRF_AttackS01.wav")}, {851, 852, 856, 857}},
    {9210131, 9210136, {PET_ATTACK(u"SFEL_Attack1.wav"), PET_ATTACK(u"SFEL_Attack2.wav"), PET_ATTACK(u"LFEL_Attack1.wav"), PET_ATTACK(u"LFEL_Attack2.wav")}, {861, 862, 866, 867}},
    {9212031, 9212031, {nullptr, nullptr, PET_ATTACK(u"LHT_Attack01.wav"), PET_ATTACK(u"LHT_AttackS01.wav")}, {0, 0, 836, 837}},
};

#undef PET_ATTACK

// The first pet of the first pool in use whose owner has the id.
jObject_PET* FindPetOf(int ownerId) {
    for (jObject_PET& p : g_pProject->m_Pets)
        if (p.m_bActive && p.m_pOwner && p.m_pOwner->m_nServerId == ownerId) return &p;
    return nullptr;
}

// The pet's attack sound for its current action (6 the attack, 7 the special attack).
void PlayPetAttackSound(jObject_PET& pet, jObject_Effect& e) {
    const int action = pet.GetAction();
    if (action != 6 && action != 7) return;
    for (const PetAttackSounds& row : kPetAttackSounds)
        if (pet.m_nKind >= row.first && pet.m_nKind <= row.last) {
            const int column = (IsLargePet(pet.m_cLevel.Get()) ? 2 : 0) + (action == 7 ? 1 : 0);
            PlayCompanionAttackSound(pet, e, row.slot[column], row.file[column]);
            return;
        }
}

}  // namespace

jObject_Effect* MyStage::CreatePetAttackEffect(int ownerId, int kind, int value) {
    if (!g_pProject || !g_pProject->GetMap() || kind == 0) return nullptr;
    jObject_PET* pet = FindPetOf(ownerId);
    if (!pet || kind < 4001 || kind > 4500) return nullptr;
    jObject_Effect* e = SpawnKindEffect(pet->m_pOwner->m_nServerId, kind, 0, 0, pet->GetDirection(),
                                        pet->m_byLayer);
    if (!e) return nullptr;
    e->SetPos(pet->GetX(), pet->GetY());
    e->m_nAttack = value;
    e->m_byOwnerType = 4;  // cast by a pet
    PlayPetAttackSound(*pet, *e);
    return e;
}

// Made at the origin without facing; the pet puts it in place.
jObject_Effect* MyStage::CreatePetOtherEffect(int kind) {
    if (kind < 5001 || kind > 5200) return nullptr;
    return SpawnKindEffect(-1, kind, 0, 0, 0, 0);
}
