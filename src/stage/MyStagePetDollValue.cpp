// Messages 263 and 445: a new value 2 for a player's pet or doll. A companion on screen only
// takes the value; a gone or disappearing one comes back from its owner's record.
#include "core/PlayerIndex.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageCompanionPools.h"
#include "world/jProject.h"

using companions::CompanionOf;
using companions::IsPresent;

namespace {

// Value 2 is the second of a record's values.
constexpr int kValue2 = 1;

// What differs between pets and dolls: the pool, the records, the values of an object and the
// re-creation from a record.
template <class Pool>
struct CompanionKind {
    Pool& pool;
    MyStage::CompanionRecord& mine;
    MyStage::CompanionRecord* (MyStage::*recordOf)(const jObject_Player*);
    MyStage::CompanionValues* (MyStage::*valuesOf)(const jObject_PET*);
    jObject_PET* (*create)(MyStage&, const MyStage::CompanionRecord&, jObject* owner, bool mine);
};

template <class Pool>
void ApplyValue(MyStage& stage, const CompanionKind<Pool>& k, int32_t id, int32_t value) {
    if (id == g_nMyPlayerIndex) {
        jObject_PET* own = k.pool.Get(0);
        MyStage::CompanionRecord& r = k.mine;
        if (IsPresent(own)) {
            if (MyStage::CompanionValues* v = (stage.*k.valuesOf)(own)) v->anValue[kValue2] = value;
        } else if (r.nItem > 0) {
            r.anValue[kValue2] = value;
            k.create(stage, r, stage.m_pMyPlayer, true);
        }
        if (r.nItem > 0) r.anValue[kValue2] = value;
        return;
    }
    jObject_PET* companion = CompanionOf(k.pool, id, 1);
    auto* player = dynamic_cast<jObject_Player*>(stage.FindPlayer(id, 1));
    MyStage::CompanionRecord* r = (stage.*k.recordOf)(player);
    if (!player || !r) return;
    if (IsPresent(companion)) {
        if (MyStage::CompanionValues* v = (stage.*k.valuesOf)(companion)) v->anValue[kValue2] = value;
        return;
    }
    if (companion) companion->m_bActive = false;
    if (r->nItem <= 0) return;
    r->anValue[kValue2] = value;
    k.create(stage, *r, player, false);
}

// The local pet comes back without its fifth value and option, another player's with them.
jObject_PET* RecreatePet(MyStage& s, const MyStage::CompanionRecord& r, jObject* owner, bool mine) {
    const int* v = r.anValue;
    return s.CreatePet(r.nItem, r.szName, r.nLevel, v[0], v[1], v[2], v[3], mine ? 0 : v[4], mine ? 0 : r.nOption,
                       owner, mine);
}
jObject_PET* RecreateDoll(MyStage& s, const MyStage::CompanionRecord& r, jObject* owner, bool mine) {
    return s.CreateDoll(r.nItem, r.szName, r.nLevel, r.anValue[0], r.anValue[1], r.anValue[2], owner, mine);
}

}  // namespace

void MyStage::ApplyPetValue(const PKT_PET_263& record) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const CompanionKind<decltype(g_pProject->m_Pets)> pets{g_pProject->m_Pets, m_MyPetRecord, &MyStage::PlayerPetRecord,
                                                           &MyStage::PetValues, RecreatePet};
    ApplyValue(*this, pets, record.Get<int32_t>(12), record.Get<int32_t>(16));
}

void MyStage::ApplyDollValue(const PKT_SC_445& record) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    // No dolls on the league arenas: not even the stored value changes there.
    if (IsLeagueArenaMap() || IsLeagueArenaMap2()) return;
    const CompanionKind<decltype(g_pProject->m_Kind3Pets)> dolls{g_pProject->m_Kind3Pets, m_MyDollRecord,
                                                                 &MyStage::PlayerDollRecord, &MyStage::DollValues,
                                                                 RecreateDoll};
    ApplyValue(*this, dolls, record.Get<int32_t>(12), record.Get<int32_t>(16));
}

