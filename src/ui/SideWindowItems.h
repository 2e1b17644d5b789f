#pragma once
// What the side item windows (combination 70385, similar list 70928, refining 71687, growth
// 75041) and the equipment drop slots read of the item data and the tables: the combination
// families with their combine mode and element, the barred combination ids, the equipment
// level and group values, the refining materials and the growth rows. Both the inventory's
// right click and the drop on a slot use these, each with its own rules.
#include <cstdint>

#include "data/CGrowArray.h"

class CGUIDialog;

namespace sidewin {

// The combination families: F1 9510001-9609998 (tab 1), F2 8610001-8689998 and F3
// 8410001-8509998 (tab 2), each with its catalyst of tab 3.
enum Family : int { kNoFamily = 0, kF1 = 1, kF2 = 2, kF3 = 3 };
Family FamilyOf(int32_t id);
int FamilyTab(Family f);
int32_t FamilyCatalyst(Family f);
// The combine mode (16-bit) and element (8-bit) of an id's record in a family's item data;
// false when the family holds no record of the id.
struct FamilyData {
    int mode = 0;
    int element = 0;
};
bool FindFamilyData(Family f, int32_t id, FamilyData& out);
// Ids that are never taken as a first or second combination item.
bool IsBarredCombination(int32_t id);
// The item that stands only as a second item, beside the family items.
constexpr int32_t kSecondOnlyItem = 8849013;

// The level value of an equipment record (armour-like records, or the weapon-like ones with
// `weapon`); 0 when the id has no record.
int EquipLevel(int32_t id, bool weapon);

// The refining materials: whether some row names the id as its first (`second` false) or
// second material. The table is loaded on the first visit; rows are visited in key order.
bool IsRefineMaterial(int32_t id, bool second);

// One growth row: the equipment, its growth value and four (material, count) pairs.
struct GrowthRow {
    int32_t nEquipID = 0;
    int32_t nGrowValue = 0;
    int32_t anMaterialID[4] = {};
    int32_t anMaterialCount[4] = {};
};
// The first row (key order) whose equipment is the id, and with `needCount` also whose first
// required count is above 0; false when none.
bool FindGrowthRow(int32_t id, bool needCount, GrowthRow& out);
// Shows a growth row in the window: static 75049 the growth value, slots 75045-75048 the
// materials with their counts, page 255 when the player holds enough of it and 90 when not.
void ShowGrowthRow(CGUIDialog& window, const GrowthRow& row);

// Armour-like ids whose similar items come from the general records, weapon-like ones whose
// come from the class B records.
bool IsSimilarArmour(int32_t id);
bool IsSimilarWeapon(int32_t id);
// Rebuilds the similar list of an item of group `group` (base id excluded) and sets the scroll
// range of the window's list 70931.
void RebuildSimilarList(CGUIDialog* window, int32_t id, int32_t baseId, int32_t group);

}  // namespace sidewin

// The candidate items of the similar-item list, shared with the window's drawing.
extern CGrowArray<int32_t> g_SimilarItemList;
// Request 921's success empties the similar-item window's candidates.
void ClearSimilarItemList();
// Which class the refining window's first equipment belongs to; the window's handlers clear them.
extern uint8_t g_bRefineClassA, g_bRefineClassB;
