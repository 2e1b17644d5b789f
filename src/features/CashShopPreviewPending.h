#pragma once
// TODO(features): the cash shop's window replaces this: its preview mode flag (0 outside the
// preview) and, in the preview, the costume it shows in place of the worn one, the preview
// selection list (the last entry is the current selection) and the previewed ids of the rows.
#include <cstdint>
#include <vector>

struct CashShopPreviewPick {
    int32_t nListKind = 0, nTab = 0, nRow = 0;
};

struct CashShopPreview {
    static constexpr int kRows = 300;
    uint8_t byPreviewMode = 0;
    int32_t nPreviewCostume = 0;
    std::vector<CashShopPreviewPick> picks;
    // Per row the previewed ids: one item, two for tab 1181, the five parts of a list-1105 set.
    int32_t aanRowItem[kRows][5] = {};
};

extern CashShopPreview g_CashShopPreview;
