// The lines of dresses and second dresses: title, job and level requirements, the defence with
// its enhancement and quality parts, upgrade slots, the enhancement limit, the bonus values,
// stats, property lines and the closing notes.
#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipWear.h"

using namespace equiptip;

namespace {

// Shared by both dress families; the job's name turns red when JobMismatch reports that it does
// not fit.
void JobLine(int job) {
    Label(1015071);
    Value(u" %s", {JobName(job)}, JobMismatch(job) ? kTipRed : kTipWhite);
}

}  // namespace

void AddDressLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
    if (!r || !g_pFontManager) return;
    const int grade = Grade(item);
    const int32_t q = QualityPercent(item), level = Enhancement(item);
    // Any grade above 0 replaces the price derived from the record with a flat 100.
    call.nSellPrice = grade > 0 ? 100 : ItemSellPrice(static_cast<uint32_t>(r->classValue));

    SelectFontSlot(5);
    FixedText title;
    if (level > 0) title.Format(u"%s{%s}+%d{END}", {r->name.s, EnhanceColourText(level), level});
    else title.Format(u"%s", {r->name.s});
    // Measured with font slot 5, selected above for the title, so the selection has to come first.
    // The box is widened only for titles over 150.
    const int width = g_pFontManager->GetTextWidth(title.c_str());
    if (width > 150) g_pFontManager->SetBoxWidth(width);
    const int digit = id % 10;
    // The last digit of the id decides: 8110007 is locked, 8110012 is not. Locked dresses get a
    // red title whatever the sex limit and their own closing note.
    const bool locked = digit >= 6 && digit <= 9;
    const bool sexMismatch = SexMismatch(r->sexLimit);
    if (locked) TitleLine(call, title.c_str(), kTipRed, false);
    else TitleLine(call, title.c_str(), sexMismatch ? call.restrictedColour : call.titleColour, true);
    if (!locked) SetCannotUse(call, sexMismatch);

    const int job = r->b1;
    JobLine(job);
    SetCannotUse(call, JobMismatch(job) || sexMismatch);
    LevelLine(r->level, u" %d");

    // e is the sum of the slot values, x the part that quality adds to the record's defence. The
    // first number already contains both: defence 50, e 10 and x 5 show 65, then +10 in red and +5
    // in orange.
    const int32_t e = g_ItemManager.SumSlotValues(item);
    const int defence = r->w2[0];
    const int32_t x = QualityBonus(q, defence);
    Label(220035);
    const int32_t total = Add32(Add32(defence, x), e);
    // With no positive part the total stands alone, so a negative e lowers the number without a
    // span of its own.
    if (e <= 0 && x <= 0) {
        Value(u"%d", {total}, kTipWhite);
    } else {
        Piece(u"%d", {total}, kTipWhite);
        if (e > 0) {
            // Piece leaves the line open and Value ends it, so whichever part comes last has to go
            // through Value.
            if (x > 0) Piece(u" +%d", {e}, kTipRed);
            else Value(u" +%d", {e}, kTipRed);
        }
        if (x > 0) Value(u"+%d", {x}, kOrange);
    }
    Label(1015088);
    // Slots left: 7 in the record, 3 used and grade 1 show 5.
    Value(u" %d", {static_cast<int>(r->b4) - UpgradesUsed(item) + grade}, kTipWhite);
    if (IsEnhanceableEquipment(id)) TextValue(1015044, {RemainingEnhancements(EnhanceLimit(item), level, r->level)}, kOrange);

    if (grade > 0) AddGradedBonusLines(item, {29, 1015294, u"%d"});
    struct Stat {
        int label;
        const char16_t* pattern;
    };
    static constexpr Stat kStats[4] = {{1015096, u" +%d"}, {1015094, u"+%d"}, {1015013, u"+%d"}, {1015070, u"+%d"}};
    // Word 0 of w2 is the defence, so the stats start at word 1. A stat of 0 gets no line.
    for (int i = 0; i < 4; ++i)
        if (r->w2[1 + i] != 0) {
            Label(kStats[i].label);
            Value(kStats[i].pattern, {static_cast<int>(r->w2[1 + i])}, kTipWhite);
        }
    CItemProperty::AddTooltipLines(id, item, 2);

    // The two notes exclude each other. Quality over 100 is flagged in these two branches alone; a
    // dress that is neither locked nor restricted leaves bExcessQuality as it was.
    if (locked) {
        TipValueLine(TipText(1073094), kLightRed, kTipCentred);
        if (q > 100) call.bExcessQuality = true;
        if (id > 0) SetCannotUse(call, true, true);
    } else if (!MyStage::IsUnrestrictedItem(id)) {
        TipValueLine(TipText(1080030), kLightRed, kTipCentred);
        if (q > 100) call.bExcessQuality = true;
    }
}

