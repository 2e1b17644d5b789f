#pragma once
// TODO(ui): the store item table's record fields; until its layout is read, tests and the
// sample data list the records here in table order.
#include <cstdint>
#include <vector>

struct NpcStoreItemFields {
    int16_t sIndex = 0;
    int32_t nStoreId = 0;
    uint8_t byEnabled = 1;
    int32_t nItemId = 0;
    uint8_t byCurrencyKind = 0;  // 0 gold, 1 and 2 other currencies
    int32_t nCurrencyValue = 0;
};
extern std::vector<NpcStoreItemFields> g_NpcStoreItemsPending;
