#pragma once
// TODO(data): the job restriction of the item records (GetItemJob) replaces this once the item
// data carries it. Until then no item is restricted, but for the values set here.
#include <cstdint>

// The job an item is restricted to, 0 for any job (and for a negative id).
int GetItemJob(int32_t itemId);
// Restricts an item to a job (0 lifts it); ClearItemJobsPending lifts every restriction.
void SetItemJobPending(int32_t itemId, int job);
void ClearItemJobsPending();
