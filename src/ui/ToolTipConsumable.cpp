// The lines of consumables: the sell price, the title, one effect line by kind (or a charge
// gauge), the id notes, the description and the gift-pocket flag.
#include "ui/ToolTipConsumable.h"

#include <algorithm>
#include <cstring>

#include "core/NumberText.h"
#include "core/Truncate.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/HoverInfo.h"
#include "media/text/jFontManager.h"
#include "ui/ToolTipEquipLines.h"
#include "ui/ToolTipItem.h"

using namespace equiptip;

namespace {

// Turns the record of the consumable in the tooltip call into its lines, and writes the sell
// price, the cannot-use state and the gift-pocket flag back into that call. AddConsumableLines
// drives it: title first, then KindLine's effect, then a level notice for five ids, then the
// description. KindLine picks the effect by the record's kind. For charged kinds it takes the
// charge from HoveredCharge, scales it with ChargePercent and draws a gauge before the number. The
// page and slot come from the shared g_HoverInfo, so the same item can read differently depending
// on where it is hovered.
struct FixedPrice {
    int32_t id;
    int32_t price;
};
// A price of 0 is a real entry: 8880011 sells for 0 and does not fall back to the record's price.
constexpr FixedPrice kAmmunitionPrices[] = {
    {8880011, 0},   {8880021, 0},   {8880031, 0},   {8880311, 0},   {8880321, 0},   {8880041, 1},
    {8880331, 1},   {8880511, 1},   {8880051, 2},   {8880341, 2},   {8880061, 4},   {8880351, 4},
    {8880071, 9},   {8880081, 18},  {8880091, 26},  {8880101, 36},  {8880111, 51},  {8880121, 71},
    {8880131, 100}, {8880141, 140}, {8880151, 196}, {8880161, 274}, {8880171, 384}, {8880181, 538},
    {8880201, 20},  {8880231, 20},  {8880361, 8},   {8880371, 17},  {8880381, 24},  {8880391, 33},
    {8880401, 47},  {8880411, 65},  {8880421, 92},  {8880431, 128}, {8880441, 180}, {8880521, 6},
    {8880531, 38},  {8880541, 106}, {8880551, 297},
};

// Kinds whose line is one text used as a pattern with the value and the minutes.
struct TimedKind {
    int kind;
    int text;
};
// KindLine searches these before its switch and returns on a match, so a case for one of these
// kinds there would not be reached.
constexpr TimedKind kTimedKinds[] = {{5, 1022065},  {6, 1022066},  {7, 1090132},  {8, 1090134},
                                     {9, 1090131},  {10, 1090133}, {12, 1090135}, {13, 1090141}};
// Indexed directly by the record's base value, 0-5; KindLine checks the range first.
constexpr int kLevelKindTexts[6] = {1090036, 1090097, 1090105, 1090063, 1022075, 1090010};
// Indexed by the base value minus 1, so values 1-11 are valid.
constexpr int kSkillKindTexts[11] = {1074203, 1074160, 1074157, 1074104, 1074245, 1072011,
                                     1074347, 1074117, 1074196, 1074544, 1074193};

// The field d2 carries the bits of a float. Copying the bytes keeps them, where a numeric cast
// would convert the integer and give another number.
float Seconds(const ItemRec8800000& r) {
    float f;
    std::memcpy(&f, &r.d2, sizeof f);
    return f;
}

void KindLine(const ItemTipCall& call, const ItemRec8800000& r) {
    const int32_t id = call.item.nItemID;
    const int kind = static_cast<int32_t>(r.d1);
    const int32_t v = r.baseValue;
    // Whole minutes only: 90 seconds show as 1, and anything under 60 as 0.
    const int minutes = TruncToInt32(Seconds(r) / 60.0f);
    for (const TimedKind& t : kTimedKinds)
        if (t.kind == kind) return TextValue(t.text, {v, minutes}, kTipWhite);
    const int page = g_HoverInfo.nKind;
    switch (kind) {
    case 4:
        if (v >= 0 && v <= 5) TextValue(kLevelKindTexts[v], {v}, kTipWhite);
        return;
    case 11:
        if (id == 8890102) return;
        // Tests the seconds, not the minutes, so a 30-second effect still takes the text with a
        // duration and shows 0 minutes.
        if (Seconds(r) <= 0.0f) TextValue(1090138, {v}, kTipWhite);
        else TextValue(1090139, {v, minutes}, kTipWhite);
        return;
    case 15:
        if (v < 1 || v > 11) return;
        if (r.id == 8860111) Label(1015040);
        TextValue(kSkillKindTexts[v - 1], {}, kTipWhite);
        return;
    case 16:
        // Outside the shop and page 23, 8860111 shows the item's own state, even when it is 0.
        // Otherwise the record's value is shown, and a 0 there gives no line.
        if (r.id == 8860111 && !call.bCashShopOpen && page != 23) TextValue(1015041, {call.item.nState4}, kTipWhite);
        else if (v != 0) TextValue(1074064, {v}, kTipWhite);
        return;
    case 17:
        if (r.id != 8892011) return;
        Label(1015313, kTipYellow);
        TextValue(1015314, {}, kTipWhite);
        Label(1015316, kTipYellow);
        Value(u" +2%% ", {}, kTipWhite);
        return;
    case 21:
    case 22: {
        const int32_t charge = HoveredCharge(call, 0);
        AddChargeGauge(9, kind == 21 ? 12 : 11, ChargePercent(charge, v));
        ChargeValueLine(kind == 21 ? 1015018 : 1015016, charge);
        return;
    }
    case 29: {
        if (id == 8843027 || id == 8843254) return;
        // With a minimum slot of 1, slot 0 keeps the charge that came with the call.
        int32_t charge = HoveredCharge(call, 1);
        // On pages 27-29 these two ids count as full: charge equals capacity, so the gauge reads
        // 100 for a positive capacity.
        if ((id == 8843021 || id == 8843022) && page >= 27 && page <= 29) charge = v;
        AddChargeGauge(9, 10, ChargePercent(charge, v));
        ChargeValueLine(1015017, charge);
        return;
    }
    case 59: {
        // The orb's live charge is not kept by the player state yet: the record's stands for it.
        const int32_t charge = HoveredCharge(call, 0);
        const int p = ChargePercent(charge, v);
        AddChargeGauge(9, 11, p);
        Piece(u"%s ", {TipText(1073135)}, kTipLabel);
        Value(u"%d%% ", {p}, kTipWhite);
        ChargeValueLine(1073136, v);
        return;
    }
    default: return;
    }
}

}  // namespace

