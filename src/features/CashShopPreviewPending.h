#pragma once
// TODO(features): the cash shop's window replaces this: its preview mode flag (0 outside the
// preview) and, in the preview, the costume it shows in place of the worn one.
#include <cstdint>

struct CashShopPreview {
    uint8_t byPreviewMode = 0;
    int32_t nPreviewCostume = 0;
};

extern CashShopPreview g_CashShopPreview;
