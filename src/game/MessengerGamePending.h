#pragma once
// TODO(game): the local player state's values the messenger replies read and call: the
// guild-war timer, the costume kind, the current stage, the busy state and the quest record;
// recorded until the local player state holds them.
#include <cstdint>
#include <vector>

struct MessengerGamePending {
    // The guild-war timer: running, its mode, time and opponent id.
    bool warTimerOn = false;
    int warTimerMode = 0, warTimerTime = 0, warTimerOpponent = 0;
    void StartWarTimer(int mode, int time, int opponent) {
        warTimerOn = true, warTimerMode = mode, warTimerTime = time, warTimerOpponent = opponent;
    }
    void StopWarTimer() { warTimerOn = false; }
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
