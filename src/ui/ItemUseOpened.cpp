// Modes 500014, 500018, 500021, 500022, 500023, 500040 and 500043 of the interaction window:
// the chosen item is priced or previewed before the window's button asks for the service.
#include "ui/ItemUseOpened.h"

#include "core/ItemFees.h"
#include "core/ItemRef.h"
#include "core/NumberText.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/events/items/ItemProcess.h"
#include "data/ItemServiceRecords.h"
#include "stage/MyStage.h"

using namespace itemuse;

// A page and slot of -1 mean that no opening item is remembered. The rules read the item at that
// place again on each click instead of keeping its id.
int32_t g_nGradeItemPage = -1, g_nGradeItemSlot = -1;
int32_t g_nFeeItemPage = -1, g_nFeeItemSlot = -1;
int32_t g_nToolItemPage = -1, g_nToolItemSlot = -1;
int32_t g_nProductToolID = 0;
uint8_t g_bScrollWindowBusy = 0, g_bScrollWindowBusy2 = 0;
int32_t g_nInteractionSourcePage = -1;
int64_t g_i64StoneFee = 0;
// The eleven values are written out to match kInteractionLookParts. If the count grew, the
// unlisted parts would start at 0 instead of -1 until the reset below runs.
int32_t g_anInteractionLook[kInteractionLookParts] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

void ResetItemUseOpenedState() {
    g_nGradeItemPage = g_nGradeItemSlot = -1;
    g_nFeeItemPage = g_nFeeItemSlot = -1;
    g_nToolItemPage = g_nToolItemSlot = -1;
    g_nProductToolID = 0;
    g_bScrollWindowBusy = g_bScrollWindowBusy2 = 0;
    g_nInteractionSourcePage = -1;
    g_i64StoneFee = 0;
    for (int32_t& part : g_anInteractionLook) part = -1;
}

int EquipmentLevel(int32_t id) {
    if (const ItemRec8110000* b = g_ItemManager.FindItem8110000(id)) return b->level;
    if (const ItemRec8010000* a = g_ItemManager.FindItem(id)) return a->level;
    return -1;
}

// The limits include their own level: 8844024 takes an item of level 60, and Mode500018 refuses
// level 61 with it.
int GradeStoneLimit(int32_t openingItem) {
    switch (openingItem) {
    case 8844024: return 60;
    case 8844025: return 100;
    case 8844026: return 132;
    case 8844027: return 180;
    default: return -1;
    }
}

