// TODO(features): replaced by the cash shop's own records.
#include "features/CashShopPending.h"

CashShopCataloguePending g_CashShopCatalogue;
