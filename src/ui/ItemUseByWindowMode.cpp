// The mode dispatch of the interaction window, the single-item and counted windows, and the
// bulk exchange windows.
#include "ui/ItemUseByWindowMode.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseOpened.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseTransfer.h"
#include "ui/SideWindow.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace {

void PlaceFirst(int32_t id, int slot, int page) { Place(kSlot1, id, page, slot); }
void PlaceAndDrop(int32_t id, int slot, int page) {
    PlaceFirst(id, slot, page);
    DropHeld();
}

// One id accepted (kept or dropped), any other a soft notice or nothing.
struct FixedModeRule {
    int32_t mode;
    // Both ends are accepted; a rule for a single id has lo equal to hi.
    int32_t lo, hi;
    // Applies to an accepted id after its place; otherDrops does the same for a refused one.
    bool drop;
    int otherText;  // 0: nothing
    bool otherDrops;
};
const FixedModeRule kFixedModes[] = {
    {500003, 8990097, 8990097, false, 0, false},   {500004, 8990054, 8990054, false, 0, false},
    {500028, 8980086, 8980090, true, 0, true},     {500039, 8980113, 8980113, false, 1140089, false},
    {500041, 8980115, 8980115, false, 1140106, false}, {500047, 8841011, 8841011, true, 1074115, true},
    {500050, 8980249, 8980249, true, 1140468, false},  {500058, 8980162, 8980162, true, 1074380, false},
    {500070, 8719007, 8719007, false, 0, true},    {500071, 8980195, 8980195, false, 1140425, false},
    {500072, 8970014, 8970014, false, 0, false},   {500074, 8980275, 8980275, true, 1140483, false},
    {500083, 8980275, 8980275, true, 1140483, false},  {500075, 8980287, 8980287, true, 1149241, false},
    {500076, 8980293, 8980295, true, 1149254, false},  {500080, 8980300, 8980304, true, 1146279, false},
    {500081, 8980305, 8980307, true, 1146289, false},  {500082, 8980113, 8980113, true, 1146299, false},
    {500084, 8980333, 8980333, true, 1146320, false},  {500085, 8980334, 8980334, true, 1146340, false},
    {500086, 8980113, 8980113, true, 1146362, false},
};

// Returns true once the mode has a row, even if the id was refused, so no later rule sees the
// item. The first row of a mode decides; a second row for the same mode would not be read. In mode
// 500076, 8980294 lies in 8980293-8980295 and is placed and dropped, while 8980296 shows text
// 1149254 and leaves the held item alone.
bool FixedMode(int mode, int32_t id, int slot, int page) {
    for (const FixedModeRule& r : kFixedModes) {
        if (r.mode != mode) continue;
        // Mode 500028 takes one id more than its range can express.
        if (In(id, r.lo, r.hi) || (mode == 500028 && id == 8980247)) {
            PlaceFirst(id, slot, page);
            if (r.drop) DropHeld();
        } else {
            // Text and drop are independent: mode 500047 does both, 500070 drops silently and
            // 500003 does neither.
            if (r.otherText) SoftNotice(r.otherText);
            if (r.otherDrops) DropHeld();
        }
        return true;
    }
    return false;
}

// Counted ids: the page-4 stock must reach the minimum; too little shows the id's text.
struct CountedId {
    int32_t id;
    int minimum;
    int shortText;
};
// The minimum is met by the sum of the page-4 stacks, not by the chosen cell: stacks of 6 and 4 of
// 8980105 reach its 10. An id outside the list changes nothing and stays held.
void CountedMode(std::initializer_list<CountedId> ids, int32_t id, int slot, int page) {
    for (const CountedId& c : ids) {
        if (c.id != id) continue;
        if (StockOnPage4(id) >= c.minimum) PlaceAndDrop(id, slot, page);
        else SoftNotice(c.shortText);
        return;
    }
}

bool HasPass500037() {
    for (int i = 0; i < 5; ++i) {
        const int32_t v = Rec(5, i).nItemID;
        if (v == 9232111 || v == 9232112) return true;
    }
    // Page 0 is the equipment, so a worn pass counts like one in the first five cells of page 5.
    const int32_t worn = Rec(0, 15).nItemID;
    return worn == 9232111 || worn == 9232112;
}

}  // namespace

