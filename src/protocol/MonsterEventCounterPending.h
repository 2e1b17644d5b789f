#pragma once
// TODO(app): the monster-event counter, until start-up fills it from event_monster.cfg (its
// account line matching): the active flag, the watched monster kind and the maximum; a death of
// that kind adds one to the count, capped at the maximum, and the stage draws the count.
#include <cstdint>

struct MonsterEventCounter {
    bool bActive = false;
    int32_t nKind = 0;
    int nMax = 0;
    int nCount = 0;
};
extern MonsterEventCounter g_MonsterEventCounter;
