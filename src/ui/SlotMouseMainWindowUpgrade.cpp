// Slot 800001 of the interaction window by window mode: the catalyst, recharge, refining and
// upgrade windows, each pricing its material from a fixed table or the upgrade table.
#include "ui/SlotMouseMainWindow.h"

#include <cstring>

#include "core/ItemRef.h"
#include "gui/CGUIStatic.h"
#include "tables/TblClasses.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "data/ItemServiceRecords.h"

using namespace itemuse;

namespace maindrop {

namespace {

// Takes the held item into slot 1 of the interaction window, by rules that depend on the window
// mode. MainSlotUpgradeModes picks one handler; the handler turns away ids that do not fit, some
// with a message and some silently, and an accepted item is placed after its fee, if there is one,
// has been written. The handlers share the hand (g_HeldItem) and the dialog's slots. A pending
// item in g_PendingUseItem changes what Recharge and Socket write.
struct Price {
    int32_t id;
    int64_t price;
};
// The last row has a price of 0 but still counts as listed, so 8510012 is accepted and gets a fee
// line of 0.
constexpr Price kRechargePrices[] = {
    {8510011, 800},   {8510021, 1000},  {8510031, 2000},  {8510041, 3000},  {8510051, 5000},
    {8510061, 8000},  {8510071, 13000}, {8510081, 21000}, {8510091, 34000}, {8510101, 54000},
    {8590003, 13000}, {8590004, 21000}, {8590005, 34000}, {8590006, 54000}, {8510012, 0},
};
constexpr Price kRefinePrices[] = {
    {8530011, 2200},   {8530021, 4500},   {8530031, 10000},  {8530041, 20000},  {8530051, 38000},  {8530061, 70000},
    {8530071, 150000}, {8530081, 300000}, {8530091, 550000}, {8530101, 1000000}, {8530013, 0},
};
// Holds the same ten ids as the 500011 table, and they are exactly the ids UpgradeStone lets
// through. A new stone needs a row in both tables and a place in that check.
constexpr Price kStonePrices500008[] = {
    {8921921, 200},    {8921821, 1500},   {8921721, 8800},   {8921621, 44000},   {8921521, 175000},
    {8921421, 450000}, {8921321, 825000}, {8921221, 1530000}, {8921121, 2140000}, {8921021, 3000000},
};
constexpr Price kStonePrices500011[] = {
    {8921921, 3000},  {8921821, 9000},   {8921721, 22500},  {8921621, 48000},  {8921521, 90000},
    {8921421, 126000}, {8921321, 252000}, {8921221, 480000}, {8921121, 952000}, {8921021, 1600000},
};

// Returns the row and not the price, so a listed price of 0 stays distinct from an unlisted id,
// which gives null.
template <size_t N>
const Price* Find(const Price (&table)[N], int32_t id) {
    for (const Price& p : table)
        if (p.id == id) return &p;
    return nullptr;
}

// The slot shows the held item and the hand is zeroed; then the given slot is emptied.
void ShowZero(int emptied) {
    PlaceHeldZero(kSlot1);
    Clear(emptied);
}

// The charge (byte 36) of the held item's page-2 record.
int Charge(const HeldItem& held) { return ItemPoints(Rec(2, held.slot)); }
// An id without a maximum gives -1, which keeps it apart from a real maximum of 0; callers test
// for either value.
int MaxPoints(int32_t id) {
    const std::optional<int32_t> m = GetCatalystMaxPoints(id);
    return m ? *m : -1;
}

void Catalyst(const HeldItem& held) {
    const int32_t id = held.id;
    if (id == 8590001) return DropBox(1073015);
    if (In(id, 8590002, 8590007) || id == 8590009) return DropBox(1073072), EmptyHand();
    if (In(id, 8510000, 8609999) && MaxPoints(id) == 0) return RedNotice(1081016), EmptyHand();
    // The record is read again by page and slot, and the empty-charge message applies only if it
    // still holds the held id.
    const _ITEM_INFO r = Rec(held.page, held.slot);
    if (r.nItemID == id && ItemPoints(r) <= 0) {
        Line(1010019, 255, 255, 50, 1600);
        return g_HeldItem.Set(0, 0, 0);
    }
    // An item that slot 2 already shows from the same page and slot is not placed a second time.
    if (Tab(id, held.page) == 2 && In(id, 8510001, 8609998) && !Holds(kSlot2, held.page, held.slot)) ShowZero(kSlot3);
}

void Recharge(int mode, const HeldItem& held) {
    const int32_t id = held.id;
    // Mode 500061 takes only 8590008, and only at full charge; anything else is ignored without a
    // message. The max >= 0 test matters because any charge of 0 or more would pass against the -1
    // of an unknown maximum.
    if (mode == 500061) {
        const int max = MaxPoints(id);
        if (id == 8590008 && max >= 0 && Charge(held) >= max) PlaceHeld(kSlot1);
        return;
    }
    if (id == 8590007) return DropBox(1074459);
    if (id == 8590001) return DropBox(1073015);
    if (id == 8590002 || id == 8590009) return DropBox(1140022);
    const int max = MaxPoints(id);
    // In mode 500009 an item below its maximum is turned away. An id with no known maximum skips
    // this test and goes on to the id filter.
    if (In(id, 8510000, 8609999) && max >= 0 && Charge(held) < max) return DropBox(1083014);
    if (Tab(id, held.page) != 2 || !In(id, 8510001, 8609998) || In(id, 8520000, 8529999) ||
        In(id, 8530011, 8530101) || id == 8590008)
        return;
    // With a pending item no fee is written and the price table is not consulted, so an id without
    // a row is then placed too.
    if (g_PendingUseItem.nItemID <= 0) {
        const Price* p = Find(kRechargePrices, id);
        if (!p) return;
        FeeLine(p->price);
    }
    ShowZero(kSlot3);
}

void Refine(const HeldItem& held) {
    const int32_t id = held.id;
    if (Tab(id, held.page) != 2 || !In(id, 8530011, 8530101)) return;
    // The charge must equal the maximum exactly. This test comes before the price lookup, so a
    // partly charged item gets the notice even if it has no price row.
    if (Charge(held) != MaxPoints(id)) return RedNotice(1074348);
    const Price* p = Find(kRefinePrices, id);
    if (!p) return;
    FeeLine(p->price);
    ShowZero(kSlot4);
}

// Accepts 8921021 to 8921921 in steps of 100. For 8921321 the difference is 300 and the remainder
// 0, so it passes; 8921350 leaves 29 and fails.
bool UpgradeStone(int32_t id) { return id >= 8921021 && id <= 8921921 && (id - 8921021) % 100 == 0; }

void StoneUpgrade(int mode, const HeldItem& held) {
    if (Tab(held.id, held.page) != 4 || !UpgradeStone(held.id)) return;
    // The same stone costs differently by mode: 8921321 is 825000 in 500008 and 252000 in 500011.
    const Price* p = mode == 500008 ? Find(kStonePrices500008, held.id) : Find(kStonePrices500011, held.id);
    if (!p) return;
    FeeLine(p->price);
    Place(kSlot1, held.id, held.page, held.slot);
    Clear(kSlot3);
}

void UpgradeMaterial(const HeldItem& held) {
    const CGUISlot* equipment = Slot(kSlot2);
    if (equipment && equipment->m_nSourceIndex >= 0 && g_pUpgradeEquipTbl) {
        const int32_t shown = equipment->m_nShownId;
        // A row must match both the held material (offset 12) and the equipment shown in slot 2
        // (offset 4); its fee is at offset 16.
        const TB_UPGRADEEQUIP* r = g_pUpgradeEquipTbl->Walk(
            [&](const TB_UPGRADEEQUIP& row) -> bool { return UpgradeValue(row, 12) == held.id && UpgradeValue(row, 4) == shown; });
        if (r) {
            FeeLine(UpgradeValue(*r, 16));
            Place(kSlot1, held.id, held.page, held.slot);
        }
    }
    // Runs whether or not a row matched, so a material that does not fit leaves the hand as well.
    // Place has to come first because it takes its values from the held item.
    g_HeldItem.Set(0, 0, 0);
    Clear(kSlot3);
}

void Socket(const HeldItem& held) {
    if (Tab(held.id, held.page) != 4 || !In(held.id, 8929011, 8929051)) return;
    const CGUISlot* equipment = Slot(kSlot2);
    if (equipment && equipment->m_nSourceIndex >= 0) {
        // The tens digit of the stone's id must equal the equipment's attribute kind: 8929031 / 10
        // % 10 is 3, so it needs kind 3. With no equipment in slot 2 the comparison is skipped.
        const int kind = ItemAttrKind(Rec(equipment->m_nSourcePage, equipment->m_nSourceIndex));
        if (kind != held.id / 10 % 10) return RedNotice(1080076);
    }
    if (g_PendingUseItem.nItemID <= 0 && held.id != 8929022) SetStaticText(800013, GetStringText(1015174));
    ShowZero(kSlot3);
}

}  // namespace

// True means the mode belongs here, even when the handler refused the item; false is returned only
// for other modes.
bool MainSlotUpgradeModes(int mode, const HeldItem& held) {
    switch (mode) {
    case 500007: Catalyst(held); return true;
    case 500009:
    case 500061: Recharge(mode, held); return true;
    case 500013: Refine(held); return true;
    case 500008:
    case 500011: StoneUpgrade(mode, held); return true;
    case 500010: UpgradeMaterial(held); return true;
    case 500012: Socket(held); return true;
    default: return false;
    }
}

}  // namespace maindrop
