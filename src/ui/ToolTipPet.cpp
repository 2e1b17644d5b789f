// The lines of the pets 9210000-9299999: the pet's name, level, hit points, experience, attack
// and defence at its level, from wherever the pet is shown.
#include "ui/ToolTipPet.h"

#include <cmath>
#include <cstring>

#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/PetLevelTable.h"
#include "game/MyInfoState.h"
#include "gui/HoverInfo.h"
#include "objects/jObject_PET.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/StaticMouse.h"
#include "ui/WindowItemRecords.h"
#include "world/jProject.h"

using namespace equiptip;

namespace {

// Builds the tooltip lines of a pet item from its data record and from a level, hit points and
// experience whose source depends on the hovered page. AddPetLines looks up the record, GatherPet
// picks the source by g_HoverInfo.nKind and reads the level's table row, and the lines are printed
// from both. Hover state, own pet info and pet pool are globals read anew on each call, so nothing
// is kept between calls. The name helpers and the tests for where a pet is shown also serve the
// grown pets' lines.
struct ShownPet {
    char16_t name[257] = {};
    int level = 1;
    int32_t hp = 0, exp = 0;
    int64_t maxHp = 0;
};

// The local pet object (the first of the pet pool); null without a project.
jObject_PET* LocalPet() { return g_pProject ? g_pProject->GetPet(0) : nullptr; }

// The pet equipment's bonus the own pet's maximum takes.
int OwnPetBonus() {
    const jObject_PET* pet = LocalPet();
    return pet ? PetAccessoryBonus(pet->m_nAccessoryId) : 0;
}

// The values of the pet by where it is shown; false when its level has no table row.
bool GatherPet(const ItemTipCall& call, const PetItemRec& rec, ShownPet& out, PetLevelRow& row) {
    const _ITEM_INFO& item = call.item;
    const int page = g_HoverInfo.nKind, slot = g_HoverInfo.nIndex;
    PetNameOf(item, out.name, 257);
    // fromItem has level, hit points and experience read from the item record further down.
    // tableLevel is for sources that give a level alone: hit points and experience then come from
    // the table row, so page 21 shows full hit points and 100.0%.
    bool fromItem = true, bonus = false, tableLevel = false;
    if (page == 0) {
        // The viewed and the inspected characters' pets come with their equipment record.
        bonus = !g_bOtherEquipHover;
        if (OwnPetShown()) {
            const MyPetInfo& own = g_MyInfoState.m_PetInfo;
            fromItem = false;
            OwnPetName(out.name, 257);
            out.level = own.m_byPetLevel;
            out.hp = own.m_nPetValue2;
            // The live pet object's experience goes before the stored value, which serves only
            // while there is no such object.
            const jObject_PET* pet = LocalPet();
            out.exp = pet ? pet->GetExp() : own.m_nPetValue3;
        }
    } else if (page == 5 || PetSlotWindowReports()) {
        // The record itself, read below.
    } else if (page == 21 || page == 22) {
        // The two lists hold 12 records each; a slot outside 0-11 falls back to level 1.
        const bool inRange = slot >= 0 && slot < 12;
        out.level = inRange ? (page == 21 ? g_MyInfoState.m_aItemListA : g_MyInfoState.m_aItemListB)[slot].byState7 : 1;
        tableLevel = true;
        fromItem = false;
    } else if (page == 10 || page == 11 || page == 999) {
        out.level = item.byState7;
        out.hp = item.anState8[0];
        fromItem = false;
        // These pages leave early because they mix sources: hit points from the item, experience
        // and maximum from the row, and no accessory bonus.
        if (!PetLevelOf(rec, out.level, row)) return false;
        out.exp = row.nExp;
        out.maxHp = row.nGaugeAMax;
        return true;
    } else {
        out.level = 1;
        tableLevel = true;
        fromItem = false;
    }
    if (fromItem) {
        out.level = item.byState7;
        out.hp = item.anState8[0];
        out.exp = item.anState8[1];
    }
    if (!PetLevelOf(rec, out.level, row)) return false;
    if (tableLevel) {
        out.hp = static_cast<int32_t>(row.nGaugeAMax);
        out.exp = row.nExp;
    }
    // Widened to 64 bits before the addition, so a large table maximum plus the bonus does not
    // wrap.
    out.maxHp = int64_t{row.nGaugeAMax} + (bonus ? OwnPetBonus() : 0);
    return true;
}

}  // namespace

bool OwnPetShown() {
    // Other characters' equipment is hovered as page 0 too, so the page alone does not identify
    // the own pet; the two flags and dialog 71327 rule those views out.
    return g_HoverInfo.nKind == 0 && !g_bOtherEquipHover && !g_bInspectInventory && !TipShownDialog(71327);
}

