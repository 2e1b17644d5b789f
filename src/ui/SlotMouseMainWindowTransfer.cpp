// The equipment transfer window (mode 500015) when the held item is dropped on its slots: 800001
// takes the first item, 800003 the second item or a protection stone, 800002 the transfer stone.
// Every accepted or refused change empties the result slot 800004.
#include "ui/SlotMouseMainWindow.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseTransfer.h"
#include "stage/MyStage.h"

using namespace itemuse;
using namespace transfer;

namespace maindrop {

namespace {

// The armour-like class of the equipment slots takes the basic 8000001-8009999 as well.
EquipClass ClassOf(int32_t id) {
    if (ClassAGear(id)) return EquipClass::A;
    return ClassB(id) ? EquipClass::B : EquipClass::None;
}

void Refuse(int text) { PureRedNotice(text); }
// Refuse shows the notice alone; this one also empties the result slot, which no longer fits after
// a failed match.
void RefuseClear(int text) {
    PureRedNotice(text);
    Clear(kSlot4);
}
void Drop() { EmptyHand(); }

// The held item into the slot with the hand zeroed, then the result emptied.
void Accept(int slotId) {
    PlaceHeldZero(slotId);
    Clear(kSlot4);
}

// Ranks are compared within one family at a time. A pair is refused only if both items have a rank
// in the same family, so a weapon rank is never set against a general one.
bool RanksRefused(int32_t x, int32_t y) {
    int rx = 0, ry = 0;
    if (WeaponRank(x, rx) && WeaponRank(y, ry) && RankPairRefused(rx, ry, true)) return true;
    return GeneralRank(x, rx) && GeneralRank(y, ry) && RankPairRefused(rx, ry, true);
}

void TierWord(EquipClass cls, int tier, int x) {
    // A tier without a text leaves the old word, but the line is moved all the same.
    if (const int text = TierText(cls, tier)) SetStaticText(800010, GetStringText(text));
    MoveStatic(800010, x, 130);
}

void FirstItem(const HeldItem& held) {
    const int32_t id = held.id;
    if (LevelStone(id)) return Refuse(1080128);
    if (In(id, 7991011, 7992255) || Tab(id, held.page) != 1 || TopGradeGear(id) || !InListT(id)) return;
    if (!MyStage::IsUnrestrictedItem(id)) return;
    if (LockedNotice(id)) return;
    const Shown second = ShownIn(kSlot3);
    if (held.slot == second.index) return Refuse(1074258);
    const int tier = ItemTier(Rec(held.page, held.slot));
    if (tier == 0) return Refuse(1074363);
    if (RanksRefused(second.id, id)) return Refuse(1074439), Drop();
    if (g_ItemManager.GetClassGroup(id) == 5) return Refuse(1074440), Drop();
    const EquipClass cls = ClassOf(id);
    int secondTier = 0;
    // With the other slot empty the first item needs no partner and is placed at once. Otherwise
    // both tiers and both levels must be equal: tier 3 with tier 2 is refused, and so is level 50
    // with level 51.
    if (second.Filled()) {
        secondTier = ItemTier(Rec(second.page, second.index));
        if (secondTier != tier) return Line(1074442, 255, 0, 255, 1000), Clear(kSlot4);
        int level = 0;
        // The second item's level is looked up under the class of the held item; when that lookup
        // fails, the pair is refused.
        if (!LevelByClass(second.id, cls, level)) return RefuseClear(1074208);
        if (g_ItemManager.GetLevel(id) != level) return RefuseClear(1074441);
    }
    Accept(kSlot1);
    // The word's position depends on the tier: 103 for tier 1, 115 for tiers 2 and 3, 96 for the
    // others.
    if (second.Filled()) TierWord(cls, secondTier, secondTier == 1 ? 103 : secondTier <= 3 ? 115 : 96);
}

void SecondItem(const HeldItem& held) {
    const int32_t id = held.id;
    const bool stone = ProtectionStone(id);
    const Shown first = ShownIn(kSlot1);
    // A protection stone takes its class from the first item, so gear must already be in the first
    // slot; with none there the class is None and the stone is refused.
    const EquipClass cls = stone ? ClassOf(first.id) : ClassOf(id);
    if (stone && cls == EquipClass::None) return Refuse(110024);
    if (In(id, 7991011, 7992255)) return Refuse(1074148);
    const int tab = Tab(id, held.page);
    // Gear must be on the list while a stone need not be, but both have to pass the tab and
    // top-grade tests. The ids of AlwaysTaken skip this whole condition, not the tests after it.
    if (!(((tab == 1 || tab == 3) && !TopGradeGear(id) && (InListT(id) || stone)) || AlwaysTaken(id))) return;
    if (!MyStage::IsUnrestrictedItem(id)) return Refuse(1074344);
    if (g_ItemManager.GetClassGroup(id) == 5) return Refuse(1074440), Drop();
    if (LockedNotice(id)) return;
    const int tier = ItemTier(Rec(held.page, held.slot));
    if (!stone && held.slot == first.index) return Refuse(1074258);
    if (!stone && tier == 0) return Refuse(1074363);
    if (RanksRefused(first.id, id)) return Refuse(1074439), Drop();
    const int firstTier = first.Filled() ? ItemTier(Rec(first.page, first.index)) : 0;
    // Without a first item the gear is accepted alone, and the pair is checked when the first item
    // arrives in FirstItem.
    if (first.Filled()) {
        // Without the first item's record a class A pair drops the hand.
        auto noRecord = [&] {
            RefuseClear(1074208);
            if (cls == EquipClass::A) Drop();
        };
        int level = 0;
        // The chain tells the kinds of partner apart, so its order matters. Gear of the same tier
        // needs an equal level, a level stone serves a first item of tier 1, and what is left must
        // be a tier stone of exactly the first item's tier. For a tier 3 item, a tier 2 stone is
        // refused with 1074480.
        if (tier == firstTier && !stone) {
            if (!LevelByClass(first.id, cls, level)) return RefuseClear(1074208);
            if (g_ItemManager.GetLevel(id) != level) return RefuseClear(1080125);
        } else if (firstTier == 1 && LevelStone(id)) {
            if (!LevelByClass(first.id, cls, level)) return noRecord();
            // The stone covers levels up to and including its limit: with a limit of 60, level 60
            // passes and 61 is refused.
            if (level > LevelStoneLimit(id)) return RefuseClear(1080125), Drop();
        } else if (firstTier <= 0 || !TierStone(id)) {
            return Line(1074480, 255, 0, 255, 1000), Clear(kSlot4), Drop();
        } else if (TierStoneTier(id) != firstTier) {
            return RefuseClear(1074480), Drop();
        } else if (!LevelByClass(first.id, cls, level)) {
            return noRecord();
        }
    }
    Accept(kSlot3);
    if (first.Filled()) TierWord(cls, firstTier, WindowWidth() / 2);
}

void StoneItem(const HeldItem& held) {
    if (Tab(held.id, held.page) != 4 || !TransferStone(held.id)) return;
    const Shown first = ShownIn(kSlot1), second = ShownIn(kSlot3);
    // The transfer stone comes last, since the stone that fits can be named only once both
    // partners are in place.
    if (!first.Filled() || !second.Filled()) return RefuseClear(1074154);
    const int tier = ItemTier(Rec(first.page, first.index));
    // Class and tier of the first item are enough to name the stone, because the second was
    // matched with it when it was placed.
    if (TransferStoneFor(ClassOf(first.id), tier) != held.id) return RefuseClear(1080060);
    SetStaticText(800010, GetStringText(300001));
    MoveStatic(800010, WindowWidth() / 2, 130);
    Accept(kSlot2);
}

}  // namespace

// Drops on other slots, the result slot 800004 among them, are ignored.
void TransferSlotDrop(int slotId, const HeldItem& held) {
    switch (slotId) {
    case kSlot1: FirstItem(held); break;
    case kSlot2: StoneItem(held); break;
    case kSlot3: SecondItem(held); break;
    default: break;
    }
}

}  // namespace maindrop
