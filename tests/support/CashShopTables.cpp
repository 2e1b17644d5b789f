/*
 * Makes the shop's two chart tables as bytes and either loads them into table objects or writes
 * them into a sample data folder. Loading goes the way of a file: the bytes are written below a
 * fixture folder, which LoadFromFixtureFolder then has the table read. Exceptions from these file
 * writes are caught here and come back as null or false.
 */
#include "support/CashShopTables.h"

#include "features/CashShop.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace fixture {

std::vector<MenuTableRow> SampleMenuRows() {
    // A category's sub-tab labels in the order of its sub-tabs; "0" for one without a label.
    static const std::vector<std::vector<const char*>> kLabels = {
        {"Featured", "New", "Popular"},                                                    // 1108
        {"Hats", "Hair", "Faces", "Eyes", "Clothes", "Capes", "Weapons", "Sets"},          // 1101
        {"Potions", "Scrolls", "Boxes", "Tickets", "Charms", "Others"},                    // 1102
        {"Pets", "Pet food", "Pet looks", "Pet charms", "Mounts", "Others"},               // 1103
        {"Balloons", "Plates", "Effects", "Wings", "Emotes", "Others", "0", "0"},          // 1104
        {"Items", "Packs", "Job packs", "Level packs", "Event packs", "Gift packs"},        // 1105
        {"PC-bang", "PC-bang looks", "PC-bang items"},                                     // 1106
        {"Mileage looks", "Mileage items", "Mileage pets", "Mileage boxes", "Mileage charms", "Others"},  // 1107
    };
    std::vector<MenuTableRow> rows;
    // The id joins group and position: group 1, position 2 gives 100 * 2 + 2 = 202, "Faces". Ids
    // stay apart as long as a group has at most 100 labels.
    for (int g = 0; g < static_cast<int>(kLabels.size()); ++g)
        for (int k = 0; k < static_cast<int>(kLabels[g].size()); ++k) rows.push_back({100 * (g + 1) + k, g, kLabels[g][k]});
    return rows;
}

namespace {

// Returns a new table that the caller owns, or null when the write throws or Load fails.
template <typename Table>
Table* LoadTable(const std::string& file, const std::vector<uint8_t>& bytes) {
    FixtureDir dir("cashtables");
    try {
        dir.Write("zKorea/Chart/" + file, bytes);
    } catch (...) {
        return nullptr;
    }
    Table* table = nullptr;
    // The table is made inside the callback, so that its construction and Load both run while the
    // fixture folder is in force.
    LoadFromFixtureFolder(dir.Path(), [&] {
        table = new Table;
        if (!table->Load()) {
            delete table;
            table = nullptr;
        }
    });
    return table;
}

}  // namespace

std::vector<uint8_t> MenuTableBytes(const std::vector<MenuTableRow>& rows) {
    TblWriter w({{5, "nID"}, {1, "group"}, {7, "label"}});
    for (const MenuTableRow& r : rows) w.Row({int64_t{r.id}, int64_t{r.group}, r.label});
    return w.Bytes();
}

std::vector<uint8_t> SampleRollingMessageBytes() {
    TblWriter w({{5, "nID"}, {7, "msg"}});
    w.Row({int64_t{0}, std::string("Welcome")}).Row({int64_t{1}, std::string("Sale")});
    return w.Bytes();
}

CashshopMenuTbl* NewMenuTable(const std::vector<MenuTableRow>& rows) {
    return LoadTable<CashshopMenuTbl>("tb_CashshopMenu.tbl", MenuTableBytes(rows));
}

void GiveCashShopTables(CashShop& shop) {
    // A table already present is kept, so calling this again is harmless; a failed load leaves
    // null and the next call tries again.
    if (!shop.m_pMenuTbl) shop.m_pMenuTbl = NewMenuTable(SampleMenuRows());
    if (!g_pCashShopRollingMsgTbl)
        g_pCashShopRollingMsgTbl = LoadTable<CashShopRollingMsgTbl>("tb_CashShopRollingMsg.tbl", SampleRollingMessageBytes());
}

bool WriteSampleCashShopTables(const std::filesystem::path& chartFolder) {
    try {
        WriteAll(chartFolder / "tb_CashshopMenu.tbl", MenuTableBytes(SampleMenuRows()));
        WriteAll(chartFolder / "tb_CashShopRollingMsg.tbl", SampleRollingMessageBytes());
    } catch (...) {
        return false;
    }
    return true;
}

bool WriteSampleLastTab(const std::filesystem::path& root) {
    if (std::filesystem::exists(root / kSampleLastTabFile)) return true;
    try {
        // sizeof counts the literal's closing zero, hence the - 1: 12 bytes are written, not 13.
        WriteAll(root / kSampleLastTabFile, std::vector<uint8_t>(kSampleLastTab, kSampleLastTab + sizeof kSampleLastTab - 1));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
