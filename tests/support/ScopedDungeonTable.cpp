/*
 * Writes the two tables as files under the fixture's folder and loads each into its global object.
 * Rows and Rewards follow the same path: write the file, then delete the old object and load a new
 * one while the fixture's folder is current. Each can be called again at will without touching the
 * other table.
 */
#include "support/ScopedDungeonTable.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> RaidRewardTable(const std::vector<std::pair<int32_t, int8_t>>& rewards) {
    // The widths before item add up to 4 + 4 + 2 + 1 = 11, its byte offset.
    TblWriter t({{5, "nID"}, {5, "a"}, {3, "b"}, {1, "c"}, {5, "item"}, {7, "text"}, {1, "d"}, {2, "count"},
                 {5, "e"}, {5, "f"}, {3, "g"}});
    int64_t id = 1;
    for (const auto& [item, count] : rewards)
        t.Row({id++, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{item}, std::string("reward"), int64_t{0}, int64_t{count}});
    return t.Bytes();
}

ScopedDungeonTable::ScopedDungeonTable(const std::vector<IndunUiRow>& rows) {
    Rows(rows);
    Rewards({});
}

// Both globals end as null; tables that were there before the fixture are not brought back.
ScopedDungeonTable::~ScopedDungeonTable() {
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
    delete g_pNestOfAncientDragonReward;
    g_pNestOfAncientDragonReward = nullptr;
}

void ScopedDungeonTable::Rewards(const std::vector<std::pair<int32_t, int8_t>>& rewards) {
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_NestOfAncientDragonReward.tbl", RaidRewardTable(rewards));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        // Null on the first call is fine, as delete ignores it.
        delete g_pNestOfAncientDragonReward;
        g_pNestOfAncientDragonReward = new NestOfAncientDragonReward;
        g_pNestOfAncientDragonReward->Load();
    });
}

void ScopedDungeonTable::Rows(const std::vector<IndunUiRow>& rows) {
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_IndunUiInfo.tbl", IndunUiTable(rows));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        delete g_pIndunUiInfo;
        g_pIndunUiInfo = new IndunUiInfo;
        g_pIndunUiInfo->Load();
    });
}

bool ScopedDungeonTable::Loaded() const { return g_pIndunUiInfo && g_pIndunUiInfo->IsLoaded(); }

}  // namespace fixture
