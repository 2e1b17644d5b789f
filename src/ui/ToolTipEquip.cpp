// The lines of graded equipment and of the equipment family: title with its "+N", job and level
// requirements, the stat lines of each sub-family with their enhancement and quality parts,
// tickets, upgrade and bonus lines, set descriptions, counters and the family's closing notice.
#include "ui/ToolTipEquip.h"

#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "ui/ToolTipBonusValues.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

namespace {

// What the equipment record's unnamed fields hold for the tooltip.
int JobRequirement(const ItemRec8010000& r) { return r.b1; }
// The meaning depends on the family: StatLines shows it as a stat under varying labels,
// TicketLines as the ticket's default count.
int FirstValue(const ItemRec8010000& r) { return r.w2[0]; }
int SecondValue(const ItemRec8010000& r) { return r.w2[1]; }
int UpgradeSlots(const ItemRec8010000& r) { return r.b6; }
uint32_t Price(const ItemRec8010000& r) { return static_cast<uint32_t>(r.classValue); }

// Grade names of the graded items' last digits 1-5, and their title colours.
constexpr int kGradeNames[5] = {1130139, 1130142, 1130143, 1130141, 1130140};
// Shares its index with kGradeNames, the last digit minus 1, so both tables must keep the same
// order.
constexpr uint32_t kGradeTitle[5] = {0xFF8BC44Du, 0xFF1346DBu, 0xFF8333BFu, 0xFFE85E12u, 0xFFE91F1Fu};

// Decides the branch in AddEquipLines: a ticket gets a count and a description instead of stats,
// upgrade slots and bonus lines.
bool IsTicket(int32_t id) {
    return In(id, 8090011, 8090020) || In(id, 8090111, 8090141) || id == 8090151 || id == 8090161 ||
           In(id, 8090171, 8090173) || In(id, 8090181, 8090183) || id == 8090191 || id == 8090192;
}

// The count the cash shop sells a ticket with; 0 keeps the table's value.
int32_t ShopTicketValue(int32_t id) {
    switch (id) {
        case 8090013: case 8090014: case 8090183: return 500;
        case 8090141: case 8090171: case 8090173: case 8090181: return 1000;
        case 8090151: case 8090182: return 2000;
        case 8090161: return 4000;
        case 8090172: return 888;
        case 8090191: return 400;
        case 8090192: return 800;
        default: return 0;
    }
}

int TicketDescription(int32_t id) {
    struct Row {
        int32_t lo, hi;
        int text;
    };
    static constexpr Row kRows[] = {
        {8090011, 8090011, 1074256}, {8090012, 8090012, 1074304}, {8090013, 8090013, 1120001},
        {8090014, 8090014, 1074350}, {8090111, 8090111, 1074155}, {8090121, 8090121, 1074307},
        {8090131, 8090131, 1074279}, {8090141, 8090141, 1074125}, {8090151, 8090151, 1074152},
        {8090161, 8090161, 1074124}, {8090171, 8090171, 1015058}, {8090172, 8090172, 1074153},
        {8090173, 8090173, 1074615}, {8090181, 8090183, 1074228}, {8090191, 8090192, 1015273},
    };
    // Ids such as 8090015 pass IsTicket but have no row here; the 0 they get makes TicketLines
    // leave the description out.
    for (const Row& r : kRows)
        if (In(id, r.lo, r.hi)) return r.text;
    return 0;
}

// The set items' second texts inside text 1015278.
int SetSecondText(int32_t id) {
    struct Row {
        int32_t id;
        int text;
    };
    static constexpr Row kRows[] = {
        {8000101, 1062007}, {8000201, 1062008}, {8000301, 1112025}, {8000401, 1112017}, {8000501, 1112020},
        {8000601, 1112018}, {8000701, 1112015}, {8000801, 1112019}, {8000901, 1112016}, {8001001, 1112029},
        {8001101, 1112023}, {8001201, 1112014}, {8001301, 1112021}, {8001401, 1112024}, {8001501, 1112022},
    };
    for (const Row& r : kRows)
        if (r.id == id) return r.text;
    return 0;
}

// The enhancement bonus, which the top items of each weapon and armour line always show as 100.
int32_t EnhanceBonus(const _ITEM_INFO& item) {
    switch (item.nItemID) {
        case 7910255: case 7930255: case 7940255: case 8010255: case 8020255: case 8030255: case 8040255:
        case 8050255: case 8060255: case 8070255: case 8080255: return 100;
        default: return g_ItemManager.SumSlotValues(item);
    }
}

// A number with the enhancement bonus in red and the quality bonus in orange after it; the last
// part shown ends the line.
void RaisedValue(int32_t total, int32_t eb, int32_t ob, std::u16string_view ebPattern) {
    // The total must already contain both bonuses; the parts only show what it is made of. A total
    // of 130 with 20 and 10 reads "130 +20+10".
    if (eb <= 0 && ob <= 0) return Value(u"%d", {total}, kTipWhite);
    Piece(u"%d", {total}, kTipWhite);
    if (eb > 0) {
        if (ob > 0) Piece(ebPattern, {eb}, kTipRed);
        else Value(ebPattern, {eb}, kTipRed);
    }
    if (ob > 0) Value(u"+%d", {ob}, kOrange);
}

// One stat of the 7920000 items: the number, then the red and orange parts when positive.
void StatWithParts(int label, int32_t total, int32_t red, int32_t orange) {
    Label(label);
    const bool hasRed = red > 0, hasOrange = orange > 0;
    if (!hasRed && !hasOrange) return Value(u"%d ", {total}, kTipWhite);
    Piece(u"%d ", {total}, kTipWhite);
    if (hasRed) {
        if (hasOrange) Piece(u"+%d", {red}, kTipRed);
        else Value(u"+%d", {red}, kTipRed);
    }
    if (hasOrange) Value(u"+%d", {orange}, kOrange);
}

// Each family is recognised by its id range and returns after its own lines, so the last two
// statements serve only the ids no earlier range took. Every total is summed here before it is
// passed on for display.
void StatLines(const ItemRec8010000& r, const _ITEM_INFO& item, int32_t eb) {
    const int32_t id = item.nItemID, q = QualityPercent(item);
    const int32_t v1 = FirstValue(r), v2 = SecondValue(r);
    const int job = JobRequirement(r);
    if (In(id, 8050000, 8069999) || In(id, 18050000, 18069999)) {
        // Jobs 3 and 8 have no first line; their items start with the second value.
        if (job != 3 && job != 8) {
            Label(1015003);
            // Only this range raises the first value. The 18060000 ids pass the outer test but
            // show it unchanged.
            if (In(id, 8060000, 8069999)) {
                const int32_t ob = QualityBonus(q, v2);
                RaisedValue(Add32(Add32(v1, ob), eb), eb, ob, u" +%d");
            } else {
                Value(u"%d", {v1}, kTipWhite);
            }
        }
        Label(1015026);
        // Items with job 0 show the plain record value, without enhancement or quality.
        if (job != 0) {
            const int32_t ob = QualityBonus(q, v2);
            RaisedValue(Add32(Add32(v2, ob), eb), eb, ob, u" +%d");
        } else {
            Value(u"%d", {v2}, kTipWhite);
        }
        return;
    }
    if (In(id, 7920000, 7929999)) {
        int32_t obx = QualityBonus(q, v1);
        // When the value itself yields no quality bonus, the orange part comes from quality
        // applied to the enhancement: 30 at 120 percent is 36, so 6 is shown.
        if (obx == 0 && q > 100) {
            const int32_t raised = static_cast<int32_t>(static_cast<int64_t>(eb) * q / 100);
            if (raised != 0) obx = Sub32(raised, eb);
        }
        // The second stat gains twice the enhancement, and its quality part is taken from that
        // doubled bonus alone. A bonus of 30 becomes 60, 120 percent makes it 72, so 60 is red and
        // 12 orange.
        const int32_t eb2 = Mul32(eb, 2);
        int32_t oby = 0;
        if (q > 100) {
            const int32_t raised = static_cast<int32_t>(static_cast<int64_t>(eb2) * q / 100);
            if (raised != 0) oby = Sub32(raised, eb2);
        }
        StatWithParts(1015003, Add32(Add32(v1, eb), obx), eb, obx);
        StatWithParts(1015036, Add32(Add32(v2, eb2), oby), eb2, oby);
        return;
    }
    if (In(id, 8000001, 8004999)) {
        const int32_t ob1 = QualityBonus(q, v1);
        // A second value too small to earn a quality bonus of its own borrows the first value's.
        const int32_t ob2 = QualityBonus(q, v2) != 0 ? QualityBonus(q, v2) : ob1;
        Label(1015271);
        Value(u"%d ", {Add32(Add32(v1, ob1), eb)}, kTipWhite);
        Label(1015272);
        Value(u"%d ", {Add32(Add32(v2, ob2), eb)}, kTipWhite);
        return;
    }
    // This range has no stat line; AddEquipLines shows its counters through CounterLines instead.
    if (In(id, 8100000, 8109999)) return;
    Label(In(id, 8005000, 8009999) ? 1015077 : 1015003);
    Value(u"%d ", {Add32(Add32(v1, QualityBonus(q, v1)), eb)}, kTipWhite);
}

void TicketLines(const ItemRec8010000& r, const ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    // The shop's count is shown in a local: the table record stays as loaded.
    int32_t first = FirstValue(r);
    // The shop's count replaces only the default from the record. A count stored on the item still
    // wins below.
    if (call.bCashShopOpen && ShopTicketValue(id) != 0) first = ShopTicketValue(id);
    // Read as unsigned so that counts above 32767 stay positive: a stored -25536 shows as 40000.
    const int count = static_cast<uint16_t>(call.item.sPercent);
    Label(1015040);
    Value(u"%d", {count != 0 ? count : first}, kTipWhite);
    if (const int text = TicketDescription(id)) TipValueLine(TipText(text), kTipGreen);
}

void UpgradeAndBonusLines(const ItemRec8010000& r, const ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const int grade = Grade(item);
    // The label is the bare text, so its number brings the blank, as the bonus stats' below and
    // the dresses' upgrade slots do: one text reads right in every family.
    Label(1015088);
    // The 8100000 range shows the upgrades already used, the others those still left. With 7
    // slots, 3 used and grade 1, the latter is 7 - 3 + 1 = 5.
    if (In(id, 8100000, 8109999)) Value(u" %d", {UpgradesUsed(item)}, kTipWhite);
    else Value(u" %d", {UpgradeSlots(r) - UpgradesUsed(item) + grade}, kTipWhite);
    if (IsEnhanceableEquipment(id))
        TextValue(1015044, {RemainingEnhancements(EnhanceLimit(item), Enhancement(item), r.level)}, kOrange);
    static constexpr int kStatTexts[7] = {1015096, 1015094, 1015013, 1015070, 1015095, 1015077, 1015008};
    // Only zeros are skipped, so a negative bonus still gets its line.
    for (int i = 0; i < 7; ++i)
        if (r.w4[i] != 0) {
            Label(kStatTexts[i]);
            Value(u" %d", {static_cast<int>(r.w4[i])}, kTipWhite);
        }
    if (grade >= 1) AddGradedBonusLines(item, {28, 1015276, u" %d"});
    CItemProperty::AddTooltipLines(id, item, 1);
}

void DescriptionLines(const _ITEM_INFO& item) {
    const int32_t id = item.nItemID;
    if (In(id, 9300000, 9399998)) {
        if (id == 9300011) TipValueLine(TipText(1074137), kTipGreen);
        else if (id == 9300021) TipValueLine(TipText(1140076), kTipGreen);
        else if (id == 9300031) TipValueLine(TipText(1140032), kTipGreen);
        // A date below 1 counts as unset and gives no line. Otherwise the month, day and hour are
        // shown in local time.
        if (item.nDate >= 1) {
            const plat::clock::LocalTime t = plat::clock::ToLocal(item.nDate);
            TextValue(1074014, {t.month, t.day, t.hour}, kTipYellow);
        }
        return;
    }
    if (!In(id, 8000001, 8004998)) return;
    if (id == 8000011) TipValueLine(TipText(1074131), kTipGreen);
    else if (id == 8001601) TipValueLine(TipText(1015601), kTipGreen);
    else if (id == 8001701) TipValueLine(TipText(1015602), kTipGreen);
    else if (id == 8001801 || id == 8001901 || id == 8002001) TipValueLine(u"", kTipGreen);
    else if (const int second = SetSecondText(id)) TextValue(1015278, {TipText(second)}, kTipGreen);
}

// The counters of 8100000-8109999, each times the multiplier of its row and the item's column.
void CounterLines(const _ITEM_INFO& item) {
    static constexpr int kLabels[8] = {151001, 151000, 1130157, 1130153, 1130155, 1130152, 1130154, 1180004};
    const int32_t id = item.nItemID;
    // The last digit of 8100001-8100006 is the multiplier column; 0 stands for every other id of
    // the range.
    const int column = In(id, 8100001, 8100006) ? id - 8100000 : 0;
    for (int c = 0; c < 8; ++c) {
        const int v = SignedByteAt(item, 5 + c);
        if (v == 0) continue;
        // Items past the six of the multiplier table show the counter as it is.
        int multiplier = 1;
        // Column 3 multiplies the first three counters by 30, the next four by 3 and the last by
        // 15. Column 1 uses 2 for the middle four, the same as column 2, with 10 and 5 for the
        // others.
        if (column) multiplier = c < 3 ? 10 * column : c < 7 ? (column == 1 ? 2 : column) : 5 * column;
        Value(u"%s: %d", {TipText(kLabels[c]), v * multiplier}, kPaleYellow);
    }
}

}  // namespace

