#include "ui/StaticRenderBoardPets.h"

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "ui/StaticRenderCaptions.h"

namespace board_pets {

constexpr int32_t kFirstCharge = 8510000, kLastCharge = 8609999;
constexpr int kGlowSize = 34;
constexpr uint32_t kGlowColour = 0xFA32FAu;
// The local player's pet charge item is worn in equipment slot 5.
constexpr int kPetSlot = 5;

struct ShownPet {
    int32_t itemId = 0, value = 0;
    bool local = false;
};

// 29278 shows the first record's player, 29279 the second's; the side flag tells which of them
// is the local player. The opponent's pet is the one the game keeps for the opponent's record.
ShownPet PetOf(const CVLKeeper& g, int id) {
    ShownPet p;
    const int record = id == 29279 ? 1 : 0;
    p.local = id == 29258 || (record == 0) == (g.m_bSideA != 0);
    if (p.local) {
        const _ITEM_INFO& worn = g_MyInfoState.m_aEquip[kPetSlot];
        p.itemId = worn.nItemID, p.value = worn.sPercent;
    } else {
        const CVLKeeper::Soul& other = g.m_aSouls[record];
        p.itemId = other.nItemId, p.value = other.wValue;
    }
    return p;
}

}  // namespace board_pets

int64_t PetChargePercent(int32_t itemId, int32_t value) {
    using namespace board_pets;
    if (itemId < kFirstCharge || itemId > kLastCharge) return -1;
    const ItemRec8510000* r = g_ItemManager.FindItem8510000(itemId);
    if (!r || r->d1[0] == 0) return -1;
    return static_cast<int64_t>(value) * 100 / static_cast<int64_t>(r->d1[0]);
}

void DrawVLKeeperPetStatic(CGUIStatic& s) {
    using namespace board_pets;
    StaticOrigin o;
    const CVLKeeper* g = g_pVLKeeper;
    if (!g || !GetStaticOrigin(s, o)) return;
    const ShownPet pet = PetOf(*g, s.m_nID);
    if (jSprite* icon = pet.itemId > 0 ? GetItemIconSprite(pet.itemId) : nullptr) icon->Draw(0, o.x, o.y);
    if (PetChargePercent(pet.itemId, pet.value) >= 100) {
        const int32_t pulse = pet.local ? g_MyInfoState.m_nEquipBlinkAlpha : g_MyInfoState.m_nOtherBlinkAlpha;
        const uint32_t alpha = static_cast<uint32_t>(pulse & 0xFF);
        g_sprFill.DrawStretch(0, o.x, o.y, kGlowSize, kGlowSize, 1, alpha << 24 | kGlowColour);
    }
    // The local pet's effect is the player state's first, the opponent's its second.
    g_MyInfoState.DrawEmitter(o.x, o.y, true, pet.local);
}
