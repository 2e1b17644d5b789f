/*
 * Builds the two table files from plain rows, writes them to a temporary folder and loads them
 * into table objects that replace the global pointers. The constructor remembers the earlier
 * pointers and the destructor puts them back. The byte builders need no such object and can be
 * used on their own.
 */
#include "support/ItemServiceTables.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> RefineTableBytes(const std::vector<RefineRow>& rows) {
    // A 16-bit key, so the two materials sit at bytes 2 and 6 of the 20-byte record.
    TblWriter w({{3, "nID"}, {5, "nMaterialA"}, {5, "nMaterialB"}, {5, "v10"}, {5, "v14"}, {3, "v18"}});
    // Cells go in column order; the last three columns get no value here.
    for (const RefineRow& r : rows) w.Row({int64_t{r.key}, int64_t{r.materialA}, int64_t{r.materialB}});
    return w.Bytes();
}

std::vector<uint8_t> GrowthTableBytes(const std::vector<GrowthTableRow>& rows) {
    TblWriter w({{5, "nID"}, {5, "nEquipID"}, {5, "v8"}, {5, "nGrowValue"}, {5, "v16"}, {5, "v20"},
                 {5, "nMaterialID1"}, {5, "nMaterialCount1"}, {5, "nMaterialID2"}, {5, "nMaterialCount2"},
                 {5, "nMaterialID3"}, {5, "nMaterialCount3"}, {5, "nMaterialID4"}, {5, "nMaterialCount4"}});
    for (const GrowthTableRow& r : rows) {
        std::vector<TblCell> cells{int64_t{r.key}, int64_t{r.equip}, int64_t{0}, int64_t{r.value}, int64_t{0}, int64_t{0}};
        // The file interleaves the pairs, while the row keeps two arrays: material[0], count[0],
        // material[1], count[1] and so on.
        for (int i = 0; i < 4; ++i) {
            cells.push_back(int64_t{r.material[i]});
            cells.push_back(int64_t{r.count[i]});
        }
        w.Row(cells);
    }
    return w.Bytes();
}

ScopedItemServiceTables::ScopedItemServiceTables(const std::vector<RefineRow>& refine,
                                                 const std::vector<GrowthTableRow>& growth)
    : m_pPreviousRefine(g_pEquipRefineTbl), m_pPreviousGrowth(g_pEquipGrowupTbl) {
    try {
        m_dir.Write("zKorea/Chart/tb_EquipRefine.tbl", RefineTableBytes(refine));
        m_dir.Write("zKorea/Chart/tb_UpgradeItem.tbl", GrowthTableBytes(growth));
    } catch (...) {
        // When a file can't be written, both table pointers stay null, the globals keep the
        // earlier tables and Loaded() is false.
        return;
    }
    // The tables read their files on first use: here, while the fixture's folder is current.
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pRefine = new EquipRefineTbl;
        if (!m_pRefine->Load()) {
            // A table that fails to load is dropped, so a non-null pointer means a loaded table,
            // which is what Loaded() relies on.
            delete m_pRefine;
            m_pRefine = nullptr;
        }
        m_pGrowth = new EquipGrowupTbl;
        if (!m_pGrowth->Load()) {
            delete m_pGrowth;
            m_pGrowth = nullptr;
        }
    });
    // After a failed load this stores null, so the earlier table is hidden for the object's life
    // rather than used by mistake.
    g_pEquipRefineTbl = m_pRefine;
    g_pEquipGrowupTbl = m_pGrowth;
}

ScopedItemServiceTables::~ScopedItemServiceTables() {
    // A global that was pointed elsewhere in the meantime is left alone. The restore comes before
    // the deletes, so the global doesn't keep a deleted table.
    if (g_pEquipRefineTbl == m_pRefine) g_pEquipRefineTbl = m_pPreviousRefine;
    if (g_pEquipGrowupTbl == m_pGrowth) g_pEquipGrowupTbl = m_pPreviousGrowth;
    delete m_pRefine;
    delete m_pGrowth;
}

}  // namespace fixture
