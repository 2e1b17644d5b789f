// The lines every item box ends with: its time limit, restriction notices, the sell price while
// a shop is open, the socket, the cash-shop price, the linked item and the maker.
#include <cstring>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/FormatFixed.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "ui/ToolTipItem.h"
#include "ui/ToolTipOptions.h"

namespace {

constexpr uint32_t kTipShopRed = 0xFFFF3C3Cu;

// The 62 items that always carry the shop-refusal notice.
constexpr int32_t kTipNoticeRanges[][2] = {
    {7510021, 7510021}, {8210011, 8210011}, {8711181, 8711182}, {8843261, 8843261}, {8846034, 8846034},
    {8846045, 8846046}, {8871511, 8871514}, {8871521, 8871524}, {8871531, 8871532}, {8871541, 8871541},
    {8871551, 8871551}, {8871561, 8871561}, {8871571, 8871571}, {8871581, 8871581}, {8871591, 8871591},
    {8871611, 8871611}, {8871621, 8871621}, {8871631, 8871631}, {8871641, 8871641}, {8871651, 8871651},
    {8871661, 8871661}, {8871671, 8871671}, {8871707, 8871707}, {8871709, 8871709}, {8872011, 8872011},
    {8872021, 8872021}, {8872031, 8872031}, {8872041, 8872041}, {8872051, 8872051}, {8890044, 8890044},
    {8890066, 8890066}, {8890087, 8890095}, {8890105, 8890105}, {8890130, 8890130}, {8890132, 8890133},
    {8890185, 8890186}, {8990078, 8990079}, {8990081, 8990081}, {8990124, 8990124}, {8999009, 8999011},
};

// Scans the pairs from the front with both ends inclusive. Nothing here relies on the order of the
// list, so a new pair may go anywhere.
bool IsNoticeListed(int32_t id) {
    for (const auto& r : kTipNoticeRanges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}

// Copies the bytes instead of casting the pointer, which avoids alignment and aliasing trouble.
// The offset counts from the start of the record, so a change to the layout of _ITEM_INFO moves
// what the helpers below read without any compile error.
int32_t Int32At(const _ITEM_INFO& item, size_t offset) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&item) + offset, sizeof v);
    return v;
}

int32_t LockDate(const _ITEM_INFO& item) { return Int32At(item, 172); }
int32_t LinkedItem(const _ITEM_INFO& item) { return Int32At(item, 176); }
int32_t QualityPercent(const _ITEM_INFO& item) { return Int32At(item, 136); }
// The kind decides how nDate is read: 1 means seconds left, 0 with a positive nDate means a point
// in time, and other values go on to the notices.
uint8_t TimeKind(const _ITEM_INFO& item) { return reinterpret_cast<const uint8_t*>(&item)[38]; }

// A shop window open with its own list not under the mouse.
bool ShopOpenAndListIdle(int dialogId) {
    CGUIDialog* d = TipShownDialog(dialogId);
    // A negative row means the mouse is on no row of the list. Once it is on one, the box may
    // describe the shop's own goods, so sell prices and refusals stay away.
    return d && TipHoveredRow(d, 27004) < 0;
}

// A text that formats to nothing adds no line at all, so the box gets no blank row.
void FormattedLine(int textId, std::initializer_list<FixedArg> args, uint32_t colour, uint32_t style) {
    FixedText line;
    line.Format(TipText(textId), args);
    if (!line.empty()) TipValueLine(line.c_str(), colour, style);
}

// The text's directives must match the arguments: month, day and hour, plus the minute when
// withMinute is set.
void ClosingDateLine(int textId, int32_t when, uint32_t colour, bool withMinute) {
    const plat::clock::LocalTime t = plat::clock::ToLocal(when);
    if (withMinute) FormattedLine(textId, {t.month, t.day, t.hour, t.minute}, colour, kTipCentred);
    else FormattedLine(textId, {t.month, t.day, t.hour}, colour, kTipCentred);
}

void LockDateLine(const _ITEM_INFO& item) {
    if (LockDate(item) >= 1) ClosingDateLine(1075013, LockDate(item), kTipRed, false);
}

