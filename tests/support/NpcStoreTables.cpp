/*
 * Turns store rows into table files and swaps the two global store tables for ones loaded from
 * them. The scoped object writes the files to its own folder, then replaces the tables while the
 * loader is directed to that folder. Its destructor deletes them and leaves both globals null,
 * without bringing back earlier tables, so two such objects should not overlap.
 */
#include "support/NpcStoreTables.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> StoreArticleFile(const std::vector<StoreArticleRow>& rows) {
    // Each row must list its values in this column order; the same holds for the store list below,
    // whose last column is the only text.
    TblWriter w({{5, "nID"}, {5, "nStoreNumber"}, {1, "byOnSale"}, {1, "byTab"}, {5, "nItemID"}, {5, "nPrice"},
                 {1, "byPayKind"}, {5, "nExchangeItem"}, {1, "byMarkFrame"}, {1, "byFameSale"}});
    for (const StoreArticleRow& r : rows)
        w.Row({int64_t{r.key}, int64_t{r.store}, int64_t{r.onSale}, int64_t{r.tab}, int64_t{r.item}, int64_t{r.price},
               int64_t{r.kind}, int64_t{r.exchange}, int64_t{r.mark}, int64_t{r.fame}});
    return w.Bytes();
}

std::vector<uint8_t> StoreListFile(const std::vector<StoreListRow>& rows) {
    TblWriter w({{5, "nID"}, {5, "nStoreNumber"}, {5, "nNpcID"}, {3, "wTheme"}, {1, "byStage"}, {1, "byEnabled"},
                 {1, "t0"}, {1, "t1"}, {1, "t2"}, {1, "t3"}, {1, "t4"}, {7, "szText"}});
    for (const StoreListRow& r : rows)
        w.Row({int64_t{r.key}, int64_t{r.store}, int64_t{r.npc}, int64_t{r.theme}, int64_t{r.stage}, int64_t{r.enabled},
               int64_t{r.tabs[0]}, int64_t{r.tabs[1]}, int64_t{r.tabs[2]}, int64_t{r.tabs[3]}, int64_t{r.tabs[4]},
               r.title});
    return w.Bytes();
}

std::vector<StoreArticleRow> SampleStoreArticles() {
    // Two blades on tab 1 for money; on tab 3 a potion stack for money (the quantity dialog
    // asks how many) and a tonic for PvP points.
    return {{5101, kSampleStoreNumber, 1, 1, 8100001, 1000, 0, -1, 0, 0},
            {5102, kSampleStoreNumber, 1, 1, 8100002, 2500, 0, -1, 1, 0},
            {5103, kSampleStoreNumber, 1, 3, 8810001, 50, 0, -1, 0, 0},
            {5104, kSampleStoreNumber, 1, 3, 8820001, 300, 1, -1, 0, 0}};
}

std::vector<StoreListRow> SampleStoreLists() {
    // The nonzero tab entries are the first and third, in step with the sample articles, which lie
    // on tabs 1 and 3.
    return {{51, kSampleStoreNumber, kSampleStoreNpc, 1, 1, 1, {3, 0, 5, 0, 0}, "Pedlar's wares"}};
}

ScopedNpcStoreTables::ScopedNpcStoreTables(const std::vector<StoreArticleRow>& articles,
                                           const std::vector<StoreListRow>& lists) {
    // An empty list writes no file, and its global stays null after the swap, which lets a test
    // run with one table absent.
    if (!articles.empty()) m_dir.Write("zKorea/Chart/tb_NpcStoreItem.tbl", StoreArticleFile(articles));
    if (!lists.empty()) m_dir.Write("zKorea/Chart/tb_NpcStoreL.tbl", StoreListFile(lists));
    LoadFromFixtureFolder(m_dir.Path(), [&] {
        // The old tables go even when no new ones follow, and the pointers are nulled so that the
        // destructor's delete is harmless for a table that was not loaded.
        delete g_pNpcStoreItemTbl;
        delete g_pNpcStorelTbl;
        g_pNpcStoreItemTbl = nullptr;
        g_pNpcStorelTbl = nullptr;
        if (!articles.empty()) {
            g_pNpcStoreItemTbl = new NpcStoreItemTbl;
            g_pNpcStoreItemTbl->Load();
        }
        if (!lists.empty()) {
            g_pNpcStorelTbl = new NpcStorelTbl;
            g_pNpcStorelTbl->Load();
        }
    });
}

ScopedNpcStoreTables::~ScopedNpcStoreTables() {
    delete g_pNpcStoreItemTbl;
    delete g_pNpcStorelTbl;
    g_pNpcStoreItemTbl = nullptr;
    g_pNpcStorelTbl = nullptr;
}

}  // namespace fixture
