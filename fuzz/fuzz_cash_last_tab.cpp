// The last-tab file on arbitrary bytes, then the shop opened with it: the category read is one
// of the eight, the sub-tab one of that category's or none, and the shop ends in 1108.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/CashShop.h"
#include "features/CashShopLastTab.h"
#include "features/CashShopRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CashShopLastTab t = ParseCashShopLastTab(reinterpret_cast<const char*>(data), size);
    if (t.nCategory < 1101 || t.nCategory > 1108) std::abort();
    if (t.nSubTab != 0 && (t.nSubTab == 1118 || CashShopCategoryOf(t.nSubTab) != t.nCategory)) std::abort();
    static CashShop* shop = new CashShop;
    shop->Open(reinterpret_cast<const char*>(data), size);
    if (shop->m_nCategory != 1108 || shop->m_nButtonCount > CashShop::kButtons) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (const char* text : {"1102\n1124", "1101\r\n1117\r\n", "1108\n1183", "1107\n1176", "9999\n1181", "1101\n1118",
                             "-5\n-7", "1105"}) {
        const std::string s(text);
        out->emplace_back(s.begin(), s.end());
    }
}
