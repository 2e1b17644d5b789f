#pragma once
// What the item-service windows (upgrade, recycle, catalyst, pet and product windows) read of
// the item records of g_ItemManager, each by the field of its record family.
#include <cstdint>
#include <optional>
#include <vector>

// The maximum points of a catalyst (8510000-8609999): the record's maximum durability; none
// without a record.
std::optional<int32_t> GetCatalystMaxPoints(int32_t id);
// The highest grade (the upgrade limit byte) of the grade-limit families 8210000-8309999,
// 8310000-8409999, 7510000-7519999, 7520000-7529999 and 7530001-7530999; none without a record.
std::optional<int32_t> GetGradeLimit(int32_t id);
// The highest step of an equipment record for the item-use panel: the first of the main
// equipment, weapon and dress records holding the id gives it (the byte after its index value
// in the first two, after its class flag in the dress record); none without a record.
std::optional<int32_t> GetEquipmentGradeLimit(int32_t id);

// What the pet windows test of a pet record (9210001-9309998): the state byte (2 is refused)
// and the two values that let it be the second and the first partner.
struct PetServiceValues {
    int32_t nState = 0, nFirstEnabling = 0, nSecondEnabling = 0;
};
std::optional<PetServiceValues> GetPetServiceValues(int32_t id);

// The 32-bit value of a hair-accessory record (7300001-7399998; the field after its index
// value, 50000 refuses the look change); none without a record.
std::optional<int32_t> GetValue7300001(int32_t id);
// The kind value of an inscription record, its group key (10000, 20000 and 30000 refuse the
// product preview of 9510000-9609999, 8610000-8689999 and 8410000-8509999); none without one.
std::optional<int32_t> GetProductKindValue(int32_t id);
// The storage mark of a card record (6800000-6999998; 1 and 2 refuse storage and trade); 0
// without a record.
int GetStorageMark(int32_t id);
// The restriction value of an item's definition (CItemManager::GetItemRestriction; 1-5 name the
// shop's restriction texts, 0 none). No record field is named for it, so no item is restricted.
inline int GetItemRestriction(int32_t) { return 0; }
// The option ids an inscription item lists, in file order: the records that share its group
// (9510000-9609999, 8610000-8689999, 8410000-8509999); empty for other ids.
std::vector<int32_t> GetProductList(int32_t id);
