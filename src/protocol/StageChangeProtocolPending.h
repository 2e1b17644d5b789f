#pragma once
// TODO(protocol): what the map change reads of the field-server handlers and the world sync
// until they keep it: the server's UDP repeat switch and the raid widgets of themes 35 and 23
// with their flag; each start and stop is counted with its values.
#include <cstdint>

// Set by two field-server messages: the arrival notice then goes out five times.
extern uint8_t g_byUdpRepeatSwitch;

struct RaidWidgetsPending {
    void Start35() { ++nStarts35, bFlag = true; }
    void Stop35() { ++nStops35, bFlag = false; }
    // With the boss id last received from the field server and a value.
    void Start23(int32_t bossId, int value) { ++nStarts23, nLastBoss = bossId, nLastValue = value, bFlag = true; }
    void Stop23() { ++nStops23, bFlag = false; }
    void Reset() { ++nResets, bFlag = false; }
    int nStarts35 = 0, nStops35 = 0, nStarts23 = 0, nStops23 = 0, nResets = 0;
    int32_t nBossId = 0, nLastBoss = 0;
    int nLastValue = 0;
    bool bFlag = false;
};
extern RaidWidgetsPending g_RaidWidgetsPending;
