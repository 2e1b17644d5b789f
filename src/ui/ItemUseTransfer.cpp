// Mode 500015, the equipment transfer window, for an item clicked in the inventory: the first
// item, then a second item of the same tier or a protection stone, then the transfer stone.
#include "ui/ItemUseTransfer.h"

#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "stage/MyStage.h"

using namespace itemuse;

namespace transfer {

// Checks a clicked item against the transfer window's slots and places it if the rules allow.
// ItemUseTransferMode reads the three input slots and picks a stage from what they show: FirstItem
// while slot 1 is empty, SecondItem while only slot 1 is filled, TransferStoneChosen otherwise.
// Each stage compares class, tier, rank or level with the items already placed, and a refusal
// leaves the input slots as they were. Slot 4 depends on the inputs, so a placement clears it, as
// do many refusals. The helpers in namespace transfer hold the id lists and the class and tier
// tables behind these tests.
bool LevelStone(int32_t id) { return In(id, 8849004, 8849007); }
bool TierStone(int32_t id) { return In(id, 8849044, 8849047); }

// The id's offset from 8849004 indexes the table, so 8849006 gives entry 2, a limit of 132. The
// LevelStone test keeps the index within the four entries; other ids give -1.
int LevelStoneLimit(int32_t id) {
    constexpr int kLimit[] = {60, 100, 132, 150};
    return LevelStone(id) ? kLimit[id - 8849004] : -1;
}

// The last digits carry the tier: 8849045 - 8849043 = 2. The four stones therefore cover tiers 1
// to 4, and no tier stone matches a first item of tier 5.
int TierStoneTier(int32_t id) { return TierStone(id) ? id - 8849043 : -1; }

// Includes the AlwaysTaken ids, so they can be first items too. FirstItem still holds them to tab
// 1 and the top grade test, which SecondItem skips for them.
bool InListT(int32_t id) {
    return In(id, 8010001, 8099998) || In(id, 8110001, 8209998) || In(id, 18110000, 18209999) ||
           In(id, 7930001, 7939998) || In(id, 7940001, 7949998) || AlwaysTaken(id);
}

bool AlwaysTaken(int32_t id) {
    return In(id, 18010000, 18089999) || In(id, 17930000, 17949999) || In(id, 7910000, 7929999) ||
           In(id, 17950000, 17959999);
}

bool LockedL1(int32_t id) {
    return LockedEquipment(id, true) || OneOf(id, {8011006, 8021006, 8031006, 8041006, 8051006, 8061006, 8071006,
                                                   8081006});
}

bool LockedL2(int32_t id) {
    return OneOf(id, {8111006, 8111007, 8121006, 8121007, 8131006, 8131007, 8141006, 8141007});
}

// The range test also guards the index tier - 1. Tiers 2 and 3 share a text, as do 4 and 5.
int TierText(EquipClass cls, int tier) {
    if (tier < 1 || tier > 5 || cls == EquipClass::None) return 0;
    constexpr int kA[] = {1074443, 1074445, 1074445, 1074444, 1074444};
    constexpr int kB[] = {1074448, 1074447, 1074447, 1074446, 1074446};
    return cls == EquipClass::A ? kA[tier - 1] : kB[tier - 1];
}

// Tiers fall into three bands: 1, then 2 and 3, then 4 and 5. A class B item of tier 3 is in band
// 1 and takes 8921111.
int32_t TransferStoneFor(EquipClass cls, int tier) {
    if (tier < 1 || tier > 5 || cls == EquipClass::None) return 0;
    const int band = tier == 1 ? 0 : tier <= 3 ? 1 : 2;
    constexpr int32_t kA[] = {8921221, 8921121, 8921021};
    constexpr int32_t kB[] = {8921211, 8921111, 8921011};
    return cls == EquipClass::A ? kA[band] : kB[band];
}

// These are the same six ids as in the two tables of TransferStoneFor. An id added only there
// would be dropped by TransferStoneChosen before the two are compared.
bool TransferStone(int32_t id) { return OneOf(id, {8921011, 8921021, 8921111, 8921121, 8921211, 8921221}); }

// The record byte before the level is the rank.
bool GeneralRank(int32_t id, int& rank) {
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    if (r) rank = r->b1;
    return r != nullptr;
}
bool WeaponRank(int32_t id, int& rank) {
    const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
    if (r) rank = r->b1;
    return r != nullptr;
}
bool GeneralLevel(int32_t id, int& level) {
    const ItemRec8010000* r = g_ItemManager.FindItem(id);
    if (r) level = r->level;
    return r != nullptr;
}
bool WeaponLevel(int32_t id, int& level) {
    const ItemRec8110000* r = g_ItemManager.FindItem8110000(id);
    if (r) level = r->level;
    return r != nullptr;
}
bool LevelByClass(int32_t id, EquipClass cls, int& level) {
    return cls == EquipClass::B ? WeaponLevel(id, level) : GeneralLevel(id, level);
}

// The order of the pair matters. X of 7 against Y of 3 is refused, but X of 3 against Y of 7
// passes. Rank 11 counts as not high, so 7 against 11 is refused too, while 11 against 7 is
// refused only with secondClause.
bool RankPairRefused(int x, int y, bool secondClause) {
    const bool xHigh = x >= 6 && x != 11;
    const bool yHigh = y >= 6 && y != 11;
    if (xHigh && !yHigh) return true;
    return secondClause && x == 11 && yHigh;
}

// An id on both lists takes its name from the general record, because L1 is tested first.
bool LockedNotice(int32_t id) {
    const bool l1 = LockedL1(id), l2 = LockedL2(id);
    if (!l1 && !l2) return false;
    const char16_t* name = nullptr;
    if (l1) {
        if (const ItemRec8010000* r = g_ItemManager.FindItem(id)) name = r->name.s;
    } else if (const ItemRec8110000* r = g_ItemManager.FindItem8110000(id)) {
        name = r->name.s;
    }
    if (name) {
        char16_t text[256];
        FormatText(text, 256, 1074033, name);
        LineText(text, 255, 0, 0, 1000);
    }
    return true;
}

// If the window has no such slot, the defaults of -1 remain and the result reads as not filled.
Shown ShownIn(int slotId) {
    Shown s;
    if (const CGUISlot* g = Slot(slotId)) s = {g->m_nShownId, g->m_nSourcePage, g->m_nSourceIndex};
    return s;
}

}  // namespace transfer

