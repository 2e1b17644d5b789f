// TODO(data): stand-in of the item records' job restriction.
#include "data/ItemJobPending.h"

#include <unordered_map>

namespace {
// Built on first use, so a call during static initialisation finds a live map.
std::unordered_map<int32_t, int>& ItemJobsPending() {
    static std::unordered_map<int32_t, int> jobs;
    return jobs;
}
}  // namespace

int GetItemJob(int32_t itemId) {
    if (itemId < 0) return 0;
    // find, unlike [], adds no entry for an unknown id.
    const auto it = ItemJobsPending().find(itemId);
    return it == ItemJobsPending().end() ? 0 : it->second;
}

void SetItemJobPending(int32_t itemId, int job) {
    // Erasing instead of storing 0 keeps unrestricted items out of the map.
    if (job == 0) ItemJobsPending().erase(itemId);
    else ItemJobsPending()[itemId] = job;
}

void ClearItemJobsPending() { ItemJobsPending().clear(); }