// Mode 500029: a page-2 id whose name ends in the text of 1080105 within its last 4 characters.
bool NameEndsWithMark(int32_t id) {
    const char16_t* name = g_ItemManager.GetName(id);
    const char16_t* mark = GetStringText(1080105);
    // An empty mark would be found in any name, so it has to be refused before the search.
    if (!name || !mark || !*mark) return false;
    const std::u16string n(name), m(mark);
    if (n.size() < 4) return false;
    // The tail is searched, not compared: a one-character mark matches at any of the last four
    // places, and a mark longer than four never matches.
    return n.substr(n.size() - 4).find(m) != std::u16string::npos;
}

bool IsCraftMaterialA(int32_t id) {
    return In(id, 7519007, 7519012) || OneOf(id, {7519014, 7519015, 7520915, 7520916, 8219034, 8219035, 8390015,
                                                  8390016}) ||
           In(id, 7520908, 7520913) || In(id, 8219027, 8219032) || In(id, 8390008, 8390013);
}

// Each id here is also in IsCraftMaterialA, which adds the id that follows it: 7519007 is in both
// sets, 7519008 only in A. A new material of this set has to be entered in both functions to keep
// that relation.
bool IsCraftMaterialB(int32_t id) {
    return OneOf(id, {7519007, 7519009, 7519011, 7519014, 7520908, 7520910, 7520912, 7520915, 8219027, 8219029,
                      8219031, 8219034, 8390008, 8390010, 8390012, 8390015});
}

// True means the mode belongs here, not that the item was taken: refused and ignored items return
// true as well, which keeps ModeStep from offering them to the next group.
bool ItemUseSingleModes(int mode, int32_t id, int slot, int page) {
    if (FixedMode(mode, id, slot, page)) return true;
    switch (mode) {
    case 500001:
        // While busy the choice is swallowed, and slot 1 keeps what it has.
        if (g_bMode500001Busy) return true;
        // 8919001 lies inside this range too, so its notice shows only when its inventory tab is
        // not 4.
        if (In(id, 8910001, 8919999) && Tab(id, page) == 4) PlaceFirst(id, slot, page);
        else if (id == 8919001) PureRedNotice(1074263);
        return true;
    case 500019:
        if (ClassB(id) && (In(page, 1, 5) || page == 12 || page == 13)) PlaceFirst(id, slot, page);
        else if (g_HeldItem.nItemID > 0) SoftNotice(1074303);
        return true;
    case 500029:
        if (id < 0 || page != 2) return true;
        if (In(id, 8710000, 8799998) && NameEndsWithMark(id)) Place(kSlot1, id, 2, slot);
        // Runs for a refused item too; only a negative id or a page other than 2 leaves the held
        // item alone.
        DropHeld();
        return true;
    case 500035: CountedMode({{8980105, 10, 1042005}, {8980106, 10, 1140145}, {8980107, 3, 1140201}}, id, slot, page); return true;
    case 500073: CountedMode({{8980261, 10, 1110002}, {8980262, 10, 1110002}, {8980263, 5, 1110002}}, id, slot, page); return true;
    case 500037:
        // The pass is tested first, so with one present even a sufficient stock of 8980113 is
        // refused.
        if (HasPass500037()) SoftNotice(1074260);
        else if (id == 8980113 && StockOnPage4(id) >= 50) PlaceAndDrop(id, slot, page);
        else if (id == 8980113) SoftNotice(1140091);
        else SoftNotice(1140090);
        return true;
    case 500038:
        if (id < 0 || page == 0) return true;
        if (id != 9232111) SoftNotice(1140093);
        else if (ItemSlotState(Rec(5, slot)) == 10) PlaceFirst(id, slot, page);
        else SoftNotice(1140094);
        return true;
    case 500059:
        if (id < 0 || page == 0) return true;
        // The second range is the first shifted by 10000000.
        if (In(id, 7991011, 7992255) || In(id, 17991011, 17992255)) PlaceAndDrop(id, slot, page);
        else SoftNotice(1074145);
        return true;
    case 500060: {
        if (id < 0 || page == 0) return true;
        if (!In(id, 7300001, 7399999)) return SoftNotice(1074145), true;
        // An id without a record has no value to refuse by and is taken.
        if (GetValue7300001(id).value_or(0) == 50000) SoftNotice(1074454);
        else PlaceAndDrop(id, slot, page);
        return true;
    }
    case 500063:
        if (id < 0 || page == 0) return true;
        // A use value below 1 shows the notice and also drops the item, while the refusals of
        // modes 500059 and 500060 leave it held.
        if (g_ItemManager.GetUseValue(id) >= 1) PlaceAndDrop(id, slot, page);
        else SoftNotice(1074145), DropHeld();
        return true;
    case 500067:
        if (id == 8980183) PlaceAndDrop(id, slot, page);
        else Line(1146330, 255, 0, 0, 1600);
        return true;
    case 500068:
        if (id == 8980202) PlaceAndDrop(id, slot, page);
        else Line(1146352, 255, 0, 0, 1600);
        return true;
    case 500077:
        // Counts the chosen stack alone, not the page-4 stock: with two stacks of 60, either one
        // is refused with text 1110002 although they hold 120 together.
        if (id == 8980324 && ItemCount(Rec(page, slot)) >= 100) PlaceAndDrop(id, slot, page);
        else SoftNotice(id == 8980324 ? 1110002 : 1146267);
        return true;
    case 500078:
        // The two slots fill independently and in either order. A filled slot is not replaced, and
        // nothing is dropped or reported.
        if (!Filled(kSlot2) && id == 8980325 && ItemCount(Rec(page, slot)) >= 10) Place(kSlot2, id, page, slot);
        if (!Filled(kSlot1) && IsCraftMaterialB(id)) PlaceFirst(id, slot, page);
        return true;
    case 500079:
        if (IsCraftMaterialA(id)) PlaceFirst(id, slot, page);
        else SoftNotice(1146267);
        return true;
    default: return false;
    }
}

