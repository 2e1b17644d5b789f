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
    // The cells after the flag are written as zero / empty text.
    for (const TitleNicknameRow& r : rows) w.Row({int64_t{r.id}, r.name, int64_t{r.listed}});
    return w.Bytes();
}

std::vector<TitleNicknameRow> SampleTitleRows() {
    return {{1, 1, "Newcomer"}, {2, 1, "Wanderer"}, {3, 0, "Unlisted"}, {4, 1, "Monster Hunter"}, {5, 1, "Hero"}};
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
