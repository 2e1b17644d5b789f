// Hair accessories and weapon accessories: level, values raised by the item's own bytes, and the
// weapon classes an accessory serves.
#include "ui/ToolTipAccessory.h"

#include <initializer_list>

#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "game/MyInfoState.h"
#include "features/CashShopMouse.h"
#include "ui/ToolTipLookLines.h"
#include "ui/ToolTipOptions.h"

using namespace equiptip;
using namespace looktip;

namespace {

// A value with the part the item's upgrade byte adds: the white value and, on its own line, the
// red part; with no value of its own the red part alone follows the label.
void UpgradedValue(int label, int value, int part, std::u16string_view valuePattern) {
    if (value != 0) {
        Label(label);
        Value(valuePattern, {value}, kTipWhite);
        if (part > 0) Value(u" +%d", {part}, kTipRed);
    } else if (part > 0) {
        Label(label);
        Value(valuePattern, {part}, kTipRed);
    }
}

// The eight bonus slots of a weapon accessory (slot k is the byte at offset 15 + k).
constexpr int kAccSlots[8] = {0, 1, 2, 3, 4, 5, 13, 14};
constexpr int kAccSlotLabels[8] = {1130152, 1130153, 1130154, 1130155, 151000, 151001, 1130156, 1130157};

bool AnyItemBonus(const _ITEM_INFO& item) {
    for (int k : kAccSlots)
        if (SignedByteAt(item, 15 + k) > 0) return true;
    return false;
}

// The bonus values of the cash-shop product under the mouse, as the shop's hover keeps them.
int ShopBonus(int k) { return static_cast<int8_t>(g_abCashTipOption[k]); }

bool AnyShopBonus() {
    for (int k : kAccSlots)
        if (ShopBonus(k) > 0) return true;
    return false;
}

// Weapons that never take an accessory.
bool NoAccessoryWeapon(int32_t id) {
    static constexpr int32_t kRanges[][2] = {
        {8090011, 8090020}, {8090111, 8090141}, {8090151, 8090151}, {8090161, 8090161},
        {8090171, 8090173}, {8090181, 8090183}, {8090191, 8090192},
    };
    for (const auto& r : kRanges)
        if (In(id, r[0], r[1])) return true;
    return false;
}

// The value of a job line: the record's value with the enhancement, the enhancement in red after it.
void JobValue(int label, int value, int32_t e, std::u16string_view partPattern) {
    Label(label);
    if (e > 0) {
        Piece(u" %d", {Add32(value, e)}, kTipWhite);
        Value(partPattern, {e}, kTipRed);
    } else {
        Value(u" %d", {Add32(value, e)}, kTipWhite);
    }
}

}  // namespace

bool FitsWeaponAccessory(int32_t weaponId, int32_t accessoryId) {
    if (weaponId <= 0 || accessoryId < 0 || NoAccessoryWeapon(weaponId)) return false;
    const ItemRec8010000* weapon = g_ItemManager.FindItem(weaponId);
    if (!weapon) return false;
    // The weapon's class (1-12) picks one of the row's twelve flags; any other class fits nothing.
    const int weaponClass = weapon->b7;
    if (weaponClass < 1 || weaponClass > 12) return false;
    for (const WeaponAccRow& row : g_WeaponAccList)
        if (row.id == accessoryId) return row.flags[weaponClass - 1];
    return false;
}

void AddHairAccessoryLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const ItemRec7300001* r = g_ItemManager.FindItem7300001(item.nItemID);
    if (!r) return;
    SetCannotUse(call, false);
    SexTitle(call, r->name.s, r->b1[0], r->classValue);
    Value(u"%s", {r->description.s}, kTipGreen);
    LevelLine(r->b1[1], u" %d");
    // Values 1-4 take the bonus bytes 15, 17, 16 and 18: the second and third are crossed.
    struct Base {
        int label, bonusOffset;
    };
    static constexpr Base kBases[4] = {{1015096, 15}, {1015094, 17}, {1015013, 16}, {1015070, 18}};
    for (int i = 0; i < 4; ++i) {
        const int v = r->w7[i], b = SignedByteAt(item, kBases[i].bonusOffset);
        if (v <= 0 && b <= 0) continue;
        Label(kBases[i].label);
        Value(u" %d", {b > 0 ? v + b : v}, kTipWhite);
    }
    UpgradedValue(220035, r->w2, Mul32(SignedByteAt(item, 14), 28), u"%d");
    UpgradedValue(1015095, r->w7[4], Mul32(SignedByteAt(item, 11), 4), u" %d");
    PositiveStat(1015077, r->w7[5], u" %d");
    PositiveStat(1015008, r->w7[6], u" %d");
    if (item.nItemID == 7380001 || item.nItemID == 7380002) PlainLine(1015289, kTipGreen);
}

void AddWeaponAccessoryLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const ItemRec7410000* r = g_ItemManager.FindItem7410000(id);
    if (!r) return;
    SetCannotUse(call, false);
    const bool itemBonus = AnyItemBonus(item);
    const bool shopBonus = call.bCashShopOpen && AnyShopBonus();
    uint32_t colour = kTitleColour;
    if (itemBonus || shopBonus) colour = kTipYellow;
    else if (!FitsWeaponAccessory(g_MyInfoState.m_aEquip[0].nItemID, id)) colour = kTipRed;
    TitleLine(call, r->name.s, colour, false);
    LevelLine(r->b1[2], u" %d");
    const int32_t e = g_ItemManager.SumSlotValues(item);
    const bool magicJob = PlayerJob() == 3 || PlayerJob() == 8;
    if (r->w2[0] > 0 && !magicJob) JobValue(1015003, r->w2[0], e, u" +%d");
    if (r->w2[1] > 0 && magicJob) JobValue(1015026, r->w2[1], e, u"+%d");
    Piece(u"%s ", {TipText(1130151)}, kTipLabel);
    FixedText kinds;
    GetWeaponAccKindList(id, kinds);
    Value(u"%s", {kinds.view()}, kTipWhite);
    TipValueLine(TipText(1074281), kTipGreen);
    if (In(id, 7419001, 7419174)) {
        FixedText note;
        note.Format(u"%s", {TipText(1015289)});
        if (!note.empty()) TipValueLine(note.c_str(), kTipGreen);
    }
    if (!itemBonus && !shopBonus) return;
    // While the shop is open the hovered product's values stand for the item's.
    for (int i = 0; i < 8; ++i) {
        const int k = kAccSlots[i];
        const int v = call.bCashShopOpen ? ShopBonus(k) : SignedByteAt(item, 15 + k);
        if (v <= 0) continue;
        Label(kAccSlotLabels[i], kTipYellow);
        Value(u" : %d", {v}, kTipWhite);
    }
}
