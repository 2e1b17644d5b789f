// TODO(stage): replaced by the stage's equipment dressing, quest marks and resource holders.
#include "stage/NpcStagePending.h"

#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_NPC.h"
#include "stage/MyStage.h"

jSprite* g_pShopSignSprite = nullptr;
jSprite* g_apQuestMarkSprite[3] = {};
jMotion* g_apQuestMarkMotion[3] = {};

namespace {
struct IdRange {
    int first, last;
};

// All these ids also lie inside kMantle. The gaps count: 8493510 falls between the first two
// ranges and does not spin.
constexpr IdRange kSpinning[] = {{8493501, 8493506}, {8493521, 8493525}, {8494511, 8494511},
                                 {8494831, 8494831}, {8497116, 8497116}, {8497145, 8497145}};

// Both ends of a range are inclusive, and the array size is deduced, so a table can grow without
// changes here.
template <size_t N>
bool InRanges(int id, const IdRange (&ranges)[N]) {
    for (const IdRange& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

constexpr IdRange kDress[] = {{8110000, 8209999}, {18110000, 18209999}};
constexpr IdRange kDress2[] = {{9510000, 9609999}};
constexpr IdRange kEye[] = {{9110000, 9209999}};
constexpr IdRange kFace[] = {{8710000, 8799999}};
constexpr IdRange kFace2[] = {{9410000, 9509999}};
constexpr IdRange kHat[] = {{8610000, 8689999}};
constexpr IdRange kHair[] = {{9010000, 9109999}};
constexpr IdRange kMantle[] = {{8410000, 8509999}};
// The ranges are not contiguous: 7950000, for example, matches none and is not worn.
constexpr IdRange kWeapon[] = {{8010000, 8099999},   {9300000, 9399999},   {7910000, 7929999}, {7930000, 7939999},
                               {7940000, 7949999},   {17930000, 17959999}, {18010000, 18089999}};
constexpr IdRange kHairAcc[] = {{7300001, 7399999}};
constexpr IdRange kWeaponAcc[] = {{7410000, 7419999}};

// An id outside the table leaves the layer untouched. Zero is in no table, so it serves as
// "nothing worn".
template <size_t N>
void Wear(jObject_EquipNPC& npc, EquipLayer layer, int id, const IdRange (&ranges)[N]) {
    if (!InRanges(id, ranges)) return;
    npc.SetLayer(layer, GetAvatarSprite(id), GetAvatarMotion(id));
    jMotionInstance& l = npc.Layer(layer);
    // The layer has its own position, so it is given the NPC's current one.
    l.m_dX = npc.GetX();
    l.m_dY = npc.GetY();
    l.m_nItemId = id;
}
}  // namespace

bool IsSpinningItem(int itemId) { return InRanges(itemId, kSpinning); }

// Returns false only for a null NPC; an id that its table rejects just leaves that layer empty and
// is not reported.
bool MyStage::DressEquipNPC(jObject_EquipNPC* npc, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                            int eye, int face, int face2, int hairAcc, int weaponAcc) {
    if (!npc) return false;
    // Clearing comes first because Wear skips rejected ids; otherwise an item from an earlier
    // dressing would stay on. The Spare layer keeps its content.
    for (int i = 0; i < jObject_EquipNPC::kDressedLayers; ++i)
        if (i != static_cast<int>(EquipLayer::Spare)) npc->ClearLayer(static_cast<EquipLayer>(i));
    Wear(*npc, EquipLayer::Weapon, weapon, kWeapon);
    Wear(*npc, EquipLayer::Dress, dress, kDress);
    Wear(*npc, EquipLayer::Dress2, dress2, kDress2);
    Wear(*npc, EquipLayer::Mantle, mantle, kMantle);
    // Hat and hair share one layer and a valid hat wins: hat 8610005 with hair 9010001 shows only
    // the hat, while hat 0 falls through to the hair.
    if (InRanges(hat, kHat))
        Wear(*npc, EquipLayer::Hair, hat, kHat);
    else
        Wear(*npc, EquipLayer::Hair, hair, kHair);
    Wear(*npc, EquipLayer::Eye, eye, kEye);
    Wear(*npc, EquipLayer::Face, face, kFace);
    Wear(*npc, EquipLayer::Face2, face2, kFace2);
    Wear(*npc, EquipLayer::HairAcc, hairAcc, kHairAcc);
    Wear(*npc, EquipLayer::WeaponAcc, weaponAcc, kWeaponAcc);
    return true;
}