namespace {

// A subset of IsExchangeRatedItem: the ids from 8920011 to 8920921 are left out.
bool Mode500026Item(int32_t id) {
    return OneOf(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022, 8820032, 8820042,
                      8820052, 8820062}) ||
           In(id, 8970001, 8970012);
}

// An id below 1 changes nothing, so choosing an empty cell keeps the item already in slot 1. A
// real id that the mode does not take clears the slot and sets state 3.
void NotTaken(int32_t id) {
    if (id < 1) return;
    g_nExchangeState = 3;
    Clear(kSlot1);
}

// State 1 stands for a suitable id refused for its amount: a stack below the minimum or, in mode
// 500069, a total already at 500.
void Refused() {
    g_nExchangeState = 1;
    Clear(kSlot1);
}

}  // namespace

bool IsExchangeRatedItem(int32_t id) {
    return OneOf(id, {8810012, 8810022, 8810032, 8810042, 8810052, 8810062, 8820012, 8820022, 8820032, 8820042,
                      8820052, 8820062, 8920011, 8920021, 8920111, 8920121, 8920211, 8920221, 8920311, 8920321,
                      8920411, 8920421, 8920511, 8920521, 8920611, 8920621, 8920711, 8920721, 8920811, 8920821,
                      8920911, 8920921}) ||
           In(id, 8970001, 8970012);
}