// The two shops are tested separately and each adds its own line. Only 27000 refuses the two pet
// holders; 27010 prices them like other items. With neither shop idle, nothing is added and
// bExcessQuality keeps its value.
void SellPriceLines(ItemTipCall& call) {
    char16_t price[32];
    FormatThousands(call.nSellPrice, price);
    const int32_t id = call.item.nItemID;
    if (ShopOpenAndListIdle(27000)) {
        if (id == 7830031 || id == 7849011) TipValueLine(TipText(1074314), kTipRed);
        else FormattedLine(1074309, {price}, kTipYellow, kTipStyle);
        call.bExcessQuality = QualityPercent(call.item) > 100;
    }
    if (ShopOpenAndListIdle(27010)) {
        FormattedLine(1074309, {price}, kTipYellow, kTipStyle);
        call.bExcessQuality = QualityPercent(call.item) > 100;
    }
}

// Here nDate is a number of seconds, not a date. The notice and the lock date below are added even
// when it is zero.
void RemainingTime(ItemTipCall& call) {
    SelectFontSlot(6);
    if (call.bCashShopOpen && g_pFontManager) g_pFontManager->MoveBoxPenY(4);
    const int32_t s = call.item.nDate;
    if (s >= 1) {
        // For 93,784 seconds this gives 1 day, 2 hours and 3 minutes; the last 4 seconds are
        // dropped. Units that come out as zero are left out of the text.
        const int days = s / 86400, hours = (s / 3600) % 24, minutes = (s / 60) % 60;
        TipLabel(TipText(1015530), kTipYellow);
        FixedText value, part;
        if (days > 0 && part.Format(TipText(100053), {days})) value.Append(part.view());
        if (hours > 0 && part.Format(TipText(100052), {hours})) value.Append(part.view());
        if (minutes > 0 && part.Format(TipText(100051), {minutes})) value.Append(part.view());
        TipValueLine(value.c_str(), kTipYellow);
    }
    const int page = g_HoverInfo.nKind;
    if (page != 23 && page != 24 && page != 26) TipValueLine(TipText(1074183), kTipRed);
    LockDateLine(call.item);
}

// Step 3: notices, then the lock date or the sell price. False: go on to the remaining time.
bool NoticesAndPrice(ItemTipCall& call) {
    const int32_t id = call.item.nItemID;
    if (call.bCashShopOpen || g_HoverInfo.nKind == 26) return false;
    const bool restricted = g_ItemManager.GetRestrictFlag(id);
    // The first matching branch wins, so a notice of kind 3 hides the restriction lines, the lock
    // date and the price.
    if (g_ItemManager.GetNoticeFlag(id) && g_ItemManager.GetNoticeKind(id) == 3) {
        TipValueLine(TipText(1015340), kTipYellow);
    } else if (restricted && (ShopOpenAndListIdle(27000) || ShopOpenAndListIdle(27010))) {
        SelectFontSlot(0);
        TipValueLine(TipText(1074314), kTipShopRed);
    } else if (restricted) {
        TipValueLine(TipText(1015341), kTipYellow, kTipCentred);
        LockDateLine(call.item);
    } else if ((g_ItemManager.GetRestrictKind(id) != 0 && call.item.nDate <= 0 && !(id >= 9210000 && id <= 9299999)) ||
               IsNoticeListed(id)) {
        for (int shop : {27000, 27010})
            if (ShopOpenAndListIdle(shop)) {
                SelectFontSlot(6);
                TipValueLine(TipText(1074314), kTipShopRed);
            }
        LockDateLine(call.item);
    } else if (LockDate(call.item) >= 1) {
        LockDateLine(call.item);
    } else if (call.item.nDate >= 1 || (id >= 9210000 && id <= 9299999)) {
    } else {
        // Reached only by items with no restriction, no listed notice, no lock date and no time
        // limit, and outside 9210000-9299999, which get no line from the empty branch above.
        SellPriceLines(call);
    }
    // True even when no line was added; it tells the caller to leave out the remaining time.
    return true;
}

void SocketLine(int32_t socketId, int32_t socketValue) {
    const std::u16string name = GetSocketOptionName(socketId, true);
    FixedText line;
    line.Format(u"%s : %s%d", {TipText(1015538), name, socketValue});
    TipValueLine(line.c_str(), kTipYellow);
}