// A highlighted item counts its own bonus byte and grade into the defence and slot numbers;
// otherwise they start from the record's values. Red spans mark what lies beyond the record's caps
// or comes from the slot values.
void AddSecondDressLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const ItemRec9510000* r = g_ItemManager.FindItem9510000(id);
    if (!r) return;
    call.nSellPrice = ItemSellPrice(static_cast<uint32_t>(r->classValue));
    const bool highlight = Highlighted(item);
    const bool sexMismatch = SexMismatch(r->sexLimit);
    SetCannotUse(call, sexMismatch);
    FixedText title;
    title.Format(u"%s", {r->name.s});
    // Highlight outranks a sex mismatch in the colour, but the mismatch has already been passed to
    // SetCannotUse.
    TitleLine(call, title.c_str(), highlight ? kTipYellow : sexMismatch ? kTipRed : 0xFF54B1FFu, false);
    if (!call.bCashShopOpen) JobLine(r->b1);
    LevelLine(r->level, u" %d");

    // A product of the cash shop's list is the id alone: the shop's records carry no enhancement
    // values, so its sum is 0.
    const int32_t e = g_ItemManager.SumSlotValues(item);
    const int defence = r->w2[0];
    const int32_t defenceCap = static_cast<int32_t>(r->d4[0]), slotCap = static_cast<int32_t>(r->d4[1]);
    const int b = SignedByteAt(item, 29);
    // The part of bonus b that exceeds the room between the record's defence and its cap: defence
    // 40, cap 50 and b 15 give 5, while b 10 just fills the room and gives 0.
    const int32_t d = Sub32(b, Sub32(defenceCap, defence));
    Label(220035);
    const int32_t number = highlight ? Add32(defence + b, e) : Add32(defence, e);
    // Continuing that example with e 2, a highlighted dress shows 57 and a red +7, the excess and
    // the slot values together. Without highlight b is left out and it shows 42 and +2.
    if (highlight && d > 0) {
        Piece(u" %d", {number}, kTipWhite);
        Value(u" +%d", {Add32(d, e)}, kTipRed);
    } else if (e > 0) {
        Piece(u" %d", {number}, kTipWhite);
        Value(u" +%d", {e}, kTipRed);
    } else {
        Value(u" %d", {number}, kTipWhite);
    }

    const int grade = Grade(item), used = UpgradesUsed(item), slots = r->b5;
    Label(1015088);
    const int slotNumber = slots - used + (highlight ? grade : 0);
    // The same idea for slots: with 5 in the record, cap 7, grade 4 and 1 used, t is 4 - 2 - 1 =
    // 1. Highlighted, the line reads 8 with a red +1.
    const int32_t t = Sub32(Sub32(grade, Sub32(slotCap, slots)), used);
    if ((used > 0 || grade > 0) && t > 0) {
        Piece(u" %d", {slotNumber}, kTipWhite);
        Value(u" +%d", {t}, kTipRed);
    } else {
        Value(u" %d", {slotNumber}, kTipWhite);
    }
    AddBonusValueLines(item, u" %d ");
    if (In(id, 9518001, 9518072) || In(id, 9518081, 9518102) || In(id, 9518111, 9518340))
        TipValueLine(TipText(1015289), kTipGreen);
}