using namespace transfer;

namespace {

// Class A is tested first and wins if an id should pass both tests.
EquipClass ClassOf(int32_t id) { return ClassA(id) ? EquipClass::A : ClassB(id) ? EquipClass::B : EquipClass::None; }


// The rank rule on the class B records, then on the general records; on the general records the
// path of the first item leaves out the clause of rank 11.
bool RanksRefused(int32_t x, int32_t y, bool firstItemPath) {
    // A pair is judged only when both ids have a record in the same table. If just one has a class
    // B record, rx may already be set, but GeneralRank overwrites it before the second test uses
    // it.
    int rx = 0, ry = 0;
    if (WeaponRank(x, rx) && WeaponRank(y, ry) && RankPairRefused(rx, ry, true)) return true;
    return GeneralRank(x, rx) && GeneralRank(y, ry) && RankPairRefused(rx, ry, !firstItemPath);
}

// With no text for the class and tier, the static keeps its old words but is still moved.
void TierWord(EquipClass cls, int tier, int x) {
    const int text = TierText(cls, tier);
    if (text) SetStaticText(800010, GetStringText(text));
    MoveStatic(800010, x, 130);
}

int TierWordX(int tier) { return tier == 1 ? 103 : tier <= 3 ? 115 : 96; }

void FirstItem(int32_t id, int slot, int page) {
    if (ProtectionStone(id)) return PureRedNotice(1080128);
    // These refusals are silent, unlike the ones below, which show a notice.
    if (In(id, 7991011, 7992255) || Tab(id, page) != 1 || TopGrade(id) || !InListT(id)) return;
    if (!MyStage::IsUnrestrictedItem(id)) return;
    if (LockedNotice(id)) return;
    // Slot 3 can be filled while slot 1 is empty, so the first item may have to fit a second item
    // that is already there.
    const Shown second = ShownIn(kSlot3);
    if (slot == second.index) return PureRedNotice(1074258);
    const _ITEM_INFO clicked = Rec(page, slot);
    if (ItemTier(clicked) == 0) return PureRedNotice(1074363);
    if (RanksRefused(second.id, id, true)) return PureRedNotice(1074439), DropHeld();
    if (g_ItemManager.GetClassGroup(id) == 5) return PureRedNotice(1074440), DropHeld();
    const EquipClass cls = ClassOf(id);
    int secondTier = 0;
    if (second.Filled()) {
        secondTier = ItemTier(Rec(second.page, second.index));
        if (secondTier != ItemTier(clicked)) return Line(1074442, 255, 0, 255, 1000), Clear(kSlot4);
        int level = 0;
        // The second item's level is read from the table of the clicked item's class, so a second
        // item without a record in that table is refused with 1074208.
        if (!LevelByClass(second.id, cls, level)) return PureRedNotice(1074208), Clear(kSlot4);
        if (g_ItemManager.GetLevel(id) != level) return PureRedNotice(1074441), Clear(kSlot4);
    }
    Place(kSlot1, id, page, slot);
    if (second.Filled()) TierWord(cls, secondTier, TierWordX(secondTier));
    Clear(kSlot4);
}

void SecondItem(const Shown& first, int32_t id, int slot, int page) {
    const bool stone = ProtectionStone(id);
    // A protection stone takes the class of the first item, since the tier word set at the end
    // needs one. Without a class for the first item, the stone is refused.
    EquipClass cls = ClassOf(id);
    if (stone) {
        cls = ClassOf(first.id);
        if (cls == EquipClass::None) return PureRedNotice(110024);
    }
    if (In(id, 7991011, 7992255)) return PureRedNotice(1074148);
    const int tab = Tab(id, page);
    // The grade and list tests apply on tabs 1 and 3, and a protection stone needs no place in
    // InListT. AlwaysTaken ids bypass all of these but still face the tests that follow.
    const bool taken = ((tab == 1 || tab == 3) && !TopGrade(id) && (InListT(id) || stone)) || AlwaysTaken(id);
    if (!taken) return;
    if (!MyStage::IsUnrestrictedItem(id)) return PureRedNotice(1074344);
    if (g_ItemManager.GetClassGroup(id) == 5) return PureRedNotice(1074440), DropHeld();
    if (LockedNotice(id)) return;
    const _ITEM_INFO clicked = Rec(page, slot);
    // Only the index is compared, so a stone that lies at the same index on another tab must not
    // be taken for the first item. Stones also skip the tier 0 test, as their own ids say what
    // they fit.
    if (!stone && slot == first.index) return PureRedNotice(1074258);
    if (!stone && ItemTier(clicked) == 0) return PureRedNotice(1074363);
    if (RanksRefused(first.id, id, false)) return PureRedNotice(1074439), DropHeld();
    const int firstTier = first.Filled() ? ItemTier(Rec(first.page, first.index)) : 0;
    if (first.Filled() && first.id != -1) {
        const EquipClass firstCls = ClassOf(first.id);
        int level = 0;
        // Without the first item's record a class A first item drops the hand, a class B one
        // keeps it.
        auto noRecord = [&] {
            PureRedNotice(1074208);
            Clear(kSlot4);
            if (firstCls == EquipClass::A) DropHeld();
        };
        // Four cases: equipment of the same tier needs the same level; a level stone works for a
        // first item of tier 1; a tier stone needs a matching tier; all other choices are refused
        // with 1074480. A first item of tier 1 can thus take either kind of stone.
        if (!stone && ItemTier(clicked) == firstTier) {
            if (!LevelByClass(first.id, cls, level)) return PureRedNotice(1074208), Clear(kSlot4);
            if (g_ItemManager.GetLevel(id) != level) return PureRedNotice(1080125), Clear(kSlot4);
        } else if (firstTier == 1 && LevelStone(id)) {
            if (!LevelByClass(first.id, firstCls, level)) return noRecord();
            // The limit is inclusive. A first item of level 120 is refused with 8849005, whose
            // limit is 100, and accepted with 8849006, whose limit is 132.
            if (level > LevelStoneLimit(id)) return PureRedNotice(1080125), Clear(kSlot4), DropHeld();
        } else if (firstTier <= 0 || !TierStone(id)) {
            return Line(1074480, 255, 0, 255, 1000), Clear(kSlot4), DropHeld();
        } else {
            // Here the level itself is not used; the call only makes sure that the first item has
            // its record.
            if (!LevelByClass(first.id, firstCls, level)) return noRecord();
            if (TierStoneTier(id) != firstTier) {
                PureRedNotice(firstCls == EquipClass::B && id == 8849047 ? 1080125 : 1074480);
                return Clear(kSlot4), DropHeld();
            }
        }
    }
    Place(kSlot3, id, page, slot);
    if (first.Filled()) TierWord(cls, firstTier, WindowWidth() / 2);
    Clear(kSlot4);
}

void TransferStoneChosen(const Shown& first, const Shown& second, int32_t id, int slot, int page) {
    if (first.id < 1 || second.id < 1 || Tab(id, page) != 4 || !TransferStone(id)) return;
    if (first.index < 0 || second.index < 0) return PureRedNotice(1074154), Clear(kSlot4);
    const int tier = ItemTier(Rec(first.page, first.index));
    // The stone must be exactly the one for the first item's class and tier. A pair without a
    // stone gives 0, which differs from each id that passed TransferStone, so it is refused as
    // well.
    if (TransferStoneFor(ClassOf(first.id), tier) != id) return PureRedNotice(1080060), Clear(kSlot4);
    // Takes over the static that held the tier word, with a new text and position.
    SetStaticText(800010, GetStringText(300001));
    MoveStatic(800010, 107, 130);
    Place(kSlot2, id, page, slot);
    Clear(kSlot4);
}

}  // namespace

// The slots are read once, before a stage can change them. With slots 1 and 3 filled, clicks reach
// only the transfer stone stage, so a click there can replace the stone but not either item.
void ItemUseTransferMode(int32_t id, int slot, int page) {
    const Shown first = ShownIn(kSlot1), stone = ShownIn(kSlot2), second = ShownIn(kSlot3);
    if (!first.Filled()) return FirstItem(id, slot, page);
    if (first.id >= 1 && !stone.Filled() && !second.Filled()) return SecondItem(first, id, slot, page);
    TransferStoneChosen(first, second, id, slot, page);
}

// Runs the same rule as a real click, so the answer cannot drift from it. The trial object must
// exist before the call and be asked before it goes out of scope.
bool PlacesItemInMode500015(int32_t id, int slot, int page) {
    const TrialRun trial;
    ItemUseTransferMode(id, slot, page);
    return trial.Placed();
}