void CashShopLines(const ItemTipCall& call) {
    if (!call.bCashProduct || !call.bCashShopOpen) return;
    const CashShop* shop = GetCashShop();
    if (!shop) return;
    // The shop's product records carry no socket, no kind bytes and no price-hidden byte, so no
    // socket or kind line is drawn and the price is never hidden: the price line stands.
    const int32_t id = call.item.nItemID;
    const int64_t p = shop->GetListPrice(id);
    const double factor = static_cast<double>(0.2f);
    // The division by 11 is done in whole numbers before the scaling. A list price of 1,100 shows
    // 220 for restrict kind 2 and 200 otherwise; 105 becomes 90 and then 18.
    const double shown = g_ItemManager.GetRestrictKind(id) == 2 ? static_cast<double>(p) * factor
                                                                : static_cast<double>((p / 11) * 10) * factor;
    char16_t price[32];
    FormatThousands(static_cast<int64_t>(shown), price);
    FormattedLine(1015038, {price}, kTipYellow, kTipStyle);
}

}  // namespace

// The time part takes one of three routes (a date, the notices or the remaining time), and all of
// them meet at the tail. call.nSellPrice must be filled in beforehand, as AddChargedLines does,
// because the price line reads it.
void AddItemClosingLines(ItemTipCall& call) {
    const _ITEM_INFO& item = call.item;
    const int32_t id = item.nItemID;
    const bool shopPage = call.bCashShopOpen || g_HoverInfo.nKind == 26;
    bool remaining = TimeKind(item) == 1;
    if (!remaining && TimeKind(item) == 0 && item.nDate >= 1 && id != 9232112) {
        if (shopPage) {
            remaining = true;
        } else {
            // The expiry date.
            SelectFontSlot(6);
            if (id == 8890150 || id == 8847020) {
                // The day count is looked up by the hovered slot, not from call.item, so it relies
                // on g_HoverInfo describing the same item.
                FormattedLine(1074362, {g_MyStage.GetItemDaysElapsed(g_HoverInfo.nIndex)}, 0xFFFF5050u, kTipCentred);
                TipValueLine(TipText(1015338), kTipYellow, kTipCentred);
            } else if (id != 8980097 && id != 8980173) {
                ClosingDateLine(1074016, item.nDate, kTipYellow, true);
            }
            // The date replaces both the notices and the remaining time. Declaring an initialised
            // variable between here and the label, in the function's outer scope, would make this
            // jump ill-formed.
            goto tail;
        }
    }
    // NoticesAndPrice draws as it decides, so it must not run once the remaining time has been
    // chosen; the short circuit ensures that.
    if (!remaining && !NoticesAndPrice(call)) remaining = true;
    if (remaining) RemainingTime(call);
tail:
    // The branches above may leave slot 6 selected, so the shared lines start again from slot 0.
    SelectFontSlot(0);
    if (item.anState10[0] >= 1200000 && item.anState10[0] <= 1299999) {
        SocketLine(item.anState10[0], item.anState10[1]);
        call.bExcessQuality = QualityPercent(item) > 100;
    }
    CashShopLines(call);
    if (LinkedItem(item) >= 1)
        if (const char16_t* name = g_ItemManager.GetName(LinkedItem(item))) {
            FixedText line;
            line.Format(u"%s : %s", {TipText(1074610), name});
            TipValueLine(line.c_str(), kTipWhite);
        }
    // The name fills bytes 152 to 171, right up to the lock date at 172.
    const char* maker = reinterpret_cast<const char*>(&item) + 152;
    if (maker[0]) {
        // One byte more than the field and zeroed, so a name using all 20 bytes still ends in a
        // terminator.
        char narrow[21] = {};
        std::memcpy(narrow, maker, 20);
        char16_t wide[32] = {};
        AnsiToWide(wide, narrow, g_nCodePage, 32);
        // An account name carried by these items shows only its first two characters.
        if (id == 8871611 || id == 8871621)
            for (int i = 2; wide[i]; ++i) wide[i] = u'*';
        // Works on the buffer in place, so it has to run before the name is put into the line,
        // where its braces could act as colour tags.
        NeutraliseColourTags(wide);
        FormattedLine(1074577, {static_cast<const char16_t*>(wide)}, kTipWhite, kTipStyle);
    }
}