// Unlike AddEquipLines, this marks the item cannot-use before the lookup, so an id without a
// record also leaves with that state. The colour and the grade name both follow from the id's last
// digit, not from the item's data.
void AddGradedEquipLines(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    SetCannotUse(call, true);
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    if (!r) return;
    call.nSellPrice = ItemSellPrice(Price(*r));
    // 7991013 gives index 2. A last digit of 0 gives -1 and 6-9 give 5-8, which the range check
    // turns into an unnamed grade with the default title colour.
    const int index = id % 10 - 1;
    const bool named = index >= 0 && index <= 4;
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), named ? kGradeTitle[index] : call.titleColour, true);
    const bool first = In(id, 7991011, 7991255) || In(id, 17991011, 17991255);
    // Last digits without a grade name show the line with an empty name.
    TextValue(first ? 1074036 : 1074037, {static_cast<int>(r->level), named ? TipText(kGradeNames[index]) : u""},
              kTipGreen);
}

// Fills the tooltip from top to bottom: title, requirements, then either ticket lines or stats
// with upgrades and descriptions, then the closing notice. SetCannotUse is called at several
// points along the way, and the later calls are meant to override the job result, so their order
// matters.
void AddEquipLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    // Leaves the call untouched, without a price or a cannot-use state, when the record or the
    // font manager is absent.
    if (!r || !g_pFontManager) return;
    const int32_t eb = EnhanceBonus(item), q = QualityPercent(item);
    // Any graded item sells for a flat 100, whatever its record says.
    call.nSellPrice = Grade(item) >= 1 ? 100 : ItemSellPrice(Price(*r));

    const int32_t n = Enhancement(item);
    // Has to come before the width is measured, because the width depends on the selected font.
    SelectFontSlot(5);
    FixedText title;
    if (n > 0) title.Format(u"%s{%s}+%d{END}", {r->name.s, EnhanceColourText(n), n});
    else title.Format(u"%s", {r->name.s});
    const int width = g_pFontManager->GetTextWidth(title.c_str());
    // The box is widened only for titles over 150; shorter ones leave its width alone.
    if (width > 150) g_pFontManager->SetBoxWidth(width);
    // Last digits 6 and 8 mark the red-titled items. 8100001-8100006 are exempt because their last
    // digit is the multiplier column in CounterLines, so 8100006 keeps an ordinary title.
    const bool redTitle = (id % 10 == 6 || id % 10 == 8) && !In(id, 8100001, 8100006);
    if (redTitle) TitleLine(call, title.c_str(), kTipRed, false);
    else TitleLine(call, title.c_str(), SexMismatch(r->sexLimit) ? call.restrictedColour : call.titleColour, true);

    // This range has no job requirement, so a fixed text takes the place of the job line.
    if (In(id, 8000001, 8009999)) {
        TipValueLine(TipText(1015270), kPaleYellow);
        SetCannotUse(call, false);
    } else {
        FixedText label;
        label.Format(u"%s ", {TipText(1015071)});
        TipLabel(label.c_str());
        const bool mismatch = JobMismatch(JobRequirement(*r));
        TipValueLine(JobName(JobRequirement(*r)), mismatch ? kTipRed : kTipWhite);
        SetCannotUse(call, mismatch);
    }
    {
        FixedText label;
        label.Format(u"%s ", {TipText(220006)});
        TipLabel(label.c_str());
        // A level that is too high only turns the number red; it does not feed into the cannot-use
        // state.
        Value(u"%d", {static_cast<int>(r->level)}, r->level > PlayerLevel() ? kTipRed : kTipWhite);
    }

    if (IsTicket(id)) {
        TicketLines(*r, call);
    } else {
        StatLines(*r, item, eb);
        UpgradeAndBonusLines(*r, call);
        DescriptionLines(item);
        // Comes after the job check, so these items end up marked cannot-use even when the job
        // matches.
        if (In(id, 8100000, 8109999)) {
            CounterLines(item);
            SetCannotUse(call, true);
        }
    }

    // The two notices exclude each other. Red-titled items get theirs at any level, and the
    // cannot-use call here is the last one made. Other items get the second notice only below
    // level 180.
    if (redTitle) {
        TipValueLine(TipText(1073094), kLightRed, kTipCentred);
        if (q > 100) call.bExcessQuality = true;
        if (id >= 1) SetCannotUse(call, true, true);
    } else if ((!MyStage::IsUnrestrictedItem(id) || In(id, 7920000, 7929999)) && r->level < 180) {
        TipValueLine(TipText(1080030), kLightRed, kTipCentred);
        // Set only along with a notice, so a level 180 item without a red title is not flagged
        // even at 120 percent quality.
        if (q > 100) call.bExcessQuality = true;
    }
}
