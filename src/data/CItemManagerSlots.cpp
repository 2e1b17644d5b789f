// The equipment slot an item is worn in. The item file's records carry no slot column the
// client reads, so the slot follows the id range, the way the equipment page is laid out:
// 0 and 21 the weapons, 5 the charged wearing items, 10 the pet, 12 the ride, 18 the special
// hats, the rest one slot per costume family.
#include "data/CItemManager.h"

namespace {

struct EquipSlotRange {
    int32_t lo, hi;
    int slot;
};

constexpr EquipSlotRange kEquipSlotRanges[] = {
    {7991011, 7992255, 0},   {17991011, 17992255, 0}, {8010000, 8099999, 0},   {18010000, 18089999, 0},
    {8100000, 8109999, 0},   {8000001, 8009999, 21},  {7910000, 7929999, 21},  {7930000, 7949999, 20},
    {17930000, 17959999, 20}, {9300000, 9399999, 1},  {8110000, 8209999, 1},   {18110000, 18209999, 1},
    {9510000, 9609999, 2},   {8699001, 8699999, 18},  {8610000, 8689999, 3},   {8210000, 8309999, 4},
    {8510000, 8609999, 5},   {8310000, 8409999, 6},   {8410000, 8509999, 7},   {8710000, 8799999, 8},
    {9010000, 9109999, 9},   {9210000, 9299999, 10},  {9110000, 9209999, 11},  {9410000, 9509999, 12},
    {7300001, 7399999, 13},  {9220011, 9229999, 14},  {7410000, 7419999, 17},  {7510000, 7519999, 19},
    {7520000, 7529999, 22},  {7530001, 7530999, 23},  {7200000, 7299999, 24},
};

}  // namespace

int CItemManager::GetEquipSlot(int32_t id) const {
    if (id <= 0) return 0;
    const bool hasRecord = GetName(id) != nullptr;
    if (!hasRecord) return id >= 7510001 && id <= 7519998 ? -1 : 0;
    for (const EquipSlotRange& r : kEquipSlotRanges)
        if (id >= r.lo && id <= r.hi) return r.slot;
    return 0;
}
