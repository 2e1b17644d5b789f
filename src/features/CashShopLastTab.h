#pragma once
// The last-tab file "cl.dat": two decimal lines, the last category and the last sub-tab.
#include <cstddef>

struct CashShopLastTab {
    int nCategory = 1108;  // 1101-1108
    int nSubTab = 0;       // an accepted sub-tab of that category, 0 for none
};

// Reads the file's text (null or a malformed text: category 1108, no sub-tab). A category
// outside 1101-1108 reads as 1108; a sub-tab is kept only when it is one the shop lists (1118
// is not) and belongs to the category read.
CashShopLastTab ParseCashShopLastTab(const char* text, size_t size);
