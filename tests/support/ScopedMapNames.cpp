/*
 * Turns (theme, stage, name) rows into a map table file, loads it from a scratch folder and swaps
 * the result into g_pMapTbl. The fixture owns the new table and only borrows the previous one.
 */
#include "support/ScopedMapNames.h"

#include <filesystem>

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> MapTableFile(const std::vector<MapNameRow>& rows) {
    TblWriter table(TblLayout(25, 4, {8, 12, 16, 20}));
    for (const MapNameRow& r : rows)
        table.Row({int64_t{r.theme}, int64_t{r.stage}, r.name, std::string(), std::string(), std::string(), int64_t{0}});
    return table.Bytes();
}

ScopedMapNames::ScopedMapNames(const std::vector<MapNameRow>& rows) : m_pPrevious(g_pMapTbl) {
    const std::filesystem::path chart = m_dir.Path() / "zKorea" / "Chart";
    try {
        std::filesystem::create_directories(chart);
        WriteAll(chart / "tb_Map.tbl", MapTableFile(rows));
    } catch (...) {
        // Nothing has been swapped yet, so g_pMapTbl keeps the earlier table.
        return;
    }
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pTable = new MapTbl;
        if (!m_pTable->Load()) {
            delete m_pTable;
            m_pTable = nullptr;
        }
    });
    g_pMapTbl = m_pTable;
}

ScopedMapNames::~ScopedMapNames() {
    // Also holds after a failed load: both pointers are null then, so the earlier table returns.
    if (g_pMapTbl == m_pTable) g_pMapTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
