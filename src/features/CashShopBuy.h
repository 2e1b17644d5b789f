#pragma once
// What the buy and gift preparation leaves for the confirmations: the item and option that
// need their own handling (-1 none), as the dialogs' confirm buttons read them.
#include <cstdint>

extern int32_t g_nCashBuyItemId;
extern int32_t g_nCashBuyOption;