namespace {

// Pages 1-5, 12 and 13 only; any other page is refused and drops the other input's selection.
bool PageRefused(int page) {
    if (IsInventoryKind(page)) return false;
    PureRedNotice(1065019);
    // A trial run must leave the other selection alone, hence the InTrial test.
    if (g_HeldSelection.nItemID >= 1 && !InTrial()) g_HeldSelection.Reset();
    return true;
}

// The storage, the containers and the two worn places 0 and 1 are never a service's source.
bool NoSource(int page, int slot) { return In(page, 6, 11) || (page == 0 && (slot == 0 || slot == 1)); }



void Mode500014(int32_t id, int slot, int page) {
    if (PageRefused(page)) return;
    if (g_bScrollWindowBusy || g_bScrollWindowBusy2) return;
    if (!In(id, 7991011, 7992255) && !In(id, 17991011, 17992255)) return;
    // The last digit picks both the title's kind and the fee row. Id 7991013 gives 3, so kind text
    // 1130143 and fee row 2.
    const int d = id % 10;
    constexpr int kKindText[] = {1130139, 1130142, 1130143, 1130141, 1130140};
    // A last digit without a kind text leaves the title as it was; its fee is 0.
    if (d >= 1 && d <= 5)
        TitleText(In(id, 7991011, 7991255) || In(id, 17991011, 17991255) ? 1074029 : 1074034, kKindText[d - 1]);
    int64_t fee = 0;
    GetLevelSquareFee(d - 1, g_ItemManager.GetLevel(id), fee);
    FeeText(1071008, fee);
    Place(kSlot1, id, page, slot);
}

// PlacesItemInMode500018 runs this same rule as a trial. A direct write to a global added here
// needs an InTrial guard, as g_nInteractionSourcePage has, or the trial would change the window's
// state.
void Mode500018(int32_t id, int slot, int page) {
    auto refuse = [](int text) {
        SoftNotice(text);
        DropHeld();
    };
    if (!ClassA(id) && !ClassB(id)) {
        // An id of 0 or less is an empty cell and gets no message.
        if (id > 0) refuse(1080062);
        return;
    }
    const int d = id % 10;
    if (d == 5) return refuse(11080100);
    if (!MyStage::IsUnrestrictedItem(id)) return refuse(1080062);
    if (NoTransfer(id)) {
        RedNotice(1080133);
        return DropHeld();
    }
    if (ItemTier(Rec(page, slot)) >= 1) return refuse(1080104);
    if (d == 6 || d == 8) return refuse(1080074);
    const int level = EquipmentLevel(id);
    // Without a level record the click ends with neither a message nor a drop.
    if (level < 0) return;
    if (level < 30) return refuse(1074071);
    // The stone is looked up where it was remembered. If that cell no longer holds one of the four
    // stones, the limit is -1 and the item is refused before the levels are compared.
    const int limit = GradeStoneLimit(Rec(g_nGradeItemPage, g_nGradeItemSlot).nItemID);
    if (limit < 0) return refuse(1080029);
    if (level > limit) return refuse(1080028);
    if (!NoSource(page, slot)) {
        if (!InTrial()) g_nInteractionSourcePage = page;
        Place(kSlot1, id, page, slot);
    }
    DropHeld();
}

void Mode500021(int32_t id, int slot, int page) {
    if (PageRefused(page)) return;
    // This range also guards the array below: the last digit can only be 1 to 4, so d - 1 stays
    // within its four entries. Id 8863002 takes text 1074438 and fee step 1.
    if (!In(id, 8863001, 8863004)) return;
    const int d = id % 10;
    constexpr int kKindText[] = {1074435, 1074438, 1074437, 1074436};
    TitleText(1074030, kKindText[d - 1]);
    int64_t fee = 0;
    GetStepFeeA(d - 1, fee);
    FeeText(1071008, fee);
    Place(kSlot1, id, page, slot);
}

void Mode500022(int32_t id, int slot, int page) {
    const _ITEM_INFO r = Rec(page, slot);
    // The record in the cell is tested here, not the id passed in.
    if (!In(r.nItemID, 8100001, 8100006)) return;
    if (ItemGrade(r) == 0) return SoftNotice(1080054);
    if (NoSource(page, slot)) return DropHeld();
    g_nInteractionSourcePage = page;
    Place(kSlot1, id, page, slot);
    int64_t fee = 0;
    // The last digit gives the step: 8100001 asks for step 0 and 8100006 for step 5.
    GetStepFeeB(r.nItemID % 10 - 1, fee);
    // Item 8849014 at the remembered place replaces the fee with a fixed text. Otherwise too
    // little money only changes the wording; the item stays placed.
    if (Rec(g_nFeeItemPage, g_nFeeItemSlot).nItemID == 8849014)
        SetStaticText(800013, GetStringText(1072038));
    else
        FeeText(g_MyInfoState.m_i64Money >= fee ? 1072037 : 1072036, fee);
}

void Mode500023(int32_t id, int slot, int page) {
    if (!In(id, 8100000, 8109999)) {
        if (id > 0) SoftNotice(1073099), DropHeld();
        return;
    }
    // The tool must still lie in the remembered cell when the item is clicked.
    if (Rec(g_nToolItemPage, g_nToolItemSlot).nItemID != 8844107) return SoftNotice(1072006), DropHeld();
    if (!NoSource(page, slot)) {
        g_nInteractionSourcePage = page;
        Place(kSlot1, id, page, slot);
    }
    DropHeld();
}

// One row of the product preview: it applies when the id lies in lo to hi and openingItem is the
// tool in use. An item whose kind value equals refusalValue is refused with refusalText.
struct ProductRange {
    int32_t lo, hi;
    int32_t openingItem;
    int refusalValue;
    int refusalText;
    bool inventoryOnly;
};
// The ranges do not overlap, so an id can match one row at most and the order of the rows does not
// matter.
constexpr ProductRange kProductRanges[] = {
    {9510000, 9609999, 8849019, 10000, 1131030, true},
    {8610000, 8689999, 8849020, 20000, 1131029, false},
    {8410000, 8509999, 8849021, 30000, 1131028, false},
};

bool HasProductRecord(int32_t id) {
    return g_ItemManager.FindItem9510000(id) || g_ItemManager.FindItem8610000(id) ||
           g_ItemManager.FindItem8410000(id);
}

void Mode500040(int32_t id, int slot, int page) {
    for (const ProductRange& r : kProductRanges) {
        if (!In(id, r.lo, r.hi) || r.openingItem != g_nProductToolID) continue;
        if (r.inventoryOnly && !IsInventoryKind(page)) continue;
        // The earlier selection is cleared before the record is looked up, so an item without a
        // record still ends it.
        g_ProductSelection = {};
        // Without its record the item has neither a refusal value nor products: nothing.
        if (!HasProductRecord(id)) return;
        const std::optional<int> value = GetProductKindValue(id);
        if (value && *value == r.refusalValue) {
            Line(r.refusalText, 255, 0, 0, 1600);
            return DropHeld();
        }
        Place(kSlot1, id, page, slot);
        SetStaticText(800009, g_ItemManager.GetName(id));
        // The product slots are emptied first, or a shorter list would leave products of the
        // previous item behind.
        for (int s = kSlot2; s <= 800006; ++s) Clear(s);
        int next = kSlot2;
        for (int32_t product : GetProductList(id)) {
            // Products beyond slot 800006 are not shown. They are placed with page and slot -1
            // because they come from no inventory cell.
            if (next > 800006 || !Slot(next)) break;
            Place(next++, product, -1, -1);
        }
        return DropHeld();
    }
    if (id >= 1) SoftNotice(1074091), DropHeld();
}

void Mode500043(int32_t id, int slot, int page) {
    if (IsInventoryKind(page) && IsStoneTarget(id)) {
        if (!IsStoneTargetGrade(id)) return Line(1074330, 255, 0, 0, 1600);
        Place(kSlot1, id, page, slot);
        const int64_t fee = GetStoneFee(id, page, slot);
        CGUIDialog* d = FindGameDialog(800000);
        const CGUIStatic* feeLine = d ? d->GetStatic(800013) : nullptr;
        // The fee is stored only together with the line that shows it, so the stored amount is the
        // one put on display.
        if (fee >= 1 && feeLine && feeLine->GetVisible()) {
            g_i64StoneFee = fee;
            FeeText(1083031, fee);
        }
        return;
    }
    // Each group of materials has its fixed slot, so a second item of a group goes to the same
    // slot as the first.
    if (id == 8844901 || id == 8844902) return Place(kSlot2, id, page, slot);
    if (In(id, 8844903, 8844905)) return Place(kSlot3, id, page, slot);
    if (In(id, 8844051, 8844054)) return Place(kSlot4, id, page, slot);
    Line(1074330, 255, 0, 0, 1600);
    DropHeld();
}

}  // namespace

// False tells the caller that the mode has no rule here; true says only that a rule ran, not that
// the item was placed.
bool ItemUseOpenedModes(int mode, int32_t id, int slot, int page) {
    switch (mode) {
    case 500014: Mode500014(id, slot, page); return true;
    case 500018: Mode500018(id, slot, page); return true;
    case 500021: Mode500021(id, slot, page); return true;
    case 500022: Mode500022(id, slot, page); return true;
    case 500023: Mode500023(id, slot, page); return true;
    case 500040: Mode500040(id, slot, page); return true;
    case 500043: Mode500043(id, slot, page); return true;
    default: return false;
    }
}

bool PlacesItemInMode500018(int32_t id, int slot, int page) {
    // The trial object must exist before the rule runs and last until its result is read.
    const TrialRun trial;
    Mode500018(id, slot, page);
    return trial.Placed();
}