// In modes 500002 and 500069 slot 1, the amount, the cost and g_nExchangeState belong together,
// and state 2 is the one set with an item placed. A refusal leaves the earlier amount and cost
// standing, so they describe slot 1 only in state 2. Mode 500026 touches none of these values.
bool ItemUseExchangeModes(int mode, int32_t id, int slot, int page) {
    switch (mode) {
    case 500002: {
        if (g_bExchangeBusy) return true;
        if (!IsExchangeRatedItem(id)) return NotTaken(id), true;
        const int tab = Tab(id, page);
        // A rated id on another tab returns with slot 1 and the state untouched.
        if (tab != 3 && tab != 4) return true;
        MyInfoState::ChargeInfo rate = MyInfoState::GetChargeInfo(id);
        int stack = ItemCount(Rec(page, slot));
        // One exchange covers at most 100 pieces: a stack of 250 counts as 100.
        if (stack > 100) stack = 100;
        // The integer division comes first, so only full tens are charged: a stack of 57 costs 5
        // times nUnit, while the amount kept below is still 57.
        rate.nCost = stack / 10 * rate.nUnit;
        // Compares the capped stack, so a minimum above 100 would refuse any stack.
        if (stack < rate.nMinimum) return Refused(), true;
        PlaceFirst(id, slot, page);
        g_nExchangeAmount = stack;
        g_nExchangeCost = rate.nCost;
        g_nExchangeState = 2;
        return true;
    }
    case 500026:
        if (Mode500026Item(id)) PlaceFirst(id, slot, page);
        // Reached for an item that was not placed as well.
        DropHeld();
        return true;
    case 500069: {
        if (g_bExchangeBusy) return true;
        // Comes before the id test, so at level 194 any choice clears slot 1, and g_nExchangeState
        // keeps its value.
        if (g_MyInfoState.m_byLevel == 194) return Clear(kSlot1), true;
        if (id != 8970013) return NotTaken(id), true;
        if (Tab(id, page) != 4) return true;
        MyInfoState::ChargeInfo rate = MyInfoState::GetChargeInfo(id);
        const int stack = ItemCount(Rec(page, slot));
        if (stack < rate.nMinimum) {
            WhiteNotice(1140380);
            return Refused(), true;
        }
        if (g_nExchangeTotal < 500) {
            // Cuts the stack to what is left of 500: at a total of 460 a stack of 100 gives 40 and
            // costs 4 times nUnit, while a stack of 30 goes in whole.
            const int amount = stack < 500 - g_nExchangeTotal ? stack : 500 - g_nExchangeTotal;
            // The price follows the exchanged amount, not the whole stack; the server prices
            // the exchange itself.
            rate.nCost = amount / 10 * rate.nUnit;
            PlaceFirst(id, slot, page);
            g_nExchangeAmount = amount;
            g_nExchangeCost = rate.nCost;
            g_nExchangeState = 2;
        } else if (g_nExchangeTotal == 500) {
            WhiteNotice(1140379);
            Refused();
        } else {
            // A total above 500 clears the slot without a notice and sets state 0, where exactly
            // 500 shows text 1140379 and sets state 1.
            g_nExchangeState = 0;
            Clear(kSlot1);
        }
        return true;
    }
    default: return false;
    }
}

namespace {

// Offers the item to one group after another until one claims the mode by returning true. A group
// must therefore return true for its own modes even when it refuses, or the following groups would
// be asked about the same item.
void ModeStep(int32_t itemId, int slot, int page) {
    const int mode = GetActiveWindowMode();
    // A mode above 500086 reaches no group until this bound is raised with it.
    if (mode < 500001 || mode > 500086) return;
    if (ItemUseSingleModes(mode, itemId, slot, page)) return;
    if (ItemUseExchangeModes(mode, itemId, slot, page)) return;
    if (ItemUsePetModes(mode, itemId, slot, page)) return;
    if (ItemUseUpgradeModes(mode, itemId, slot, page)) return;
    if (ItemUseOpenedModes(mode, itemId, slot, page)) return;
    if (mode == 500015) ItemUseTransferMode(itemId, slot, page);
}

}  // namespace

// An id of 0 or less skips the place check and still reaches the mode and the side windows, so the
// rules must bear an empty cell with any page and slot. Pages 6 to 15 pass the check too, although
// Rec gives an empty record for them.
void ItemUseByWindowMode(int32_t itemId, int slot, int page) {
    // The grid hands over one of its cells; anything else is no item to place.
    if (itemId > 0 && (page < 0 || page > 15 || slot < 0 || slot > 71)) {
        g_Log.Write("item %d refused by the window mode: page %d cell %d is no item place", itemId, page, slot);
        return;
    }
    ModeStep(itemId, slot, page);
    // Whatever the mode did, the first visible side window takes the item by its own rule.
    ItemUseSideWindows(itemId, slot, page);
}
