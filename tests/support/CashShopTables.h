#pragma once
// The shop's menu and rolling-message tables of our own writer, so that an opening finds them:
// the menu table a group per category (1108's first, then 1101-1107) with a label per sub-tab
// (1147 and 1148 labelled "0"), the rolling messages "Welcome" and "Sale".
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
// A loaded menu table of these rows (null when it cannot be written).
CashshopMenuTbl* NewMenuTable(const std::vector<MenuTableRow>& rows);
// Gives the shop the sample menu table when it has none, and makes the rolling-message table
// when there is none.
void GiveCashShopTables(CashShop& shop);

}  // namespace fixture
