#pragma once
// TODO(features): the cash shop's window keeps these once it is built: the confirmation flag
// and the pending value the results 253 and 255 set, and the gift panel's refreshes.
#include <cstdint>

struct CashShopCataloguePending {
    uint8_t bConfirmed = 0;
    int32_t nPendingValue = 0;
    int nGiftPanelRefreshes = 0;
};
extern CashShopCataloguePending g_CashShopCatalogue;
