#pragma once
// The shop's menu and rolling-message tables of our own writer, so that an opening finds them:
// the menu table a group per category (1108's first, then 1101-1107) with a label per sub-tab
// (1147 and 1148 labelled "0"), the rolling messages "Welcome" and "Sale".
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CashShop;
class CashshopMenuTbl;

namespace fixture {

struct MenuTableRow {
    int id, group;
    std::string label;
};
// The sample rows described above.
std::vector<MenuTableRow> SampleMenuRows();
// tb_CashshopMenu.tbl of these rows, and tb_CashShopRollingMsg.tbl of the two messages.
std::vector<uint8_t> MenuTableBytes(const std::vector<MenuTableRow>& rows);
std::vector<uint8_t> SampleRollingMessageBytes();
// A loaded menu table of these rows (null when it cannot be written).
CashshopMenuTbl* NewMenuTable(const std::vector<MenuTableRow>& rows);
// Gives the shop the sample menu table when it has none, and makes the rolling-message table
// when there is none.
void GiveCashShopTables(CashShop& shop);
// Both sample tables into a chart folder of a sample data folder.
bool WriteSampleCashShopTables(const std::filesystem::path& chartFolder);
// The shop's last-tab file in the working folder, only where none is kept yet (the shop keeps
// the player's own): the second category on its third list.
inline constexpr char kSampleLastTabFile[] = "cl.dat";
inline constexpr char kSampleLastTab[] = "1102\r\n1123\r\n";
bool WriteSampleLastTab(const std::filesystem::path& root);

}  // namespace fixture
