// Putting worn-item sets onto the layers of the equipment NPCs and the players.
#include "stage/MyStage.h"

#include "media/PackLookup.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStageDressTables.h"

using namespace dress;

namespace {

template <size_t N>
void Wear(jObject_EquipNPC& npc, EquipLayer layer, int id, const std::array<IdRange, N>& ranges) {
    if (!InRanges(id, ranges)) return;
    npc.SetLayer(layer, GetAvatarSprite(id), GetAvatarMotion(id));
    jMotionInstance& l = npc.Layer(layer);
    l.m_dX = npc.GetX();
    l.m_dY = npc.GetY();
    l.m_nItemId = id;
}

}  // namespace

bool MyStage::DressEquipNPC(jObject_EquipNPC* npc, const WornItemSet& w) {
    if (!npc) return false;
    for (int i = 0; i < jObject_EquipNPC::kDressedLayers; ++i)
        if (i != static_cast<int>(EquipLayer::Spare)) npc->ClearLayer(static_cast<EquipLayer>(i));
    Wear(*npc, EquipLayer::Weapon, w[kWornWeapon], kWeapon);
    Wear(*npc, EquipLayer::Dress, w[kWornDress], kDress);
    Wear(*npc, EquipLayer::Dress2, w[kWornDress2], kDress2);
    Wear(*npc, EquipLayer::Mantle, w[kWornMantle], kMantle);
    const int hair = HairLayerItem(w[kWornHair], w[kWornHat]);
    if (hair) Wear(*npc, EquipLayer::Hair, hair, std::array<IdRange, 1>{{{hair, hair}}});
    Wear(*npc, EquipLayer::Eye, w[kWornEye], kEye);
    Wear(*npc, EquipLayer::Face, w[kWornFace], kFace);
    Wear(*npc, EquipLayer::Face2, w[kWornFace2], kFace2);
    Wear(*npc, EquipLayer::HairAcc, w[kWornHairAcc], kHairAcc);
    Wear(*npc, EquipLayer::WeaponAcc, w[kWornWeaponAcc], kWeaponAcc);
    return true;
}

bool MyStage::DressEquipNPC(jObject_EquipNPC* npc, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                            int eye, int face, int face2, int hairAcc, int weaponAcc) {
    return DressEquipNPC(npc, WornItemSet{weapon, dress, dress2, mantle, hair, hat, eye, face, face2, hairAcc,
                                          weaponAcc});
}

bool MyStage::DressPlayerLayers(jObject_Player* player, const WornItemSet&) { return player != nullptr; }
bool MyStage::DressMyPlayer(jObject_MyPlayer* player, const WornItemSet&) { return player != nullptr; }
void MyStage::DressPlayerWedding(jObject_Player*) {}
bool MyStage::DressMyPlayerVlm(jObject_MyPlayer* player) { return player != nullptr; }
bool MyStage::DressPlayerVlm(jObject_Player* player) { return player != nullptr; }

bool MyStage::DressPlayer(jObject_Player* player, const WornItemSet& items) {
    if (!DressPlayerLayers(player, items)) return false;
    DressPlayerWedding(player);
    return true;
}

bool IsSpinningItem(int itemId) { return InRanges(itemId, kSpinning); }