void OwnPetName(char16_t* out, int cap) {
    if (!out || cap <= 0) return;
    const char16_t* name = g_MyInfoState.m_PetInfo.szName;
    int n = 0;
    // The test n + 1 < cap keeps room for the terminator: a cap of 5 copies at most 4 characters,
    // and a cap of 1 leaves an empty name.
    for (; n < 19 && n + 1 < cap && name[n]; ++n) out[n] = name[n];
    out[n] = 0;
    NeutraliseColourTags(out);
}

bool PetSlotWindowReports() {
    if (TipShownDialog(70513) && g_SpecialSlotReportFlags[kReportShoutSlot]) return true;
    CGUIDialog* d = TipShownDialog(71356);
    return d && ((TipSlotOver(d, 71357) && g_SpecialSlotReportFlags[kReportSecondShoutFirst]) ||
                 (TipSlotOver(d, 71360) && g_SpecialSlotReportFlags[kReportSecondShoutSecond]));
}

float PetLevelProgress(const PetItemRec& rec, int level, int32_t exp) {
    if (level < 1 || level > 10) return 0.0f;
    int64_t base = 0;
    // Sums the needs of the levels below. With needs of 100 and 200, level 2 and exp 150 give base
    // 100 and (150 - 100) * 100 / 200 = 25. The result is not clamped to 0-100.
    for (int l = 1; l < level; ++l) base += rec.lines[l - 1].j;
    const int64_t need = rec.lines[level - 1].j;
    if (need == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(exp - base) * 100.0 / static_cast<double>(need));
}

void PetNameFromBytes(const uint8_t* bytes, char16_t* out, int cap) {
    if (!out || cap <= 0) return;
    char narrow[20] = {};
    // The buffer is zeroed and one byte longer than the copy, so a name filling all 19 bytes still
    // ends. The caller must supply 19 readable bytes.
    std::memcpy(narrow, bytes, 19);
    AnsiToWide(out, narrow, g_nCodePage, cap < 20 ? cap : 20);
    NeutraliseColourTags(out);
}

void AddPetLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    // Comes before the lookup, so an id without a record is marked as well.
    if (id > 0) SetCannotUse(call, true, true);
    const PetItemRec* rec = g_ItemManager.FindItem9210000(id);
    if (!rec) return;
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(rec->classValue));
    FixedText title;
    const PetItemRec* owner = call.anOwner[0] > 0 ? g_ItemManager.FindItem9210000(call.anOwner[0]) : nullptr;
    if (owner) title.Format(TipText(1015321), {owner->name});
    else title.Format(u"%s", {rec->name});
    TitleLine(call, title.c_str(), owner ? 0xFFFF8040u : 0xFF54B1FFu, false);
    const int mode = PetKindByte(*rec);
    // Other kinds end after the title. Kind 2 goes on with name, levels and type line, but without
    // the hit points, experience, attack and defence of kind 1.
    if (mode != 1 && mode != 2) return;
    ShownPet pet;
    PetLevelRow row;
    // A level outside the record's ten has no values to show beside the level itself.
    const bool hasRow = GatherPet(call, *rec, pet, row);
    Label(1015063);
    Value(u" %s", {static_cast<const char16_t*>(pet.name)}, kTipWhite);
    const int required = PetRequiredLevel(*rec);
    Label(220006);
    Value(u" %d", {required}, PlayerLevel() < required ? kTipRed : kTipWhite);
    Label(1015022);
    Value(u" %d", {pet.level}, kTipWhite);
    if (mode == 1 && hasRow) {
        Label(151020);
        Value(u" %d / %d", {pet.hp, static_cast<long long>(pet.maxHp)}, kTipWhite);
        if (row.nExp != 0) {
            Label(151021);
            Value(u" %.1f%%", {static_cast<double>(pet.exp) / static_cast<double>(row.nExp) * 100.0}, kTipWhite);
        }
        Label(1015003);
        // The casts drop the fraction: a base of 55 gives 49.5 and 60.5, shown as 49 ~ 60.
        Value(u" %d ~ %d", {static_cast<int>(row.sAttackBase * 0.9), static_cast<int>(row.sAttackBase * 1.1)}, kTipWhite);
        Label(220035);
        Value(u"%d", {static_cast<int>(row.sDefence)}, kTipWhite);
    }
    if (mode == 1 && call.anOwner[0] > 0)
        if (const SkillDataRec* skill = g_M000011Tbl.Find(call.anOwner[1])) {
            Label(1015037);
            Piece(u"%s", {static_cast<const char16_t*>(skill->name)}, kTipWhite);
            Value(u"+%d", {call.anOwner[2]}, kTipRed);
        }
    const int16_t type = PetTypeOf(*rec);
    if (type == 1) TipValueLine(TipText(1015079), kTipWhite);
    else if (type == 2) TipValueLine(TipText(1015078), kTipWhite);
}
