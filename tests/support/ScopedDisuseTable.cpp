/*
 * Writes the rows as a table file into a scratch folder, loads it into a table object the fixture
 * owns and points g_pDisuseTbl at it.
 */
#include "support/ScopedDisuseTable.h"

#include <filesystem>

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

ScopedDisuseTable::ScopedDisuseTable(const std::vector<DisuseRow>& rows) : m_pPrevious(g_pDisuseTbl) {
    TblWriter w({{5, "nID"}, {1, "kind"}, {3, "t0"}, {3, "t1"}, {3, "s0"}, {3, "s1"}, {5, "item"}, {5, "low"}});
    for (const DisuseRow& r : rows)
        w.Row({int64_t{r.id}, int64_t{r.kind}, int64_t{r.themeMin}, int64_t{r.themeMax}, int64_t{r.stageMin},
               int64_t{r.stageMax}, int64_t{r.item}, int64_t{r.low}});
    try {
        m_dir.Write("zKorea/Chart/tb_DisUse.tbl", w.Bytes());
    } catch (...) {
        // After a failed write g_pDisuseTbl stays as it was and Loaded() is false.
        return;
    }
    // The table reads its file on first use: here, while the fixture's folder is current.
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pTable = new DisuseTbl;
        if (!m_pTable->Load()) {
            delete m_pTable;
            m_pTable = nullptr;
        }
    });
    // A failed load puts null here, not the earlier table.
    g_pDisuseTbl = m_pTable;
}

ScopedDisuseTable::~ScopedDisuseTable() {
    // A table that someone else has put into the global meanwhile is left in place.
    if (g_pDisuseTbl == m_pTable) g_pDisuseTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
