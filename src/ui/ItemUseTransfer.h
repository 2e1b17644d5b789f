#pragma once
// The equipment transfer window (mode 500015): a first item in slot 800001, a second item or a
// protection stone in 800003, a transfer stone in 800002 and the result in 800004. The lists,
// stones and texts both ways of choosing share, and the rule for a clicked inventory item.
#include <cstdint>

namespace transfer {

enum class EquipClass { None, A, B };

bool LevelStone(int32_t id);  // 8849004-8849007
bool TierStone(int32_t id);   // 8849044-8849047
inline bool ProtectionStone(int32_t id) { return LevelStone(id) || TierStone(id); }
// The highest first-item level a level stone takes, and the tier a tier stone names.
int LevelStoneLimit(int32_t id);
int TierStoneTier(int32_t id);
// The equipment a first item may be, and the ids taken as second items whatever their tab
// and grade.
bool InListT(int32_t id);
bool AlwaysTaken(int32_t id);
// The locked lists: L1 names the item by its general record, L2 by its class B record.
bool LockedL1(int32_t id);
bool LockedL2(int32_t id);
// The tier word of static 800010 for a class and tier 1-5; 0 for none.
int TierText(EquipClass cls, int tier);
// The transfer stone a first item of that class and tier takes; 0 for none.
int32_t TransferStoneFor(EquipClass cls, int tier);
bool TransferStone(int32_t id);

// The rank and level of an item's general record (`FindItem`) and class B record
// (`FindItem8110000`); false without that record.
bool GeneralRank(int32_t id, int& rank);
bool WeaponRank(int32_t id, int& rank);
bool GeneralLevel(int32_t id, int& level);
bool WeaponLevel(int32_t id, int& level);
// The level by class: the class B record for B, the general record otherwise.
bool LevelByClass(int32_t id, EquipClass cls, int& level);

// Whether the rank pair (X already in a slot, Y chosen) is refused: X of rank 6 or more but
// not 11 against a Y below 6 or of 11, or X of 11 against a Y of 6 or more but not 11.
bool RankPairRefused(int x, int y, bool secondClause);

// The locked-list notice of an id (the pure red 1074033 with its name); false when the id is
// on neither list. Without the record the notice is left out but the id is still refused.
bool LockedNotice(int32_t id);

// What a slot of the window shows: an item id and the page and index it came from.
struct Shown {
    int32_t id = -1;
    int page = -1, index = -1;
    bool Filled() const { return index >= 0; }
};
Shown ShownIn(int slotId);

}  // namespace transfer

// The rule of mode 500015 for a clicked inventory item.
void ItemUseTransferMode(int32_t itemId, int slot, int page);
// Whether that rule would place the item (nothing is changed).
bool PlacesItemInMode500015(int32_t itemId, int slot, int page);
