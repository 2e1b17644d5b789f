#pragma once
// The costume preview's state: the preview-on flag, three single-item selections and five set
// selections (each an index into its list, -1 unset), the item lists (item id first in each
// entry) and the set lists (five items a set). No window of this client turns the preview on, so
// the name plate always comes from the worn items.
#include <cstdint>
#include <vector>

struct CostumePreviewSet {
    int32_t anItem[5] = {};
};

struct CostumePreview {
    bool bOn = false;
    int32_t anSingle[3] = {-1, -1, -1};
    int32_t anSet[5] = {-1, -1, -1, -1, -1};
    std::vector<int32_t> aItems[3];              // the items each single selection indexes
    std::vector<CostumePreviewSet> aSets[5];     // the sets each set selection indexes
};

extern CostumePreview g_CostumePreview;
