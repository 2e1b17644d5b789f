// Slot 800001 of the interaction window by window mode: the priced services, the windows
// opened by an item, the product preview and the stone window.
#include "ui/SlotMouseMainWindow.h"

#include "core/ItemFees.h"
#include "core/ItemRef.h"
#include "core/NumberText.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseOpened.h"
#include "ui/events/items/ItemProcess.h"
#include "data/ItemServiceRecords.h"
#include "stage/MyStage.h"

using namespace itemuse;

namespace maindrop {

namespace {

// Checks the held item for the windows whose slot 800001 leads to a fee, a limit or a list of
// products. MainSlotServiceModes picks the helper by mode and returns false for modes it does not
// handle. Several helpers depend on globals that must be set before the drop: the tool, grade and
// fee item positions, and the product tool id. They read the inventory again through those
// positions, so the answer follows what lies there now. Fees are worked out for display and, in
// one case, compared with the player's money.
bool PageRefused(const HeldItem& held) {
    if (IsInventoryKind(held.page)) return false;
    PureRedNotice(1065019);
    EmptyHand();
    g_HeldSelection.Reset();
    return true;
}

// The grade boxes: the grade word in 800009, the fee in 800013, then place, zero.
void GradeBox(int mode, const HeldItem& held) {
    const int32_t id = held.id;
    if (mode == 500014) {
        // While either busy flag is set the drop is ignored without a notice and the item stays in
        // the hand.
        if (g_bScrollWindowBusy || g_bScrollWindowBusy2) return;
        if (!In(id, 7991011, 7992255) && !In(id, 17991011, 17992255)) return;
        if (PageRefused(held)) return;
        const int d = id % 10;
        constexpr int kWord[] = {1130139, 1130142, 1130143, 1130141, 1130140};
        // The table has five words, so the digit is checked before it is used as an index. A last
        // digit of 3 picks 1130143; one outside 1 to 5 leaves the title as it was.
        if (d >= 1 && d <= 5)
            TitleText(In(id, 7991011, 7991255) || In(id, 17991011, 17991255) ? 1074029 : 1074034, kWord[d - 1]);
        int64_t fee = 0;
        GetLevelSquareFee(d - 1, g_ItemManager.GetLevel(id), fee);
        FeeText(1071008, fee);
    } else {
        if (!In(id, 8863001, 8863004)) return;
        if (PageRefused(held)) return;
        // The id range above leaves last digits 1 to 4, which fit the four words without a further
        // check.
        const int d = id % 10;
        constexpr int kWord[] = {1074435, 1074438, 1074437, 1074436};
        TitleText(1074030, kWord[d - 1]);
        int64_t fee = 0;
        GetStepFeeA(d - 1, fee);
        FeeText(1071008, fee);
    }
    PlaceHeldZero(kSlot1);
}

// The stone slots' placing rule: the worn places 0 and 1 only empty the hand; otherwise the
// slot shows the item, the window keeps its page, and the hand is emptied.
void PlaceStoneTarget(const HeldItem& held) {
    if (held.page == 0 && (held.slot == 0 || held.slot == 1)) return EmptyHand();
    g_nInteractionSourcePage = held.page;
    PlaceHeld(kSlot1);
}

void Enhancement(const HeldItem& held) {
    const int32_t id = held.id;
    auto refuse = [](int text) {
        SoftNotice(text);
        EmptyHand();
    };
    if (!ClassAGear(id) && !ClassB(id)) {
        // An empty hand has no positive id and gets no notice.
        if (id > 0) refuse(1080062);
        return;
    }
    const int d = id % 10;
    if (d == 5) return refuse(11080100);
    if (!MyStage::IsUnrestrictedItem(id) || In(id, 7920000, 7929999)) return refuse(1080062);
    if (NoTransfer(id)) return RedNotice(1080133), EmptyHand();
    // The order of the tests decides which notice appears: an item with a tier gets this one even
    // if its last digit is 6 or 8.
    if (ItemTier(Rec(held.page, held.slot)) > 0) return refuse(1080104);
    if (d == 6 || d == 8) return refuse(1080074);
    const int level = EquipmentLevel(id);
    // No level is known for the item, so it is ignored silently instead of being called too low
    // below.
    if (level < 0) return;
    if (level < 30) return refuse(1074071);
    // The limit comes from the item lying at the stored grade item position. With a limit of 60,
    // level 60 is placed and level 61 refused. A negative limit is tested first, otherwise each
    // level would be reported as too high.
    const int limit = GradeStoneLimit(Rec(g_nGradeItemPage, g_nGradeItemSlot).nItemID);
    if (limit < 0) return refuse(1080029);
    if (level > limit) return refuse(1080028);
    PlaceStoneTarget(held);
}

void StoneSlots(int mode, const HeldItem& held) {
    const int32_t id = held.id;
    if (mode == 500070) {
        // Tested before the id, so another item whose next grade is 15 gets this box as well.
        if (ItemGradeNext(Rec(held.page, held.slot)) == 15) return DropBox(1080054);
        if (id == 8719007 && Tab(id, held.page) == 2) PlaceHeld(kSlot1);
        return;
    }
    if (mode == 500023) {
        if (!In(id, 8100000, 8109999)) return SoftNotice(1073099), EmptyHand();
        // The tool is read again from its stored position, so the drop is refused if a different
        // item lies there by now.
        if (Rec(g_nToolItemPage, g_nToolItemSlot).nItemID != 8844107) return SoftNotice(1072006), EmptyHand();
        return PlaceStoneTarget(held);
    }
    // What remains from here on is mode 500022.
    if (held.page >= 6) return;
    if (!In(id, 8100000, 8109999)) return SoftNotice(1080025), EmptyHand();
    const _ITEM_INFO r = Rec(held.page, held.slot);
    if (ItemGrade(r) == 0) return SoftNotice(1080054);
    // Narrower than the range above: 8100007 passes that one and is dropped here without a notice.
    if (!In(r.nItemID, 8100001, 8100006)) return EmptyHand();
    if (held.page == 0 && (held.slot == 0 || held.slot == 1)) return EmptyHand();
    PlaceStoneTarget(held);
    // With this fee item the line shows a fixed text and no fee is worked out.
    if (Rec(g_nFeeItemPage, g_nFeeItemSlot).nItemID == 8849014) return SetStaticText(800013, GetStringText(1072038));
    int64_t fee = 0;
    // The last digit, 1 to 6, gives step 0 to 5; 8100004 asks for the fee of step 3.
    GetStepFeeB(r.nItemID % 10 - 1, fee);
    // Too little money changes the wording only; the item has already been placed and stays.
    FeeText(g_MyInfoState.m_i64Money < fee ? 1072036 : 1072037, fee);
}

// One rule of the preview: the tool, the id range it accepts, and the product kind value that is
// refused together with its text.
struct Inscription {
    int32_t material, lo, hi;
    int refusalValue, refusalText;
};
constexpr Inscription kInscriptions[] = {
    {8849019, 9510000, 9609999, 10000, 1131030},
    {8849020, 8610000, 8689999, 20000, 1131029},
    {8849021, 8410000, 8509999, 30000, 1131028},
};

void InscriptionPreview(const HeldItem& held) {
    for (const Inscription& s : kInscriptions) {
        if (s.material != g_nProductToolID || !In(held.id, s.lo, s.hi)) continue;
        // The old selection is dropped as soon as a rule matches, even if the item is refused
        // further down.
        g_ProductSelection = {};
        const bool record = g_ItemManager.FindItem9510000(held.id) || g_ItemManager.FindItem8610000(held.id) ||
                            g_ItemManager.FindItem8410000(held.id);
        if (!record) return;
        const std::optional<int> value = GetProductKindValue(held.id);
        if (value && *value == s.refusalValue) return Line(s.refusalText, 255, 0, 0, 1600), EmptyHand();
        PlaceHeld(kSlot1);
        SetStaticText(800009, g_ItemManager.GetName(held.id));
        // All five product slots are emptied first; otherwise a list of two products would leave
        // older ones standing in the last three.
        for (int slotId = kSlot2; slotId <= 800006; ++slotId) Clear(slotId);
        int next = kSlot2;
        for (int32_t option : GetProductList(held.id)) {
            // 800002 to 800006 hold five products, and a sixth is not shown.
            if (next > 800006) break;
            // The products are not inventory items, so -1 stands for both page and slot.
            Place(next++, option, -1, -1);
        }
        return;
    }
    SoftNotice(1074091);
    EmptyHand();
}

void StoneWindow(const HeldItem& held) {
    if (IsInventoryKind(held.page) && IsStoneTarget(held.id) && IsStoneTargetGrade(held.id)) {
        PlaceHeld(kSlot1);
        const int64_t fee = GetStoneFee(held.id, held.page, held.slot);
        CGUIDialog* d = FindGameDialog(800000);
        const CGUIStatic* line = d ? d->GetStatic(800013) : nullptr;
        // The stored fee changes only when it is positive and its line is visible; in other cases
        // the former value remains, though the item is placed.
        if (fee > 0 && line && line->GetVisible()) {
            g_i64StoneFee = fee;
            FeeText(1083031, fee);
        }
        return;
    }
    if (held.id > 0) Line(1074330, 255, 0, 0, 1600), EmptyHand();
}

}  // namespace

bool MainSlotServiceModes(int mode, const HeldItem& held) {
    switch (mode) {
    case 500014:
    case 500021: GradeBox(mode, held); return true;
    case 500018: Enhancement(held); return true;
    case 500022:
    case 500023:
    case 500070: StoneSlots(mode, held); return true;
    case 500040: InscriptionPreview(held); return true;
    case 500043: StoneWindow(held); return true;
    default: return false;
    }
}

}  // namespace maindrop
