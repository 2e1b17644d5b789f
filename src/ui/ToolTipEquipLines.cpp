// The line pieces of the worn-item tooltips.
#include "ui/ToolTipEquipLines.h"

#include <cstring>

#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/TblClasses.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipItem.h"

namespace equiptip {

// Builds the shared pieces of the worn-item tooltips and queues them on the font manager's box. A
// label or piece leaves the line open and a value closes it, so a caller queues Label, then any
// Piece, then Value. The composite helpers follow that order: LevelLine and UpgradesLeftLine pair
// a label with a value, and DescribedWearHead chains the flag, the price, the title, the
// description and the level. Requirements are judged against the local player's state, and record
// fields are read by byte offset, with 0 for an offset outside the record.
int SignedByteAt(const _ITEM_INFO& item, int offset) {
    if (offset < 0 || offset >= static_cast<int>(sizeof(_ITEM_INFO))) return 0;
    return static_cast<int8_t>(reinterpret_cast<const uint8_t*>(&item)[offset]);
}

// Copies the bytes because the offset need not be aligned for an int32_t. All four bytes must fit,
// so in the 184-byte record 180 is the last offset read and 181 gives 0.
int32_t Int32At(const _ITEM_INFO& item, int offset) {
    if (offset < 0 || offset + 4 > static_cast<int>(sizeof(_ITEM_INFO))) return 0;
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&item) + offset, sizeof v);
    return v;
}

// Only the part above 100 percent counts: quality 150 on a value of 200 gives 50 * 200 / 100 =
// 100. The division drops fractions, so quality 115 on 33 gives 4.
int32_t QualityBonus(int32_t qualityPercent, int32_t value) {
    if (qualityPercent <= 100) return 0;
    // In 64 bits: a quality from outside times a 16-bit value cannot overflow there.
    const int64_t v = (static_cast<int64_t>(qualityPercent) - 100) * value / 100;
    return static_cast<int32_t>(v);
}

void Label(int textId, uint32_t colour) {
    if (g_pFontManager) g_pFontManager->AddBoxTextWrapped(TipText(textId), kTipStyle, 1.0f, colour);
}

void Piece(std::u16string_view pattern, std::initializer_list<FixedArg> args, uint32_t colour) {
    if (!g_pFontManager) return;
    FixedText t;
    t.Format(pattern, args);
    g_pFontManager->AddBoxTextWrapped(t.c_str(), kTipStyle, 1.0f, colour);
}

void Value(std::u16string_view pattern, std::initializer_list<FixedArg> args, uint32_t colour, uint32_t style) {
    if (!g_pFontManager) return;
    FixedText t;
    t.Format(pattern, args);
    g_pFontManager->AddBoxText(t.c_str(), style, 1.0f, colour, true);
}

void TextValue(int textId, std::initializer_list<FixedArg> args, uint32_t colour, uint32_t style) {
    Value(TipText(textId), args, colour, style);
}

void EndWithBlank() {
    if (g_pFontManager) g_pFontManager->AddBoxTextA(" ", kTipStyle, 1.0f, kTipWhite);
}

int PlayerSex() { return g_MyInfoState.m_cSex; }
int PlayerJob() { return g_MyInfoState.m_cJob1; }
int PlayerLevel() { return g_MyInfoState.m_byLevel; }
bool SexMismatch(int requiredSex) { return requiredSex != 0 && requiredSex != PlayerSex(); }
bool JobMismatch(int requiredJob) { return requiredJob != 0 && requiredJob != PlayerJob(); }

const char16_t* JobName(int job) {
    // Without the table the job reads as the table's own placeholder, so the line is still there.
    const char16_t* name = g_pJobBaseTbl ? g_pJobBaseTbl->GetName(job) : nullptr;
    return name ? name : g_szTblNonData;
}

