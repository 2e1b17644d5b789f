// TODO(features): replaced by the cash shop.
#include "features/EditBoxFeaturesPending.h"

int g_nCashShopWindowState = 0;
