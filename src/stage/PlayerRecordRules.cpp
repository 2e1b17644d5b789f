/*
 * Serves the player-record appliers with companion lookups, dressing and companion creation, so
 * that they can work with jObject pointers and plain arrays. Lookups go to the pools of g_pProject
 * and give null without a project; creation and dressing are handed to the MyStage passed in. A
 * typical path creates a companion, then passes the returned pointer to GiveSeanceValues or
 * SetPetMode, which check its real type and do nothing for null or another kind.
 */
#include "stage/PlayerRecordRules.h"

#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace record_rules {

// The local player's companions are taken by position, slot 0 of each pool, and not by id;
// activity is not tested here.
jObject* LocalSeance() { return g_pProject ? g_pProject->m_Seances.Get(0) : nullptr; }
jObject* LocalPet() { return g_pProject ? g_pProject->m_Pets.Get(0) : nullptr; }
jObject* LocalDoll() { return g_pProject ? g_pProject->m_Kind3Pets.Get(0) : nullptr; }

namespace {
template <class Pool>
jObject* FirstOfOwner(Pool& pool, int32_t id) {
    // The scan compares the id stored in the companion itself and stops at the first active match,
    // so a second companion with the same id in one pool is not seen.
    for (auto& o : pool)
        if (o.m_bActive && o.m_nServerId == id) return &o;
    return nullptr;
}
}  // namespace

jObject* FindSeanceOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Seances, id) : nullptr; }
jObject* FindPetOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Pets, id) : nullptr; }
jObject* FindDollOf(int32_t id) { return g_pProject ? FirstOfOwner(g_pProject->m_Kind3Pets, id) : nullptr; }

// Null gives 0, so a caller can compare the item with a record's without testing the pointer
// first.
int32_t CompanionItem(jObject* companion) { return companion ? companion->m_nKind : 0; }

int32_t PetAccessory(jObject* pet) {
    auto* p = dynamic_cast<jObject_PET*>(pet);
    return p ? p->m_nAccessoryId : 0;
}

bool IsActive(jObject* companion) { return companion && companion->m_bActive; }

void StartDisappearing(jObject* companion, float alpha) {
    if (!companion) return;
    // The state changes for any companion, but only a jObject_PET or a Seance also receives the
    // alpha, each through its own fade members.
    companion->m_nState = 2;
    if (auto* pet = dynamic_cast<jObject_PET*>(companion)) {
        pet->m_nFadeMode = 2;
        pet->m_fFadeAlpha = alpha;
    } else if (auto* s = dynamic_cast<jObject_Seance*>(companion)) {
        s->m_cFadeState = 2;
        s->SetAlpha(alpha);
    }
}

// The order in m_abyLookValue is fixed here as c, name colour, attribute 71. The signed colour
// keeps its bits when stored: -1 becomes 255.
void GiveSeanceValues(jObject* seance, int32_t a, int32_t b, uint8_t c, int8_t nameColour, uint8_t attr71) {
    auto* s = dynamic_cast<jObject_Seance*>(seance);
    if (!s) return;
    s->SetOwnerValue1(a);
    s->SetOwnerValue2(b);
    s->m_abyLookValue[0] = c;
    s->m_abyLookValue[1] = static_cast<uint8_t>(nameColour);
    s->m_abyLookValue[2] = attr71;
}

void SetPetMode(jObject* pet, int mode) {
    // The mode is narrowed to 16 bits, so callers must stay within -32768 to 32767.
    if (auto* p = dynamic_cast<jObject_PET*>(pet)) p->SetMode(static_cast<int16_t>(mode));
}

namespace {
MyStage::WornItemSet WornSetOf(const int32_t (&worn)[12]) {
    MyStage::WornItemSet w{};
    // The source has twelve ints, which is the upper limit for kWornItems; the order is kept, so
    // callers must already have arranged the items in worn order.
    for (int i = 0; i < MyStage::kWornItems; ++i) w[static_cast<size_t>(i)] = worn[i];
    return w;
}
}  // namespace

void DressPlayer(MyStage& stage, jObject_Player* player, const int32_t (&worn)[12]) {
    stage.DressPlayer(player, WornSetOf(worn));
}

void DressMyPlayer(MyStage& stage, jObject_MyPlayer* player, const int32_t (&worn)[12]) {
    stage.DressMyPlayer(player, WornSetOf(worn));
}

jObject* CreateSeance(MyStage& stage, int32_t item, uint8_t seanceByte, jObject* owner, bool local) {
    return stage.CreateSeance(item, seanceByte, owner, local);
}

jObject* CreatePet(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&v)[5],
                   uint8_t option, jObject* owner, bool local) {
    // The values are passed in array order, v[0] first. The per-slot cells of record_companions
    // are not reset here, unlike in the CreatePet of that namespace.
    return stage.CreatePet(item, name, level, v[0], v[1], v[2], v[3], v[4], option, owner, local);
}

jObject* CreateDoll(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&v)[3],
                    jObject* owner, bool local) {
    return stage.CreateDoll(item, name, level, v[0], v[1], v[2], owner, local);
}

}  // namespace record_rules

// TODO(stage): until the appearance rules, the dressing and the companions arrive.
namespace record_rules {
void HideParts(int32_t (&)[12], const uint8_t (&)[7]) {}
void FusedPetHat(int32_t, int32_t&) {}
void Transform(MyStage&, jObject*, int, int) {}
void TransformMode3(MyStage&, jObject*, int) {}
void VlmForm(MyStage&, jObject*, int32_t, int16_t) {}
void SoulAura(MyStage&, jObject*, int32_t) {}
void DecorateLayers(jObject*, uint8_t, int16_t, uint8_t, int16_t, uint8_t, uint8_t, uint8_t) {}
void Wedding(MyStage&, jObject*, int) {}
void StateEffect(MyStage&, jObject*, int16_t, int16_t) {}
void EffectItem(MyStage&, jObject*, int32_t) {}
void ReplayInfo(const PKT_PLAYER_INFO&) {}
void ReplaySight(const PlayerSightEntry&) {}
void ArmStatusCheck(jObject*) {}
int PetKindByte(jObject*) { return 0; }
void SetPetValue16(jObject*, int16_t) {}
void SetVlmLayer(jObject*, uint8_t, int16_t) {}
void FixedCostume(uint8_t, int32_t (&)[12]) {}
void SoulPanelSelected() {}
void Balloon(MyStage&, int32_t, const uint8_t*, uint32_t, int32_t) {}
}  // namespace record_rules
