#include "support/DailyMissionTable.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> DailyMissionTableFile(const std::vector<DailyMissionRow>& rows) {
    TblWriter t({{5, "nID"}, {1, "kind"}, {5, "target"}, {5, "count"}});
    for (const DailyMissionRow& r : rows) t.Row({int64_t{r.id}, int64_t{r.kind}, int64_t{r.target}, int64_t{r.count}});
    return t.Bytes();
}

ScopedDailyMissionTable::ScopedDailyMissionTable(const std::vector<DailyMissionRow>& rows) {
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_Daymission.tbl", DailyMissionTableFile(rows));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        delete g_pDailyMissionTbl;
        g_pDailyMissionTbl = new DailyMissionTbl;
        g_pDailyMissionTbl->Load();
    });
}

ScopedDailyMissionTable::~ScopedDailyMissionTable() {
    delete g_pDailyMissionTbl;
    g_pDailyMissionTbl = nullptr;
}

bool ScopedDailyMissionTable::Loaded() const { return g_pDailyMissionTbl && g_pDailyMissionTbl->IsLoaded(); }

}  // namespace fixture
