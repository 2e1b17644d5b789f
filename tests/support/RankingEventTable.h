#pragma once
// The ranking-event table file (tb_RankingEvent) as the client reads it: key, kind (100 point
// rewards, 200 ranking rewards), two values, a text, the reward item, three bytes with the
// count in the middle, a pad byte and two values.
#include <cstdint>
#include <vector>

namespace fixture {

struct RankingRewardRow {
    int32_t key;
    uint16_t kind;
    int32_t item;
    int8_t count;
    int32_t points = 0;  // the value a point reward is reached at (its first value)
};

std::vector<uint8_t> RankingEventTable(const std::vector<RankingRewardRow>& rows);
// The sample world's rewards: two point rewards, at rising points, and one ranking reward of the
// sample goods.
std::vector<RankingRewardRow> SampleRankingRewards();

}  // namespace fixture
