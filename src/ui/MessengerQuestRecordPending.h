#pragma once
// TODO(ui): the program-wide quest record of messenger reply 3918, its ready flag and the
// refreshes run; recorded until the quest windows' handlers keep it.
#include <cstdint>
#include <vector>

struct MessengerQuestRecordPending {
    std::vector<uint8_t> questRecord;
    bool questReady = false;
    int questRefreshes = 0;
    void Reset() { *this = MessengerQuestRecordPending(); }
};
extern MessengerQuestRecordPending g_MessengerQuestRecord;
