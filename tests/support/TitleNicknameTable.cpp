/*
 * Writes title rows as a table file and swaps a table loaded from such a file into the global
 * pointer for a scope. The column list and the row writer must agree cell for cell, since the
 * numeric fields are first packed into raw bytes and then written one byte a column. The scoped
 * object remembers the previous global, loads its own table from a fixture folder, and puts the
 * old pointer back before it frees its table.
 */
#include "support/TitleNicknameTable.h"

#include <string>

#include "support/FixtureCharts.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<TblColumn> TitleNicknameColumns() {
    std::vector<TblColumn> c = {{5, "nID"}, {7, "szName"}, {1, "byListed"}};
    // Thirty one-byte columns named by their offset, 9 to 38. The two texts follow at 39 and 43,
    // four bytes each as loaded, which makes 4 + 4 + 1 + 30 + 8 = 47.
    for (int i = 9; i < 39; ++i) c.push_back({1, "by" + std::to_string(i)});
    c.push_back({7, "szText39"});
    c.push_back({7, "szText43"});
    return c;
}

std::vector<uint8_t> TitleNicknameTblFile(const std::vector<TitleNicknameRow>& rows) {
    TblWriter w(TitleNicknameColumns());
    for (const TitleNicknameRow& r : rows) {
        // Bytes 9-38, one a cell: the count the title asks for, then what the title gives.
        uint8_t b[30] = {};
        // Stores the low bytes of v, lowest first, at a record offset; b starts at offset 9. A
        // price of 1500 (0x05DC) at 13 puts 0xDC in b[4] and 0x05 in b[5].
        const auto put = [&b](int at, uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b[at - 9 + i] = static_cast<uint8_t>(v >> (8 * i));
        };
        put(9, static_cast<uint32_t>(r.target), 4);
        put(13, r.price, 2);
        for (int i = 0; i < 5; ++i) put(15 + 2 * i, static_cast<uint16_t>(r.wideStats[i]), 2);
        for (int i = 0; i < 4; ++i) put(25 + i, static_cast<uint8_t>(r.byteStats[i]), 1);
        for (int i = 0; i < 2; ++i) put(29 + i, static_cast<uint8_t>(r.percents[i]), 1);
        std::vector<TblCell> cells = {int64_t{r.id}, r.name, int64_t{r.listed}};
        for (uint8_t v : b) cells.push_back(int64_t{v});
        cells.push_back(r.text);
        cells.push_back(r.secondText);
        w.Row(cells);
    }
    return w.Bytes();
}

std::vector<TitleNicknameRow> SampleTitleRows() {
    // Each title gives a little more than the one before (the stats' labels are sample window
    // texts).
    return {{1, 1, "Newcomer", 1, 0, {}, {1}, {}, "Every new arrival wears it.", "Enter the world."},
            {2, 1, "Wanderer", 1, 1500, {0, 0, 2}, {}, {5}, "For those who walk far.", "Cross the first field."},
            {3, 0, "Unlisted"},
            {4, 1, "Monster Hunter", 10, 12000, {10}, {3}, {}, "The slimes fear you.", "Defeat 10 monsters."},
            {5, 1, "Hero", 100, 30000, {30, 0, 5}, {5}, {0, 10}, "Told of in every town.", "Defeat 100 monsters."}};
}

ScopedTitleNicknameTable::ScopedTitleNicknameTable(const std::vector<TitleNicknameRow>& rows)
    : m_pPrevious(g_pTitleNicknameTbl) {
    try {
        m_dir.Write("zKorea/Chart/tb_TitleNickName.tbl", TitleNicknameTblFile(rows));
    } catch (...) {
        // A failed write leaves the global as it was and m_pTable null, so Loaded() answers false.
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
    // After a failed load this sets the global to null for the scope, so the earlier table is not
    // read by mistake.
    g_pTitleNicknameTbl = m_pTable;
}

ScopedTitleNicknameTable::~ScopedTitleNicknameTable() {
    // Only a global that still holds this object's table is put back, and before the delete, so
    // that it never points at a freed table. Nested objects must therefore end in reverse order.
    if (g_pTitleNicknameTbl == m_pTable) g_pTitleNicknameTbl = m_pPrevious;
    delete m_pTable;
}

}  // namespace fixture
