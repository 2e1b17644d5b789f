/*
 * Finds the contents of a package and tests whether the player may use them. A package id gives a
 * block and so a sub-tab, whose row is then read from the shop's lists: 9625000 is in block 1,
 * sub-tab 1153.
 */
#include "features/CashShopPackages.h"

#include <algorithm>

#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"

CashShopPackageLists g_PackageLists;

int CashShopPackageLists::BlockOf(int32_t packageId) {
    if (packageId < 9610000 || packageId > 9659999) return -1;
    return (packageId - 9610000) / 10000;
}

const _CASHSHOP_PACKAGE* CashShopPackageLists::Entry(int32_t packageId, int row) const {
    const int block = BlockOf(packageId);
    const CashShop* shop = GetCashShop();
    if (block < 0 || !shop) return nullptr;
    // The package sub-tabs 1152-1156 hold the five blocks in order.
    const int subTab = 1152 + block;
    if (row < 0 || row >= shop->m_Lists.RowCount(subTab)) return nullptr;
    const _CASHSHOP_PACKAGE* packages = shop->m_Lists.Packages(subTab);
    return packages ? &packages[row] : nullptr;
}

int CashShop::CheckPackageSex(const _CASHSHOP_PACKAGE& package) {
    const int count = std::min<int>(package.wCount, 5);
    // The count comes from the record, so it is capped at the five items a package holds. One item
    // limited to the other sex rejects the whole package.
    for (int i = 0; i < count; ++i) {
        const int sex = g_ItemManager.GetSexLimit(package.aItem[i].nItemID);
        if (sex != 0 && sex != g_MyInfoState.m_cSex) return -1;
    }
    return 1;
}