// Font slot 5 applies to the title alone; slot 6 is selected again at the end so that the lines
// queued afterwards use the body font.
void TitleLine(const ItemTipCall& call, const char16_t* text, uint32_t colour, bool property) {
    if (!g_pFontManager) return;
    SelectFontSlot(5);
    // A property kind or level the prefix table does not have gives the plain title.
    const int kind = call.item.abyState3[15], level = call.item.abyState3[16];
    if (property && kind >= 1 && kind <= 5 && level >= 1 && level <= 10)
        CItemProperty::AddTooltipTitle(call.item, text, colour);
    else
        g_pFontManager->AddBoxTitle(text ? text : u"", kTipCentred, 0.8f, colour);
    SelectFontSlot(6);
}

// A requirement equal to the player's level counts as met: at level 50, a required 50 is white and
// 51 is red.
void LevelLine(int requiredLevel, std::u16string_view pattern) {
    Label(220006);
    Value(pattern, {requiredLevel}, requiredLevel > PlayerLevel() ? kTipRed : kTipWhite);
}

// In the main box the flag travels in the call, and SetItem copies it to the tooltip once the
// lines are built. A comparison box leaves the call alone and touches the shared flag only on
// request.
void SetCannotUse(ItemTipCall& call, bool cannot, bool evenInCompare) {
    if (!call.compare) call.bCannotUse = cannot;
    else if (evenInCompare) g_ToolTip.m_bCannotUse = cannot;
}

// Clears the cannot-use flag first, so a family that needs it must set it after this call. The
// title colours are fixed here, so a grade colour held in the call does not reach this title.
void DescribedWearHead(ItemTipCall& call, const char16_t* name, int requiredSex, uint32_t price,
                       const char16_t* description, int requiredLevel) {
    SetCannotUse(call, false);
    call.nSellPrice = ItemSellPrice(price);
    TitleLine(call, name, SexMismatch(requiredSex) ? kTipRed : 0xFF54B1FFu, false);
    Value(u"%s", {description}, kTipGreen);
    LevelLine(requiredLevel, u" %d");
}

void UpgradesLeftLine(int limit, const _ITEM_INFO& item) {
    if (limit <= 0) return;
    Label(1080022);
    Value(u" %d", {limit - UpgradesUsed(item)}, kTipWhite);
}

// Returns the colour as text, not as a number. The upper bounds are inclusive: 3 is still white, 4
// turns green and 12 or more is red.
const char16_t* EnhanceColourText(int32_t n) {
    if (n <= 0) return nullptr;
    if (n <= 3) return u"0xFFFFFFFF";
    if (n <= 5) return u"0xFF008000";
    if (n <= 7) return u"0xFF0000FF";
    if (n <= 9) return u"0xFFFFFF00";
    if (n <= 11) return u"0xFF800080";
    return u"0xFFFF0000";
}

// Without a limit of its own the record falls back to its level, and the enhancement is not
// subtracted: level 160 gives 10, 161 gives 11 and 181 gives 12. With limit 10 and enhancement 3
// the result is 7.
int32_t RemainingEnhancements(int32_t limit, int32_t enhancement, int requiredLevel) {
    if (limit >= 1) return Sub32(limit, enhancement);
    return requiredLevel <= 160 ? 10 : requiredLevel <= 180 ? 11 : 12;
}

// The two groups of ranges live in different record tables, so a new range must go with the lookup
// that holds its records. An id in range without a record gives false.
bool IsEnhanceableEquipment(int32_t id) {
    if (id <= 0) return false;
    auto in = [id](int32_t lo, int32_t hi) { return id >= lo && id <= hi; };
    if (in(8010000, 8099999) || in(18010000, 18089999) || in(7910000, 7929999) || in(7930000, 7949999) ||
        in(8000001, 8009999) || in(17940000, 17959999)) {
        const ItemRec8010000* r = g_ItemManager.FindItem(id);
        return r && r->level >= 30;
    }
    if (in(8110000, 8209999) || in(18110000, 18209999)) {
        const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
        return r && r->level >= 30;
    }
    return false;
}

}  // namespace equiptip
