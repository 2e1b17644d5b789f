/*
 * Loads a watch record from a file and counts matching ids. Reading leaves the counter alone, so a
 * repeated read keeps the progress already made.
 */
#include "core/EventWatch.h"

#include "core/ConfigText.h"

WatchRecord g_ItemWatch;
WatchRecord g_MonsterWatch;

void ReadEventWatch(const char16_t* file, const char16_t* accountId, WatchRecord& w) {
    EventConfig config;
    if (!ReadEventConfig(file, config) || !EventConfigMatches(config, accountId)) return;
    w.on = true;
    w.id = config.id;
    w.threshold = config.targetCount;
}

void CountEventWatch(WatchRecord& w, int id) {
    if (w.on && w.id == id && w.counter < w.threshold) ++w.counter;
}
