#pragma once
// The two event counters of one account, switched on at start-up from event_item.cfg and
// event_monster.cfg: while a counter is on, each pick-up of its item or kill of its monster kind
// raises the counter by one up to the threshold, and the stage shows it.

struct WatchRecord {
    bool on = false;
    int id = 0;  // item id or monster kind
    int threshold = 0;
    int counter = 0;
};

extern WatchRecord g_ItemWatch;
extern WatchRecord g_MonsterWatch;

// Switches w on with the file's id and target count when the file names that account; a
// missing file, a short one or another account leaves w as it was.
void ReadEventWatch(const char16_t* file, const char16_t* accountId, WatchRecord& w);
// One more of w's id, while w is on and below its threshold.
void CountEventWatch(WatchRecord& w, int id);
