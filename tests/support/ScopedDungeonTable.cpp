#include "support/ScopedDungeonTable.h"

#include "support/FixtureCharts.h"
#include "tables/TblClasses.h"

namespace fixture {

ScopedDungeonTable::ScopedDungeonTable(const std::vector<IndunUiRow>& rows) { Rows(rows); }

ScopedDungeonTable::~ScopedDungeonTable() {
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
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
