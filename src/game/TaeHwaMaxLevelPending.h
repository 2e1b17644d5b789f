#pragma once
// TODO(game): the highest TaeHwa level of each skill comes from a second TaeHwa skill table the
// local player state loads (records of 112 bytes); until it is read, the levels set here.
#include <cstdint>

// The highest TaeHwa level of a skill; 0 for a skill the table does not hold.
int GetTaeHwaMaxLevel(int32_t skillId);
void SetTaeHwaMaxLevelPending(int32_t skillId, int level);
void ClearTaeHwaMaxLevelsPending();
