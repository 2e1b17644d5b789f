#pragma once
// The package lists of the cash shop as the item tooltip reads them: one list of package
// contents per block of package ids, indexed by the product's row.
#include <cstdint>

#include "features/CashShopRecords.h"

struct CashShopPackageLists {
    // The block (0-4) of a package id: 9610000-9619999, ..., 9650000-9659999; -1 for another id.
    static int BlockOf(int32_t packageId);
    // The contents at a row of the package id's block in the shop's lists; null without a shop,
    // for an id outside the blocks or a row outside the list.
    const _CASHSHOP_PACKAGE* Entry(int32_t packageId, int row) const;
};
extern CashShopPackageLists g_PackageLists;
