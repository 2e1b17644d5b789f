#pragma once
// TODO(game): the local player state's values the messenger replies read and call: the costume
// kind, the current stage, the busy state and the quest record; recorded until the local player
// state holds them.
#include <cstdint>
#include <vector>

struct MessengerGamePending {
    int costumeKind = 0;  // 0-4
    int currentStage = 0;
    bool busy = false;
    // The program-wide quest record of reply 3918, its ready flag and the refreshes run.
    std::vector<uint8_t> questRecord;
    bool questReady = false;
    int questRefreshes = 0;
    void Reset() { *this = MessengerGamePending(); }
};
extern MessengerGamePending g_MessengerGame;
