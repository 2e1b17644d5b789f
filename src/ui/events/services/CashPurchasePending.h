#pragma once
// TODO(features): what the cash shop keeps for its purchases and does not hold yet: the third
// balance, the purchase mode (0 buy, 1 the third balance), the free-purchase count (-1 after a
// purchase), the storage size the shop reports, the purchase dialogs' pending flag and the
// confirmed gift recipient's name.
#include <cstdint>

struct CashPurchasePending {
    int64_t nThirdBalance = 0;
    int32_t nPurchaseMode = 0;
    // The purchase mode of dialog 70100's price lines, and whether the bonus balance may not
    // pay (both set by the code that opens a list).
    int32_t nSecondPurchaseMode = 0;
    uint8_t bBonusBarred = 0;
    int32_t nFreePurchases = -1;
    int32_t nStorageSize = 80;
    uint8_t bPending = 0;
    char szConfirmedName[20] = {};
};
extern CashPurchasePending g_CashPurchasePending;
