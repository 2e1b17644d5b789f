/*
 * Writes small auction and upgrade tables as files in a scratch folder and has the game's own
 * table classes load them into their global pointers. The constructor loads the sell and upgrade
 * tables and leaves the buy table to Buy, which can be called again later to swap that one alone.
 * The destructor deletes all three.
 */
#include "support/AuctionTables.h"

#include "support/FixtureCharts.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<uint8_t> AuctionBuyTable(const std::vector<AuctionBuyRow>& rows) {
    TblWriter w({{5, "nID"}, {2, "a"}, {7, "name"}});
    // The middle column is filled with 0; it is there to keep the row's layout.
    for (const AuctionBuyRow& r : rows) w.Row({int64_t{r.key}, int64_t{0}, r.name});
    return w.Bytes();
}

std::vector<uint8_t> AuctionSellTable(const std::vector<AuctionSellRow>& rows) {
    // key, premium flag, four unread bytes, fee, caption: 15 bytes.
    TblWriter w({{3, "key"}, {2, "premium"}, {2, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {5, "fee"}, {7, "caption"}});
    for (const AuctionSellRow& r : rows)
        w.Row({int64_t{r.key}, int64_t{r.premium}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{r.fee},
               r.caption});
    return w.Bytes();
}

std::vector<uint8_t> UpgradeItemTable(const std::vector<UpgradeRow>& rows) {
    // id, item, a value, price, two values, four materials with their counts: 56 bytes.
    std::vector<TblColumn> cols;
    for (int i = 0; i < 14; ++i) cols.push_back({5, "v" + std::to_string(i)});
    TblWriter w(cols);
    for (const UpgradeRow& r : rows) {
        std::vector<TblCell> cells = {int64_t{r.id}, int64_t{r.item}, int64_t{0}, int64_t{r.price}, int64_t{0}, int64_t{0}};
        // All four material slots are written, the empty ones as 0 and 0, so that every row has
        // the 14 cells its columns need: 6 + 4 * 2.
        for (const auto& m : r.materials) {
            cells.push_back(int64_t{m[0]});
            cells.push_back(int64_t{m[1]});
        }
        w.Row(cells);
    }
    return w.Bytes();
}

ScopedAuctionTables::ScopedAuctionTables(const std::vector<AuctionBuyRow>& buy, const std::vector<AuctionSellRow>& sell,
                                         const std::vector<UpgradeRow>& upgrades) {
    // The files must be in place before the load below, which reads them from this folder.
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_AucTionSellList.tbl", AuctionSellTable(sell));
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_UpgradeItem.tbl", UpgradeItemTable(upgrades));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        // The old table goes first, or it would leak when the pointer is replaced; deleting a null
        // pointer does nothing.
        delete g_pAuctionSellCtrlTbl;
        g_pAuctionSellCtrlTbl = new AuctionSellCtrlTbl;
        g_pAuctionSellCtrlTbl->Load();
        delete g_pEquipGrowupTbl;
        g_pEquipGrowupTbl = new EquipGrowupTbl;
        g_pEquipGrowupTbl->Load();
    });
    Buy(buy);
}

// Rewrites the file and replaces the table object, so a pointer or reference taken from the
// earlier buy table is no longer valid after this call.
void ScopedAuctionTables::Buy(const std::vector<AuctionBuyRow>& rows) {
    WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_AucTionSearch.tbl", AuctionBuyTable(rows));
    LoadFromFixtureFolder(m_dir.Path(), [] {
        delete g_pAuctionBuyCtrlTbl;
        g_pAuctionBuyCtrlTbl = new AuctionBuyCtrlTbl;
        g_pAuctionBuyCtrlTbl->Load();
    });
}

// Tests each pointer before asking it, so it may be called when a table is missing; one table that
// failed to load makes the whole answer false.
bool ScopedAuctionTables::Loaded() const {
    return g_pAuctionBuyCtrlTbl && g_pAuctionBuyCtrlTbl->IsLoaded() && g_pAuctionSellCtrlTbl &&
           g_pAuctionSellCtrlTbl->IsLoaded() && g_pEquipGrowupTbl && g_pEquipGrowupTbl->IsLoaded();
}

// The pointers are set to null so that later code does not reach deleted tables. Tables that were
// loaded before this scope are not brought back.
ScopedAuctionTables::~ScopedAuctionTables() {
    delete g_pAuctionBuyCtrlTbl;
    g_pAuctionBuyCtrlTbl = nullptr;
    delete g_pAuctionSellCtrlTbl;
    g_pAuctionSellCtrlTbl = nullptr;
    delete g_pEquipGrowupTbl;
    g_pEquipGrowupTbl = nullptr;
}

}  // namespace fixture
