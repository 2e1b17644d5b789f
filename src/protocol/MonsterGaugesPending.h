#pragma once
// TODO(protocol): the boss gauge and the raid displays' gauges, until they are built: what the
// monster action records ask of them. A feed makes the gauge's target the hit points given (the
// gauge's AddValue with hp less its target, rounded); the least form keeps the target and how
// often each gauge was fed.
#include <cstdint>

enum MonsterGauge : int {
    kFeedRaidGauge = 0,   // g_RaidGauge of raid display A
    kFeedRaidBFirst = 1,  // the four gauges of raid display B, first to fourth
    kFeedRaidBSecond = 2,
    kFeedRaidBThird = 3,
    kFeedRaidBFourth = 4,
    kFeedBossGauge = 5,  // g_BossGauge
    kFeedGauges = 6
};

struct MonsterGaugeFeeds {
    int32_t anTarget[kFeedGauges] = {};
    int anFeeds[kFeedGauges] = {};
    // Raid display B is active (its map loaded and its phase running).
    bool bRaidDisplayB = false;
};
extern MonsterGaugeFeeds g_MonsterGaugeFeeds;

void FeedMonsterGauge(MonsterGauge gauge, int32_t hp);
bool IsRaidDisplayBActive();
