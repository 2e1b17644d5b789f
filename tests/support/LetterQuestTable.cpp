/*
 * Writes a folder of sample tables plus a letter quest table made from the given rows, loads that
 * table and puts it in the global pointer. Loading depends on the process's current folder, the
 * nation and the resource configuration, so the constructor swaps all three for the load and then
 * puts them back. The destructor returns the earlier table.
 */
#include "support/LetterQuestTable.h"

#include <filesystem>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "support/SampleTables.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

namespace {
// The record's columns in file order: 32-bit id, a byte, the 32-bit value, the two level
// bytes, a byte, a text, four bytes, a text, a byte, the 16-bit value, five bytes, the title
// and the description.
std::vector<TblColumn> Columns() {
    // The numbers in the names agree with packed offsets if a text takes four bytes: 4+1+4+1+1+1 =
    // 12 for szText12, then 16 for by16_0.
    std::vector<TblColumn> c = {{5, "nID"}, {1, "by4"}, {5, "nGroupID"}, {1, "byLow"}, {1, "byHigh"}, {1, "by11"},
                                {7, "szText12"}};
    for (int i = 0; i < 4; ++i) c.push_back({1, "by16_" + std::to_string(i)});
    c.push_back({7, "szGoalName"});
    c.push_back({1, "by24"});
    c.push_back({3, "wGoalCount"});
    for (int i = 0; i < 5; ++i) c.push_back({1, "by27_" + std::to_string(i)});
    c.push_back({7, "szQuestName"});
    c.push_back({7, "szText36"});
    return c;
}
}  // namespace

ScopedLetterQuestTable::ScopedLetterQuestTable(const std::vector<LetterQuestRow>& rows)
    : m_pPrevious(g_pLetterQuestTbl) {
    const std::filesystem::path chart = m_dir.Path() / "zKorea" / "Chart";
    // On this early return m_pTable stays null, Loaded() is false and the global keeps the earlier
    // table.
    if (!WriteSampleTables(chart)) return;
    TblWriter w(Columns());
    for (const LetterQuestRow& r : rows) {
        // The cells must follow Columns() one for one, 21 in all. A column added there needs its
        // cell at the same place here, or the later values shift into the wrong columns.
        std::vector<TblCell> cells = {int64_t{r.id}, int64_t{0}, int64_t{r.value32}, int64_t{r.lowLevel},
                                      int64_t{r.highLevel}, int64_t{0}, std::string()};
        for (int i = 0; i < 4; ++i) cells.push_back(int64_t{0});
        cells.push_back(std::string());
        cells.push_back(int64_t{0});
        cells.push_back(int64_t{r.value16});
        for (int i = 0; i < 5; ++i) cells.push_back(int64_t{0});
        cells.push_back(r.title);
        cells.push_back(r.description);
        w.Row(cells);
    }
    // Written after the sample tables, so these rows are what the file holds at load time.
    WriteAll(chart / "tb_LetterQuest.tbl", w.Bytes());
    const std::filesystem::path cwd = std::filesystem::current_path();
    const int nation = g_nNation;
    CResourceCfg* const previousCfg = g_pResourceCfg;
    CResourceCfg cfg(u"./Config/Resource.cfg");
    g_nNation = 0;
    cfg.CheckResourcePaths();
    // cfg lives on this constructor's stack, so the global must be set back before the constructor
    // returns.
    g_pResourceCfg = &cfg;
    // The current folder belongs to the whole process: other threads that open relative paths
    // during the load would see it too.
    std::filesystem::current_path(m_dir.Path());
    m_pTable = new LetterQuestTbl;
    m_pTable->LoadTbl();  // now, while the folder is current
    std::filesystem::current_path(cwd);
    g_pResourceCfg = previousCfg;
    g_nNation = nation;
    // The table is installed even if its load failed, so check Loaded() before relying on the
    // rows.
    g_pLetterQuestTbl = m_pTable;
}

ScopedLetterQuestTable::~ScopedLetterQuestTable() {
    // Restored only while the global is still this table, so a later replacement isn't
    // overwritten.
    if (g_pLetterQuestTbl == m_pTable) g_pLetterQuestTbl = m_pPrevious;
    delete m_pTable;
}

bool ScopedLetterQuestTable::Loaded() const { return m_pTable && m_pTable->IsLoaded(); }

}  // namespace fixture
