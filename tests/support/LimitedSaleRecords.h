#pragma once
// The stage's ten grouped records as the limited-edition window reads them: a record's stock,
// its item and its contents (item with the two tooltip values).
#include <cstdint>
#include <initializer_list>

namespace fixture {

struct SaleContent {
    int32_t item, tipA, tipB;
};
// Record `index` (0..9) holds the item with `stock` left and the contents given.
void SetSaleRecord(int index, int32_t stock, int32_t item, std::initializer_list<SaleContent> contents = {});
// What the category refresh shows of record `index`: its first text, its price and its sold-out
// flag (1 = sold out).
void SetSaleRecordLooks(int index, const char* name, int32_t price, int32_t soldOutFlag);
// Every record empty again.
void ClearSaleRecords();

}  // namespace fixture
