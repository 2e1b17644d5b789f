// TODO(game): replaced by the script engine's quest definitions and the item state.
#include "game/QuestDefsPending.h"

#include <map>
#include <utility>

std::vector<QuestDefRecord> g_QuestDefList;

namespace {
// The key joins page and slot, so slot 3 of page 1 and slot 3 of page 2 stay apart.
std::map<std::pair<int, int>, int32_t> g_slotDurability;
std::map<int32_t, int32_t> g_maxDurability;
}  // namespace

int32_t GetSlotDurabilityPending(int page, int slot) {
    // Unlike [], find adds no entry for a slot that was never set. Such a slot reads the same as a
    // stored 0.
    auto it = g_slotDurability.find({page, slot});
    return it == g_slotDurability.end() ? 0 : it->second;
}
int32_t GetMaxDurabilityPending(int32_t itemId) {
    auto it = g_maxDurability.find(itemId);
    return it == g_maxDurability.end() ? 0 : it->second;
}
void SetSlotDurabilityPending(int page, int slot, int32_t value) { g_slotDurability[{page, slot}] = value; }
void SetMaxDurabilityPending(int32_t itemId, int32_t value) { g_maxDurability[itemId] = value; }
// g_QuestDefList is left as it is; it has to be emptied separately.
void ClearDurabilityPending() {
    g_slotDurability.clear();
    g_maxDurability.clear();
}
