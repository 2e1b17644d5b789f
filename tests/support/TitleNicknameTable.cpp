#include "support/TitleNicknameTable.h"

#include <string>

#include "support/FixtureCharts.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<TblColumn> TitleNicknameColumns() {
    std::vector<TblColumn> c = {{5, "nID"}, {7, "szName"}, {1, "byListed"}};
    for (int i = 9; i < 39; ++i) c.push_back({1, "by" + std::to_string(i)});
    c.push_back({7, "szText39"});
    c.push_back({7, "szText43"});
    return c;
}

std::vector<uint8_t> TitleNicknameTblFile(const std::vector<TitleNicknameRow>& rows) {
    TblWriter w(TitleNicknameColumns());
    // The flag, then the count the title asks for, one byte a cell; the later cells are written
    // as zero / empty text.
    for (const TitleNicknameRow& r : rows) {
        std::vector<TblCell> cells = {int64_t{r.id}, r.name, int64_t{r.listed}};
        for (int b = 0; b < 4; ++b) cells.push_back(int64_t{(static_cast<uint32_t>(r.target) >> (8 * b)) & 0xFF});
        w.Row(cells);
    }
    return w.Bytes();
}

std::vector<TitleNicknameRow> SampleTitleRows() {
    return {{1, 1, "Newcomer", 1}, {2, 1, "Wanderer", 1}, {3, 0, "Unlisted"}, {4, 1, "Monster Hunter", 10}, {5, 1, "Hero", 100}};
}

ScopedTitleNicknameTable::ScopedTitleNicknameTable(const std::vector<TitleNicknameRow>& rows)
    : m_pPrevious(g_pTitleNicknameTbl) {
    try {
        m_dir.Write("zKorea/Chart/tb_TitleNickName.tbl", TitleNicknameTblFile(rows));
    } catch (...) {
        return;
    }
    // The table reads its file on first use: here, while the fixture's folder is current.
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pTable = new TitleNicknameTbl;
        if (!m_pTable->Load()) {
            delete m_pTable;
            m_pTable = nullptr;
        }
    });
    g_pTitleNicknameTbl = m_pTable;
}

ScopedTitleNicknameTable::~ScopedTitleNicknameTable() {
    if (g_pTitleNicknameTbl == m_pTable) g_pTitleNicknameTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
