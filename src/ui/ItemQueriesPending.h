#pragma once
// TODO(ui): the item data answers these from its records; until then tests set them per id.
#include <cstdint>

// Per-id answers of the CItemManager queries the shop, store and drop rules ask. An id that was
// never set is tradable, of kind 0, not blocked and of stack limit 1.
struct ItemQueryAnswer {
    bool bTradable = true;
    int nKind = 0;
    bool bBlockedA = false, bBlockedB = false, bBlockedC = false;
    int nStackLimit = 1;
    uint32_t nMaxDurability = 0;  // of the records of 8510000..8609999; 0 = no record
    int nCollectorLock = -1;      // lock byte of the collector record; -1 = no record
};
void SetItemQueryPending(int32_t id, const ItemQueryAnswer& answer);
void ClearItemQueriesPending();
// The maximum durability of the record of an item 8510000..8609999, 0 when it has none.
uint32_t ItemMaxDurabilityPending(int32_t id);
// The lock byte of a collector item's record; false when the item has no record.
bool CollectorLockPending(int32_t id, int& lock);

// TODO(ui): the growth flag of a skill's data record (the skill window's growth gauge).
struct SkillDataRec;
bool SkillHasGrowthFlagPending(const SkillDataRec* record);
extern int32_t g_nGrowingSkillPending;  // the one skill id whose record reads as growing
