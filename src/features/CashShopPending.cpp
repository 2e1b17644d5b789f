// TODO(features): replaced by the cash shop window's own values.
#include "features/CashShopPending.h"

CashShopCataloguePending g_CashShopCatalogue;
