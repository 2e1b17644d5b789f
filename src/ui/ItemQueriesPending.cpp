// TODO(ui): replaced by the item data's own queries.
#include "ui/ItemQueriesPending.h"

#include <unordered_map>

#include "data/CItemManager.h"

namespace {
std::unordered_map<int32_t, ItemQueryAnswer> g_answers;
// Looks up without inserting, so asking for an unknown id leaves the map unchanged. The reference
// points into the map or at the static default, so it must not be kept across
// ClearItemQueriesPending.
const ItemQueryAnswer& Answer(int32_t id) {
    static const ItemQueryAnswer kDefault{};
    auto it = g_answers.find(id);
    return it == g_answers.end() ? kDefault : it->second;
}
}  // namespace

void SetItemQueryPending(int32_t id, const ItemQueryAnswer& answer) { g_answers[id] = answer; }
void ClearItemQueriesPending() { g_answers.clear(); }
uint32_t ItemMaxDurabilityPending(int32_t id) { return Answer(id).nMaxDurability; }
// Writes lock even when it returns false: an unknown id leaves -1 there, while a lock byte of 0
// counts as a record.
bool CollectorLockPending(int32_t id, int& lock) {
    lock = Answer(id).nCollectorLock;
    return lock >= 0;
}

bool CItemManager::IsTradable(int32_t id) const { return Answer(id).bTradable; }
int CItemManager::GetItemKind(int32_t id) const { return Answer(id).nKind; }
bool CItemManager::IsTradeBlockedA(int32_t id) const { return Answer(id).bBlockedA; }
bool CItemManager::IsTradeBlockedB(int32_t id) const { return Answer(id).bBlockedB; }
bool CItemManager::IsTradeBlockedC(int32_t id) const { return Answer(id).bBlockedC; }
int CItemManager::GetStackLimit(int32_t id) const { return Answer(id).nStackLimit; }

int32_t g_nGrowingSkillPending = 0;
#include "data/M000011Tbl.h"
// The id must be above 0, so the initial 0 of g_nGrowingSkillPending matches no record.
bool SkillHasGrowthFlagPending(const SkillDataRec* record) {
    return record && record->id > 0 && record->id == g_nGrowingSkillPending;
}