int32_t ConsumableSellPrice(int32_t id, uint32_t price) {
    for (const FixedPrice& f : kAmmunitionPrices)
        if (f.id == id) return f.price;
    return ItemSellPrice(price);
}

int ChargePercent(int32_t charge, int32_t capacity) {
    if (capacity <= 0) return 0;
    // Widened before multiplying, since 100 * 30000000 would overflow 32 bits. The division
    // truncates, so 999 of 1000 gives 99 and 100 appears only at full charge.
    const int64_t p = int64_t{100} * charge / capacity;
    return static_cast<int>(std::clamp<int64_t>(p, 0, 100));
}

void AddChargeGauge(int firstSprite, int secondSprite, int percent) {
    if (!g_pFontManager) return;
    const int rect[4] = {0, 0, percent, 100};
    g_pFontManager->AddBoxGauge(firstSprite, rect, 1.0f, 1, kTipWhite);
    g_pFontManager->AddBoxGauge(secondSprite, rect, 1.0f, 0, kTipWhite);
}

int32_t HoveredCharge(const ItemTipCall& call, int minSlot, int readPage) {
    const int page = g_HoverInfo.nKind, slot = g_HoverInfo.nIndex;
    // Only the inventory pages are re-read: the shop lists, the storage and the window pages
    // keep the charge the record came with.
    if (page < 1 || page > 5 || slot < minSlot || slot >= MyInfoState::kInvenSlots) return call.item.nState4;
    _ITEM_INFO live;
    // readPage changes only where the record is read from; the hovered page must still have passed
    // the 1-5 check above.
    g_MyInfoState.GetItem(&live, static_cast<unsigned>(readPage ? readPage : page), static_cast<unsigned>(slot));
    return live.nState4;
}

void ChargeValueLine(int labelText, int64_t charge) {
    Piece(u"%s ", {TipText(labelText)}, kTipLabel);
    // Room for the longest 64-bit number: 19 digits, 6 separators, a sign and the terminator make
    // 27.
    char16_t text[32];
    FormatThousands(charge, text);
    Value(u"%s", {static_cast<const char16_t*>(text)}, kTipWhite);
}

void AddConsumableLines(ItemTipCall& call) {
    const ItemRec8800000* r = g_ItemManager.FindItem8800000(call.item.nItemID);
    // Done before the null check, so an id without a record also gets it, though no lines or
    // price.
    SetCannotUse(call, true);
    if (!r) return;
    const int32_t id = call.item.nItemID;
    call.nSellPrice = ConsumableSellPrice(id, static_cast<uint32_t>(r->classValue));
    FixedText title;
    title.Format(u"%s", {r->name.s});
    TitleLine(call, title.c_str(), SexMismatch(r->sexLimit) ? kTipRed : 0xFF54B1FFu, false);
    KindLine(call, *r);
    // For these five ids the base value is a required level. With 50, a level 49 player gets the
    // red text and a level 50 player the yellow one.
    if (id >= 8846701 && id <= 8846705) {
        const bool below = PlayerLevel() < r->baseValue;
        TipValueLine(TipText(below ? 1015320 : 1015319), below ? 0xFFFF6464u : 0xFFFFFF64u);
    }
    Value(u"%s", {r->description.s}, kTipGreen);
    if (r->d3 == 17009) call.bGiftPocket = true;
}
