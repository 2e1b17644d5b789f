// TODO(protocol): replaced by the reward records.
#include "protocol/RewardTablePending.h"

std::map<int, std::vector<uint8_t>> g_RewardRecordsPending;

const uint8_t* RewardRecordPending(int id) {
    auto it = g_RewardRecordsPending.find(id);
    // At least six bytes are required, so a caller may read byte 5 of any non-null result.
    return it != g_RewardRecordsPending.end() && it->second.size() > 5 ? it->second.data() : nullptr;
}
