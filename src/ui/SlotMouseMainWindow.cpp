// Slot 800001 of the interaction window by window mode: the shared preamble, the single-item
// windows and the exchange windows.
#include "ui/SlotMouseMainWindow.h"

#include <cstring>

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/CWindowMode.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseState.h"
#include "game/MyInfoState.h"

using namespace itemuse;

namespace maindrop {

HeldItem Held() { return {g_HeldItem.nItemID, g_HeldItem.nPage, g_HeldItem.nSlot}; }

void PlaceHeld(int slotId) {
    // Works on a copy, so id, page and slot belong together whatever happens to the hand during
    // the placing.
    const HeldItem h = Held();
    Place(slotId, h.id, h.page, h.slot);
    EmptyHand();
}

void PlaceHeldZero(int slotId) {
    const HeldItem h = Held();
    Place(slotId, h.id, h.page, h.slot);
    g_HeldItem.Set(0, 0, 0);
}

void EmptyHand() { g_HeldItem.Reset(); }

bool HeldPlaceValid(const HeldItem& held) {
    // An empty hand counts as valid, so the mode rules must cope with an id of 0 or less
    // themselves. An item at page 16, or at cell 72, goes on to the log line and is dropped.
    if (held.id <= 0 || (held.page <= 15 && held.slot <= 71)) return true;
    g_Log.Write("held item %d refused: page %d cell %d is no item place", held.id, held.page, held.slot);
    EmptyHand();
    return false;
}

_ITEM_INFO HeldRecord(const HeldItem& held) { return Rec(held.page, held.slot); }

bool ClassAGear(int32_t id) { return ClassA(id) || In(id, 8000001, 8009999); }
bool TopGradeGear(int32_t id) {
    const int d = id % 10;
    return (ClassAGear(id) && (d == 6 || d == 8)) || (ClassB(id) && d >= 6);
}

int32_t UpgradeValue(const TB_UPGRADEEQUIP& row, size_t offset) {
    int32_t v = 0;
    // The bounds test keeps the read inside the row, and a value that would cross its end reads as
    // 0. Copying bytes also allows offsets that are not aligned for a 32-bit value.
    if (offset + sizeof v <= sizeof row) std::memcpy(&v, reinterpret_cast<const uint8_t*>(&row) + offset, sizeof v);
    return v;
}

void DropBox(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

namespace {

// Nothing and Notice leave the item in the hand, NoticeEmpty and Empty take it away. Only the two
// Notice kinds use a row's text, colour and life.
enum class Otherwise { Nothing, Notice, NoticeEmpty, Empty };

// One accepted id (or range); any other held id gets the row's refusal, which keeps the hand
// unless the row says.
struct SingleRow {
    int32_t mode;
    int32_t lo, hi;
    Otherwise otherwise;
    int text, r, g, b, life;
};
// One row per mode: SingleRowMode stops at the first match, so a second row for the same mode
// would never be reached.
constexpr SingleRow kSingleRows[] = {
    {500003, 8990097, 8990097, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500017, 8980072, 8980072, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500020, 8980073, 8980073, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500024, 8980052, 8980052, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500036, 8990131, 8990131, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500039, 8980113, 8980113, Otherwise::Notice, 1140089, 250, 50, 50, 1000},
    {500041, 8980115, 8980115, Otherwise::Notice, 1140106, 250, 50, 50, 1000},
    {500042, 8980117, 8980117, Otherwise::Notice, 1041093, 250, 50, 50, 1000},
    {500047, 8841011, 8841011, Otherwise::NoticeEmpty, 1074115, 250, 50, 50, 1000},
    {500048, 8980131, 8980131, Otherwise::Notice, 1140133, 250, 50, 50, 1000},
    {500049, 8980132, 8980132, Otherwise::Notice, 1052009, 250, 50, 50, 1000},
    {500050, 8980249, 8980249, Otherwise::Notice, 1140468, 250, 50, 50, 1000},
    {500058, 8980162, 8980162, Otherwise::Notice, 1074380, 250, 50, 50, 1000},
    {500062, 8980174, 8980174, Otherwise::Notice, 1140339, 255, 50, 50, 2000},
    {500067, 8980183, 8980183, Otherwise::Notice, 1146330, 255, 0, 0, 1600},
    {500071, 8980195, 8980195, Otherwise::Notice, 1140425, 250, 50, 50, 1000},
    {500072, 8970014, 8970014, Otherwise::Nothing, 0, 0, 0, 0, 0},
    {500074, 8980275, 8980275, Otherwise::Notice, 1140483, 250, 50, 50, 1000},
    {500075, 8980287, 8980287, Otherwise::Notice, 1149241, 250, 50, 50, 1000},
    {500080, 8980300, 8980304, Otherwise::Notice, 1149254, 250, 50, 50, 1000},
    {500081, 8980305, 8980307, Otherwise::Notice, 1149254, 250, 50, 50, 1000},
    {500082, 8980113, 8980113, Otherwise::Notice, 1146299, 250, 50, 50, 1000},
    {500083, 8980275, 8980275, Otherwise::Notice, 1140483, 250, 50, 50, 1000},
    {500084, 8980333, 8980333, Otherwise::Notice, 1146320, 250, 50, 50, 1000},
    {500085, 8980334, 8980334, Otherwise::Notice, 1146340, 250, 50, 50, 1000},
    {500086, 8980113, 8980113, Otherwise::Notice, 1146362, 250, 50, 50, 1000},
    {500076, 8980293, 8980295, Otherwise::Notice, 1146279, 250, 50, 50, 1000},
    {500028, 8980086, 8980090, Otherwise::Empty, 0, 0, 0, 0, 0},
    {500068, 8980202, 8980202, Otherwise::Notice, 1146352, 255, 0, 0, 1600},
    {500004, 8990098, 8990098, Otherwise::Nothing, 0, 0, 0, 0, 0},
};

bool SingleRowMode(int mode, const HeldItem& held) {
    for (const SingleRow& r : kSingleRows) {
        if (r.mode != mode) continue;
        // Modes 500028 and 500004 each take one more id that lies outside their row's range, and
        // it is added here.
        const bool accepted = In(held.id, r.lo, r.hi) || (mode == 500028 && held.id == 8980247) ||
                              (mode == 500004 && held.id == 8990054);
        // A new main item makes the result in slot 800006 stale, so that slot is cleared too. The
        // hand becomes (0, 0, 0), as for this mode's materials.
        if (accepted && mode == 500062) {
            PlaceHeldZero(kSlot1);
            Clear(800006);
        } else if (accepted) {
            PlaceHeld(kSlot1);
        } else {
            // A hand with id 0 is also not accepted, so a bare click on a Notice row shows the
            // message as well.
            if (r.otherwise == Otherwise::Notice || r.otherwise == Otherwise::NoticeEmpty)
                Line(r.text, r.r, r.g, r.b, r.life);
            if (r.otherwise == Otherwise::NoticeEmpty || r.otherwise == Otherwise::Empty) EmptyHand();
        }
        // Also true after a refusal, because the mode has its rule here and the later groups must
        // not try it.
        return true;
    }
    return false;
}

// The exchange windows: the rated item's stack (100 at most) must reach the rate's minimum.
void Exchange(int mode, const HeldItem& held) {
    // While an exchange is running neither the slot, the hand nor the amounts may change.
    if (g_bExchangeBusy) return;
    // Both endings empty hand and slot and differ in the state they leave: 3 for an item or level
    // that is not accepted, 1 for too small a stack or a total already at 500.
    auto notTaken = [] {
        g_nExchangeState = 3;
        EmptyHand();
        Clear(kSlot1);
    };
    auto refused = [] {
        g_nExchangeState = 1;
        EmptyHand();
        Clear(kSlot1);
    };
    if (mode == 500069 && g_MyInfoState.m_byLevel == 194) return notTaken();
    const bool rated = mode == 500002 ? IsExchangeRatedItem(held.id) : held.id == 8970013;
    if (!rated) {
        // With an empty hand nothing changes, so an item already in the slot stays there.
        if (held.id > 0) notTaken();
        return;
    }
    const int tab = Tab(held.id, held.page);
    // A rated item on the wrong tab is ignored without a message and stays in the hand.
    if (mode == 500002 ? (tab != 3 && tab != 4) : tab != 4) return;
    const MyInfoState::ChargeInfo rate = MyInfoState::GetChargeInfo(held.id);
    int count = ItemCount(Rec(held.page, held.slot));
    // The cap comes before the minimum test, so a rate with a minimum above 100 can never be met.
    if (count > 100) count = 100;
    if (count < rate.nMinimum) {
        if (mode == 500069) WhiteNotice(1140380);
        return refused();
    }
    if (mode == 500069) {
        if (g_nExchangeTotal == 500) return WhiteNotice(1140379), refused();
        // Past 500 the state goes back to 0 without a notice; at exactly 500 the notice above
        // appears.
        if (g_nExchangeTotal > 500) {
            g_nExchangeState = 0;
            EmptyHand();
            return Clear(kSlot1);
        }
        // Takes only what is left up to 500: with a total of 450, a stack of 80 counts as 50. The
        // total is below 500 here, so at least 1 remains. The minimum was tested on the stack
        // before this cut.
        if (count > 500 - g_nExchangeTotal) count = 500 - g_nExchangeTotal;
    }
    PlaceHeld(kSlot1);
    g_nExchangeAmount = count;
    // The division comes first, so only full tens are charged: 57 items at a unit of 200 cost 5 *
    // 200 = 1000, and fewer than 10 cost 0.
    g_nExchangeCost = count / 10 * rate.nUnit;
    g_nExchangeState = 2;
}

}  // namespace

bool MainSlotSingleModes(int mode, const HeldItem& held) {
    // The table goes first; the switch holds the modes that need more than an id test.
    if (SingleRowMode(mode, held)) return true;
    switch (mode) {
    case 500001:
        if (g_bMode500001Busy) return true;
        // 8919001 lies inside the range accepted next, so it has to be caught before it.
        if (held.id == 8919001) PureRedNotice(1074263), EmptyHand();
        else if (In(held.id, 8910001, 8919999) && Tab(held.id, held.page) == 4) PlaceHeld(kSlot1);
        return true;
    case 500002:
    case 500069: Exchange(mode, held); return true;
    case 500026:
        if (IsExchangeRatedItem(held.id)) PlaceHeld(kSlot1);
        else EmptyHand();
        return true;
    case 500019:
        // An item on another page, worn ones on page 0 included, gets the notice and leaves the
        // hand.
        if (ClassB(held.id) && (In(held.page, 1, 5) || held.page == 12 || held.page == 13)) PlaceHeld(kSlot1);
        else SoftNotice(1074303), EmptyHand();
        return true;
    case 500035:
    case 500073: {
        struct Need {
            int32_t id;
            int count, text;
        };
        const Need needs35[] = {{8980105, 10, 1042005}, {8980106, 10, 1140145}, {8980107, 3, 1140201}};
        const Need needs73[] = {{8980261, 10, 1110002}, {8980262, 10, 1110002}, {8980263, 5, 1110002}};
        for (const Need& n : mode == 500035 ? needs35 : needs73) {
            if (n.id != held.id) continue;
            // Looks up the stock by id rather than the size of the held stack. Mode 500035 wants 3
            // of 8980107, so with 2 it shows text 1140201 and the hand keeps the item.
            if (StockOnPage4(held.id) < n.count) return SoftNotice(n.text), true;
            // The loop runs on after placing, which is harmless: held is a copy and the ids in a
            // list differ, so no second entry matches.
            PlaceHeld(kSlot1);
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace maindrop

using namespace maindrop;

void MainWindowMainSlotDrop(CGUISlot&) {
    const HeldItem held = Held();
    // Has to come before the lock test, which looks up a record by this page and cell.
    if (!HeldPlaceValid(held)) return;
    // An item the server marks as locked is never placed, from wherever but the worn places.
    if (ItemLockState(Rec(held.page, held.slot)) > 0 && held.page != 0) return DropBox(1075006), EmptyHand();
    const int mode = GetActiveWindowMode();
    // Outside 500001-500086, and in modes 500027 and 500034, the main slot takes nothing and the
    // hand is left alone.
    if (mode < 500001 || mode > 500086 || mode == 500027 || mode == 500034) return;
    if (mode == 500015) return TransferSlotDrop(kSlot1, held);
    // Each group returns true once the mode is its own, whether it placed or refused the item, and
    // that ends the chain. The upgrade group is last, so its answer is not needed.
    if (MainSlotSingleModes(mode, held)) return;
    if (MainSlotServiceModes(mode, held)) return;
    if (MainSlotItemModes(mode, held)) return;
    if (MainSlotPetModes(mode, held)) return;
    MainSlotUpgradeModes(mode, held);
}
