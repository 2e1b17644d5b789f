#include "support/SampleStringTable.h"

#include <filesystem>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"

namespace fixture {

SampleStringTable::SampleStringTable() : m_pPrevious(g_pStringTbl) {
    if (!WriteSampleStringTable(m_dir.Path() / "zKorea" / "Chart")) return;
    const std::filesystem::path cwd = std::filesystem::current_path();
    const int nation = g_nNation;
    CResourceCfg* const previousCfg = g_pResourceCfg;
    CResourceCfg cfg(u"./Config/Resource.cfg");
    g_nNation = 0;
    cfg.CheckResourcePaths();
    g_pResourceCfg = &cfg;
    std::filesystem::current_path(m_dir.Path());
    m_pTable = new StringTbl;  // reads the whole file now
    std::filesystem::current_path(cwd);
    g_pResourceCfg = previousCfg;
    g_nNation = nation;
    g_pStringTbl = m_pTable;
}

SampleStringTable::~SampleStringTable() {
    if (g_pStringTbl == m_pTable) g_pStringTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
