#pragma once
// TODO(stage): the selection list's entries that its message fills for list 800101 (one per
// row: an availability mark and the entry id) and the delay value that blocks its buttons and
// counts down; until the stage keeps them they are set by whoever has them.
#include <cstdint>
#include <vector>

struct SelectionListEntryPending {
    char cAvailable = 0;  // 0 or '0': not available
    int32_t nEntryId = -1;
};
struct SelectionListPending {
    std::vector<SelectionListEntryPending> entries;
    int32_t nDelay = 0;
};
extern SelectionListPending g_SelectionListPending;
