// TODO(features): stand-in of the cash shop's preview values.
#include "features/CashShopPreviewPending.h"

CashShopPreview g_CashShopPreview;
