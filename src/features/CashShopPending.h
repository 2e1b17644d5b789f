#pragma once
// TODO(features): the cash shop's records as the shop messages fill them, until the cash shop
// keeps them itself: its state record (230), its balance records (242, 243) and the shown cash
// amount, the confirmation flag and pending value, and the fifteen catalogue blocks (block 5
// and 6 are groups of four lists, block 7 one list). The gift panel's refreshes are counted.
#include <cstddef>
#include <cstdint>

struct CashShopCataloguePending {
    static constexpr size_t kList = 9600;
    uint8_t abState[5056] = {};
    int32_t anBalance[4] = {};
    int32_t anBalance5[5] = {};
    int32_t nShownCash = 0;
    uint8_t bConfirmed = 0;
    int32_t nPendingValue = 0;
    uint8_t abBlock1[38412] = {}, abBlock2[38412] = {}, abBlock3[57612] = {}, abBlock4[64012] = {};
    uint8_t abGroup5[4 * kList] = {}, abGroup6[4 * kList] = {}, abList7[kList] = {};
    uint8_t abBlock8to12[5][58800] = {};
    uint8_t abBlock13[28812] = {}, abBlock14[57612] = {}, abBlock15[28812] = {};
    int nGiftPanelRefreshes = 0;
};
extern CashShopCataloguePending g_CashShopCatalogue;
