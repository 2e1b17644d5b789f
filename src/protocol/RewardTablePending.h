#pragma once
// TODO(protocol): the reward records the messenger's reward reply reads: a record by id (its
// byte at 5 is the reward's kind), set by tests until a table file holds them.
#include <cstdint>
#include <map>
#include <vector>

// The record of id, null when the table does not know it.
const uint8_t* RewardRecordPending(int id);
extern std::map<int, std::vector<uint8_t>> g_RewardRecordsPending;
