// The lines of the grown pets 9230000-9239999: name, required level, level, experience, the
// level's five values and the five grown stats of the packed stat word.
#include "platform/Crt.h"
#include "data/CItemManager.h"
#include "data/PetLevelTable.h"
#include "game/MyInfoState.h"
#include "gui/HoverInfo.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/WindowItemRecords.h"
#include "ui/ToolTipPet.h"

using namespace equiptip;

// The pet-progress state of the pet 9232112 that the field server sends.
int32_t g_nPetProgressState = 0;

namespace {

// Builds the tooltip lines of a grown pet, a record of kind 3, from its level, experience and a
// packed stat word. GatherGrownPet takes these from the own pet, the item record or a hovered
// list; AddGrownPetLines then reads the level's table row, completes the experience where only the
// table has it, and prints. The word is handed to SetPetTime before the notice flag is read, and
// SplitPetTime turns it into the five stats of the last lines. The stage line depends on
// g_nPetProgressState, which is kept between calls.
constexpr int32_t kNamedPet = 9232112;

// When expFromTable is set, exp is not final yet: the caller fills it from the level's row, which
// it can look up only once the level is known.
struct GrownPet {
    char16_t name[257] = {};
    int level = 1;
    int32_t word = 0, exp = 0;
    bool expFromTable = false;
};

const _ITEM_INFO* ListRecord(int page, int slot) {
    // The slot is checked before either array is indexed. Null also stands for any page but 21 and
    // 22, so the caller can go on to its other page cases.
    if (slot < 0 || slot >= 12) return nullptr;
    if (page == 21) return &g_MyInfoState.m_aItemListA[slot];
    if (page == 22) return &g_MyInfoState.m_aItemListB[slot];
    return nullptr;
}

GrownPet GatherGrownPet(const _ITEM_INFO& item) {
    GrownPet p;
    const int page = g_HoverInfo.nKind, slot = g_HoverInfo.nIndex;
    PetNameOf(item, p.name, page == 0 ? 20 : 257);
    if (OwnPetShown()) {
        const MyPetInfo& info = g_MyInfoState.m_PetInfo;
        OwnPetName(p.name, 257);
        p.level = info.m_byPetLevel;
        // m_nPetValue2 is the packed stat word here, while an ordinary pet keeps its hit points in
        // the same field. anState8[0] of an item record has the same double use.
        p.word = info.m_nPetValue2;
        p.exp = info.m_nPetValue3;
        return p;
    }
    if (page == 0 || page == 5 || PetSlotWindowReports()) {
        // The viewed and the inspected characters' pets come with their equipment record.
        p.level = item.byState7;
        p.word = item.anState8[0];
        p.exp = item.anState8[1];
        return p;
    }
    // None of the sources below gives an experience, so the level's table value stands in and the
    // line reads 100.0%.
    p.expFromTable = true;
    if (const _ITEM_INFO* r = ListRecord(page, slot)) {
        p.level = r->byState7;
        p.word = r->anState8[0];
    } else if (page == 10 || page == 11 || page == 999) {
        p.level = item.byState7;
        p.word = item.anState8[0];
    } else {
        p.level = 1;
        p.word = 0;
        if (page != 23 && page != 24 && slot >= 0 && slot < MyInfoState::kInvenSlots)
            p.word = g_MyInfoState.m_aInven[4][slot].anState8[0];
    }
    return p;
}

}  // namespace

void AddGrownPetLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    SetCannotUse(call, true, true);
    const PetItemRec* rec = g_ItemManager.FindItem9210000(id);
    if (!rec) return;
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(rec->classValue));
    FixedText title;
    // The named pet has a title text of its own, except with bCashShopOpen set, when the record's
    // name is shown as for other pets.
    if (!call.bCashShopOpen && id == kNamedPet) title.Assign(TipText(1015322));
    else title.Format(u"%s", {rec->name});
    TitleLine(call, title.c_str(), 0xFF54B1FFu, false);
    if (PetKindByte(*rec) != 3) return;
    GrownPet pet = GatherGrownPet(item);
    PetLevelRow row;
    // A level outside the record's ten has no table values.
    const bool hasRow = PetLevelOf(*rec, pet.level, row);
    if (pet.expFromTable) pet.exp = row.nExp;

    Label(1015063);
    // A stored name that is the number 1015322 stands for that text id and is shown as the text,
    // not as digits. The cash shop case comes first and ignores the stored name.
    const char16_t* name = call.bCashShopOpen ? rec->name : plat::Wtoi(pet.name) == 1015322 ? TipText(1015322) : pet.name;
    Value(u" %s", {name}, kTipWhite);
    const int required = PetRequiredLevel(*rec);
    Label(220006);
    Value(u" %d", {required}, PlayerLevel() < required ? kTipRed : kTipWhite);
    Label(1015022);
    Value(u" %d", {pet.level}, kTipWhite);
    if (hasRow) {
        const uint32_t need = static_cast<uint32_t>(row.nExp);
        if (need != 0) {
            Label(151021);
            Value(u" %.1f%%", {static_cast<double>(pet.exp) / static_cast<double>(need) * 100.0}, kTipWhite);
        }
        Label(151020);
        Value(u" +%d", {static_cast<int32_t>(row.nGaugeAMax)}, kTipWhite);
        static constexpr int kValueLabels[4] = {1015005, 1130148, 1130149, 1015036};
        for (int i = 0; i < 4; ++i) {
            Label(kValueLabels[i]);
            Value(u" +%d", {static_cast<int>(row.anValue[i])}, kTipWhite);
        }
    }
    // States 1 to 3 pick the texts 1015323 to 1015325, so state 2 shows 1015324. Any other state
    // adds no line.
    if (id == kNamedPet && g_nPetProgressState >= 1 && g_nPetProgressState <= 3)
        TipValueLine(TipText(1015322 + g_nPetProgressState), kTipYellow);
    g_ItemManager.SetPetTime(pet.word, id);
    // The five stats follow in two cases: a negative date with no notice flag for the id, or the
    // pet 9232065 on any page but 23. Otherwise the tooltip ends here.
    if (!((item.nDate < 0 && !g_ItemManager.GetNoticeFlag(id)) || (id == 9232065 && g_HoverInfo.nKind != 23))) return;
    int32_t stats[5];
    CItemManager::SplitPetTime(pet.word, stats);
    Label(1022084);
    Piece(u" +%d \t\t\t", {stats[0]}, kTipWhite);
    Label(1022080);
    Value(u" +%d", {stats[1]}, kTipWhite);
    Label(1130150);
    Piece(u" +%d\t", {stats[2]}, kTipWhite);
    Label(1022060);
    Value(u" +%d", {stats[3]}, kTipWhite);
    Label(1022082);
    Value(u" +%d", {stats[4]}, kTipWhite);
}
