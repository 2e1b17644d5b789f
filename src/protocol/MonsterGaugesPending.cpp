// TODO(protocol): the least boss and raid gauges, until they are built.
#include "protocol/MonsterGaugesPending.h"

MonsterGaugeFeeds g_MonsterGaugeFeeds;

void FeedMonsterGauge(MonsterGauge gauge, int32_t hp) {
    if (gauge < 0 || gauge >= kFeedGauges) return;
    g_MonsterGaugeFeeds.anTarget[gauge] = hp;
    ++g_MonsterGaugeFeeds.anFeeds[gauge];
}

bool IsRaidDisplayBActive() { return g_MonsterGaugeFeeds.bRaidDisplayB; }
