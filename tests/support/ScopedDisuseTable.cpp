#include "support/ScopedDisuseTable.h"

#include <filesystem>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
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
        return;
    }
    const std::filesystem::path cwd = std::filesystem::current_path();
    const int nation = g_nNation;
    CResourceCfg* const previousCfg = g_pResourceCfg;
    CResourceCfg cfg(u"./Config/Resource.cfg");
    g_nNation = 0;
    // The chart folder is found from the current folder: the fixture's.
    std::filesystem::current_path(m_dir.Path());
    cfg.CheckResourcePaths();
    g_pResourceCfg = &cfg;
    m_pTable = new DisuseTbl;
    // The table reads its file on first use: here, while the fixture's folder is current.
    if (!m_pTable->Load()) {
        delete m_pTable;
        m_pTable = nullptr;
    }
    std::filesystem::current_path(cwd);
    g_pResourceCfg = previousCfg;
    g_nNation = nation;
    g_pDisuseTbl = m_pTable;
}

ScopedDisuseTable::~ScopedDisuseTable() {
    if (g_pDisuseTbl == m_pTable) g_pDisuseTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
