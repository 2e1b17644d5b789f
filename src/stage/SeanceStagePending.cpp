// TODO(stage): the Seance helpers of the in-game stage until it is built: creating a Seance
// from a card for an owner, finding and removing one by its owner's index, taking its attack
// effects from the world's effect pool.
#include <string>

#include "core/ModelPathTables.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Seance.h"
#include "stage/PetStagePending.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

jObject_Effect* FreeEffect() {
    if (!g_pProject) return nullptr;
    return g_pProject->GetFreeEffect();
}

#define SEANCE_ATTACK(n) u"sound/Sean_Effect/GE_Attack_" n ".wav"

// The attack sounds of a Seance kind: in its action 2, then in its action 3; null plays nothing.
struct SeanceAttackSounds {
    int32_t kind;
    const char16_t* file[2];
    int16_t slot[2];
};

constexpr SeanceAttackSounds kSeanceAttackSounds[] = {
    {6810001, {SEANCE_ATTACK(u"01"), nullptr}, {2300, 0}},
    {6810002, {SEANCE_ATTACK(u"02"), SEANCE_ATTACK(u"03")}, {2301, 2302}},
    {6810003, {SEANCE_ATTACK(u"04"), nullptr}, {2303, 0}},
    {6810004, {SEANCE_ATTACK(u"05"), SEANCE_ATTACK(u"06")}, {2304, 2305}},
    {6810005, {SEANCE_ATTACK(u"07"), nullptr}, {2306, 0}},
    {6810006, {SEANCE_ATTACK(u"08"), nullptr}, {2307, 0}},
    {6810007, {SEANCE_ATTACK(u"09"), nullptr}, {2308, 0}},
    {6810008, {SEANCE_ATTACK(u"10"), nullptr}, {2309, 0}},
    {6820001, {SEANCE_ATTACK(u"17"), SEANCE_ATTACK(u"18")}, {2310, 2311}},
    {6820002, {SEANCE_ATTACK(u"12"), nullptr}, {2312, 0}},
    {6820003, {SEANCE_ATTACK(u"11"), nullptr}, {2313, 0}},
    {6820004, {SEANCE_ATTACK(u"05"), SEANCE_ATTACK(u"06")}, {2314, 2315}},
    {6820005, {SEANCE_ATTACK(u"15"), nullptr}, {2316, 0}},
    {6820006, {SEANCE_ATTACK(u"16"), nullptr}, {2317, 0}},
    {6820007, {SEANCE_ATTACK(u"19"), nullptr}, {2318, 0}},
    {6820008, {SEANCE_ATTACK(u"13"), SEANCE_ATTACK(u"14")}, {2319, 2320}},
    {6830001, {SEANCE_ATTACK(u"20"), SEANCE_ATTACK(u"21")}, {2321, 2322}},
    {6830002, {SEANCE_ATTACK(u"22"), SEANCE_ATTACK(u"23")}, {2323, 2324}},
};

#undef SEANCE_ATTACK

// The Seance's attack sound for its current action (2 the first, 3 the second).
void PlaySeanceAttackSound(jObject_Seance& s, jObject_Effect& e) {
    const int action = s.GetAction();
    if (action != 2 && action != 3) return;
    for (const SeanceAttackSounds& row : kSeanceAttackSounds)
        if (row.kind == s.m_nKind) {
            PlayCompanionAttackSound(s, e, row.slot[action - 2], row.file[action - 2]);
            return;
        }
}

}  // namespace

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

jObject_Effect* MyStage::CreateSeanceEffect(int ownerIndex, int kind, int value) {
    if (!g_pProject || !g_pProject->GetMap() || kind < 8000 || kind > 8999) return nullptr;
    jObject_Seance* seance = nullptr;
    for (int i = 0; i < jProject::kSeances && !seance; ++i) {
        jObject_Seance* s = g_pProject->m_Seances.Get(i);
        if (s->GetOwner() && s->OwnerIndex() == ownerIndex) seance = s;
    }
    if (!seance) return nullptr;
    jObject_Effect* e = FreeEffect();
    if (!e) return nullptr;
    e->m_nKind = kind;
    e->SetSprite(GetEffectSprite(kind));
    e->m_pMotion = GetEffectMotion(kind);
    e->ChangeAction(0);
    e->SetLoop(false);
    e->SetPos(RoundTenth(seance->GetX()), RoundTenth(seance->GetY()));
    e->SetDirection(seance->GetDirection());
    e->SetMapLayer(seance->m_byLayer);
    e->m_nServerId = ownerIndex;
    e->m_nAttack = value;
    e->m_byOwnerType = 5;  // a Seance's: its hits report their source as 2
    e->m_bActive = e->m_bShow = true;
    PlaySeanceAttackSound(*seance, *e);
    return e;
}
