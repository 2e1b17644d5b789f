/*
 * Writes ranking reward rows into table bytes through TblWriter, and supplies a small sample set
 * to feed it.
 */
#include "support/RankingEventTable.h"

#include <string>

#include "support/TblWriter.h"

namespace fixture {

std::vector<uint8_t> RankingEventTable(const std::vector<RankingRewardRow>& rows) {
    // Each row below must give its twelve cells in this column order; points go into "a", and
    // columns without a source field get 0.
    TblWriter t({{5, "nID"}, {3, "kind"}, {5, "a"}, {5, "b"}, {7, "text"}, {5, "item"}, {1, "c"}, {1, "count"},
                 {1, "d"}, {1, "pad"}, {5, "e"}, {5, "f"}});
    for (const RankingRewardRow& r : rows)
        t.Row({int64_t{r.key}, int64_t{r.kind}, int64_t{r.points}, int64_t{0}, std::string("reward"), int64_t{r.item},
               int64_t{0}, int64_t{r.count}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}});
    return t.Bytes();
}

std::vector<RankingRewardRow> SampleRankingRewards() {
    return {{1, 100, 8100001, 3, 100}, {2, 100, 8100002, 1, 300}, {3, 200, 8100002, 5, 500}};
}

}  // namespace fixture
